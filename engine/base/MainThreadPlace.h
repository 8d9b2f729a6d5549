#pragma once
// Where the main thread is, in a few words ("the launch", "a frame's scripts",
// "the X display"), so that the program's end can say what held it when the
// main thread does not come back. A static text, changed by a relaxed store:
// cheap enough for every frame.
#include <atomic>

namespace gx {

inline std::atomic<const char*> g_mainThreadPlace{"the launch"};

inline const char* mainThreadPlace() { return g_mainThreadPlace.load(std::memory_order_relaxed); }
inline void setMainThreadPlace(const char* place) { g_mainThreadPlace.store(place, std::memory_order_relaxed); }

// A stretch of the main thread at one place; the place before comes back at its end.
class MainThreadPlace {
 public:
  explicit MainThreadPlace(const char* place)
      : previous_(g_mainThreadPlace.exchange(place, std::memory_order_relaxed)) {}
  ~MainThreadPlace() { setMainThreadPlace(previous_); }
  MainThreadPlace(const MainThreadPlace&) = delete;
  MainThreadPlace& operator=(const MainThreadPlace&) = delete;

 private:
  const char* previous_;
};

}  // namespace gx
