#pragma once
// The desktop's clipboard for text, shared by the game's scripts and the
// publisher SDK. It is SDL's (X11 or Wayland) while SDL's video is up, which is
// while the game has a window: SDL answers other programs' requests for it as
// the window's events are taken. Without one (a headless run) the text stays
// inside the process, and the log says so once. Main thread only.
#include <string>

namespace gx::host {

void setClipboardText(const std::string& text);
// False when the clipboard holds no text. Reading another program's text waits
// for that program, at most the second SDL allows it.
bool clipboardText(std::string* text);

}  // namespace gx::host
