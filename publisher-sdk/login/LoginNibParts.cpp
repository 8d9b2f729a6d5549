/*
 * Builds the controls shared by the login forms and runs the SMS code request that drives a form's
 * countdown button. Each builder creates a control, styles it, adds it to the parent and returns
 * it, so the parent already holds it and the caller may drop the result. Coordinates are those of
 * the parent. requestSmsCode() returns before the answer is in; its two callbacks later set the
 * button's title and state, if the button still exists.
 */
#include "publisher-sdk/login/LoginNibParts.h"

#include "publisher-sdk/net/VXLoginAPI.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/CountdownButton.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {
namespace {

// Used both for the first title and for the countdown itself, so the two start at the same number.
constexpr int kSmsCountdownSeconds = 30;

std::string smsCountdownTitle(int seconds) { return "剩余" + std::to_string(seconds) + "秒"; }

}  // namespace

// For a field at y 50 with height 40 the rule lies at y 89. It is a sibling added before the
// field, so it sits beneath it and keeps its full length when a form narrows the field later.
std::shared_ptr<kit::TextField> loginNibField(kit::View& parent, const std::string& id, kit::Rect frame,
                                              const std::string& placeholder, bool secure) {
  // A rule under the field shows where to type.
  auto rule = std::make_shared<kit::View>(kit::Rect(frame.origin.x, frame.maxY() - 1, frame.size.width, 1));
  rule->setBackgroundColor(colorWithHexString("#E0E0E0"));
  // The rule overlaps the field's last row of points and must not take touches meant for it.
  rule->setUserInteractionEnabled(false);
  parent.addSubview(rule);
  auto field = std::make_shared<kit::TextField>(frame);
  field->setAccessibilityIdentifier(id);
  field->setPlaceholder(placeholder);
  field->setSecureTextEntry(secure);
  field->setFont(kit::Font::system(14));
  field->setTextColor(loginNibTextColor());
  parent.addSubview(field);
  return field;
}

std::shared_ptr<kit::Button> loginNibButton(kit::View& parent, const std::string& id, kit::Rect frame,
                                            const std::string& title, std::function<void(kit::Button&)> action) {
  auto button = std::make_shared<kit::Button>(frame);
  button->setAccessibilityIdentifier(id);
  button->setTitle(title);
  button->setTitleColor(loginNibTextColor());
  // An empty action is not attached, since calling an empty std::function throws. The button is
  // still shown and simply does nothing.
  if (action) {
    button->addTarget(kit::ControlEvent::kTouchUpInside,
                      [action](kit::Control& c) { action(static_cast<kit::Button&>(c)); });
  }
  parent.addSubview(button);
  return button;
}

// Call this after loginNibButton(), whose dark title colour it replaces. The backgrounds are set
// per state, so disabling the button is enough to turn it pale.
void loginNibFill(kit::Button& button) {
  button.setTitleColor(kit::Color::white());
  button.setBackgroundColorForState(loginNibAccentColor(), kit::kStateNormal);
  button.setBackgroundColorForState(colorWithHexString("#B8A7F3"), kit::kStateDisabled);
  setLayerCornerRadius(button, 6);
}

std::shared_ptr<kit::Button> loginNibCloseButton(kit::View& parent, const std::string& id, kit::Rect frame,
                                                 std::function<void(kit::Button&)> action) {
  auto button = loginNibButton(parent, id, frame, "", std::move(action));
  loginNibPicture(*button, "vx_login_close.png");
  return button;
}

void loginNibPicture(kit::Button& button, const char* image, const char* selectedImage) {
  button.setImage(sdkImageNamed(image));
  // Without a second picture no image is set for the selected state.
  if (selectedImage) button.setImage(sdkImageNamed(selectedImage), kit::kStateSelected);
}

kit::Color loginNibTextColor() { return colorWithHexString("#333333"); }
kit::Color loginNibAccentColor() { return colorWithHexString("#6137E7"); }

// action must not be empty here: it is attached without the test that loginNibButton() makes. The
// grey title colour belongs to the disabled state, which the button has while it counts down.
std::shared_ptr<kit::CountdownButton> loginNibCodeButton(kit::View& parent, const std::string& id, kit::Rect frame,
                                                         std::function<void(kit::Button&)> action) {
  auto button = std::make_shared<kit::CountdownButton>(frame);
  button->setAccessibilityIdentifier(id);
  button->setTitle("获取验证码");
  button->setTitleColor(loginNibAccentColor());
  button->setTitleColor(colorWithHexString("#888888"), kit::kStateDisabled);
  button->titleLabel().setFont(kit::Font::system(14));
  button->addTarget(kit::ControlEvent::kTouchUpInside,
                    [action](kit::Control& c) { action(static_cast<kit::Button&>(c)); });
  parent.addSubview(button);
  return button;
}

std::shared_ptr<kit::Label> loginNibLabel(kit::View& parent, const std::string& id, kit::Rect frame,
                                          const std::string& text) {
  auto label = std::make_shared<kit::Label>(frame);
  label->setAccessibilityIdentifier(id);
  label->setText(text);
  label->setTextColor(loginNibTextColor());
  parent.addSubview(label);
  return label;
}

// Base and path are joined as they are, so between them they must bring exactly one slash. Callers
// get an empty text when the host is not installed or has no base URL.
std::string loginPageUrl(const char* path) {
  if (!Host::installed()) return "";
  auto base = Host::get().settings().apiUrl();
  return base ? *base + path : "";
}

void requestSmsCode(kit::View& form, kit::CountdownButton& button, const std::string& number, const char* type,
                    const std::string& name) {
  // weak_from_this() gives a usable pointer only for a view owned by a shared_ptr. For any other
  // view the pointer is empty and the callbacks skip it.
  std::weak_ptr<kit::View> weakForm = form.weak_from_this();
  std::weak_ptr<kit::View> weakButton = button.weak_from_this();
  VXLoginAPI::getSdkCodeWithNumber(
      number, name, type,
      [weakForm, weakButton](const VXBaseResponse& sent) {
        auto formView = weakForm.lock();
        // The cast back is sound because the pointer was taken from a CountdownButton; an expired
        // one stays null through the cast. Form and button are checked apart, so the message still
        // shows when only the button is gone.
        auto buttonView = std::static_pointer_cast<kit::CountdownButton>(weakButton.lock());
        if (formView) ZQTMessage::showMessage(textReading(sent.mesage), formView.get());
        if (!buttonView) return;
        // The button is disabled before the countdown starts, so a tap cannot ask for a second
        // code meanwhile.
        buttonView->setEnabled(false);
        buttonView->setTitle(smsCountdownTitle(kSmsCountdownSeconds));
        // Both handlers are set before start(), so no tick runs without them. The title for the
        // full 30 seconds is set by hand above.
        buttonView->onChange([](kit::CountdownButton&, int left) { return smsCountdownTitle(left); });
        buttonView->onFinish([](kit::CountdownButton&, int) { return std::string("重新获取"); });
        buttonView->start(kSmsCountdownSeconds);
      },
      [weakForm, weakButton](const std::string& message) {
        if (auto formView = weakForm.lock()) ZQTMessage::showMessage(message, formView.get());
        auto buttonView = std::static_pointer_cast<kit::CountdownButton>(weakButton.lock());
        if (!buttonView) return;
        // Stopping comes first, because a running countdown would go on replacing the title set
        // below.
        buttonView->stop();
        buttonView->setEnabled(true);
        buttonView->setTitle("获取验证码");
      });
}

}  // namespace vx
