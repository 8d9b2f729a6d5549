#include "audio/SharedALContext.h"

#include <mutex>

namespace gx::experimental {

namespace {

std::mutex& sharedContextMutex() {
  static std::mutex mutex;
  return mutex;
}
ALCdevice* s_sharedDevice = nullptr;
ALCcontext* s_sharedContext = nullptr;
int s_sharedUsers = 0;

}  // namespace

bool SharedALContext::acquire() { return acquire(0); }

bool SharedALContext::acquire(int mixerRate) {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  if (s_sharedUsers == 0) {
    s_sharedDevice = alcOpenDevice(nullptr);
    if (!s_sharedDevice) return false;
    const ALCint attributes[] = {ALC_FREQUENCY, mixerRate, 0};
    s_sharedContext = alcCreateContext(s_sharedDevice, mixerRate > 0 ? attributes : nullptr);
    if (!s_sharedContext) {
      alcCloseDevice(s_sharedDevice);
      s_sharedDevice = nullptr;
      return false;
    }
  }
  alcMakeContextCurrent(s_sharedContext);
  ++s_sharedUsers;
  return true;
}

void SharedALContext::release() {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  if (s_sharedUsers == 0) return;
  if (--s_sharedUsers > 0) return;
  // The mixer thread is stopped and joined before the context and the device go:
  // OpenAL Soft orders their teardown against a running mixer with atomics of its
  // own, which ThreadSanitizer cannot see in the uninstrumented library; a joined
  // thread it can.
  using PauseDevice = void(ALC_APIENTRY*)(ALCdevice*);
  if (auto pause = reinterpret_cast<PauseDevice>(alcGetProcAddress(s_sharedDevice, "alcDevicePauseSOFT")))
    pause(s_sharedDevice);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(s_sharedContext);
  alcCloseDevice(s_sharedDevice);
  s_sharedContext = nullptr;
  s_sharedDevice = nullptr;
}

ALCcontext* SharedALContext::context() {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  return s_sharedContext;
}

ALCdevice* SharedALContext::device() {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  return s_sharedDevice;
}

int SharedALContext::users() {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  return s_sharedUsers;
}

}  // namespace gx::experimental
