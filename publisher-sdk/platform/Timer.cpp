/*
 * Runs blocks and handlers at steady-clock times through a MainQueue, which both classes hold
 * weakly. Each setting of a time hands the object to scheduleTimer(), and fire() takes the due
 * time and works out the next one before running the callback. Stopping is final for both: it
 * releases the callback, and later calls do nothing that could fire it.
 */
#include "publisher-sdk/platform/Timer.h"

#include <utility>

namespace vx {
namespace {

// The next firing after `due` that is still ahead of `now`.
Nanos timerNextRepeat(Nanos due, Nanos interval, Nanos now) {
  // Comparing by subtraction keeps due + interval from overflowing.
  if (interval > kDistantFuture - due) return kDistantFuture;
  Nanos next = due + interval;
  // Missed firings are skipped and the rhythm is kept: due 100, interval 10 and now 135 give 110
  // first, then 110 + 3 * 10 = 140.
  if (next <= now) next += ((now - next) / interval + 1) * interval;
  return next;
}

// Repeating at a zero interval would spin the queue; 0.1 ms is the floor.
constexpr Nanos kTimerMinInterval = 100000;

}  // namespace

std::shared_ptr<Timer> Timer::scheduled(const std::shared_ptr<MainQueue>& queue, double interval,
                                        bool repeats, Block block) {
  Nanos step = secondsToNanos(interval);
  if (repeats && step < kTimerMinInterval) step = kTimerMinInterval;
  auto timer = std::make_shared<Timer>(queue, step, repeats, std::move(block));
  // The date is set after construction because setFireDate() calls shared_from_this(), which needs
  // an owning shared_ptr. With no queue the timer is never scheduled.
  timer->setFireDate(queue ? queue->clock().steadyNow() + step : kDistantFuture);
  return timer;
}

Timer::Timer(std::weak_ptr<MainQueue> queue, Nanos interval, bool repeats, Block block)
    : queue_(std::move(queue)), interval_(interval), repeats_(repeats), block_(std::move(block)) {}

double Timer::timeInterval() const { return static_cast<double>(interval_) / 1e9; }

Nanos Timer::now() const {
  auto queue = queue_.lock();
  return queue ? queue->clock().steadyNow() : 0;
}

void Timer::invalidate() {
  if (!valid_) return;
  valid_ = false;
  ++generation_;
  fireDate_ = kDistantFuture;
  block_ = nullptr;
}

void Timer::setFireDate(Nanos steadyTime) {
  if (!valid_) return;
  ++generation_;
  fireDate_ = steadyTime;
  if (auto queue = queue_.lock()) queue->scheduleTimer(shared_from_this(), steadyTime);
}

void Timer::pause() { setFireDate(kDistantFuture); }

// Fires as soon as possible, not after what was left of the interval at the pause.
void Timer::resume() { setFireDate(now()); }

// Moves only the next firing; a repeating timer then goes on at interval_.
void Timer::resumeWithTimeInterval(double seconds) {
  Nanos current = now();
  Nanos step = secondsToNanos(seconds);
  setFireDate(step > kDistantFuture - current ? kDistantFuture : current + step);
}

void Timer::fire(Nanos due) {
  if (!valid_) return;
  if (repeats_) {
    // Scheduled before the block, so a block that moves or stops the timer wins.
    setFireDate(timerNextRepeat(due, interval_, now()));
  } else {
    ++generation_;
    fireDate_ = kDistantFuture;
  }
  Block block = block_;  // the block may invalidate, which releases block_
  if (block) block(*this);
  // A one-shot timer ends here even if its block has set a new fire date.
  if (!repeats_) invalidate();
}

std::shared_ptr<TimerSource> TimerSource::create(const std::shared_ptr<MainQueue>& queue) {
  return std::make_shared<TimerSource>(queue);
}

TimerSource::TimerSource(std::weak_ptr<MainQueue> queue) : queue_(std::move(queue)) {}

// The start counts from this call, not from resume(): with a start of 1 s and a resume 3 s later,
// the source is already due.
void TimerSource::setTimer(double start, double interval) {
  auto queue = queue_.lock();
  Nanos now = queue ? queue->clock().steadyNow() : 0;
  Nanos delay = secondsToNanos(start);
  start_ = delay > kDistantFuture - now ? kDistantFuture : now + delay;
  interval_ = secondsToNanos(interval);
  if (resumed_) arm();
}

void TimerSource::setEventHandler(Handler handler) {
  if (!cancelled_) handler_ = std::move(handler);
}

void TimerSource::resume() {
  if (cancelled_ || resumed_) return;
  resumed_ = true;
  arm();
}

void TimerSource::arm() {
  ++generation_;
  if (cancelled_) return;
  if (auto queue = queue_.lock()) queue->scheduleTimer(shared_from_this(), start_);
}

void TimerSource::cancel() {
  if (cancelled_) return;
  cancelled_ = true;
  ++generation_;
  handler_ = nullptr;
}

// A source without an interval is not cancelled by firing, so a later setTimer() arms it again.
void TimerSource::fire(Nanos due) {
  if (cancelled_) return;
  if (interval_ > 0) {
    auto queue = queue_.lock();
    start_ = timerNextRepeat(due, interval_, queue ? queue->clock().steadyNow() : due);
    arm();
  } else {
    ++generation_;  // fired once; nothing more
  }
  Handler handler = handler_;  // the handler may cancel, which releases handler_
  if (handler) handler();
}

}  // namespace vx
