#pragma once
// File digests computed on a worker thread and handed to a script function on the
// main thread as {data = {digest, ...}} in request order.
#include <deque>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace gx {
class __Array;
}

class MD5Task : public gx::Ref {
 public:
  static MD5Task* create();
  // An idle task (the scripts' "new").
  MD5Task() = default;
  ~MD5Task() override;

  // Starts digesting the paths (strings of the array, up to the first null). An empty
  // or null array is answered with no digests on the next frame. A request made while
  // one runs waits for its delivery (the worker owns the lists until then).
  void fileMD5Asyn(gx::__Array* paths, int handler);
  // Worker thread: one digest per path ("" for a file without data); the worker then
  // queues the delivery.
  void computeDigests();
  // Main thread: calls the handler with the table and drops the request's retain.
  void deliverDigests();

  int handler = 0;
  std::vector<std::string> paths;
  std::vector<std::string> digests;

 private:
  struct Request {
    std::vector<std::string> paths;
    int handler = 0;
  };
  void start(Request request);

  bool running_ = false;  // touched on the main thread only
  std::deque<Request> waiting_;  // requests made while one ran, in order
};
