/*
 * Splits the edit box into an abstract interface and a shared half that keeps each property in a
 * plain member, so the property getters answer without asking the native view. A setter stores its
 * value and hands it on through a setNative hook; typed text comes back through the editBoxEditing
 * callbacks. The editing flag decides which side is on screen: a label while it is false, the
 * native field after openKeyboard. initWithSize has to run first, as it creates the labels the
 * setters write to.
 */
#pragma once
// The edit box's implementation interface and its platform-neutral half: the
// properties, the two inactive labels and the script events made from the
// native view's callbacks. A platform subclass supplies the native hooks.
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Rect.h"
#include "ui/EditBox.h"

namespace gx {
class Label;
class Renderer;
struct Mat4;

namespace ui {

// Every operation is pure virtual and only the owner pointer lives here, so an implementation
// could be written without the shared half below.
class EditBoxImpl {
 public:
  explicit EditBoxImpl(EditBox* editBox) : editBox_(editBox) {}
  virtual ~EditBoxImpl() = default;

  virtual bool initWithSize(const Size& size) = 0;
  virtual void setFont(const char* fontName, int fontSize) = 0;
  virtual void setFontColor(const Color4B& color) = 0;
  virtual void setPlaceholderFont(const char* fontName, int fontSize) = 0;
  virtual void setPlaceholderFontColor(const Color4B& color) = 0;
  virtual void setInputMode(EditBox::InputMode mode) = 0;
  virtual void setInputFlag(EditBox::InputFlag flag) = 0;
  virtual void setMaxLength(int maxLength) = 0;
  virtual int getMaxLength() = 0;
  virtual void setTextHorizontalAlignment(TextHAlignment alignment) = 0;
  virtual void setReturnType(EditBox::KeyboardReturnType type) = 0;
  // EditBoxImplCommon does not override this one, so a platform subclass must define it along with
  // the native hooks.
  virtual bool isEditing() = 0;
  virtual void setText(const char* text) = 0;
  virtual const char* getText() = 0;
  virtual void setPlaceHolder(const char* text) = 0;
  virtual const char* getPlaceHolder() const = 0;
  virtual const char* getFontName() const = 0;
  virtual int getFontSize() const = 0;
  virtual const Color4B& getFontColor() const = 0;
  virtual const char* getPlaceholderFontName() const = 0;
  virtual int getPlaceholderFontSize() const = 0;
  virtual const Color4B& getPlaceholderFontColor() const = 0;
  virtual EditBox::InputMode getInputMode() const = 0;
  virtual EditBox::InputFlag getInputFlag() const = 0;
  virtual EditBox::KeyboardReturnType getReturnType() const = 0;
  virtual TextHAlignment getTextHorizontalAlignment() const = 0;
  virtual void doAnimationWhenKeyboardMove(float duration, float distance) = 0;
  virtual void openKeyboard() = 0;
  virtual void closeKeyboard() = 0;
  virtual void setPosition(const Vec2& position) = 0;
  virtual void setVisible(bool visible) = 0;
  virtual void setContentSize(const Size& size) = 0;
  virtual void setAnchorPoint(const Vec2& anchorPoint) = 0;
  virtual void updatePosition(float dt) = 0;
  virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) = 0;
  virtual void onEnter() = 0;
  virtual void refreshInactiveText() = 0;
  virtual void onEndEditing(const std::string& text) = 0;

  EditBox* getEditBox() const { return editBox_; }

 protected:
  EditBox* editBox_;  // the owner, not retained
};

// Stays abstract through the hooks and isEditing. The label pointers are null until initWithSize
// has run.
class EditBoxImplCommon : public EditBoxImpl {
 public:
  explicit EditBoxImplCommon(EditBox* editBox);
  ~EditBoxImplCommon() override = default;

  bool initWithSize(const Size& size) override;
  void setFont(const char* fontName, int fontSize) override;
  void setFontColor(const Color4B& color) override;
  void setPlaceholderFont(const char* fontName, int fontSize) override;
  void setPlaceholderFontColor(const Color4B& color) override;
  void setInputMode(EditBox::InputMode mode) override;
  void setInputFlag(EditBox::InputFlag flag) override;
  void setMaxLength(int maxLength) override;
  int getMaxLength() override { return maxLength_; }
  void setTextHorizontalAlignment(TextHAlignment alignment) override;
  void setReturnType(EditBox::KeyboardReturnType type) override;
  void setText(const char* text) override;
  // The pointer reaches into text_ and may go stale as soon as the text changes, so a caller that
  // needs it longer must copy it. The other string getters do the same with their own members.
  const char* getText() override { return text_.c_str(); }
  void setPlaceHolder(const char* text) override;
  const char* getPlaceHolder() const override { return placeHolder_.c_str(); }
  const char* getFontName() const override { return fontName_.c_str(); }
  int getFontSize() const override { return fontSize_; }
  const Color4B& getFontColor() const override { return colText_; }
  const char* getPlaceholderFontName() const override { return placeholderFontName_.c_str(); }
  int getPlaceholderFontSize() const override { return placeholderFontSize_; }
  const Color4B& getPlaceholderFontColor() const override { return colPlaceHolder_; }
  EditBox::InputMode getInputMode() const override { return inputMode_; }
  EditBox::InputFlag getInputFlag() const override { return inputFlag_; }
  EditBox::KeyboardReturnType getReturnType() const override { return returnType_; }
  TextHAlignment getTextHorizontalAlignment() const override;
  void doAnimationWhenKeyboardMove(float duration, float distance) override {}
  void openKeyboard() override;
  void closeKeyboard() override;
  // Empty, like setAnchorPoint and updatePosition: draw works out the native frame from the box's
  // whole transform, so a single change needs no handling here.
  void setPosition(const Vec2& position) override {}
  void setVisible(bool visible) override;
  void setContentSize(const Size& size) override;
  void setAnchorPoint(const Vec2& anchorPoint) override {}
  void updatePosition(float dt) override {}
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void onEnter() override;
  void refreshInactiveText() override;
  void onEndEditing(const std::string& text) override;

  // The native hooks a platform supplies.
  virtual void createNativeControl(const Rect& frame) = 0;
  // The size arrives already multiplied by the label's world scale and cut to a whole number: 25
  // under a scale of 1.5 comes in as 37.
  virtual void setNativeFont(const char* fontName, int fontSize) = 0;
  virtual void setNativeFontColor(const Color4B& color) = 0;
  virtual void setNativePlaceholderFont(const char* fontName, int fontSize) = 0;
  virtual void setNativePlaceholderFontColor(const Color4B& color) = 0;
  virtual void setNativeInputMode(EditBox::InputMode mode) = 0;
  virtual void setNativeInputFlag(EditBox::InputFlag flag) = 0;
  virtual void setNativeReturnType(EditBox::KeyboardReturnType type) = 0;
  virtual void setNativeTextHorizontalAlignment(TextHAlignment alignment) = 0;
  virtual void setNativeText(const char* text) = 0;
  virtual void setNativePlaceHolder(const char* text) = 0;
  virtual void setNativeVisible(bool visible) = 0;
  // The rectangle is the box's bounding box converted to the screen; draw sends it when the
  // transform has changed.
  virtual void updateNativeFrame(const Rect& rect) = 0;
  // Must not return null, since initInactiveLabels builds a std::string from it. That happens
  // after createNativeControl.
  virtual const char* getNativeDefaultFontName() = 0;
  virtual void nativeOpenKeyboard() = 0;
  virtual void nativeCloseKeyboard() = 0;
  // The one hook with a body, so a platform may leave it out; the limit is still stored for
  // getMaxLength.
  virtual void setNativeMaxLength(int maxLength) {}

  // Callbacks of the native view; each sends a script event.
  void editBoxEditingDidBegin();
  // Takes the whole text rather than the newly typed part, because it replaces text_.
  void editBoxEditingChanged(const std::string& text);
  void editBoxEditingDidEnd(const std::string& text);

  // One "●" per character of the UTF-8 text.
  static std::string passwordMask(const std::string& utf8);

  Label* getInactiveLabel() const { return label_; }
  Label* getPlaceholderLabel() const { return labelPlaceHolder_; }
  // Reports this object's own flag, while isEditing is answered by the platform.
  bool isEditingMode() const { return editingMode_; }

 protected:
  void initInactiveLabels(const Size& size);
  void placeInactiveLabels(const Size& size);
  // The one way text reaches the inactive label, so the cut and the password mask apply each time.
  void setInactiveText(const char* text);
  // The part of the text the inactive label shows from its start; a platform
  // that can measure leaves out what lies past the box.
  virtual std::string inactiveTextShown(const std::string& text) { return text; }

  // Both labels are children of the edit box and are held here without a retain, so they must stay
  // its children for as long as this object uses them.
  Label* label_ = nullptr;
  Label* labelPlaceHolder_ = nullptr;
  EditBox::InputMode inputMode_ = EditBox::InputMode::SINGLE_LINE;
  EditBox::InputFlag inputFlag_ = EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
  EditBox::KeyboardReturnType returnType_ = EditBox::KeyboardReturnType::DEFAULT;
  // The TextHAlignment value as an integer, cast back when read.
  int32_t alignment_ = 0;
  std::string text_;
  std::string placeHolder_;
  std::string fontName_;
  std::string placeholderFontName_;
  // The -1 lasts until initInactiveLabels derives a size from the box's height.
  int fontSize_ = -1;
  int placeholderFontSize_ = -1;
  Color4B colText_{255, 255, 255, 255};
  // The same grey that initInactiveLabels gives the placeholder label, so the getter agrees with
  // the screen before a colour is set; change both together.
  Color4B colPlaceHolder_{166, 166, 166, 255};
  int maxLength_ = -1;
  Size contentSize_;
  // True from openKeyboard until closeKeyboard or onEndEditing. While it is true,
  // refreshInactiveText renews the labels' contents but not their visibility.
  bool editingMode_ = false;
};

// The platform's implementation for this host.
EditBoxImpl* createEditBoxImpl(EditBox* editBox);

}  // namespace ui
}  // namespace gx
