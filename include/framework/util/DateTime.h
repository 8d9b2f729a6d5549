#pragma once
#include <atomic>
#include <cstdint>

namespace cdf {

namespace detail {
// The system clock reading deadlines are based on, read inline on every call's
// road: the reading, the cycle count at it, and how many cycles it serves (0
// while the cycle rate is unmeasured). A writer stores the reading before its
// cycle count, a reader loads them the other way round, so a reading is never
// taken for younger than it is. Under a test clock source the cycle count stays 0.
struct DeadlineClock {
  std::atomic<int64_t> systemMs{0};
  std::atomic<uint64_t> readAt{0};
  std::atomic<uint64_t> freshCycles{0};
};
extern DeadlineClock g_deadlineClock;

// The CPU's cycle counter: how a call learns, without reading the clock, whether
// the last reading may be more than half a millisecond old. 0 where there is none.
inline uint64_t clockCycles() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_ia32_rdtsc();
#else
  return 0;
#endif
}
}  // namespace detail

// A duration in milliseconds.
class CInterval {
 public:
  CInterval() = default;
  explicit CInterval(int64_t milliseconds) : ms_(milliseconds) {}
  CInterval(int64_t seconds, int64_t microseconds) : ms_(seconds * 1000 + microseconds / 1000) {}
  static CInterval zero() { return CInterval(); }

  int64_t getTotalMill() const { return ms_; }
  bool operator==(const CInterval& o) const { return ms_ == o.ms_; }
  bool operator<(const CInterval& o) const { return ms_ < o.ms_; }
  bool operator>(const CInterval& o) const { return ms_ > o.ms_; }

 private:
  int64_t ms_ = 0;
};

// Milliseconds since the Unix epoch with a time-zone offset in hours.
class CDateTime {
 public:
  // Reads the time source: milliseconds since the epoch.
  using ClockSource = int64_t (*)();

  CDateTime();  // now()
  CDateTime(int64_t milliseconds, int16_t zone);
  CDateTime(const CDateTime&) = default;
  CDateTime& operator=(const CDateTime&) = default;
  virtual ~CDateTime() = default;

  // The process clock (zone 0): the last refresh holds until the next, so all
  // framework times within one tick are equal; before the first refresh each
  // call reads the time source afresh.
  static CDateTime now();
  static int64_t nowMs();
  // A millisecond count not earlier than the present's own: a time-out due at it plus
  // n never falls due before n ms have passed, and at most 1 ms after (under a test
  // clock source, exactly now()).
  // The clock is read once for all the calls made within half a millisecond of
  // the reading; each call only compares the cycle counter.
  static int64_t deadlineBaseMs() {
    const detail::DeadlineClock& clock = detail::g_deadlineClock;
    const uint64_t at = clock.readAt.load(std::memory_order_acquire);
    if (at != 0 && detail::clockCycles() - at < clock.freshCycles.load(std::memory_order_relaxed)) {
      // A reading up to half a millisecond old: the present may lie in the next
      // millisecond. Always one more, so successive deadlines keep their order.
      return clock.systemMs.load(std::memory_order_relaxed) + 1;
    }
    return deadlineBaseAfterReading();
  }
  // Sets the process clock from the time source; the network tick calls it.
  static void refreshNow();
  // Test seam: replaces the system clock (null restores it) and forgets the
  // process clock, so each test starts from an unrefreshed clock.
  static void setClockSource(ClockSource source);

  // Sets this value from the time source, zone 0.
  void refresh();

  int64_t getTotalMill() const { return ms_; }
  int16_t getZone() const { return zone_; }

  // Zone-shifted when the zones differ.
  CInterval operator-(const CDateTime& other) const;
  CDateTime operator+(const CInterval& d) const;
  CDateTime& operator+=(const CInterval& d);
  bool operator<(const CDateTime& other) const;
  bool operator<=(const CDateTime& other) const;

 private:
  int64_t shifted() const;
  // deadlineBaseMs when its reading is stale, unmeasured or under a test source.
  static int64_t deadlineBaseAfterReading();

  int16_t zone_ = 0;
  int16_t zoneCopy_ = 0;  // always equal to zone_
  int64_t ms_ = 0;
};

}  // namespace cdf
