#pragma once
// The X display ending a windowed game from outside: the connection to the
// server lost, or the game's window destroyed by another program. Xlib's own
// answer to either ends the process from inside a frame, with the sound still
// playing; here both become a stop of the frame loop, so the program ends
// through its one end. Main thread only (Xlib calls its handlers there).
#include <functional>

namespace gx::host {

enum class DisplayEnd { Intact, WindowDestroyed, DisplayLost };

// The connection the game's window lives on (an Xlib Display) and the window:
// X errors and a lost connection are handled from now on.
void watchDisplayEnds(void* display, unsigned long window);
// The game's window is gone the ordinary way: its connection is no longer watched.
void stopWatchingDisplayEnds(void* display);
// The desktop toolkit opened its own connection to the server: a loss of it ends
// the game as the game's own does. (Errors of connections other than the game's
// stay with the handler that had them.)
void watchToolkitDisplay(void* display);

// The first end that came (a lost display outranks a destroyed window).
DisplayEnd displayEnd();
// Another program destroyed the game's window (its destroy notice came).
void noteWindowDestroyed();
// Whether a frame may be presented: false once the window or the connection is
// gone. Looks at the game's connection without waiting, so a break is noticed
// before the next frame is handed to it.
bool displayUsable();

// What must run before Xlib ends the process itself (a libX11 without an exit
// handler of ours, a connection nobody watches): the end's sound steps.
void setDisplayLostLastWords(std::function<void()> steps);

// What runs, instead of returning to Xlib, when a connection breaks while the
// program ends (null: nothing): Xlib's waits for an event never return on a
// broken connection. It ends the process.
void setDisplayLostDuringEnd(std::function<void()> steps);

// Tests: forgets the end that came.
void forgetDisplayEnd();

}  // namespace gx::host
