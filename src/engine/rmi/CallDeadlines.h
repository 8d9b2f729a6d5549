#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/reactor/EventHandler.h"
#include "framework/reactor/Reactor.h"

namespace cde {

class CPendingCallTable;
class CSession;

// The time-outs of one session's calls: deadlines in expiry order (calls are
// registered with the same time-out, so new ones mostly go to the back) in a ring
// that grows and never gives memory back, and one reactor timer armed at the
// earliest. A call that completes leaves its deadline behind; dead deadlines are
// dropped when the timer reaches them, or in one sweep when they outnumber the live
// ones. So a call costs no timer and no allocation of its own, and a time-out still
// fires in the first pass after its instant, in instant order.
// Everything except arm runs under the session's lock.
class CCallDeadlines : public cdf::IEventHandler {
 public:
  explicit CCallDeadlines(CSession* session) : session_(session) {}
  // The session is going: a timer still armed finds nobody.
  void detach() { session_ = nullptr; }

  // Adds a call's deadline (armedCalls counts it); true when the timer must be
  // armed at armAt (replace: a timer armed later than that is cancelled first).
  bool add(int64_t due, int32_t callId, uint32_t serial, const CPendingCallTable& calls, size_t armedCalls,
           int64_t& armAt, bool& replace) {
    if (armedCalls <= 1) {
      // Only this call's time-out is still to come: every deadline held is dead.
      head_ = count_ = 0;
    } else if (count_ > 2 * armedCalls + kDeadlineSlack) {
      sweep(calls);
    }
    if (count_ < ring_.size() && (count_ == 0 || at(count_ - 1).due <= due)) {
      at(count_++) = Entry{due, callId, serial};
    } else {
      insertInOrder(Entry{due, callId, serial});
    }
    // The earliest instant held (a dead one at worst arms the timer early: its pass
    // drops it and arms again at the first live one).
    const int64_t earliest = front().due;
    if (armed_ && armedAt_ <= earliest && armedNow()) return false;
    replace = armedNow();
    armAt = earliest;
    markArmed(earliest);
    return true;
  }
  // The timer fired: pops the deadlines of its instant and hands every live
  // call among them to take. True when the timer must be armed again at rearmAt.
  template <typename Take>
  bool popDue(const CPendingCallTable& calls, Take&& take, int64_t& rearmAt);
  // Every call left the table.
  void clear() { head_ = count_ = 0; }
  size_t size() const { return count_; }

  // Schedules the timer on the process reactor (outside the session's lock).
  void arm(int64_t at, bool replace);
  void handleTimeout(const cdf::CDateTime& now, const void* act) override;

 private:
  // Dead deadlines are swept out once they pass this many plus twice the live ones.
  static constexpr size_t kDeadlineSlack = 64;

  struct Entry {
    int64_t due;
    int32_t callId;
    uint32_t serial;
  };
  static bool live(const Entry& entry, const CPendingCallTable& calls);
  void dropDeadFront(const CPendingCallTable& calls);
  void sweep(const CPendingCallTable& calls);
  // A reactor installed since then took the timer with the old one.
  bool armedNow() const { return armed_ && armedGeneration_ == cdf::CReactor::generation(); }
  void markArmed(int64_t at);

  Entry& at(size_t i) { return ring_[(head_ + i) & (ring_.size() - 1)]; }
  Entry& front() { return ring_[head_]; }
  void popFront() {
    head_ = (head_ + 1) & (ring_.size() - 1);
    --count_;
  }
  // After the entries due no later than it: equal instants keep call order.
  void insertInOrder(const Entry& entry);

  CSession* session_;
  std::vector<Entry> ring_;  // a power of two long
  size_t head_ = 0;
  size_t count_ = 0;
  bool armed_ = false;
  int64_t armedAt_ = 0;
  uint64_t armedGeneration_ = 0;  // the reactor install the timer lives in
};

template <typename Take>
bool CCallDeadlines::popDue(const CPendingCallTable& calls, Take&& take, int64_t& rearmAt) {
  armed_ = false;
  // Live deadlines are never earlier than the armed instant: these are its own.
  while (count_ > 0 && front().due <= armedAt_) {
    const Entry entry = front();
    popFront();
    if (live(entry, calls)) take(entry.callId);
  }
  dropDeadFront(calls);
  if (count_ == 0) return false;
  rearmAt = front().due;
  markArmed(rearmAt);
  return true;
}

}  // namespace cde
