#pragma once
#include <cstdint>

namespace cdf {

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
  static int64_t deadlineBaseMs();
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

  int16_t zone_ = 0;
  int16_t zoneCopy_ = 0;  // always equal to zone_
  int64_t ms_ = 0;
};

}  // namespace cdf
