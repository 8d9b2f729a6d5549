#pragma once

#include <string>
#include <vector>

#include "base/Vec3.h"
#include "scene/Camera.h"

namespace gx {

// A camera that flies along a path authored as a 3D animation: it takes the
// position of the "Camera" bone and looks at the "Target" bone until the path has
// played once.
class AnimCamera : public Camera {
 public:
  static AnimCamera* create();
  ~AnimCamera() override;

  // Loads and starts a path; a file without both bones or without length, or a path
  // too long to sample, leaves the camera idle.
  void setAction(const std::string& file);

  void onEnter() override;
  void onExit() override;
  void update(float delta) override;

  bool isPlaying() const { return playing_; }
  size_t getSampleCount() const { return cameraSamples_.size(); }
  float getDuration() const { return duration_; }

  // Ten minutes at 30 samples a second.
  static constexpr size_t kMaxSamples = 18000;

 protected:
  AnimCamera();

 private:
  std::vector<Vec3> cameraSamples_;
  std::vector<Vec3> targetSamples_;
  float duration_ = 0;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace gx
