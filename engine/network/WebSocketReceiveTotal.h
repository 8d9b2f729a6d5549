#pragma once
// The bytes every socket has received and not delivered yet, counted together:
// those of messages still being gathered on the network thread, and those of
// whole messages waiting for the engine thread. Past the total a socket stops
// reading after the read that passed it; it reads again once the engine thread
// has taken half of the total, or everything that waited for it (what is left
// is messages being gathered, which only more reading can end). A message being
// gathered that would take the gathered bytes alone past the total can never
// be held, and its connection fails with 1009.
#include <atomic>
#include <cstdint>

namespace gx {
namespace network {

class WsReceiveTotal {
 public:
  static int64_t limit();
  static void setLimit(int64_t bytes);
  static int64_t total() { return gathering_.load() + waiting_.load(); }

  // Network thread: bytes of a message being gathered. False (nothing counted)
  // when the gathered bytes of all sockets would pass the total.
  static bool gather(int64_t bytes);
  static void releaseGathered(int64_t bytes);
  // Bytes of whole messages handed to the engine thread, and taken off once
  // delivered or dropped (any thread). True when the network thread must be
  // woken: sockets wait to read, and now may.
  static void addWaiting(int64_t bytes);
  static bool releaseWaiting(int64_t bytes);

  // Network thread: whether a socket that has just read must stop reading, and
  // whether a stopped one may read again. A stop is counted until it ends, so a
  // release on the engine thread knows to wake the network thread.
  static bool mustStop();
  // True for the first socket stopped while none was.
  static bool countStop();
  static bool mayRead();
  static void endStop();

 private:
  static std::atomic<int64_t> gathering_;
  static std::atomic<int64_t> waiting_;
  static std::atomic<int> stopped_;
};

}  // namespace network
}  // namespace gx
