#pragma once
// The host's own toolkit windows (alerts, the photo chooser, the camera, the
// picker's crop window) shown over the game's window.
typedef struct _GtkWidget GtkWidget;

namespace gx {
class NativeGLView;
}

namespace gx::host {

// The game's window, or null when the run is headless.
NativeGLView* gameWindow();

// Over X11 the toolkit window is made transient for `parent` (realized when it is
// not yet), so a window manager keeps it above the game however often the game is
// clicked. False where `parent` is 0 or the display is no X11 one.
bool keepAboveGame(GtkWidget* window, unsigned long parent);

// keepAboveGame, and the toolkit window is made transient for `parent`, so a window manager
// keeps it above the game, and it is placed over the middle of that window (kept
// on the screen), which also holds where no window manager places it. False where
// `parent` is 0 or the display is no X11 one.
bool placeOverGame(GtkWidget* window, unsigned long parent);

}  // namespace gx::host
