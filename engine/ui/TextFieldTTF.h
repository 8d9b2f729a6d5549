/*
 * Separates the text a field holds from the text it shows: getString and getInputText give
 * inputText_, while mask, placeholder and cursor marker go only into the Label base's string. The
 * dispatcher's protected callbacks forward to public virtual hooks, so overriding a hook is enough
 * to change what the dispatcher gets. The setters with a second name forward to the virtual ones
 * in the same way. Character counts and cursor positions are in characters, and become byte
 * offsets only where the string is cut.
 */
#pragma once
// A label that edits its own text through the input-method dispatcher: a
// placeholder while empty, an optional password mask and a blinking cursor moved
// by control keys and touches. A delegate may veto every step.
#include <cstddef>
#include <string>

#include "base/IMEDelegate.h"
#include "ui/Label.h"

namespace gx {

class Camera;
class TextFieldTTF;

// Every answer true vetoes the step; the defaults let everything through.
class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) { return false; }
  virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) { return false; }
  // len is in bytes. The field passes a pointer into a temporary string, so a delegate that wants
  // the text later must copy it.
  virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, size_t len) { return false; }
  // delText points into the field's own text and goes stale as soon as that text changes.
  virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* delText, size_t len) { return false; }
  virtual bool onVisit(TextFieldTTF* sender, Renderer* renderer, const Mat4& transform, uint32_t flags) {
    return false;
  }
};

// Between edits charCount_ is the number of characters in inputText_. cursorPosition_ names a gap
// between characters: 0 is before the first one and charCount_ is after the last.
class TextFieldTTF : public Label, public IMEDelegate {
 public:
  static TextFieldTTF* create(const std::string& placeholder, const std::string& fontName, float fontSize);
  TextFieldTTF();
  ~TextFieldTTF() override;

  bool initWithPlaceHolder(const std::string& placeholder, const std::string& fontName, float fontSize);
  bool initWithPlaceHolderAndFont(const std::string& placeholder, const std::string& fontName, float fontSize) {
    return initWithPlaceHolder(placeholder, fontName, fontSize);
  }

  // The pointer is neither retained nor released here, so the delegate must outlive the field or
  // be reset to null first.
  void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
  TextFieldDelegate* getDelegate() const { return delegate_; }
  // Counts the typed characters only, without the placeholder or the two characters of the cursor
  // marker.
  size_t getCharCount() const { return charCount_; }

  // ---- label overrides ----
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void update(float delta) override;
  void setString(const std::string& text) override;
  // Gives the plain text even when the label shows a mask, so callers must not print it in place
  // of what is on screen.
  const std::string& getString() const override { return inputText_; }
  void setTextColor(const Color4B& color) override;

  // ---- editing ----
  bool attachWithIME() override;
  bool detachWithIME() override;
  virtual const Color4B& getColorSpaceHolder() const { return placeholderColor_; }
  virtual void setColorSpaceHolder(const Color3B& color);
  virtual void setColorSpaceHolder(const Color4B& color);
  virtual void appendString(const std::string& text);
  virtual void setPlaceHolder(const std::string& text);
  virtual const std::string& getPlaceHolder() const { return placeholder_; }
  virtual void setPasswordEnabled(bool enabled);
  virtual void setPasswordStyleText(const std::string& text);
  virtual bool isPasswordEnabled() const { return secureTextEntry_; }
  const std::string& getPasswordStyleText() const { return passwordStyleText_; }
  // The same operations under the names of the label's own interface.
  const Color4B& getPlaceHolderColor() const { return getColorSpaceHolder(); }
  void setPlaceHolderColor(const Color3B& color) { setColorSpaceHolder(color); }
  void setPlaceHolderColor(const Color4B& color) { setColorSpaceHolder(color); }
  void setSecureTextEntry(bool enabled) { setPasswordEnabled(enabled); }
  bool isSecureTextEntry() const { return isPasswordEnabled(); }

  // The input-method hooks under the names scripts know.
  virtual bool mayAttachWithIME();
  virtual bool mayDetachWithIME();
  virtual void onAttachedWithIME();
  virtual void onDetachedWithIME();
  void insertText(const char* text, size_t len) override;
  void deleteBackward() override;
  // getContentText goes through this method, so an override also changes what the dispatcher is
  // told.
  virtual const std::string& getInputText() { return inputText_; }
  virtual void handleControlKey(EventKeyboard::KeyCode keyCode);
  bool isAttachedWithIME() const { return attached_; }

  // ---- cursor ----
  void setCursorEnabled(bool enabled);
  bool isCursorEnabled() const { return cursorEnabled_; }
  void setCursorChar(char cursor);
  void setCursorPosition(size_t position);
  size_t getCursorPosition() const { return cursorPosition_; }
  void setCursorFromPoint(const Vec2& point, const Camera* camera);
  float getCursorShowingTime() const { return cursorShowingTime_; }

 protected:
  // These overrides only pass the dispatcher's calls on to the public hooks; new behaviour belongs
  // in the hooks, which subclasses replace.
  bool canAttachWithIME() override { return mayAttachWithIME(); }
  void didAttachWithIME() override { onAttachedWithIME(); }
  bool canDetachWithIME() override { return mayDetachWithIME(); }
  void didDetachWithIME() override { onDetachedWithIME(); }
  void controlKey(EventKeyboard::KeyCode keyCode) override { handleControlKey(keyCode); }
  const std::string& getContentText() override { return getInputText(); }

  // Neither checks the range nor redisplays: the caller ensures that position is at most
  // charCount_ and calls setString afterwards.
  void moveCursor(size_t position);
  // Removes the character after the cursor and redisplays; the cursor keeps its position.
  void deleteAtCursor();

  TextFieldDelegate* delegate_ = nullptr;
  // Also what setString compares with to detect a change in length, so edits that place the cursor
  // themselves update it first.
  size_t charCount_ = 0;
  std::string inputText_;
  std::string placeholder_;
  Color4B placeholderColor_{127, 127, 127, 255};
  Color4B fieldTextColor_{255, 255, 255, 255};
  bool secureTextEntry_ = false;
  // Repeated once per typed character while secureTextEntry_ is on; setPasswordStyleText ignores
  // an empty replacement.
  std::string passwordStyleText_ = "\xe2\x80\xa2";
  bool cursorEnabled_ = false;
  // In characters; textFieldByteOffset turns it into a byte position before the string is cut.
  size_t cursorPosition_ = 0;
  char cursorChar_ = '|';
  // Blink timer in seconds: the cursor is visible from 0 upwards and hidden below. Edits and moves
  // set it to 1, so the cursor stays visible for a second after them.
  float cursorShowingTime_ = 0;
  // Decides whether the cursor marker is shown. setCursorFromPoint clears it for a moment without
  // detaching from the dispatcher.
  bool attached_ = false;

 private:
  std::string shownText_;  // reused between displays
};

}  // namespace gx
