#pragma once
// Puts a movie's pictures on the screen: the newest picture goes into one
// texture of the picture's size, drawn as a quad straight into the frame buffer
// over what the scene drew. Main thread only.
#include "base/Rect.h"
#include "ui/platform/VideoFrameQueue.h"

namespace gx {
class GLProgram;
namespace ui {

class MovieSurface {
 public:
  // Buffers of pictures done with go back to `recycler`.
  explicit MovieSurface(VideoFrameQueue& recycler) : recycler_(recycler) {}
  ~MovieSurface();
  MovieSurface(const MovieSurface&) = delete;
  MovieSurface& operator=(const MovieSurface&) = delete;

  // The picture to show from now on.
  void show(VideoFrame picture);
  bool hasPicture() const { return hasPicture_; }
  // The start time of the picture shown.
  double pictureTime() const { return pictureTime_; }
  double pictureEnd() const { return pictureEnd_; }
  // Draws the picture into `area` (pixels, origin bottom left) of a frame buffer
  // of `frameWidth` x `frameHeight`: stretched, or letterboxed with the bars left
  // untouched when `keepAspect`.
  void draw(const Rect& area, bool keepAspect, int frameWidth, int frameHeight);

 private:
  bool prepare();
  void upload();

  VideoFrameQueue& recycler_;
  VideoFrame pending_;  // arrived, not uploaded yet
  bool hasPicture_ = false;
  double pictureTime_ = 0;
  double pictureEnd_ = 0;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  unsigned int texture_ = 0;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  GLProgram* program_ = nullptr;
};

}  // namespace ui
}  // namespace gx
