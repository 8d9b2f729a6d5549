#pragma once
// The edit box's implementation on this host: the native hooks over our text
// view model (EditBoxTextController and its views), plus a label that draws the
// shown view's text on its frame so a window shows the typing. The label stays
// inside the box as a native view's text does: one line scrolls sideways to
// its end, several lines wrap at the box's width and scroll up to the last.
#include <memory>
#include <string>

#include "ui/EditBoxImpl.h"
#include "ui/platform/TextInputView.h"

namespace gx {
class ClippingNode;
class DrawNode;
namespace ui {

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

  // The view's text changed: the label over it follows.
  void nativeTextShown();
  EditBoxTextController* getSystemControl() const { return systemControl_.get(); }
  Label* getNativeTextLabel() const { return nativeTextLabel_; }

 private:
  // The platform font for a name (a file's name without folder and extension) and size.
  HostFont makeFont(const char* fontName, int fontSize) const;

  std::unique_ptr<EditBoxTextController> systemControl_;
  ClippingNode* nativeTextClip_ = nullptr;  // a child of the edit box, cut to its box
  DrawNode* nativeTextBox_ = nullptr;       // the clip's stencil
  Label* nativeTextLabel_ = nullptr;        // in the clip
  Rect framedFor_;  // the window's viewport and scale the native frame was laid out for
  std::string textCopy_;
  std::string defaultFontName_;
};

}  // namespace ui
}  // namespace gx
