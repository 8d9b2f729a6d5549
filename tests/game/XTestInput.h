#pragma once
// The X server's own input (its test extension) on the display the toolkit
// uses, as a mouse and a keyboard give it. Xlib's headers stay in its file: their
// macros clash with gtest's.
typedef struct _GtkWidget GtkWidget;
typedef struct _XDisplay Display;

namespace gx::test {

class XTestInput {
 public:
  XTestInput();
  ~XTestInput();
  XTestInput(const XTestInput&) = delete;
  XTestInput& operator=(const XTestInput&) = delete;

  // The display opened and has the extension.
  bool usable() const { return usable_; }
  // Presses the left button at `from` (screen pixels), moves there in steps and
  // lets go at `to`.
  void drag(int fromX, int fromY, int toX, int toY);
  // Gives the keyboard to the toolkit window.
  void focus(GtkWidget* window);
  // Presses and releases the key named as X names it ("Left", "Return") `times` times.
  void key(const char* name, int times = 1);

 private:
  Display* display_ = nullptr;
  bool usable_ = false;
};

}  // namespace gx::test
