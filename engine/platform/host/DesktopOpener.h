#pragma once
// The one road from the game to the desktop's link opener (xdg-open), shared by
// the engine and the publisher SDK. The opener is started without a shell, with
// the link as its one argument, and never waited for: GLib reaps it from the
// default main context, which the frame pumps. A link leaves the game only for a
// press of the player's: each press allows one launch, so neither a page nor a
// script opens the browser by itself, nor many times for one tap.
// Main thread only. Depends on GLib alone, so the SDK can link it.
#include <string>

namespace gx::host {

enum class OpenOutcome {
  Started,     // the opener runs
  NoPress,     // no press of the player's is left to open it for
  Refused,     // the link may not leave the game (see linkMayLeave)
  NotStarted,  // the opener could not be started
};

// The input code calls this for every press of the player's: a mouse button, a
// finger, a key (not its repeats).
void notePlayerPress();

// Whether a link may be handed to another program at all: a scheme, no control
// characters or blanks, and no mail link that attaches files ("attach" and
// "attachment" parameters name local files the mail client would send).
bool linkMayLeave(const std::string& url);

// Starts the opener for the link when it may leave and a press allows it; the
// press is used up only when the opener started.
OpenOutcome openOutside(const std::string& url);

// Tests: the program run in place of "xdg-open" (empty: back to it).
void setOpenerProgram(const std::string& program);
// Openers started and not yet reaped.
int runningOpeners();

}  // namespace gx::host
