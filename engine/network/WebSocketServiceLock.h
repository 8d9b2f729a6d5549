#pragma once
// The network thread's hold on the global mutex while the library calls it back.
// Taking the mutex for every callback was the largest cost of a tiny message, so
// the thread keeps it across up to kCallbacksPerHold callbacks in a row and lets
// go before the library waits for the network (its poll) and after each pass:
// other threads wait at most for that many callbacks, never for the network.

namespace gx {
namespace network {

class WsServiceLock {
 public:
  static constexpr int kCallbacksPerHold = 256;

  // Puts the release into the library's waits, once per process. Without it
  // (the library's import not found) each callback holds the mutex alone.
  static void install();

  // Network thread: one service pass of the library. Its callbacks share
  // holds of the mutex; the last is let go when the pass ends.
  class Pass {
   public:
    Pass();
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
  };

  // Held for the duration of one library callback. Outside a pass (connecting,
  // the context's end, any other thread) each callback takes the mutex alone.
  class Callback {
   public:
    Callback();
    ~Callback();
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
  };

  // Outside any callback: lets go of the mutex when this thread holds it across callbacks.
  static void release();
};

}  // namespace network
}  // namespace gx
