#include "XTestInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace gx::test {

XTestInput::XTestInput() : display_(XOpenDisplay(nullptr)) {
  int event = 0, error = 0, major = 0, minor = 0;
  usable_ = display_ && XTestQueryExtension(display_, &event, &error, &major, &minor);
}

XTestInput::~XTestInput() {
  if (display_) XCloseDisplay(display_);
}

void XTestInput::drag(int fromX, int fromY, int toX, int toY) {
  XTestFakeMotionEvent(display_, -1, fromX, fromY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  for (int step = 1; step <= 5; ++step)
    XTestFakeMotionEvent(display_, -1, fromX + (toX - fromX) * step / 5, fromY + (toY - fromY) * step / 5,
                         CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}

void XTestInput::focus(GtkWidget* window) {
  XSetInputFocus(display_, gdk_x11_window_get_xid(gtk_widget_get_window(window)), RevertToParent, CurrentTime);
  XFlush(display_);
}

void XTestInput::key(const char* name, int times) {
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name));
  for (int i = 0; i < times; ++i) {
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
  }
  XFlush(display_);
}

}  // namespace gx::test
