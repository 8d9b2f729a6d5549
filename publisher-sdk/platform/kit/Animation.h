#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

// How an animation runs; springs take their duration only, with no settling time.
struct AnimationSpec {
  double duration = 0.25;
  double delay = 0;
  bool spring = false;
  double damping = 1;
  double velocity = 0;
};

// View animations over the SDK's main queue. The animated properties take their
// final values at once (the model values); the completion runs at delay +
// duration on the queue's clock with finished = true, or soon after a cancel
// with finished = false.
class Animator {
 public:
  using Block = std::function<void()>;
  using Completion = std::function<void(bool finished)>;

  Animator() = default;
  ~Animator();
  Animator(const Animator&) = delete;
  Animator& operator=(const Animator&) = delete;

  std::uint64_t animate(const AnimationSpec& spec, const Block& animations, Completion completion = {});
  // Stops every animation that touched the view; their completions get false.
  void cancelAnimations(const View* view);
  std::size_t activeCount() const { return active_.size(); }
  bool isAnimating(const View* view) const;
  // The running animations' specs, oldest first (tests read the timings).
  std::vector<AnimationSpec> activeSpecs() const;

  // A running animation as a renderer draws it: its timing on the SDK clock
  // and, for each live view it moves, the values before and after the block.
  struct Track {
    std::shared_ptr<View> view;
    View::AnimatableState from;
    View::AnimatableState to;
  };
  struct Presentation {
    AnimationSpec spec;
    std::int64_t startNanos = 0;  // the SDK clock's steady time at animate()
    std::vector<Track> tracks;
  };
  std::vector<Presentation> runningAnimations() const;

  // Views call this before an animatable property changes.
  static void noteChange(View* view);

 private:
  struct Running {
    std::uint64_t id;
    AnimationSpec spec;
    std::vector<std::weak_ptr<View>> views;
    std::vector<const View*> viewKeys;
    std::vector<View::AnimatableState> from, to;
    std::int64_t startNanos = 0;
    Completion completion;
  };
  void finish(std::uint64_t id, bool finished);
  static bool touched(const Running& r, const View* view);

  std::uint64_t nextId_ = 1;
  std::vector<std::shared_ptr<Running>> active_;
  std::vector<Running*> open_;  // blocks being run, innermost last
  static Animator* recording_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Shorthands on the installed UI host's animator.
std::uint64_t animate(double duration, const Animator::Block& animations, Animator::Completion completion = {});
std::uint64_t animate(double duration, double delay, const Animator::Block& animations,
                      Animator::Completion completion = {});
std::uint64_t animateSpring(double duration, double delay, double damping, double velocity,
                            const Animator::Block& animations, Animator::Completion completion = {});

}  // namespace vx::kit
