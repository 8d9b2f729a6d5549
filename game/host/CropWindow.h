#pragma once
// The picker's crop step: the picked picture in a window of ours with a frame of
// the requested shape that the player moves and scales, a cancel ("取消") and a
// choose ("选取") button. The mouse drags the frame, or its corner handle to
// scale it, and the wheel scales it; the arrow keys move it (with Shift ten
// times as far), + and - scale it, Return chooses and Escape cancels. One at a
// time; main thread only; the toolkit must be open.
#include <functional>

namespace gx {
class Image;
}

namespace tolvik::desktop {

// A region of the picture, in its pixels.
struct CropRegion {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct CropWindowAnswers {
  std::function<void(const CropRegion&)> choose;
  std::function<void()> cancel;  // the cancel button, Escape or the window closed
};

// Shows `picture` (RGBA or RGB, retained while the window shows) with the
// largest centred frame of the shape shapeWidth:shapeHeight, over the game's
// window. A window on show is closed first, unanswered. False, showing nothing,
// for a picture without pixels or a shape without area.
bool showCropWindow(gx::Image* picture, int shapeWidth, int shapeHeight, CropWindowAnswers answers);
bool cropWindowShown();
// The frame as it stands.
CropRegion shownCropRegion();
// Closes the window on show, unanswered.
void closeCropWindow();

}  // namespace tolvik::desktop
