#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "framework/reactor/EventHandler.h"

namespace cde {

class CPendingCallTable;
class CSession;

// The time-outs of one session's calls: deadlines in expiry order (calls are
// registered with the same time-out, so new ones mostly go to the back) and one
// reactor timer armed at the earliest. A call that completes leaves its deadline
// behind; dead deadlines are dropped as they come to the front, or in one sweep
// when they outnumber the live ones. So a call costs no timer of its own, and a
// time-out still fires in the first pass after its instant, in instant order.
// Everything except arm runs under the session's lock.
class CCallDeadlines : public cdf::IEventHandler {
 public:
  explicit CCallDeadlines(CSession* session) : session_(session) {}
  // The session is going: a timer still armed finds nobody.
  void detach() { session_ = nullptr; }

  // Adds a call's deadline; true when the timer must be armed at armAt (replace:
  // a timer armed later than that is cancelled first).
  bool add(int64_t due, int32_t callId, uint32_t serial, const CPendingCallTable& calls, size_t armedCalls,
           int64_t& armAt, bool& replace);
  // The timer fired: pops the deadlines of its instant and hands every live
  // call among them to take. True when the timer must be armed again at rearmAt.
  template <typename Take>
  bool popDue(const CPendingCallTable& calls, Take&& take, int64_t& rearmAt);
  // Every call left the table.
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }

  // Schedules the timer on the process reactor (outside the session's lock).
  void arm(int64_t at, bool replace);
  void handleTimeout(const cdf::CDateTime& now, const void* act) override;

 private:
  struct Entry {
    int64_t due;
    int32_t callId;
    uint32_t serial;
  };
  static bool live(const Entry& entry, const CPendingCallTable& calls);
  void dropDeadFront(const CPendingCallTable& calls);
  bool armedNow() const;
  void markArmed(int64_t at);

  CSession* session_;
  std::deque<Entry> entries_;
  bool armed_ = false;
  int64_t armedAt_ = 0;
  uint64_t armedGeneration_ = 0;  // the reactor install the timer lives in
};

template <typename Take>
bool CCallDeadlines::popDue(const CPendingCallTable& calls, Take&& take, int64_t& rearmAt) {
  armed_ = false;
  // Live deadlines are never earlier than the armed instant: these are its own.
  while (!entries_.empty() && entries_.front().due <= armedAt_) {
    const Entry entry = entries_.front();
    entries_.pop_front();
    if (live(entry, calls)) take(entry.callId);
  }
  dropDeadFront(calls);
  if (entries_.empty()) return false;
  rearmAt = entries_.front().due;
  markArmed(rearmAt);
  return true;
}

}  // namespace cde
