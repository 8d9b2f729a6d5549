/*
 * Runs the transfers of one downloader on a single worker thread around a libcurl multi handle. A
 * task goes from the request queue to the processing set and then to the finished queue, where the
 * engine thread collects it. Each task makes a header request first and, unless its file is
 * already complete, a content request on the same easy handle. The thread object doubles as the
 * worker's registration: detaching it tells a running worker to stop, and a worker with nothing
 * left detaches itself. Where both are held, threadMutex_ is locked before requestMutex_.
 */
#include <curl/curl.h>

#include <unordered_map>
#include <utility>

#include "network/CurlTransport.h"
#include "network/DownloadTaskCURL.h"
#include "network/DownloaderCURLImpl.h"

namespace gx::network {
namespace {

std::mutex& downloaderCaFileMutex() {
  // Never destroyed, like the path below, because a detached worker may still ask for the path
  // while the process exits.
  static auto* mutex = new std::mutex();
  return *mutex;
}

std::string& downloaderCaFile() {
  static auto* path = new std::string();
  return *path;
}

}  // namespace

void DownloaderCURL::Impl::setCaFilePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(downloaderCaFileMutex());
  downloaderCaFile() = path;
}

std::string DownloaderCURL::Impl::caFilePath() {
  std::lock_guard<std::mutex> lock(downloaderCaFileMutex());
  return downloaderCaFile();
}

void DownloaderCURL::Impl::addTask(const std::shared_ptr<const DownloadTask>& task, DownloadTaskCURL* state) {
  DownloadTaskWrapper wrapper{task, state};
  bool failed = false;
  {
    std::lock_guard<std::recursive_mutex> lock(state->mutex);
    failed = state->errorCode != DownloadTask::DOWNLOAD_OK;
  }
  // A task that failed in prepare() skips the worker, whose resetForStart() would clear the error;
  // the next poll reports it.
  if (failed) {
    std::lock_guard<std::mutex> lock(finishedMutex_);
    finishedQueue_.push_back(std::move(wrapper));
  } else {
    std::lock_guard<std::mutex> lock(requestMutex_);
    requestQueue_.push_back(std::move(wrapper));
  }
}

void DownloaderCURL::Impl::run() {
  std::lock_guard<std::mutex> lock(threadMutex_);
  if (workerThread_.joinable()) return;
  // The lock is held until the thread object is assigned, so the new worker's first registration
  // check waits and then finds its own id. The captured pointer keeps this object alive for as
  // long as the worker runs.
  workerThread_ = std::thread([self = shared_from_this()] { self->workerMain(); });
}

void DownloaderCURL::Impl::stop() {
  std::lock_guard<std::mutex> lock(threadMutex_);
  // Detached and not joined, so the engine thread does not wait for a transfer. The thread object
  // then has an empty id, which no running worker matches.
  if (workerThread_.joinable()) workerThread_.detach();
}

bool DownloaderCURL::Impl::hasWorker() {
  std::lock_guard<std::mutex> lock(threadMutex_);
  return workerThread_.joinable();
}

bool DownloaderCURL::Impl::isRegisteredWorker() {
  std::lock_guard<std::mutex> lock(threadMutex_);
  return workerThread_.get_id() == std::this_thread::get_id();
}

std::vector<DownloadTaskWrapper> DownloaderCURL::Impl::copyProcessingTasks() {
  std::lock_guard<std::mutex> lock(processingMutex_);
  return std::vector<DownloadTaskWrapper>(processingSet_.begin(), processingSet_.end());
}

std::vector<DownloadTaskWrapper> DownloaderCURL::Impl::takeFinishedTasks() {
  std::lock_guard<std::mutex> lock(finishedMutex_);
  std::vector<DownloadTaskWrapper> finished(finishedQueue_.begin(), finishedQueue_.end());
  finishedQueue_.clear();
  return finished;
}

void DownloaderCURL::Impl::setTimeouts(uint32_t connectSeconds, uint32_t transferSeconds) {
  std::lock_guard<std::mutex> lock(hintsMutex_);
  // Applies to requests configured from now on; a transfer already under way keeps its limits.
  hints_.timeoutInSeconds = connectSeconds;
  hints_.timeoutInSecondsRead = transferSeconds;
}

std::string DownloaderCURL::Impl::hintsSuffix() {
  std::lock_guard<std::mutex> lock(hintsMutex_);
  return hints_.tempFileNameSuffix;
}

// Sets up either request of a task. It must set everything the request needs, since the handle is
// new or has just been reset.
void DownloaderCURL::Impl::configureHandle(void* handle, const DownloadTaskWrapper& wrapper, bool contentRequest) {
  CURL* curl = static_cast<CURL*>(handle);
  DownloadTaskCURL* state = wrapper.state;
  curl_easy_setopt(curl, CURLOPT_URL, wrapper.task->url.c_str());
  if (contentRequest) {
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DownloadTaskCURL::writeData);
  } else {
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DownloadTaskCURL::writeHeader);
  }
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, state);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
  // An HTTP error status thus ends the header request without a transfer error, and
  // evaluateHeader() reads the status itself.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 0L);
  if (!contentRequest) {
    // Without a body, libcurl passes the header lines to the write function, which is how
    // writeHeader() receives them.
    curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else {
    std::lock_guard<std::recursive_mutex> lock(state->mutex);
    state->maxBufferBytes = hints_.maxInMemoryBodyBytes;
    if (state->acceptRanges && state->totalBytesReceived > 0) {
      // With 4096 bytes kept from an earlier attempt, the transfer continues at offset 4096, the
      // first byte not yet on disk.
      curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(state->totalBytesReceived));
    }
  }
  DownloaderHints hints;
  {
    std::lock_guard<std::mutex> lock(hintsMutex_);
    // Copied under the lock because the engine thread may change the time-outs meanwhile.
    hints = hints_;
  }
  if (hints.timeoutInSeconds) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(hints.timeoutInSeconds));
  // Counts for each request separately, so a limit of 10 seconds holds for the header request and
  // again for the content.
  if (hints.timeoutInSecondsRead) curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(hints.timeoutInSecondsRead));
  // Together with the next option this ends a transfer that stays below 1 byte per second for 5
  // seconds, even when no overall limit is set.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 5L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 2L);
  applyCurlTransportPolicy(curl, wrapper.task->url, caFilePath());
}

void DownloaderCURL::Impl::finishTask(const DownloadTaskWrapper& wrapper) {
  {
    std::lock_guard<std::mutex> lock(processingMutex_);
    processingSet_.erase(wrapper);
  }
  // Hashing a large file takes time, so it happens here on the worker and outside both queue
  // locks.
  wrapper.state->checkMd5(*wrapper.task);
  std::lock_guard<std::mutex> lock(finishedMutex_);
  // The worker must not touch the state after this: the poll finishes the task without taking the
  // state's lock.
  finishedQueue_.push_back(wrapper);
}

void DownloaderCURL::Impl::workerMain() {
  uint32_t maxProcessing = 0;
  {
    std::lock_guard<std::mutex> lock(hintsMutex_);
    maxProcessing = hints_.countOfMaxProcessingTasks;
  }
  CURLM* multi = curl_multi_init();
  std::unordered_map<CURL*, DownloadTaskWrapper> transfers;
  // Without a multi handle the loop is skipped and the failure branch below ends the waiting
  // tasks.
  CURLMcode failure = multi ? CURLM_OK : CURLM_OUT_OF_MEMORY;
  bool stopped = false;
  while (failure == CURLM_OK) {
    if (!isRegisteredWorker()) {
      stopped = true;
      break;
    }
    if (!transfers.empty()) {
      long timeout = -1;
      curl_multi_timeout(multi, &timeout);
      // At most one second, so that a stop or a newly queued task is noticed: -1 (no time-out set)
      // and 5000 both become 1000, while 0 goes straight to the transfers.
      if (timeout < 0 || timeout > 1000) timeout = 1000;
      if (timeout > 0) {
        failure = curl_multi_poll(multi, nullptr, 0, static_cast<int>(timeout), nullptr);
        if (failure != CURLM_OK) break;
      }
      int running = 0;
      do {
        failure = curl_multi_perform(multi, &running);
      } while (failure == CURLM_CALL_MULTI_PERFORM);
      if (failure != CURLM_OK) break;
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Read before the handle is removed, because removal invalidates the message.
        const CURLcode result = message->data.result;
        auto found = transfers.find(easy);
        if (found == transfers.end()) continue;
        // A copy, since the map entry is erased before finishTask() uses it.
        DownloadTaskWrapper wrapper = found->second;
        curl_multi_remove_handle(multi, easy);
        DownloadTaskCURL* state = wrapper.state;
        // A server that advertised ranges but sent the whole body again: the
        // partial file is dropped and the transfer starts once from zero.
        if (result == CURLE_RANGE_ERROR && state->headerReceived && state->restartWithoutRange()) {
          // The reset drops the old resume offset, which would otherwise be sent again. The handle
          // keeps its entry in the map.
          curl_easy_reset(easy);
          configureHandle(easy, wrapper, true);
          const CURLMcode added = curl_multi_add_handle(multi, easy);
          if (added == CURLM_OK) continue;
          state->setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, added, curl_multi_strerror(added));
        } else if (result != CURLE_OK) {
          logRefusedTransfer("Downloader", result, wrapper.task->url);
          // A write callback that refuses bytes yields just a general write error, so the cap gets
          // its own text.
          const std::string text =
              state->bufferOverCap ? inMemoryBodyCapText(state->maxBufferBytes) : curl_easy_strerror(result);
          state->setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, result, text);
        } else if (!state->headerReceived) {
          if (state->evaluateHeader(easy, *wrapper.task)) {
            bool complete = false;
            {
              std::lock_guard<std::recursive_mutex> lock(state->mutex);
              // A partial file of 5000 bytes for a length of 5000 is already whole: no content
              // request is made, and the task goes on to its md5 check and rename.
              complete = state->totalBytesReceived > 0 && state->totalBytesReceived == state->totalBytesExpected;
            }
            if (!complete) {
              // Clears the options of the header request; a leftover no-body option would leave
              // the content request without content.
              curl_easy_reset(easy);
              configureHandle(easy, wrapper, true);
              const CURLMcode added = curl_multi_add_handle(multi, easy);
              if (added == CURLM_OK) continue;
              state->setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, added, curl_multi_strerror(added));
            }
          }
        }
        // The handle has already left the multi handle above, as libcurl requires before cleanup.
        curl_easy_cleanup(easy);
        transfers.erase(easy);
        finishTask(wrapper);
      }
    }
    // Waiting tasks start together: the limit is looked at once per pass.
    if (maxProcessing == 0 || transfers.size() < maxProcessing) {
      for (;;) {
        DownloadTaskWrapper wrapper;
        {
          std::lock_guard<std::mutex> lock(requestMutex_);
          if (requestQueue_.empty()) break;
          wrapper = std::move(requestQueue_.front());
          requestQueue_.pop_front();
        }
        wrapper.state->resetForStart();
        CURL* easy = curl_easy_init();
        if (!easy) {
          wrapper.state->setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, 0, "Alloc curl handle failed.");
          finishTask(wrapper);
          continue;
        }
        configureHandle(easy, wrapper, false);
        const CURLMcode added = curl_multi_add_handle(multi, easy);
        if (added != CURLM_OK) {
          wrapper.state->setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, added, curl_multi_strerror(added));
          curl_easy_cleanup(easy);
          finishTask(wrapper);
          continue;
        }
        transfers.emplace(easy, wrapper);
        std::lock_guard<std::mutex> lock(processingMutex_);
        // From here the poll can see the task and report its progress.
        processingSet_.insert(wrapper);
      }
    }
    // Deciding to end and unregistering happen under the lock run() takes, so a
    // task queued meanwhile either is seen here or gets a new worker.
    if (transfers.empty()) {
      std::lock_guard<std::mutex> threadLock(threadMutex_);
      std::lock_guard<std::mutex> requestLock(requestMutex_);
      if (requestQueue_.empty()) {
        // stop() may have detached the thread already, and detaching it twice would throw.
        if (workerThread_.get_id() == std::this_thread::get_id()) workerThread_.detach();
        break;
      }
    }
  }
  if (failure != CURLM_OK) {
    // The multi handle broke: every running and waiting task ends with its text.
    const char* text = curl_multi_strerror(failure);
    for (auto& entry : transfers) {
      if (multi) curl_multi_remove_handle(multi, entry.first);
      curl_easy_cleanup(entry.first);
      entry.second.state->setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, failure, text);
      finishTask(entry.second);
    }
    transfers.clear();
    // Held until the worker is unregistered: a task queued after the swap waits in run() and then
    // gets a new worker instead of being left in the queue.
    std::lock_guard<std::mutex> threadLock(threadMutex_);
    std::deque<DownloadTaskWrapper> waiting;
    {
      std::lock_guard<std::mutex> requestLock(requestMutex_);
      waiting.swap(requestQueue_);
    }
    for (DownloadTaskWrapper& wrapper : waiting) {
      wrapper.state->setError(DownloadTask::DOWNLOAD_TRANSFER_FAILED, failure, text);
      finishTask(wrapper);
    }
    if (workerThread_.get_id() == std::this_thread::get_id()) workerThread_.detach();
  }
  if (stopped) {
    // The downloader is gone: abandoned transfers are only cleaned up.
    for (auto& entry : transfers) {
      // The easy handles point at the task states, so they go before the map releases the tasks,
      // which may delete those states on this thread.
      curl_multi_remove_handle(multi, entry.first);
      curl_easy_cleanup(entry.first);
    }
    transfers.clear();
  }
  // Comes last, after every easy handle has been removed from it.
  if (multi) curl_multi_cleanup(multi);
}

}  // namespace gx::network
