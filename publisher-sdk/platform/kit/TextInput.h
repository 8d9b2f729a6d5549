#pragma once

#include <cstddef>
#include <string>

#include "publisher-sdk/platform/kit/Geometry.h"

namespace vx::kit {

// Placeholders of text inputs unless set otherwise: lighter than typed text,
// still readable on white and light grey (over 3:1).
inline const Color kPlaceholderTextColor{0.47, 0.47, 0.49, 1};
// How wide a text input's caret is drawn.
constexpr double kCaretWidth = 2;
// The most characters typing, pasting or an input method brings a text input
// to (text set by code is not cut): at that length a key still lands within a
// frame, its layout redone.
constexpr std::size_t kMaxTextLength = 100000;

// A range of characters (code points).
struct TextRange {
  std::size_t location = 0;
  std::size_t length = 0;
  bool operator==(const TextRange& o) const { return location == o.location && length == o.length; }
};

// The keys a field's keyboard has: a number pad types digits only, a decimal
// pad digits and a point; the rest type anything.
enum class KeyboardType { kDefault, kNumberPad, kPhonePad, kDecimalPad };

// `text` as the keyboard lets it into a field: without what its keys cannot
// type, and on one line (line breaks become spaces) unless `multiLine`.
std::string keyboardTypable(const std::string& text, KeyboardType type, bool multiLine);

// The keys that move the caret: a character (a whole Chinese character or
// emoji) left or right, a line up or down, to the start or end of its line.
enum class CaretMove { kLeft, kRight, kUp, kDown, kLineStart, kLineEnd };

// What the keyboard sends to a first responder that takes text.
class TextInput {
 public:
  virtual ~TextInput() = default;
  virtual void insertText(const std::string& text) = 0;
  // The desktop clipboard's text at the caret: what typing it would do, in one change.
  virtual void paste(const std::string& text) { insertText(text); }
  virtual void returnKey() = 0;
  // The character before the caret (or the selection) goes; Delete takes the one after it.
  virtual void deleteBackward() = 0;
  virtual void deleteForward() = 0;
  virtual void moveCaret(CaretMove move) = 0;
  virtual void setMarkedText(const std::string& text) = 0;
  virtual void unmarkText() = 0;
};

}  // namespace vx::kit
