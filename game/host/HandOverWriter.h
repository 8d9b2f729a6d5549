#pragma once
// The files of handed-over notifications, written and removed on a thread of
// their own: going to the background with thousands of requests never holds a
// frame on the disk. Each batch is made durable with one sync, and what was
// written is posted back to the main thread (gx::host::postToMainThread). Main
// thread only, but for the thread inside.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/NotificationHandOver.h"

namespace tolvik::desktop {

struct HandOverFile {
  std::string unit;
  std::string path;
  HandedNotification notification;
};

class HandOverWriter {
 public:
  // Hears, for each file of a batch, its unit and whether it was written; on the
  // main thread from the toolkit pump, never from inside a call of this object.
  using Written = std::function<void(const std::vector<std::pair<std::string, bool>>& units)>;

  explicit HandOverWriter(Written written);
  // Answers still on their way are dropped; the thread finishes what it holds
  // on its own (nothing waits for it).
  ~HandOverWriter();
  HandOverWriter(const HandOverWriter&) = delete;
  HandOverWriter& operator=(const HandOverWriter&) = delete;

  void write(std::vector<HandOverFile> files);
  // Removes the files (whichever exist), later.
  void remove(std::vector<std::string> paths);
  // Files given to write whose answer has not come back, and removals not done.
  size_t pending() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace tolvik::desktop
