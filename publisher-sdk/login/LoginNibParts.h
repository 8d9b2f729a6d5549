#pragma once

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {
class Button;
class CountdownButton;
class Label;
class TextField;
class View;
}  // namespace vx::kit

namespace vx {

// The pieces the login nibs are made of. Each control carries the name of its
// outlet or action as accessibility identifier, so UI tests find it.
std::shared_ptr<kit::TextField> loginNibField(kit::View& parent, const std::string& id, kit::Rect frame,
                                              const std::string& placeholder, bool secure);
// A plain button: its title in the forms' dark text colour.
std::shared_ptr<kit::Button> loginNibButton(kit::View& parent, const std::string& id, kit::Rect frame,
                                            const std::string& title, std::function<void(kit::Button&)> action);
// A form's main action: a white title on the accent colour, rounded.
void loginNibFill(kit::Button& button);
// The close button in a form's corner: a picture of a cross.
std::shared_ptr<kit::Button> loginNibCloseButton(kit::View& parent, const std::string& id, kit::Rect frame,
                                                 std::function<void(kit::Button&)> action);
// A button that shows a picture of the SDK's bundle, another while selected.
void loginNibPicture(kit::Button& button, const char* image, const char* selectedImage = nullptr);
std::shared_ptr<kit::CountdownButton> loginNibCodeButton(kit::View& parent, const std::string& id, kit::Rect frame,
                                                         std::function<void(kit::Button&)> action);
// Texts of the forms: dark on their white panels, links in the accent colour.
kit::Color loginNibTextColor();
kit::Color loginNibAccentColor();

std::shared_ptr<kit::Label> loginNibLabel(kit::View& parent, const std::string& id, kit::Rect frame,
                                          const std::string& text);

// The API base URL followed by `path`; nothing without a base URL.
std::string loginPageUrl(const char* path);

// Asks for an SMS code for `number` (or the account `name`) and drives the code
// button: a 30 s countdown after a sent code, "获取验证码" again after a refusal.
// Messages go to `form` as toasts. Both views are held weakly while the request runs.
void requestSmsCode(kit::View& form, kit::CountdownButton& button, const std::string& number, const char* type,
                    const std::string& name = "");

}  // namespace vx
