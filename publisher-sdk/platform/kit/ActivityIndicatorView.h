#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

// A spinning wheel of spokes, largest bright, fading round the circle, that
// shows work in progress. It turns one spoke a step on the SDK clock while
// animating; stopped, it is hidden unless told otherwise.
class ActivityIndicatorView : public View {
 public:
  static constexpr int kSpokes = 12;
  static constexpr double kStepSeconds = 1.0 / 12;
  // The wheel's largest diameter; a larger frame centres it.
  static constexpr double kWheelDiameter = 37;

  explicit ActivityIndicatorView(Rect frame);
  ~ActivityIndicatorView() override;

  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool hides);
  Color color() const { return color_; }
  void setColor(Color color);
  // Steps turned since the indicator was made.
  std::uint64_t steps() const { return steps_; }

 protected:
  void boundsSizeChanged() override;

 private:
  void placeSpokes();
  void tick(std::uint64_t run);
  // The next step of this run, a step's time from now.
  void scheduleTick(std::uint64_t run);

  std::vector<std::shared_ptr<View>> spokes_;
  Color color_{0.6, 0.6, 0.6, 1};
  bool animating_ = false;
  bool hidesWhenStopped_ = true;
  std::uint64_t run_ = 0;
  std::uint64_t steps_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vx::kit
