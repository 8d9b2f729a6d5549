#include "publisher-sdk/platform/kit/CountdownButton.h"

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"

namespace vx::kit {

CountdownButton::~CountdownButton() { *alive_ = false; }

void CountdownButton::start(int seconds) {
  if (seconds <= 0 || !Host::installed()) {
    // Nothing to count: a count in progress ends and the button works again.
    stop();
    return;
  }
  ++run_;
  seconds_ = seconds;
  counting_ = true;
  setEnabled(false);
  std::weak_ptr<bool> alive = alive_;
  std::uint64_t run = run_;
  Host::get().mainQueue().postAfter(1, [this, alive, run, seconds] {
    if (!alive.expired()) tick(run, seconds - 1);
  });
}

void CountdownButton::stop() {
  ++run_;
  if (!counting_) return;
  counting_ = false;
  setEnabled(true);
}

void CountdownButton::tick(std::uint64_t run, int left) {
  if (run != run_ || !counting_) return;
  // The blocks may let the button go or replace themselves while they run.
  std::shared_ptr<View> keep = weak_from_this().lock();
  if (left <= 0) {
    counting_ = false;
    setEnabled(true);
    if (FinishBlock finish = finish_) setTitle(finish(*this, seconds_));
    return;
  }
  if (ChangeBlock change = change_) setTitle(change(*this, left));
  std::weak_ptr<bool> alive = alive_;
  // Each step is one second after the previous one was due, so steps do not drift.
  Host::get().mainQueue().postAfter(1, [this, alive, run, left] {
    if (!alive.expired()) tick(run, left - 1);
  });
}

}  // namespace vx::kit
