#include "engine/rmi/CallDeadlines.h"

#include <algorithm>

#include "engine/rmi/PendingCallTable.h"
#include "engine/rmi/Session.h"
#include "framework/reactor/Reactor.h"

namespace cde {
namespace {
// Dead deadlines are swept out once they pass this many plus twice the live ones.
constexpr size_t kDeadlineSlack = 64;
}  // namespace

bool CCallDeadlines::live(const Entry& entry, const CPendingCallTable& calls) {
  const CPendingCallTable::Entry* call = calls.find(entry.callId);
  return call && call->armed && call->serial == entry.serial;
}

void CCallDeadlines::dropDeadFront(const CPendingCallTable& calls) {
  while (!entries_.empty() && !live(entries_.front(), calls)) entries_.pop_front();
}

bool CCallDeadlines::armedNow() const {
  // A reactor installed since then took the timer with the old one.
  return armed_ && armedGeneration_ == cdf::CReactor::generation();
}

void CCallDeadlines::markArmed(int64_t at) {
  cdf::CReactor::getInstance();  // made now, so its generation is the timer's
  armed_ = true;
  armedAt_ = at;
  armedGeneration_ = cdf::CReactor::generation();
}

bool CCallDeadlines::add(int64_t due, int32_t callId, uint32_t serial, const CPendingCallTable& calls,
                         size_t armedCalls, int64_t& armAt, bool& replace) {
  dropDeadFront(calls);
  if (entries_.size() > 2 * armedCalls + kDeadlineSlack) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return !live(e, calls); }),
                   entries_.end());
  }
  const Entry entry{due, callId, serial};
  if (entries_.empty() || entries_.back().due <= due) {
    entries_.push_back(entry);
  } else {
    // An earlier deadline than the last (a shorter time-out, a clock set back):
    // after the deadlines of its own instant, so equal instants keep call order.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), due,
                               [](int64_t d, const Entry& e) { return d < e.due; });
    entries_.insert(at, entry);
  }
  // The front is live now: the earliest instant any of these calls times out.
  const int64_t earliest = entries_.front().due;
  const bool armed = armedNow();
  if (armed && armedAt_ <= earliest) return false;
  replace = armed;
  armAt = earliest;
  markArmed(earliest);
  return true;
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
