#include "network/WebSocketReceiveTotal.h"

#include "network/WebSocket.h"

namespace gx {
namespace network {

namespace {

std::atomic<int64_t> g_wsReceiveLimit{0};  // 0 or less: the default

}  // namespace

std::atomic<int64_t> WsReceiveTotal::gathering_{0};
std::atomic<int64_t> WsReceiveTotal::waiting_{0};
std::atomic<int> WsReceiveTotal::stopped_{0};

int64_t WsReceiveTotal::limit() {
  const int64_t bytes = g_wsReceiveLimit.load();
  return bytes > 0 ? bytes : WebSocket::kDefaultMaxTotalReceivedBytes;
}

void WsReceiveTotal::setLimit(int64_t bytes) { g_wsReceiveLimit.store(bytes); }

bool WsReceiveTotal::gather(int64_t bytes) {
  const int64_t most = limit();
  int64_t now = gathering_.load();
  do {
    if (bytes > most - now) return false;
  } while (!gathering_.compare_exchange_weak(now, now + bytes));
  return true;
}

void WsReceiveTotal::releaseGathered(int64_t bytes) {
  if (bytes != 0) gathering_.fetch_sub(bytes);
}

void WsReceiveTotal::addWaiting(int64_t bytes) { waiting_.fetch_add(bytes); }

bool WsReceiveTotal::releaseWaiting(int64_t bytes) {
  if (bytes == 0) return false;
  const int64_t after = waiting_.fetch_sub(bytes) - bytes;
  // Read after the release: a socket that stopped before it is counted here,
  // and one that stops after it sees the release when it checks mayRead().
  if (stopped_.load() == 0) return false;
  const int64_t half = limit() / 2;
  const int64_t gathering = gathering_.load();
  const bool mayNow = after == 0 || gathering + after <= half;
  const bool mayBefore = after + bytes == 0 || gathering + after + bytes <= half;
  return mayNow && !mayBefore;
}

bool WsReceiveTotal::mustStop() { return total() > limit(); }

bool WsReceiveTotal::countStop() { return stopped_.fetch_add(1) == 0; }

bool WsReceiveTotal::mayRead() { return waiting_.load() == 0 || total() <= limit() / 2; }

void WsReceiveTotal::endStop() { stopped_.fetch_sub(1); }

}  // namespace network
}  // namespace gx
