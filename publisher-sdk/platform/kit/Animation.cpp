/*
 * Records which views a block of changes touches, with their state before and after, and keeps
 * that record until the animation's time is up. While a block runs, the static recording pointer
 * leads noteChange to the right animator, and the innermost open block takes the change. The end
 * comes by a delayed post to the main queue or by a cancel, and whichever takes the record off the
 * active list first decides the completion's argument. The views' animation counts rise in
 * noteChange and fall again at either end.
 */
#include "publisher-sdk/platform/kit/Animation.h"

#include <algorithm>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

// Shared by all animators; null while no block is being run, so changes made then are not
// recorded.
Animator* Animator::recording_ = nullptr;

namespace {
// A view is the one recorded when its address matches and, if it was owned then,
// it still lives (a new view may reuse a freed address).
bool animatorSameView(const std::weak_ptr<View>& recorded, const View* key, const View* view) {
  if (key != view) return false;
  // An expired pointer and one that never had an owner both report expired. Comparing the owner
  // with that of an empty pointer tells them apart: a view that was never owned matches by address
  // alone.
  bool wasOwned = recorded.owner_before(std::weak_ptr<View>{}) || std::weak_ptr<View>{}.owner_before(recorded);
  return !wasOwned || !recorded.expired();
}
}  // namespace

Animator::~Animator() {
  *alive_ = false;
  if (recording_ == this) recording_ = nullptr;
}

void Animator::noteChange(View* view) {
  Animator* a = recording_;
  if (!a || a->open_.empty()) return;
  Running* r = a->open_.back();
  // Only the first change to a view in a block counts, as the state before it is the starting
  // value; a later one would record a halfway state.
  if (std::find(r->viewKeys.begin(), r->viewKeys.end(), view) != r->viewKeys.end()) return;
  r->viewKeys.push_back(view);
  // A view being constructed has no owner yet; it is tracked by address only.
  r->views.push_back(view->weak_from_this());
  r->from.push_back(view->animatableState());
  ++view->layer().animationCount;
}

std::uint64_t Animator::animate(const AnimationSpec& spec, const Block& animations, Completion completion) {
  // This local reference keeps the record alive while open_ holds a bare pointer to it, even if
  // the block cancels the animation it belongs to.
  auto running = std::make_shared<Running>();
  running->id = nextId_++;
  running->spec = spec;
  running->completion = std::move(completion);
  active_.push_back(running);
  // Blocks can nest, also across animators, so the earlier recorder is put back afterwards and the
  // outer block goes on recording.
  Animator* previous = recording_;
  recording_ = this;
  open_.push_back(running.get());
  if (animations) animations();
  open_.pop_back();
  recording_ = previous;
  for (std::size_t i = 0; i < running->views.size(); ++i) {
    auto v = running->views[i].lock();
    // A view that died during the block gets its starting state, which keeps from, to and views in
    // step by index.
    running->to.push_back(v ? v->animatableState() : running->from[i]);
  }
  if (Host::installed()) running->startNanos = Host::get().clock().steadyNow();

  std::uint64_t id = running->id;
  // Negative times count as zero: a delay of -1 with a duration of 0.3 ends after 0.3 seconds.
  // Even a total of 0 goes through the queue, so the completion does not run inside this call.
  double total = std::max(0.0, spec.delay) + std::max(0.0, spec.duration);
  std::weak_ptr<bool> alive = alive_;
  if (Host::installed()) {
    Host::get().mainQueue().postAfter(total, [this, alive, id] {
      if (auto a = alive.lock(); a && *a) finish(id, true);
    });
  }
  return id;
}

void Animator::finish(std::uint64_t id, bool finished) {
  auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& r) { return r->id == id; });
  // The delayed post is not withdrawn by a cancel; it finds its id gone and does nothing, so no
  // completion runs twice.
  if (it == active_.end()) return;
  std::shared_ptr<Running> running = *it;
  // Taken off the list before the completion runs, so the completion may start or cancel
  // animations and no longer sees this one as active.
  active_.erase(it);
  for (std::size_t i = 0; i < running->views.size(); ++i) {
    if (auto v = running->views[i].lock()) --v->layer().animationCount;
  }
  if (running->completion) running->completion(finished);
}

bool Animator::touched(const Running& r, const View* view) {
  for (std::size_t i = 0; i < r.viewKeys.size(); ++i) {
    if (animatorSameView(r.views[i], r.viewKeys[i], view)) return true;
  }
  return false;
}

void Animator::cancelAnimations(const View* view) {
  // The ids are gathered first because the loop below erases from active_, which would upset an
  // iteration over it. An animation that moved several views stops for all of them.
  std::vector<std::uint64_t> ids;
  for (const auto& r : active_) {
    if (touched(*r, view)) ids.push_back(r->id);
  }
  std::weak_ptr<bool> alive = alive_;
  for (std::uint64_t id : ids) {
    // Off the list at once; the completion follows on the queue.
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& r) { return r->id == id; });
    std::shared_ptr<Running> running = *it;
    active_.erase(it);
    for (auto& weak : running->views) {
      if (auto v = weak.lock()) --v->layer().animationCount;
    }
    if (running->completion && Host::installed()) {
      Completion done = std::move(running->completion);
      // Posted and not called here, so the caller's code does not run in the middle of the cancel.
      // It is dropped if the animator is gone by then.
      Host::get().mainQueue().post([alive, done] {
        if (auto a = alive.lock(); a && *a) done(false);
      });
    }
  }
}

bool Animator::isAnimating(const View* view) const {
  for (const auto& r : active_) {
    if (touched(*r, view)) return true;
  }
  return false;
}

std::vector<AnimationSpec> Animator::activeSpecs() const {
  std::vector<AnimationSpec> specs;
  for (const auto& r : active_) specs.push_back(r->spec);
  return specs;
}

std::vector<Animator::Presentation> Animator::runningAnimations() const {
  std::vector<Presentation> out;
  for (const auto& r : active_) {
    Presentation p{r->spec, r->startNanos, {}};
    // The final states are filled in after the block returns, so an animation whose block is still
    // running is listed without tracks.
    for (std::size_t i = 0; i < r->views.size() && i < r->to.size(); ++i) {
      if (auto v = r->views[i].lock()) p.tracks.push_back({std::move(v), r->from[i], r->to[i]});
    }
    out.push_back(std::move(p));
  }
  return out;
}

std::uint64_t animate(double duration, const Animator::Block& animations, Animator::Completion completion) {
  return animate(duration, 0, animations, std::move(completion));
}

std::uint64_t animate(double duration, double delay, const Animator::Block& animations,
                      Animator::Completion completion) {
  AnimationSpec spec;
  spec.duration = duration;
  spec.delay = delay;
  return UiHost::get().animator().animate(spec, animations, std::move(completion));
}

std::uint64_t animateSpring(double duration, double delay, double damping, double velocity,
                            const Animator::Block& animations, Animator::Completion completion) {
  AnimationSpec spec;
  spec.duration = duration;
  spec.delay = delay;
  spec.spring = true;
  spec.damping = damping;
  spec.velocity = velocity;
  return UiHost::get().animator().animate(spec, animations, std::move(completion));
}

}  // namespace vx::kit
