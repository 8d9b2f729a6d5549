#pragma once
// The edit box's implementation on this host: the native hooks over our text
// view model (EditBoxTextController and its views), plus what the shown view
// draws in the box (EditBoxNativeText): the text around its caret, which stays
// inside the box as a native view's does, one line scrolling sideways, several
// lines wrapping at the box's width and scrolling up and down.
#include <memory>
#include <string>

#include "ui/EditBoxImpl.h"
#include "ui/platform/TextInputView.h"

namespace gx {
namespace ui {

class EditBoxNativeText;
class EditBoxTextController;

class EditBoxImplLinux : public EditBoxImplCommon {
 public:
  explicit EditBoxImplLinux(EditBox* editBox);
  ~EditBoxImplLinux() override;

  bool isEditing() override;
  const char* getText() override;
  void doAnimationWhenKeyboardMove(float duration, float distance) override;

  void createNativeControl(const Rect& frame) override;
  void setNativeFont(const char* fontName, int fontSize) override;
  void setNativeFontColor(const Color4B& color) override;
  void setNativePlaceholderFont(const char* fontName, int fontSize) override;
  void setNativePlaceholderFontColor(const Color4B& color) override;
  void setNativeInputMode(EditBox::InputMode mode) override;
  void setNativeInputFlag(EditBox::InputFlag flag) override;
  void setNativeReturnType(EditBox::KeyboardReturnType type) override;
  void setNativeTextHorizontalAlignment(TextHAlignment alignment) override;
  void setNativeText(const char* text) override;
  void setNativePlaceHolder(const char* text) override;
  void setNativeVisible(bool visible) override;
  void updateNativeFrame(const Rect& rect) override;
  const char* getNativeDefaultFontName() override;
  void nativeOpenKeyboard() override;
  void nativeCloseKeyboard() override;
  // Also lays the native frame out again when the window's scale changed (a
  // resize): the box's own transform has not, but its place on screen has.
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  // Every 0.1 s while the box is in the scene: the caret blinks.
  void updatePosition(float dt) override;

  // The view's text or caret changed: what the box shows follows.
  void nativeTextShown();
  EditBoxTextController* getSystemControl() const { return systemControl_.get(); }
  EditBoxNativeText* getNativeText() const { return nativeText_.get(); }

 protected:
  // Only the part of a long text that shows at rest is laid out and rendered.
  std::string inactiveTextShown(const std::string& text) override;

 private:
  // The platform font for a name (a file's name without folder and extension) and size.
  HostFont makeFont(const char* fontName, int fontSize) const;

  // Declared first, so it outlives the views that it lays out.
  std::unique_ptr<EditBoxNativeText> nativeText_;
  std::unique_ptr<EditBoxTextController> systemControl_;
  Rect framedFor_;  // the window's viewport and scale the native frame was laid out for
  std::string textCopy_;
  std::string defaultFontName_;
};

}  // namespace ui
}  // namespace gx
