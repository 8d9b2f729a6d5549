#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "network/Downloader.h"

namespace gx {
class Scheduler;
}

namespace gx::network {

class DownloadTaskCURL;

// The downloader over libcurl: all transfers of one downloader run on one worker
// thread driving a multi handle; progress and completion are reported on the
// engine thread by a poll every 0.1 s.
class DownloaderCURL : public IDownloaderImpl {
 public:
  class Impl;

  explicit DownloaderCURL(const DownloaderHints& hints);
  ~DownloaderCURL() override;

  IDownloadTask* createPlatformTask(const std::shared_ptr<const DownloadTask>& task) override;
  void setTimeouts(uint32_t connectSeconds, uint32_t transferSeconds) override;

 private:
  void schedulePoll();
  void onPoll(float dt);
  void reportProgress(const DownloadTask& task, DownloadTaskCURL* state);

  std::shared_ptr<Impl> impl_;
  DownloadTaskCURL* currentTask_ = nullptr;
  DrainFunction drainBuffer_;
  std::string scheduleKey_;
  Scheduler* scheduler_ = nullptr;
  // Cleared by the destructor: a handler may delete the downloader during a poll.
  std::shared_ptr<bool> alive_;
};

}  // namespace gx::network
