#include "platform/host/DisplayEnds.h"

#include <X11/Xlib.h>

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
  // The handler ours replaced (the toolkit's own, directly or through the window
  // library's, which calls the one it found): the errors of every other
  // connection stay its, the toolkit's error traps among them.
  XErrorHandler otherErrors = nullptr;
  bool installed = false;
  DisplayEnd end = DisplayEnd::Intact;
  bool toldLost = false;
  int errorsLogged = 0;
  std::function<void()> lastWords;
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
}

int onDisplayError(Display* display, XErrorEvent* error) {
  DisplayEndsState& s = displayEnds();
  if (display != s.game && s.otherErrors) return s.otherErrors(display, error);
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
  if (!returns && s.lastWords) {
    // Xlib ends the process once this returns: the sound ends first.
    std::function<void()> words = std::move(s.lastWords);
    s.lastWords = nullptr;
    words();
  }
  return 0;
}

// The handlers are the process's; the toolkit sets its own when it opens, so
// they are set again after it.
void installDisplayHandlers() {
  DisplayEndsState& s = displayEnds();
  const XErrorHandler previous = XSetErrorHandler(onDisplayError);
  if (previous != onDisplayError) s.otherErrors = previous;
  XSetIOErrorHandler(onDisplayIOError);
#ifdef TOLVIK_X_IO_EXIT_HANDLER
  if (s.game) XSetIOErrorExitHandler(s.game, onDisplayExit, nullptr);
  if (s.toolkit) XSetIOErrorExitHandler(s.toolkit, onDisplayExit, nullptr);
#endif
  s.installed = true;
}

}  // namespace

void watchDisplayEnds(void* display, unsigned long window) {
  if (!display) return;
  DisplayEndsState& s = displayEnds();
  s.game = static_cast<Display*>(display);
  s.window = window;
  installDisplayHandlers();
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
  if (s.installed) installDisplayHandlers();
}

DisplayEnd displayEnd() { return displayEnds().end; }

void noteWindowDestroyed() {
  if (displayEnds().end == DisplayEnd::Intact) gx::log("host: another program destroyed the game's window");
  noteDisplayEnd(DisplayEnd::WindowDestroyed);
}

bool displayUsable() {
  DisplayEndsState& s = displayEnds();
  // Xlib looks at the connection here and calls the handlers when it broke.
  if (s.end == DisplayEnd::Intact && s.game) XPending(s.game);
  return s.end == DisplayEnd::Intact;
}

void setDisplayLostLastWords(std::function<void()> steps) { displayEnds().lastWords = std::move(steps); }

void setDisplayLostDuringEnd(std::function<void()> steps) { displayEnds().lostDuringEnd = std::move(steps); }

void forgetDisplayEnd() {
  DisplayEndsState& s = displayEnds();
  s.end = DisplayEnd::Intact;
  s.toldLost = false;
  s.errorsLogged = 0;
}

}  // namespace gx::host
