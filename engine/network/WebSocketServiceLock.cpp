#include "network/WebSocketServiceLock.h"

#include <poll.h>

#include <atomic>
#include <mutex>

#include "network/WebSocketLibraryImports.h"
#include "network/WebSocketShared.h"

namespace gx {
namespace network {

namespace {

using PollFunction = int (*)(struct pollfd*, nfds_t, int);

std::atomic<void*> g_libraryPoll{nullptr};
std::atomic<bool> g_releaseInWaits{false};

// This thread's hold: whether it is in a service pass, whether it holds the
// mutex across callbacks, how deep in callbacks it is and how many it held the
// mutex for.
thread_local bool t_inPass = false;
thread_local bool t_held = false;
thread_local int t_depth = 0;
thread_local int t_callbacks = 0;

// The library's wait for the network: the mutex is let go first, so no other
// thread waits on a peer. Other threads' library calls pass straight through.
int wsServiceLockPoll(struct pollfd* fds, nfds_t count, int timeout) {
  if (timeout != 0) WsServiceLock::release();
  return reinterpret_cast<PollFunction>(g_libraryPoll.load(std::memory_order_acquire))(fds, count, timeout);
}

}  // namespace

void WsServiceLock::install() {
  static std::once_flag once;
  std::call_once(once, [] {
    g_releaseInWaits.store(
        wsRedirectLibraryImport("poll", reinterpret_cast<void*>(&wsServiceLockPoll), g_libraryPoll));
  });
}

WsServiceLock::Pass::Pass() { t_inPass = true; }

WsServiceLock::Pass::~Pass() {
  t_inPass = false;
  release();
}

WsServiceLock::Callback::Callback() {
  if (!t_held) {
    wsGlobalMutex().lock();
    t_held = true;
    t_callbacks = 0;
  }
  ++t_depth;
}

WsServiceLock::Callback::~Callback() {
  --t_depth;
  const int most = t_inPass && g_releaseInWaits.load(std::memory_order_relaxed) ? kCallbacksPerHold : 1;
  if (t_depth == 0 && ++t_callbacks >= most) release();
}

void WsServiceLock::release() {
  if (!t_held || t_depth != 0) return;
  t_held = false;
  wsGlobalMutex().unlock();
}

}  // namespace network
}  // namespace gx
