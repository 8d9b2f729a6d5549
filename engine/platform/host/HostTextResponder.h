#pragma once
// A native text view that takes the window's typing while it is first responder,
// in place of the engine's input-method dispatcher.
#include <string>

namespace gx {

class Rect;

// Where the arrow keys, Home and End move a text view's caret.
enum class CaretMove { Left, Right, Up, Down, LineStart, LineEnd };

class HostTextResponder {
 public:
  virtual ~HostTextResponder() = default;
  // Committed text (UTF-8); replaces any composition.
  virtual void insertText(const std::string& utf8) = 0;
  // The input method's composition so far; empty ends it without text.
  virtual void setMarkedText(const std::string& utf8) = 0;
  virtual void deleteBackward() = 0;
  // Delete: the character after the caret.
  virtual void deleteForward() {}
  virtual void insertReturn() = 0;
  // The desktop clipboard's text (Ctrl+V), at the caret, under the view's own
  // rules (its length limit, the characters its keyboard has).
  virtual void paste(const std::string& utf8) { insertText(utf8); }
  virtual void moveCaret(CaretMove move) {}
  // A click or tap on the view's frame (the window's pixels from its top left):
  // the caret goes to the nearest place in the text.
  virtual void placeCaret(float x, float y) {}
  // Gives up the typing (another view takes it); false when refused.
  virtual bool resignFirstResponder() = 0;
  // A native text view or field laid over the game answers where it lies (the
  // view's pixels from its top left); a touch elsewhere on the game ends its
  // editing. Null for any other responder.
  virtual const Rect* textViewFrame() const { return nullptr; }
};

}  // namespace gx
