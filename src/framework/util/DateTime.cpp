#include "framework/util/DateTime.h"

#include <sys/time.h>

#include <atomic>

namespace cdf {
namespace {

constexpr int64_t kMsPerHour = 3600000;

int64_t systemMilliseconds() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

// Read on every call and every received packet: atomics, no lock.
struct ProcessClock {
  std::atomic<int64_t> ms{0};  // 0 until the first refresh
  std::atomic<CDateTime::ClockSource> source{nullptr};

  int64_t read() const {
    const CDateTime::ClockSource s = source.load(std::memory_order_acquire);
    return s ? s() : systemMilliseconds();
  }
};

ProcessClock& processClock() {
  static ProcessClock* clock = new ProcessClock();
  return *clock;
}

}  // namespace

CDateTime::CDateTime() : CDateTime(now()) {}

CDateTime::CDateTime(int64_t milliseconds, int16_t zone) : zone_(zone), zoneCopy_(zone), ms_(milliseconds) {}

CDateTime CDateTime::now() {
  ProcessClock& clock = processClock();
  const int64_t ms = clock.ms.load(std::memory_order_acquire);
  return CDateTime(ms != 0 ? ms : clock.read(), 0);
}

void CDateTime::refreshNow() {
  ProcessClock& clock = processClock();
  clock.ms.store(clock.read(), std::memory_order_release);
}

void CDateTime::setClockSource(ClockSource source) {
  ProcessClock& clock = processClock();
  clock.source.store(source, std::memory_order_release);
  clock.ms.store(0, std::memory_order_release);
}

void CDateTime::refresh() { *this = CDateTime(processClock().read(), 0); }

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
