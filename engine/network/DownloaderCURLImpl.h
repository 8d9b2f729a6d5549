#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "network/DownloaderCURL.h"

namespace gx::network {

// A task and its state as the worker and the poll pass it around.
struct DownloadTaskWrapper {
  std::shared_ptr<const DownloadTask> task;
  DownloadTaskCURL* state = nullptr;  // owned by the task
  bool operator<(const DownloadTaskWrapper& other) const {
    if (task.get() != other.task.get()) return task.get() < other.task.get();
    return state < other.state;
  }
};

// The worker side of a downloader, shared with its worker thread so that
// deleting the downloader never pulls the worker's data away.
class DownloaderCURL::Impl : public std::enable_shared_from_this<Impl> {
 public:
  explicit Impl(const DownloaderHints& hints) : hints_(hints) {}

  void addTask(const std::shared_ptr<const DownloadTask>& task, DownloadTaskCURL* state);
  // Starts a worker unless one is registered.
  void run();
  // Unregisters the worker; it ends at its next pass.
  void stop();
  bool hasWorker();
  std::vector<DownloadTaskWrapper> copyProcessingTasks();
  std::vector<DownloadTaskWrapper> takeFinishedTasks();
  void setTimeouts(uint32_t connectSeconds, uint32_t transferSeconds);
  std::string hintsSuffix();

  // Where the certificate-authority file was last found (empty: the system store).
  static void setCaFilePath(const std::string& path);
  static std::string caFilePath();

 private:
  void workerMain();
  void configureHandle(void* handle, const DownloadTaskWrapper& wrapper, bool contentRequest);
  void finishTask(const DownloadTaskWrapper& wrapper);
  bool isRegisteredWorker();

  DownloaderHints hints_;
  std::mutex hintsMutex_;
  std::thread workerThread_;
  std::mutex threadMutex_;
  std::deque<DownloadTaskWrapper> requestQueue_;
  std::mutex requestMutex_;
  std::set<DownloadTaskWrapper> processingSet_;
  std::mutex processingMutex_;
  std::deque<DownloadTaskWrapper> finishedQueue_;
  std::mutex finishedMutex_;
};

}  // namespace gx::network
