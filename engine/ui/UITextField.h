/*
 * Splits a text field into an input label, which holds the text limit and four event flags, and a
 * widget that owns the layout, touch handling and listeners. The widget reads the flags in update
 * and clears each one after raising its event, so listeners are called from the frame update and
 * not from inside the input callbacks. Text limits are stored in the label, but
 * TextField::setString applies them to text set by code.
 */
#pragma once
// The engine's own text field widget: a text input label with a maximum length
// and password display whose input-method callbacks raise flags that the widget
// turns into events once per frame.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/TextFieldTTF.h"
#include "ui/Widget.h"

namespace gx {
namespace ui {

// Being both the input label and a delegate, one object can receive its own input callbacks.
class UICCTextField : public TextFieldTTF, public TextFieldDelegate {
 public:
  static UICCTextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

  void onEnter() override;
  // The length is in bytes, as the widget passes the size of a UTF-8 string, and not in
  // characters.
  void insertText(const char* text, size_t len) override;

  bool onTextFieldAttachWithIME(TextFieldTTF* sender) override;
  bool onTextFieldDetachWithIME(TextFieldTTF* sender) override;
  bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, size_t len) override;
  bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* delText, size_t len) override;

  // This and setMaxLength store values only; text already shown is cut when the widget sets it
  // again.
  void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
  bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
  void setMaxLength(int length) { maxLength_ = length; }
  int getMaxLength() const { return maxLength_; }
  // A negative maximum is no limit.
  bool hasLengthLimit() const { return maxLengthEnabled_ && maxLength_ >= 0; }
  // Shows the password style text once per character of `text`, within the limit.
  void setPasswordText(const std::string& text);

  // The flag setters are public because the widget clears the flags after its events and copies
  // them to a clone.
  void setAttachWithIME(bool raised) { attachFlag_ = raised; }
  bool getAttachWithIME() const { return attachFlag_; }
  void setDetachWithIME(bool raised) { detachFlag_ = raised; }
  bool getDetachWithIME() const { return detachFlag_; }
  void setInsertText(bool raised) { insertFlag_ = raised; }
  bool getInsertText() const { return insertFlag_; }
  void setDeleteBackward(bool raised) { deleteFlag_ = raised; }
  bool getDeleteBackward() const { return deleteFlag_; }

 private:
  bool maxLengthEnabled_ = false;
  // Zero is a real limit: with the limit enabled and no maximum set, setString cuts any text to
  // nothing.
  int maxLength_ = 0;
  // Plain flags, so repeats of one kind between two updates merge into one event, and the order
  // between kinds is the one update checks them in.
  bool attachFlag_ = false;
  bool detachFlag_ = false;
  bool insertFlag_ = false;
  bool deleteFlag_ = false;
};

// The widget around the input label. Text, placeholder, colours, limits and password settings are
// read back from the label, while font, touch area and listeners are kept here.
class TextField : public Widget {
 public:
  // The numbers are also what the general widget listener receives as an integer, so changing them
  // changes what such listeners see.
  enum class EventType : int32_t { ATTACH_WITH_IME = 0, DETACH_WITH_IME = 1, INSERT_TEXT = 2, DELETE_BACKWARD = 3 };
  enum class FontType : int32_t { SYSTEM = 0, TTF = 1 };
  using TextFieldCallback = std::function<void(Ref*, EventType)>;

  static TextField* create();
  static TextField* create(const std::string& placeholder, const std::string& fontName, int fontSize);
  static Ref* createInstance();
  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const;
  int getStringLength() const;
  void setPlaceHolder(const std::string& value);
  const std::string& getPlaceHolder() const;
  void setPlaceHolderColor(const Color3B& color);
  void setPlaceHolderColor(const Color4B& color);
  const Color4B& getPlaceHolderColor() const;
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const;
  void setFontName(const std::string& name);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(int size);
  int getFontSize() const { return fontSize_; }
  FontType getFontType() const { return fontType_; }

  void setMaxLengthEnabled(bool enabled);
  bool isMaxLengthEnabled() const;
  void setMaxLength(int length);
  int getMaxLength() const;
  void setPasswordEnabled(bool enabled);
  bool isPasswordEnabled() const;
  void setPasswordStyleText(const std::string& styleText);
  const std::string& getPasswordStyleText() const;

  // Has an effect only after setTouchAreaEnabled(true); until then the base hit test decides.
  void setTouchSize(const Size& size);
  Size getTouchSize() const { return Size(touchWidth_, touchHeight_); }
  void setTouchAreaEnabled(bool enabled) { useTouchArea_ = enabled; }
  // The text area is the widget's content size itself, not a separate value.
  void setTextAreaSize(const Size& size) { setContentSize(size); }
  void setTextHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getTextHorizontalAlignment() const;
  void setTextVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getTextVerticalAlignment() const;

  void attachWithIME();
  // Called when a touch misses the field; an override that skips the base version leaves the input
  // method attached.
  virtual void didNotSelectSelf();
  void setAttachWithIME(bool raised);
  bool getAttachWithIME() const;
  void setDetachWithIME(bool raised);
  bool getDetachWithIME() const;
  void setInsertText(bool raised);
  bool getInsertText() const;
  void setDeleteBackward(bool raised);
  bool getDeleteBackward() const;

  void setCursorEnabled(bool enabled);
  void setCursorChar(char cursor);
  void setCursorPosition(size_t position);
  void setCursorFromPoint(const Vec2& point, const Camera* camera);

  // Holds one listener: a new callback replaces the previous one, and an empty one turns the
  // events off here.
  void addEventListener(const TextFieldCallback& callback) { eventCallback_ = callback; }
  // Not const, because a fixed-size field changes the label's dimensions while measuring.
  Size getAutoRenderSize();
  Size getVirtualRendererSize() const override;
  Node* getVirtualRenderer() override;
  std::string getDescription() const override;
  UICCTextField* getTextFieldRenderer() const { return renderer_; }

  void onEnter() override;
  // Ignores the time step; it runs once per frame only to turn flags into events.
  void update(float delta) override;
  bool hitTest(const Vec2& pt, const Camera* camera, Vec3* p) const override;
  bool onTouchBegan(Touch* touch, Event* event) override;

 protected:
  void handleSizeChanged() override;
  void createRenderers() override;
  void adaptRenderers() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

 private:
  void sizeFromRenderer();
  void raise(EventType type);

  // A plain pointer, null until createRenderers has run; the methods use it without a check.
  UICCTextField* renderer_ = nullptr;
  float touchWidth_ = 0;
  float touchHeight_ = 0;
  bool useTouchArea_ = false;
  // Hides the base member of the same name. Both may be set, and raise calls both.
  TextFieldCallback eventCallback_;
  // Starts true so that the first adaptRenderers places the label.
  bool rendererAdaptDirty_ = true;
  std::string fontName_ = "Thonburi";
  int fontSize_ = 10;
  // Must match the font the label really uses, since setFontSize picks the label call by it.
  FontType fontType_ = FontType::SYSTEM;
};

}  // namespace ui
}  // namespace gx
