/*
 * Checks the arguments of a download, builds the shared task object and hands it to the libcurl
 * implementation, which starts it. Results come back through two notifiers set in the constructor,
 * which pass them to the handlers the user assigned. A failure goes to the error handler for both
 * kinds of task; a success is told apart by whether the task has a storage path.
 */
#include "network/Downloader.h"

#include <new>

#include "network/DownloaderCURL.h"

namespace gx::network {

DownloadTask::DownloadTask() = default;
DownloadTask::~DownloadTask() = default;

void DownloadTask::cancel() const {
  // platformTask is empty when the implementation could not allocate its state; cancelling then
  // does nothing.
  if (platformTask) platformTask->cancel();
}

Downloader::Downloader() : Downloader(DownloaderHints()) {}

Downloader::Downloader(const DownloaderHints& hints) : impl_(new DownloaderCURL(hints)) {
  impl_->progressNotifier = [this](const DownloadTask& task, int64_t bytesReceived, int64_t totalBytesReceived,
                                   int64_t totalBytesExpected, const IDownloaderImpl::DrainFunction&) {
    // A copy: the handler may delete this downloader.
    auto handler = progressHandler;
    if (handler) handler(task, bytesReceived, totalBytesReceived, totalBytesExpected);
  };
  impl_->finishNotifier = [this](const DownloadTask& task, int32_t errorCode, int32_t errorCodeInternal,
                                 const std::string& errorText, std::vector<unsigned char>& data) {
    if (errorCode != DownloadTask::DOWNLOAD_OK) {
      // Each handler is copied before the call, so one that deletes the downloader does not
      // destroy the function it is running in.
      auto handler = errorHandler;
      if (handler) handler(task, errorCode, errorCodeInternal, errorText);
    } else if (!task.storagePath.empty()) {
      auto handler = fileTaskSuccessHandler;
      if (handler) handler(task);
    } else {
      auto handler = dataTaskSuccessHandler;
      if (handler) handler(task, data);
    }
  };
}

// The notifiers reach the handlers through this, so the implementation goes while those members
// still exist.
Downloader::~Downloader() { impl_.reset(); }

std::shared_ptr<const DownloadTask> Downloader::createDownloadDataTask(const std::string& url,
                                                                       const std::string& taskId) {
  std::shared_ptr<DownloadTask> task(new (std::nothrow) DownloadTask());
  if (!task) return nullptr;
  task->url = url;
  task->taskId = taskId;
  if (url.empty()) {
    if (errorHandler) errorHandler(*task, DownloadTask::DOWNLOAD_INVALID_ARGUMENTS, 0, "URL or is empty.");
    return nullptr;
  }
  // The task owns the state from here on. The worker may already be running it, but uses its own
  // pointer and not platformTask.
  task->platformTask.reset(impl_->createPlatformTask(task));
  return task;
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadFileTask(const std::string& url,
                                                                       const std::string& storagePath,
                                                                       const std::string& taskId,
                                                                       const std::string& md5, bool resumable) {
  std::shared_ptr<DownloadTask> task(new (std::nothrow) DownloadTask());
  if (!task) return nullptr;
  task->url = url;
  task->storagePath = storagePath;
  task->taskId = taskId;
  task->md5 = md5;
  task->resumable = resumable;
  if (url.empty() || storagePath.empty()) {
    if (errorHandler) {
      errorHandler(*task, DownloadTask::DOWNLOAD_INVALID_ARGUMENTS, 0, "URL or storage path is empty.");
    }
    return nullptr;
  }
  // A failure to prepare the files does not show here: the task is still returned and the error
  // arrives with a later poll.
  task->platformTask.reset(impl_->createPlatformTask(task));
  return task;
}

}  // namespace gx::network
