#include "framework/util/DateTime.h"

#include <sys/time.h>
#include <time.h>

#include <atomic>

namespace cdf {

namespace detail {
// Constant-initialised (atomics only), as the process clock below.
DeadlineClock g_deadlineClock;
}  // namespace detail

namespace {

constexpr int64_t kMsPerHour = 3600000;
// A system clock reading serves deadlines this long before the next one reads again.
constexpr uint64_t kClockFreshMicros = 500;
// The cycle counter's rate is measured over at least this much steady time.
constexpr int64_t kClockCalibrationMicros = 20000;

int64_t systemMilliseconds() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

int64_t steadyMicroseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// Read on every call and every received packet: atomics, no lock. The process
// clock changes only when refreshed; deadlines read the system clock through a
// cache of their own (detail::g_deadlineClock).
struct ProcessClock {
  std::atomic<int64_t> ms{0};  // the process clock; 0 until the first refresh
  std::atomic<CDateTime::ClockSource> source{nullptr};
  std::atomic<uint64_t> firstCycles{0};  // the first reading, for the measurement
  std::atomic<int64_t> firstMicros{0};

  int64_t readSource() const {
    const CDateTime::ClockSource s = source.load(std::memory_order_acquire);
    return s ? s() : systemMilliseconds();
  }

  int64_t readSystem() {
    const uint64_t cycles = detail::clockCycles();
    const int64_t value = systemMilliseconds();
    measureCycleRate(cycles);
    detail::DeadlineClock& deadlines = detail::g_deadlineClock;
    deadlines.systemMs.store(value, std::memory_order_relaxed);
    deadlines.readAt.store(cycles, std::memory_order_release);
    return value;
  }

  // Cycles per half millisecond, from two readings far enough apart; nine tenths of
  // it, so a reading is taken again early rather than late.
  void measureCycleRate(uint64_t cycles) {
    std::atomic<uint64_t>& freshCycles = detail::g_deadlineClock.freshCycles;
    if (cycles == 0 || freshCycles.load(std::memory_order_relaxed) != 0) return;
    const int64_t micros = steadyMicroseconds();
    uint64_t first = firstCycles.load(std::memory_order_relaxed);
    if (first == 0 && firstCycles.compare_exchange_strong(first, cycles)) {
      firstMicros.store(micros, std::memory_order_relaxed);
      return;
    }
    const int64_t elapsed = micros - firstMicros.load(std::memory_order_relaxed);
    if (elapsed < kClockCalibrationMicros || cycles <= first) return;
    const uint64_t fresh = (cycles - first) * kClockFreshMicros / static_cast<uint64_t>(elapsed) * 9 / 10;
    freshCycles.store(fresh ? fresh : 1, std::memory_order_relaxed);
  }
};

// Constant-initialised (atomics only): no guard on the calls' road, nothing to tear down.
ProcessClock g_processClock;

ProcessClock& processClock() { return g_processClock; }

}  // namespace

CDateTime::CDateTime() : CDateTime(now()) {}

CDateTime::CDateTime(int64_t milliseconds, int16_t zone) : zone_(zone), zoneCopy_(zone), ms_(milliseconds) {}

CDateTime CDateTime::now() { return CDateTime(nowMs(), 0); }

int64_t CDateTime::nowMs() {
  // All framework times between two refreshes are equal; before the first
  // refresh each reading goes to the time source and is not kept.
  ProcessClock& clock = processClock();
  const int64_t ms = clock.ms.load(std::memory_order_acquire);
  return ms != 0 ? ms : clock.readSource();
}

int64_t CDateTime::deadlineBaseAfterReading() {
  ProcessClock& clock = processClock();
  if (clock.source.load(std::memory_order_acquire)) return nowMs();
  return clock.readSystem() + 1;
}

void CDateTime::refreshNow() {
  ProcessClock& clock = processClock();
  clock.ms.store(clock.readSource(), std::memory_order_release);
}

void CDateTime::setClockSource(ClockSource source) {
  ProcessClock& clock = processClock();
  clock.source.store(source, std::memory_order_release);
  clock.ms.store(0, std::memory_order_release);
  detail::g_deadlineClock.readAt.store(0, std::memory_order_release);
}

void CDateTime::refresh() { *this = CDateTime(processClock().readSource(), 0); }

int64_t CDateTime::shifted() const { return ms_ + zone_ * kMsPerHour; }

CInterval CDateTime::operator-(const CDateTime& other) const {
  if (zone_ == other.zone_) return CInterval(ms_ - other.ms_);
  return CInterval(shifted() - other.shifted());
}

CDateTime CDateTime::operator+(const CInterval& d) const {
  CDateTime out(*this);
  out += d;
  return out;
}

CDateTime& CDateTime::operator+=(const CInterval& d) {
  ms_ += d.getTotalMill();
  return *this;
}

bool CDateTime::operator<(const CDateTime& other) const {
  if (zone_ == other.zone_) return ms_ < other.ms_;
  return shifted() < other.shifted();
}

bool CDateTime::operator<=(const CDateTime& other) const {
  if (zone_ == other.zone_) return ms_ <= other.ms_;
  return shifted() <= other.shifted();
}

}  // namespace cdf
