#include "engine/rmi/CallDeadlines.h"

#include "engine/rmi/PendingCallTable.h"
#include "engine/rmi/Session.h"
#include "framework/reactor/Reactor.h"

namespace cde {
namespace {
constexpr size_t kDeadlineInitialRing = 64;
}  // namespace

bool CCallDeadlines::live(const Entry& entry, const CPendingCallTable& calls) {
  const CPendingCallTable::Entry* call = calls.find(entry.callId);
  return call && call->armed && call->serial == entry.serial;
}

void CCallDeadlines::dropDeadFront(const CPendingCallTable& calls) {
  while (count_ > 0 && !live(front(), calls)) popFront();
}

void CCallDeadlines::sweep(const CPendingCallTable& calls) {
  size_t kept = 0;
  for (size_t i = 0; i < count_; ++i) {
    const Entry entry = at(i);
    if (live(entry, calls)) at(kept++) = entry;
  }
  count_ = kept;
}

void CCallDeadlines::insertInOrder(const Entry& entry) {
  if (count_ == ring_.size()) {
    std::vector<Entry> bigger(ring_.empty() ? kDeadlineInitialRing : ring_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = at(i);
    ring_.swap(bigger);
    head_ = 0;
  }
  size_t i = count_++;
  // Mostly the back; an earlier deadline (a shorter time-out, a clock set back)
  // moves the later ones up.
  for (; i > 0 && at(i - 1).due > entry.due; --i) at(i) = at(i - 1);
  at(i) = entry;
}

void CCallDeadlines::markArmed(int64_t at) {
  cdf::CReactor::getInstance();  // made now, so its generation is the timer's
  armed_ = true;
  armedAt_ = at;
  armedGeneration_ = cdf::CReactor::generation();
}

void CCallDeadlines::arm(int64_t at, bool replace) {
  cdf::CReactor* reactor = cdf::CReactor::getInstance();
  if (replace) reactor->cancel(this, nullptr);
  reactor->scheduleAt(cdf::CHandle<cdf::IEventHandler>(this), nullptr, cdf::CDateTime(at, 0), cdf::CInterval(0));
}

void CCallDeadlines::handleTimeout(const cdf::CDateTime&, const void*) {
  if (!session_) return;
  cdf::CHandle<CSession> session(session_);  // reply objects may drop the last handle
  session->expireCalls();
}

}  // namespace cde
