#include "network/WebSocketDeliveries.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/WebSocketInbox.h"

namespace gx {
namespace network {

// The queued engine call. When the engine's queue is emptied before it runs,
// it tells the deliveries so.
class WsDeliveries::Call {
 public:
  explicit Call(WsDeliveries* deliveries) : deliveries_(deliveries) {}
  ~Call() {
    if (!ran_) deliveries_->dropUnrun();
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  void run() {
    ran_ = true;
    deliveries_->run();
  }

 private:
  WsDeliveries* deliveries_;
  bool ran_ = false;
};

WsDeliveries& WsDeliveries::instance() {
  static WsDeliveries* deliveries = new WsDeliveries();
  return *deliveries;
}

size_t WsDeliveries::waitingSockets() {
  std::lock_guard<std::mutex> lock(mutex_);
  return ready_.size();
}

void WsDeliveries::add(std::shared_ptr<WsInbox> inbox) {
  bool queue = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready_.push_back(std::move(inbox));
    if (!callQueued_) queue = callQueued_ = true;
  }
  if (queue) queueCall();
}

void WsDeliveries::queueCall() {
  Director* director = Director::peekInstance();
  Scheduler* scheduler = director ? director->getScheduler() : nullptr;
  auto call = std::make_shared<Call>(this);
  // Without an engine thread to run it, the call goes at once, and what waited with it.
  if (scheduler) scheduler->performFunctionInEngineThread([call] { call->run(); });
}

void WsDeliveries::run() {
  using Clock = std::chrono::steady_clock;
  // Each inbox in line, and whether it may take what waits: once a frame, so a
  // frame delivers no more than each socket's pending limit.
  std::deque<std::pair<std::shared_ptr<WsInbox>, bool>> turns;
  std::vector<std::shared_ptr<WsInbox>> nextFrame;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    callQueued_ = false;
    for (std::shared_ptr<WsInbox>& inbox : ready_) turns.emplace_back(std::move(inbox), true);
    ready_.clear();
  }
  const Clock::time_point start = Clock::now();
  const Clock::duration budget = kHandlerTimePerFrame;
  Clock::duration spent{0};
  size_t delivered = 0;
  while (!turns.empty() && (delivered == 0 || spent < budget)) {
    size_t most = 1;
    if (delivered > 0) {
      // Every socket in line a share of half the time left, at the pace the
      // frame's entries went so far; and no more than the frame delivered so
      // far, so a pace measured on quick entries (an open event, a cheap
      // message) cannot send a long run of slow ones past the budget.
      const double perEntry = std::max(1.0, double(spent.count()) / double(delivered));
      const double share = double((budget - spent).count()) / (2 * perEntry * double(turns.size()));
      const size_t byShare = share >= double(kMostPerTurn) ? kMostPerTurn : share < 1 ? 1 : size_t(share);
      most = std::min(delivered, byShare);
    }
    std::pair<std::shared_ptr<WsInbox>, bool> turn = std::move(turns.front());
    turns.pop_front();
    WsInbox::Left left = WsInbox::Left::kNothing;
    delivered += turn.first->deliver(most, turn.second, &left);
    spent = Clock::now() - start;
    if (left == WsInbox::Left::kBatch) {
      turns.emplace_back(std::move(turn.first), false);
    } else if (left == WsInbox::Left::kWaiting) {
      nextFrame.push_back(std::move(turn.first));
    }
  }
  bool queue = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The sockets this frame did not reach go first, then those with more to
    // come, then those listed meanwhile.
    std::vector<std::shared_ptr<WsInbox>> first;
    first.reserve(turns.size() + nextFrame.size());
    for (auto& turn : turns) first.push_back(std::move(turn.first));
    for (auto& inbox : nextFrame) first.push_back(std::move(inbox));
    ready_.insert(ready_.begin(), std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()));
    if (!ready_.empty() && !callQueued_) queue = callQueued_ = true;
  }
  if (queue) queueCall();
}

void WsDeliveries::dropUnrun() {
  std::deque<std::shared_ptr<WsInbox>> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(ready_);
    callQueued_ = false;
  }
  for (const std::shared_ptr<WsInbox>& inbox : dropped) inbox->dropUnrun();
}

}  // namespace network
}  // namespace gx
