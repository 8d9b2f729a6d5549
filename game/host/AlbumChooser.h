#pragma once
// The desktop's file chooser for the pictures the engine decodes (GTK's own
// dialog, or the desktop portal's with GTK_USE_PORTAL=1). Main thread only; the
// toolkit must be open.
#include <functional>
#include <string>

namespace tolvik::desktop {

// Shows the chooser; `answer` later gets the chosen file's path, or an empty text
// when the user cancels. A chooser still on show is closed first, unanswered.
void showAlbumChooser(std::function<void(const std::string&)> answer);
// Closes the chooser on show, unanswered.
void closeAlbumChooser();

}  // namespace tolvik::desktop
