// Entry point of the client. For now it starts the engine's foundation (object
// model and scheduler), ticks a fixed number of frames headless and prints a
// one-line summary.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "base/Version.h"

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr long kMaxFrames = 100000000;

// Reads "--frames N"; false on a malformed or out-of-range value.
bool parseFrames(int argc, char** argv, long* frames) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") != 0) continue;
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(argv[i + 1], &end, 10);
    if (errno != 0 || end == argv[i + 1] || *end != '\0' || value < 0 || value > kMaxFrames)
      return false;
    *frames = value;
    ++i;
  }
  return true;
}

// A throwaway object made each frame, so the pool has work; counts its deaths.
long g_objectsReleased = 0;
class FrameObject : public gx::Ref {
 public:
  ~FrameObject() override { ++g_objectsReleased; }
};

}  // namespace

int main(int argc, char** argv) {
  long frames = 60;
  if (!parseFrames(argc, argv, &frames)) {
    std::fprintf(stderr, "usage: tolvik [--frames N]  (N from 0 to %ld)\n", kMaxFrames);
    return 2;
  }

  gx::PoolManager* pools = gx::PoolManager::getInstance();
  auto* scheduler = new gx::Scheduler();
  long timerFires = 0;
  int frameTarget = 0;
  int timerTarget = 0;
  scheduler->schedulePerFrame(
      [](float) {
        (new FrameObject())->autorelease();
      },
      &frameTarget, 0, false);
  scheduler->scheduleKeyForever([&timerFires](float) { ++timerFires; }, &timerTarget, 0.5f, false,
                                "heartbeat");

  for (long frame = 0; frame < frames; ++frame) {
    scheduler->update(kFixedStep);
    pools->getCurrentPool()->clear();
  }

  scheduler->release();
  gx::PoolManager::destroyInstance();
  gx::ScriptEngineManager::destroyInstance();
  std::printf("tolvik %s: %ld frames, %ld timer fires, %ld objects released by the pool\n",
              gx::gxVersion(), frames, timerFires, g_objectsReleased);
  return 0;
}
