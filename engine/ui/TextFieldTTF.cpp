/*
 * Keeps the typed text in inputText_ and gives the Label base a string derived from it: the
 * placeholder, the text or its mask, with a cursor marker added while the field is attached.
 * Typing and deleting build a new text and pass it to setString, which rebuilds the display and
 * updates charCount_. Attaching and detaching go through IMEDelegate, whose hooks ask the
 * delegate, flip attached_ and redisplay. Code that changes the text and wants the cursor to stay
 * put must set charCount_ before it calls setString.
 */
#include "ui/TextFieldTTF.h"

#include "base/Director.h"
#include "base/IMEDispatcher.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "ui/TextFieldUTF8.h"

namespace gx {

TextFieldTTF* TextFieldTTF::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
  auto* field = new TextFieldTTF();
  if (field->initWithPlaceHolder(placeholder, fontName, fontSize)) {
    field->autorelease();
    return field;
  }
  delete field;
  return nullptr;
}

TextFieldTTF::TextFieldTTF() = default;

TextFieldTTF::~TextFieldTTF() = default;

// Tries fontName as a TTF file first. If there is no such file, or the label refuses the config,
// the same name is used as a system font, so this returns true in either case.
bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const std::string& fontName, float fontSize) {
  placeholder_ = placeholder;
  bool ttf = false;
  if (FileUtils::getInstance()->isFileExist(fontName)) {
    TTFConfig config;
    config.fontFilePath = fontName;
    config.fontSize = fontSize;
    ttf = setTTFConfig(config);
  }
  if (!ttf) {
    setSystemFontName(fontName);
    setSystemFontSize(fontSize);
  }
  // The Label versions are named explicitly, because this class's setString would store the
  // placeholder as typed text.
  Label::setTextColor(placeholderColor_);
  Label::setString(placeholder_);
  return true;
}

// ---- display ----------------------------------------------------------------

void TextFieldTTF::setString(const std::string& text) {
  size_t count = 0;
  shownText_.clear();
  if (!text.empty()) {
    inputText_ = text;
    count = textFieldCharCount(text);
    // Counts characters, not bytes, and the mask repeats once for each: a text of three characters
    // in four bytes shows three mask entries.
    if (secureTextEntry_) {
      for (size_t i = 0; i < count; ++i) shownText_ += passwordStyleText_;
    } else {
      shownText_ = text;
    }
  } else {
    inputText_.clear();
  }

  if (cursorEnabled_) {
    // An unexpected change in length sends the cursor to the end. insertText and deleteAtCursor
    // store the new count beforehand, so the numbers agree here and their cursor position
    // survives. For the same reason charCount_ is assigned only at the end of this method.
    if (count != charCount_) cursorPosition_ = count;
    removeAllChildrenWithCleanup(false);  // the letter sprites are rebuilt
  }

  // An attached field with a cursor shows the marker even when empty, in place of the placeholder.
  if (!inputText_.empty() || (cursorEnabled_ && attached_)) {
    if (cursorEnabled_ && attached_) {
      // The marker is two characters, a backspace and the cursor glyph. With "ab" and the cursor
      // at 1 the label gets "a", backspace, glyph, "b", which puts the glyph at letter index 2,
      // where update looks for it.
      const char cursor[2] = {'\b', cursorChar_};
      if (shownText_.empty()) {
        shownText_.assign(cursor, 2);
      } else {
        const size_t shownCount = textFieldCharCount(shownText_);
        if (cursorPosition_ > shownCount) cursorPosition_ = shownCount;
        shownText_.insert(textFieldByteOffset(shownText_, cursorPosition_), cursor, 2);
      }
    }
    Label::setTextColor(fieldTextColor_);
    Label::setString(shownText_);
  } else {
    Label::setTextColor(placeholderColor_);
    Label::setString(placeholder_);
  }
  charCount_ = count;
}

void TextFieldTTF::setTextColor(const Color4B& color) {
  fieldTextColor_ = color;
  // While the field is empty the colour is only stored; setString applies it once there is text.
  if (!inputText_.empty()) Label::setTextColor(color);
}

void TextFieldTTF::setColorSpaceHolder(const Color3B& color) {
  setColorSpaceHolder(Color4B(color.r, color.g, color.b, 255));
}

void TextFieldTTF::setColorSpaceHolder(const Color4B& color) {
  placeholderColor_ = color;
  if (inputText_.empty()) Label::setTextColor(color);
}

void TextFieldTTF::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  // While attached, the new placeholder is only stored; the redisplay in onDetachedWithIME brings
  // it up if the field is still empty.
  if (inputText_.empty() && !attached_) {
    Label::setTextColor(placeholderColor_);
    Label::setString(placeholder_);
  }
}

void TextFieldTTF::setPasswordEnabled(bool enabled) {
  if (secureTextEntry_ == enabled) return;
  secureTextEntry_ = enabled;
  // Passing the field its own text redisplays it: the assignment inside setString is then to
  // itself, and only the shown string changes.
  setString(inputText_);
}

void TextFieldTTF::setPasswordStyleText(const std::string& text) {
  if (text.empty() || text == passwordStyleText_) return;
  passwordStyleText_ = text;
  setString(inputText_);
}

void TextFieldTTF::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // A delegate that answers true takes over the drawing, and the label's own visit is skipped.
  if (delegate_ && delegate_->onVisit(this, renderer, parentTransform, parentFlags)) return;
  Label::visit(renderer, parentTransform, parentFlags);
}

// ---- attach and detach --------------------------------------------------------

bool TextFieldTTF::attachWithIME() {
  // The base call asks the hooks and may refuse, so the keyboard is opened only after it has
  // succeeded.
  if (!IMEDelegate::attachWithIME()) return false;
  if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(true);
  return true;
}

bool TextFieldTTF::detachWithIME() {
  if (!IMEDelegate::detachWithIME()) return false;
  if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
  return true;
}

bool TextFieldTTF::mayAttachWithIME() { return !delegate_ || !delegate_->onTextFieldAttachWithIME(this); }

bool TextFieldTTF::mayDetachWithIME() { return !delegate_ || !delegate_->onTextFieldDetachWithIME(this); }

void TextFieldTTF::onAttachedWithIME() {
  if (attached_) return;
  // Set before setString, which reads it to decide whether the cursor marker is shown.
  attached_ = true;
  if (cursorEnabled_) {
    cursorPosition_ = charCount_;
    cursorShowingTime_ = 1.0f;
  }
  setString(inputText_);
}

void TextFieldTTF::onDetachedWithIME() {
  if (!attached_) return;
  attached_ = false;
  setString(inputText_);
}

// ---- typing -------------------------------------------------------------------

void TextFieldTTF::appendString(const std::string& text) { insertText(text.data(), text.size()); }

// Inserts the text up to the first line feed and drops what follows it. "ab\ncd" inserts "ab",
// then offers the line feed to the delegate, and detaches the field unless the delegate vetoes
// that.
void TextFieldTTF::insertText(const char* text, size_t len) {
  if (text == nullptr) return;
  std::string kept(text, len);
  const size_t lineFeed = kept.find('\n');
  const bool gotLineFeed = lineFeed != std::string::npos;
  if (gotLineFeed) kept.resize(lineFeed);

  if (!kept.empty()) {
    if (delegate_ && delegate_->onTextFieldInsertText(this, kept.c_str(), kept.size())) return;
    const size_t added = textFieldCharCount(kept);
    // Raised ahead of setString so that the cursor is not thrown to the end. With "abcd", the
    // cursor at 1 and "xy" inserted, the count becomes 6 and the cursor 3, and setString counts 6
    // in "axybcd" and leaves it there.
    charCount_ += added;
    if (cursorEnabled_) {
      std::string next = inputText_;
      next.insert(textFieldByteOffset(next, cursorPosition_), kept);
      if (cursorPosition_ + added <= charCount_) {
        cursorPosition_ += added;
        cursorShowingTime_ = 1.0f;
      }
      setString(next);
    } else {
      setString(inputText_ + kept);
    }
  }

  if (!gotLineFeed) return;
  if (delegate_ && delegate_->onTextFieldInsertText(this, "\n", 1)) return;
  detachWithIME();
}

void TextFieldTTF::deleteBackward() {
  if (inputText_.empty()) return;
  // The last character may span several bytes: for a one-byte letter followed by a two-byte one,
  // lead is 1 and deleted is 2.
  const size_t lead = textFieldLastCharStart(inputText_);
  const size_t deleted = inputText_.size() - lead;
  if (delegate_ && delegate_->onTextFieldDeleteBackward(this, inputText_.data() + lead, deleted)) return;

  if (lead == 0) {
    inputText_.clear();
    charCount_ = 0;
    cursorPosition_ = 0;
    if (cursorEnabled_) cursorShowingTime_ = 1.0f;
    setString(inputText_);
    return;
  }
  if (!cursorEnabled_) {
    setString(inputText_.substr(0, lead));
    return;
  }
  if (cursorPosition_ == 0) return;
  // Stepping back first turns this into a forward delete: "abc" with the cursor at 2 moves to 1
  // and loses "b".
  moveCursor(cursorPosition_ - 1);
  deleteAtCursor();
}

}  // namespace gx
