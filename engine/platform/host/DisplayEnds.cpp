#include "platform/host/DisplayEnds.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <utility>

#include "base/Log.h"
#include "platform/host/DirectorCaller.h"

namespace gx::host {

namespace {

// Protocol errors logged at most: a request that fails may be made every frame.
constexpr int kMaxLoggedDisplayErrors = 16;
// X's codes of the errors that name a window or drawable that does not exist.
constexpr unsigned char kBadWindowCode = 3;
constexpr unsigned char kBadDrawableCode = 9;

struct DisplayEndsState {
  Display* game = nullptr;
  Window window = 0;
  Display* toolkit = nullptr;
  // The toolkit's own handler, which ours replaced when the toolkit opened: the
  // errors of its connection stay its, its error traps among them.
  XErrorHandler toolkitErrors = nullptr;
  bool installed = false;
  DisplayEnd end = DisplayEnd::Intact;
  bool toldLost = false;
  int errorsLogged = 0;
  std::function<void(DisplayEnd)> listener;
  std::function<void()> lostWhereNothingGoesOn;
  std::function<void()> lostDuringEnd;
};

DisplayEndsState& displayEnds() {
  static DisplayEndsState state;
  return state;
}

void noteDisplayEnd(DisplayEnd end) {
  DisplayEndsState& s = displayEnds();
  if (s.end == DisplayEnd::DisplayLost || s.end == end) return;
  s.end = end;
  DirectorCaller::requestStop();
  if (s.listener) s.listener(end);
}

int onDisplayError(Display* display, XErrorEvent* error) {
  DisplayEndsState& s = displayEnds();
  if (display == s.toolkit && s.toolkitErrors) return s.toolkitErrors(display, error);
  const bool windowGone = display == s.game && s.window != 0 && error->resourceid == s.window &&
                          (error->error_code == kBadWindowCode || error->error_code == kBadDrawableCode);
  if (s.errorsLogged < kMaxLoggedDisplayErrors) {
    ++s.errorsLogged;
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    gx::log("host: X error %s (request %d.%d, resource 0x%lx)%s", text, error->request_code, error->minor_code,
            error->resourceid, windowGone ? ": the game's window is gone" : "");
    if (s.errorsLogged == kMaxLoggedDisplayErrors) gx::log("host: further X errors are not logged");
  }
  if (windowGone) noteDisplayEnd(DisplayEnd::WindowDestroyed);
  return 0;
}

#ifdef TOLVIK_X_IO_EXIT_HANDLER
// Returning leaves the connection closed: Xlib's calls on it fail from now on
// and the frame loop ends at its next turn.
void onDisplayExit(Display*, void*) {}
#endif

int onDisplayIOError(Display* display) {
  DisplayEndsState& s = displayEnds();
  if (!s.toldLost) {
    s.toldLost = true;
    gx::log("host: the connection to the X display %s was lost", DisplayString(display));
  }
  noteDisplayEnd(DisplayEnd::DisplayLost);
  if (s.lostDuringEnd) s.lostDuringEnd();
#ifdef TOLVIK_X_IO_EXIT_HANDLER
  const bool returns = display == s.game || display == s.toolkit;
#else
  const bool returns = false;
#endif
  // Xlib would end the process once this returns, from inside the call that
  // met the break (while the window is being made, say): the program's end
  // finishes here instead.
  if (!returns && s.lostWhereNothingGoesOn) s.lostWhereNothingGoesOn();
  return 0;
}

// A connection whose server went away, seen on its socket without reading from
// it: Xlib notices a break only when a call reads or writes.
bool connectionHungUp(Display* display) {
  pollfd socket{ConnectionNumber(display), 0, 0};
  return poll(&socket, 1, 0) == 1 && (socket.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The handlers are the process's; the toolkit sets its own when it opens, so
// they are set again after it (its own error handler kept for its connection).
void installHandlers(bool toolkitJustOpened) {
  DisplayEndsState& s = displayEnds();
  const XErrorHandler previous = XSetErrorHandler(onDisplayError);
  if (toolkitJustOpened && previous != onDisplayError) s.toolkitErrors = previous;
  XSetIOErrorHandler(onDisplayIOError);
  s.installed = true;
}

void setExitHandler(Display* display) {
#ifdef TOLVIK_X_IO_EXIT_HANDLER
  if (display) XSetIOErrorExitHandler(display, onDisplayExit, nullptr);
#else
  (void)display;
#endif
}

}  // namespace

void installDisplayEndHandlers() {
  if (!displayEnds().installed) installHandlers(false);
}

void watchDisplayEnds(void* display, unsigned long window) {
  if (!display) return;
  DisplayEndsState& s = displayEnds();
  if (!s.installed) installHandlers(false);
  s.game = static_cast<Display*>(display);
  s.window = window;
  setExitHandler(s.game);
}

void stopWatchingDisplayEnds(void* display) {
  DisplayEndsState& s = displayEnds();
  if (s.game != display) return;
  s.game = nullptr;
  s.window = 0;
}

void watchToolkitDisplay(void* display) {
  DisplayEndsState& s = displayEnds();
  s.toolkit = static_cast<Display*>(display);
  if (!s.installed) return;
  installHandlers(true);
  setExitHandler(s.toolkit);
}

DisplayEnd displayEnd() { return displayEnds().end; }

void noteWindowDestroyed() {
  if (displayEnds().end == DisplayEnd::Intact) gx::log("host: another program destroyed the game's window");
  noteDisplayEnd(DisplayEnd::WindowDestroyed);
}

bool displayUsable() {
  DisplayEndsState& s = displayEnds();
  if (s.end == DisplayEnd::Intact && s.game) {
    // Xlib looks at the connection here and calls the handlers when it broke.
    XPending(s.game);
    // A break Xlib met before it had our handlers (or kept to itself) is on the
    // socket all the same: no frame is drawn for a window that is gone.
    if (s.end == DisplayEnd::Intact && connectionHungUp(s.game)) {
      s.toldLost = true;
      gx::log("host: the connection to the X display %s was lost (it hung up)", DisplayString(s.game));
      noteDisplayEnd(DisplayEnd::DisplayLost);
    }
  }
  return s.end == DisplayEnd::Intact;
}

void setDisplayEndListener(std::function<void(DisplayEnd)> listener) { displayEnds().listener = std::move(listener); }

void setDisplayLostWhereNothingGoesOn(std::function<void()> steps) {
  displayEnds().lostWhereNothingGoesOn = std::move(steps);
}

void setDisplayLostDuringEnd(std::function<void()> steps) { displayEnds().lostDuringEnd = std::move(steps); }

void forgetDisplayEnd() {
  DisplayEndsState& s = displayEnds();
  s.end = DisplayEnd::Intact;
  s.toldLost = false;
  s.errorsLogged = 0;
}

}  // namespace gx::host
