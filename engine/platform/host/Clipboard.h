#pragma once
// The desktop's clipboard for text, shared by the game's scripts and the
// publisher SDK. It is the desktop's while SDL's video is up, which is while the
// game has a window: SDL takes what the game copies and answers other programs'
// requests for it as the window's events are taken. Without one (a headless run)
// the text stays inside the process, and the log says so once. Main thread only.
//
// Reading never waits for the program that owns the clipboard (which may have
// stopped answering): the game answers from the last text the desktop gave, and
// the desktop toolkit asks the owner again asynchronously, on the main context
// the frame caller pumps, whenever the owner changes and now and then as the
// game reads. A question unanswered within its bound is given up. The desktop's
// clipboard is watched from the window's opening, so the first read already
// knows its text.
#include <functional>
#include <string>

namespace gx::host {

// The game's window has opened: the desktop's clipboard is watched from now on,
// and its first answer waited for, at most `limitMs` (once per run: a slow
// owner answers later, as every owner change does).
void watchDesktopClipboard(int limitMs = 100);

void setClipboardText(const std::string& text);
// False when the clipboard holds no text (as far as the desktop last said).
bool clipboardText(std::string* text);
// The clipboard's text as its owner gives it now (a paste): `done` runs on the
// main thread with the owner's answer, or with the last text known when the
// owner does not answer within the bound (at once without a window). Empty:
// no text.
void requestClipboardText(std::function<void(const std::string& text)> done);

}  // namespace gx::host
