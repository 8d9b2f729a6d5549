#pragma once
// File digests computed on a worker thread and handed to a script function on the
// main thread as {data = {digest, ...}} in request order.
#include <string>
#include <vector>

#include "base/Ref.h"

namespace gx {
class __Array;
class Scheduler;
}

class MD5Task : public gx::Ref {
 public:
  static MD5Task* create();
  // An idle task (the scripts' "new").
  MD5Task() = default;
  ~MD5Task() override;

  // Starts digesting the paths (strings of the array, up to the first null). An empty
  // or null array does nothing. Refused with a log line while a request is running,
  // since the worker owns the lists until its delivery.
  void fileMD5Asyn(gx::__Array* paths, int handler);
  // Worker thread: one digest per path ("" for a file without data), then queues the delivery.
  void computeDigests();
  // Main thread: calls the handler with the table and drops the request's retain.
  void deliverDigests();

  int handler = 0;
  std::vector<std::string> paths;
  std::vector<std::string> digests;

 private:
  bool running_ = false;  // touched on the main thread only
  // The engine thread's scheduler, taken on the main thread for the worker's hand-back.
  gx::Scheduler* scheduler_ = nullptr;
};
