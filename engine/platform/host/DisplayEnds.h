#pragma once
// The X display ending a windowed game from outside: the connection to the
// server lost, or the game's window destroyed by another program. Xlib's own
// answer to either ends the process from inside a frame, with the sound still
// playing; here both become a stop of the frame loop, so the program ends
// through its one end. Main thread only (Xlib calls its handlers there).
#include <functional>

namespace gx::host {

enum class DisplayEnd { Intact, WindowDestroyed, DisplayLost };

// Xlib's handlers are the program's from here on, before any connection is
// opened: a connection lost while the window is being made is seen as one
// lost later is. Idempotent.
void installDisplayEndHandlers();
// The connection the game's window lives on (an Xlib Display) and the window
// (0 while it has none): its errors and its loss are handled as the game's.
void watchDisplayEnds(void* display, unsigned long window);
// The game's window is gone the ordinary way: its connection is no longer watched.
void stopWatchingDisplayEnds(void* display);
// The desktop toolkit opened its own connection to the server: a loss of it ends
// the game as the game's own does. (Errors of the toolkit's connection stay with
// the toolkit's handler, its error traps among them.)
void watchToolkitDisplay(void* display);

// The first end that came (a lost display outranks a destroyed window).
DisplayEnd displayEnd();
// Another program destroyed the game's window (its destroy notice came).
void noteWindowDestroyed();
// Whether a frame may be presented: false once the window or the connection is
// gone. Looks at the game's connection without waiting, so a break is noticed
// before the next frame is handed to it.
bool displayUsable();

// Told once for each end that comes (main thread): the program's end starts there.
void setDisplayEndListener(std::function<void(DisplayEnd)> listener);

// What runs, instead of returning to Xlib, when a connection breaks where the
// program cannot go on: one without an exit handler of ours (Xlib would end the
// process from inside the call), or any connection while the program ends
// (Xlib's waits for an event never return on a broken connection). It ends
// the process.
void setDisplayLostWhereNothingGoesOn(std::function<void()> steps);
void setDisplayLostDuringEnd(std::function<void()> steps);

// Tests: forgets the end that came.
void forgetDisplayEnd();

}  // namespace gx::host
