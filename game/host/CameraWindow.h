#pragma once
// The camera's window: the live picture of a capture, a take and a cancel
// button. One at a time; main thread only; the toolkit must be open.
#include <functional>
#include <memory>

namespace tolvik {
class CameraCapture;
}

namespace tolvik::desktop {

struct CameraWindowAnswers {
  std::function<void()> take;
  std::function<void()> cancel;  // the cancel button or the window closed
};

// Shows the window over the capture, which it owns until it closes. A window on
// show is closed first, unanswered.
void showCameraWindow(std::unique_ptr<CameraCapture> capture, CameraWindowAnswers answers);
// The capture of the window on show, null when none shows.
CameraCapture* shownCamera();
// Closes the window on show, unanswered, and stops its capture.
void closeCameraWindow();

}  // namespace tolvik::desktop
