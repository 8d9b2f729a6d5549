#pragma once

#include <memory>

#include "publisher-sdk/platform/kit/Layer.h"

namespace vx::kit {
class View;
}

namespace vx {

class Timer;

// A web page's thin progress line: it creeps forward on a timer while the page
// loads, slows past 0.8, waits at 0.97, and on finishedLoad fills and goes.
class VXWebProgressLayer : public kit::Layer, public std::enable_shared_from_this<VXWebProgressLayer> {
 public:
  static std::shared_ptr<VXWebProgressLayer> create();
  static std::shared_ptr<VXWebProgressLayer> layerWithFrame(kit::Rect frame);
  ~VXWebProgressLayer();

  // Puts the line on a view's layer.
  void addToView(kit::View& view);
  void removeFromSuperlayer();

  void startLoad();
  void finishedLoad();
  void pathChanged();
  void closeTimer();

  kit::Rect frame;
  double lineWidth = 0;
  kit::Color strokeColor;
  kit::Point pathStart;
  kit::Point pathEnd;
  double strokeEnd = 0;
  bool hidden = false;

  double plusWidth() const { return plusWidth_; }
  const std::shared_ptr<Timer>& timer() const { return timer_; }
  bool inSuperlayer() const;

 private:
  VXWebProgressLayer() = default;
  void initialize();

  std::shared_ptr<Timer> timer_;
  double plusWidth_ = 0.01;
  std::weak_ptr<kit::View> superview_;
};

}  // namespace vx
