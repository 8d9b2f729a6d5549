#pragma once
// What the desktop's sound server (PulseAudio, or PipeWire's pulse server)
// says about the output, for the audio session: whether another program's sound
// plays (an uncorked stream of another process) and the route of the default
// output (empty while it is muted or missing). It follows the server's changes on
// GLib's default main context, which the frame caller pumps, and never waits for
// it: without a server, other programs count as silent and the route as the
// speaker, and it connects again every few seconds. Main thread only.
#include <string>

namespace gx::host {

// Starts following the server; later calls do nothing.
void startSoundServerMonitor();
// Pumps GLib's default main context until the server's first answer (or word
// that there is none) has reached the audio session, at most `limitMs`: the
// launch takes it before the first frame, so the game's first question about
// other programs' sound is answered from the server. No answer in time leaves
// other programs silent, which is said once. True when the server answered.
bool awaitFirstSoundServerAnswer(int limitMs = 250);
// Stops following it; the session's answers go back to silent and the speaker.
void stopSoundServerMonitor();

// The route the default output gives, as the phone's audio session names it:
// "" when there is none or it is muted; from the active port's type (pulse's port
// type numbers), else its name, else the device's form factor; "Speaker" when
// nothing tells.
std::string soundRouteFor(bool sinkFound, bool muted, unsigned portType, const std::string& portName,
                          const std::string& formFactor);

}  // namespace gx::host
