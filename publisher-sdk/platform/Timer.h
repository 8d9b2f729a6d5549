#pragma once

#include <functional>
#include <memory>

#include "publisher-sdk/platform/MainQueue.h"

namespace vx {

// A one-shot or repeating timer on the main queue. The queue keeps a scheduled
// timer alive until it is invalidated (or, one-shot, has fired), so a caller
// need not hold it. A repeating timer that falls behind skips the missed firings.
class Timer final : public TimerCore {
 public:
  using Block = std::function<void(Timer&)>;

  // First firing `interval` seconds from now.
  static std::shared_ptr<Timer> scheduled(const std::shared_ptr<MainQueue>& queue, double interval,
                                          bool repeats, Block block);

  void invalidate();
  bool isValid() const { return valid_; }
  bool repeats() const { return repeats_; }
  double timeInterval() const;

  // kDistantFuture holds the timer without firing it.
  void setFireDate(Nanos steadyTime);
  Nanos fireDate() const { return fireDate_; }

  // Hold (fire date in the far future), fire now, fire `seconds` from now; all
  // ignored once invalidated.
  void pause();
  void resume();
  void resumeWithTimeInterval(double seconds);

  Timer(std::weak_ptr<MainQueue> queue, Nanos interval, bool repeats, Block block);

 private:
  void fire(Nanos due) override;
  Nanos now() const;

  std::weak_ptr<MainQueue> queue_;
  Nanos interval_;
  bool repeats_;
  bool valid_ = true;
  Nanos fireDate_ = kDistantFuture;
  Block block_;
};

// A timer source: first firing, then every interval, without leeway, until
// cancelled. The handler runs on the main queue.
class TimerSource final : public TimerCore {
 public:
  using Handler = std::function<void()>;

  static std::shared_ptr<TimerSource> create(const std::shared_ptr<MainQueue>& queue);

  // First firing `start` seconds from now (0: now), then every `interval` seconds;
  // an interval of 0 or less fires once.
  void setTimer(double start, double interval);
  void setEventHandler(Handler handler);
  // Starts the firings; a cancelled source stays stopped.
  void resume();
  // Stops every later firing, also from inside the handler, and releases the handler.
  void cancel();
  bool isCancelled() const { return cancelled_; }

  explicit TimerSource(std::weak_ptr<MainQueue> queue);

 private:
  void fire(Nanos due) override;
  void arm();

  std::weak_ptr<MainQueue> queue_;
  Nanos start_ = 0;
  Nanos interval_ = 0;
  bool resumed_ = false;
  bool cancelled_ = false;
  Handler handler_;
};

}  // namespace vx
