#include "framework/util/DateTime.h"

#include <sys/time.h>

#include <mutex>

namespace cdf {
namespace {

constexpr int64_t kMsPerHour = 3600000;

int64_t systemMilliseconds() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

struct ProcessClock {
  std::recursive_mutex lock;
  int64_t ms = 0;  // 0 until the first refresh
  CDateTime::ClockSource source = nullptr;

  int64_t read() const { return source ? source() : systemMilliseconds(); }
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
  std::lock_guard<std::recursive_mutex> guard(clock.lock);
  return CDateTime(clock.ms != 0 ? clock.ms : clock.read(), 0);
}

void CDateTime::refreshNow() {
  ProcessClock& clock = processClock();
  std::lock_guard<std::recursive_mutex> guard(clock.lock);
  clock.ms = clock.read();
}

void CDateTime::setClockSource(ClockSource source) {
  ProcessClock& clock = processClock();
  std::lock_guard<std::recursive_mutex> guard(clock.lock);
  clock.source = source;
  clock.ms = 0;
}

void CDateTime::refresh() {
  ProcessClock& clock = processClock();
  int64_t ms;
  {
    std::lock_guard<std::recursive_mutex> guard(clock.lock);
    ms = clock.read();
  }
  *this = CDateTime(ms, 0);
}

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
