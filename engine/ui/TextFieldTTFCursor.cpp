/*
 * Places, moves and blinks the text cursor. Keys change the position and then call setString,
 * which builds the marker in at the new place, while update only changes the opacity of the
 * marker's sprite. A touch is resolved by showing the text without the marker, testing its letters
 * and then restoring the display. Apart from setCursorEnabled, setCursorChar and the two internal
 * helpers, the methods do nothing while the cursor is disabled or, for update, the field is
 * detached.
 */
#include "base/EventKeyboard.h"
#include "scene/Sprite.h"
#include "ui/TextFieldTTF.h"
#include "ui/TextFieldUTF8.h"

namespace gx {

void TextFieldTTF::setCursorEnabled(bool enabled) {
  // The cursor is a glyph laid over the text: only fonts with letters can show it.
  if (getLabelType() != LabelType::TTF || cursorEnabled_ == enabled) return;
  cursorEnabled_ = enabled;
  if (enabled) {
    cursorPosition_ = charCount_;
    // The blinking runs in update, which is needed only while the cursor is enabled.
    scheduleUpdate();
  } else {
    cursorPosition_ = 0;
    unscheduleUpdate();
  }
}

void TextFieldTTF::setCursorChar(char cursor) {
  if (cursorChar_ == cursor) return;
  cursorChar_ = cursor;
  setString(inputText_);
}

void TextFieldTTF::setCursorPosition(size_t position) {
  // A position past the end is ignored, not clamped: with five characters 5 is accepted and 6
  // leaves the cursor where it was.
  if (!cursorEnabled_ || position > charCount_) return;
  cursorPosition_ = position;
  cursorShowingTime_ = 1.0f;
}

void TextFieldTTF::moveCursor(size_t position) {
  cursorPosition_ = position;
  cursorShowingTime_ = 1.0f;
}

void TextFieldTTF::deleteAtCursor() {
  std::string next = inputText_;
  const size_t from = textFieldByteOffset(next, cursorPosition_);
  // Erases from the start of this character to the start of the next, so all its bytes go
  // together. With the cursor at the end both offsets equal the text's size and nothing is
  // removed.
  next.erase(from, textFieldByteOffset(next, cursorPosition_ + 1) - from);
  cursorShowingTime_ = 1.0f;
  // Stored before setString so that the shorter text does not send the cursor to the end.
  charCount_ = textFieldCharCount(next);
  setString(next);
}

void TextFieldTTF::handleControlKey(EventKeyboard::KeyCode keyCode) {
  if (!cursorEnabled_) return;
  using Key = EventKeyboard::KeyCode;
  switch (keyCode) {
    case Key::KEY_BACK:
      detachWithIME();
      break;
    case Key::KEY_HOME:
    case Key::KEY_KP_HOME:
      moveCursor(0);
      setString(inputText_);
      break;
    case Key::KEY_END:
      moveCursor(charCount_);
      setString(inputText_);
      break;
    case Key::KEY_DELETE:
    case Key::KEY_KP_DELETE:
      // At the end of the text there is no character after the cursor to delete.
      if (cursorPosition_ < charCount_) deleteAtCursor();
      break;
    case Key::KEY_LEFT_ARROW:
      if (cursorPosition_ > 0) {
        moveCursor(cursorPosition_ - 1);
        setString(inputText_);
      }
      break;
    case Key::KEY_RIGHT_ARROW:
      if (cursorPosition_ < charCount_) {
        moveCursor(cursorPosition_ + 1);
        setString(inputText_);
      }
      break;
    default:
      break;
  }
}

void TextFieldTTF::setCursorFromPoint(const Vec2& point, const Camera* camera) {
  if (!cursorEnabled_) return;
  // Hit-test the letters without the cursor glyph among them.
  const bool wasAttached = attached_;
  // Cleared by hand, not through detachWithIME, so the keyboard stays open and the delegate hears
  // nothing. With the marker in place, the letters after it would have indexes two higher than
  // their characters.
  attached_ = false;
  setString(inputText_);

  const Size& size = getContentSize();
  if (screenPointHitsNodeRect(point, camera, getWorldToNodeTransform(), Rect(0, 0, size.width, size.height))) {
    const int letters = getStringLength();
    const auto& placements = getLetterPlacements();
    // A tap inside the field that meets no letter keeps this value, the place after the last
    // letter.
    int hit = letters;
    for (int i = 0; i < letters; ++i) {
      // Letters without a valid placement cannot be hit, so they are passed over.
      if (static_cast<size_t>(i) >= placements.size() || !placements[i].valid) continue;
      Sprite* letter = getLetter(i);
      if (letter == nullptr) continue;
      const Size& box = letter->getContentSize();
      if (screenPointHitsNodeRect(point, camera, letter->getWorldToNodeTransform(), Rect(0, 0, box.width, box.height))) {
        // The cursor goes in front of the letter that was hit.
        hit = i;
        break;
      }
    }
    moveCursor(static_cast<size_t>(hit));
  }

  attached_ = wasAttached;
  setString(inputText_);
}

void TextFieldTTF::update(float delta) {
  if (!attached_) return;
  cursorShowingTime_ -= delta;
  // Wraps the timer to 0.5, which gives half a second visible and half a second hidden. After an
  // edit sets it to 1, the first visible phase lasts a full second.
  if (cursorShowingTime_ < -0.5f) cursorShowingTime_ = 0.5f;
  // The cursor glyph follows the backspace byte at the cursor position.
  if (Sprite* cursor = getLetter(static_cast<int>(cursorPosition_) + 1)) {
    cursor->setOpacity(cursorShowingTime_ >= 0.0f ? 255 : 0);
    cursor->setDirty(true);
  }
}

}  // namespace gx
