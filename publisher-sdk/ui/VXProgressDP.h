#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {
class ImageView;
class Label;
}  // namespace vx::kit

namespace vx {

class Timer;

// A layer animation as the renderer would run it.
struct VXLayerAnimation {
  std::string keyPath;
  double from = 0;
  double to = 0;
  std::string timing;
  double duration = 0;
  double repeatCount = 0;
};

// The one dot the ring copies.
struct VXDotLayer : kit::Layer {
  kit::Point position;
  kit::Size size;
  kit::Color background;
  std::vector<VXLayerAnimation> animations;
};

// Copies of its sublayers, each rotated and delayed a step from the one before.
struct VXReplicatorLayer : kit::Layer {
  kit::Rect frame;
  int instanceCount = 1;
  double instanceRotation = 0;  // radians about z
  double instanceDelay = 0;
};

// A loading indicator: nine dots on a ring pulsing one after another, with an
// optional title whose trailing dots cycle every 0.2 s. Dismissed views are
// discarded, not shown again.
class VXProgressDP : public kit::View {
 public:
  explicit VXProgressDP(kit::Rect frame);
  ~VXProgressDP() override;

  void show();
  void showWithTitle(const std::string& title);
  void dismiss();
  // The title timer's step: "...", then "..", ".", and round again.
  void changeLable();

  const std::shared_ptr<VXDotLayer>& dotLayer() const { return dotLayer_; }
  const std::shared_ptr<VXReplicatorLayer>& replayer() const { return replayer_; }
  const std::shared_ptr<kit::Label>& label() const { return label_; }
  const std::shared_ptr<Timer>& timer() const { return timer_; }
  const std::string& title() const { return title_; }
  const std::shared_ptr<kit::ImageView>& imageView() const { return imageView_; }

 private:
  void setup();
  void initLoadView();
  void showLoadView();

  std::shared_ptr<VXDotLayer> dotLayer_;
  std::shared_ptr<VXReplicatorLayer> replayer_;
  std::shared_ptr<kit::Label> label_;
  std::shared_ptr<Timer> timer_;
  std::string title_;
  std::shared_ptr<kit::ImageView> imageView_;
};

}  // namespace vx
