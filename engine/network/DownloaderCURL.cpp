/*
 * Connects the worker thread's transfers to the engine thread. Creating a task prepares its state,
 * queues it, makes sure a worker runs and resumes a scheduled poll. Each poll reports new bytes of
 * running tasks, then finishes and reports the completed ones, and pauses itself when no worker is
 * registered. Handlers may delete the downloader, so the poll holds shared references and checks a
 * shared flag after each notification.
 */
#include "network/DownloaderCURL.h"

#include <cstdio>
#include <new>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/CurlTransport.h"
#include "network/DownloadTaskCURL.h"
#include "network/DownloaderCURLImpl.h"

namespace gx::network {

DownloaderCURL::DownloaderCURL(const DownloaderHints& hints)
    : impl_(std::make_shared<Impl>(hints)), alive_(std::make_shared<bool>(true)) {
  curlGlobalInitOnce();
  scheduler_ = Director::getInstance()->getScheduler();
  scheduler_->retain();
  Impl::setCaFilePath(findCertificateAuthorityFile());
  drainBuffer_ = [this](void* destination, int64_t length) -> int64_t {
    // currentTask_ is set only during a progress notification; outside one, draining moves
    // nothing.
    return currentTask_ ? currentTask_->drainInto(destination, length) : 0;
  };
  char key[64];
  // The object's address keeps the keys of several downloaders apart.
  std::snprintf(key, sizeof(key), "DownloaderCURL(%p)", static_cast<void*>(this));
  scheduleKey_ = key;
  schedulePoll();
}

DownloaderCURL::~DownloaderCURL() {
  *alive_ = false;
  scheduler_->unscheduleKey(scheduleKey_, this);
  scheduler_->release();
  impl_->stop();
}

void DownloaderCURL::schedulePoll() {
  scheduler_->scheduleKeyForever([this](float dt) { onPoll(dt); }, this, 0.1f, true, scheduleKey_);
}

IDownloadTask* DownloaderCURL::createPlatformTask(const std::shared_ptr<const DownloadTask>& task) {
  Scheduler* current = Director::getInstance()->getScheduler();
  if (current != scheduler_) {
    // The director was restarted with a new scheduler: the poll moves there.
    scheduler_->unscheduleKey(scheduleKey_, this);
    scheduler_->release();
    scheduler_ = current;
    scheduler_->retain();
    schedulePoll();
    scheduler_->pauseTarget(this);
  }
  auto* state = new (std::nothrow) DownloadTaskCURL();
  if (!state) return nullptr;
  // The order matters: addTask() reads the error prepare() may have left, and run() comes after
  // queueing so that the worker finds the task.
  state->prepare(task->storagePath, impl_->hintsSuffix());
  impl_->addTask(task, state);
  impl_->run();
  scheduler_->resumeTarget(this);
  return state;
}

void DownloaderCURL::setTimeouts(uint32_t connectSeconds, uint32_t transferSeconds) {
  impl_->setTimeouts(connectSeconds, transferSeconds);
}

void DownloaderCURL::reportProgress(const DownloadTask& task, DownloadTaskCURL* state) {
  if (state->bytesReceived == 0) return;
  currentTask_ = state;
  auto notify = progressNotifier;
  std::shared_ptr<bool> alive = alive_;
  if (notify) notify(task, state->bytesReceived, state->totalBytesReceived, state->totalBytesExpected, drainBuffer_);
  if (!*alive) return;
  currentTask_ = nullptr;
  // The next report then covers new bytes only: 3000 bytes followed by 2000 are reported as 3000
  // of 3000 received, then 2000 of 5000.
  state->bytesReceived = 0;
}

void DownloaderCURL::onPoll(float) {
  std::shared_ptr<bool> alive = alive_;
  std::shared_ptr<Impl> impl = impl_;
  // Read before the finished queue is taken: a worker queues its last tasks
  // before it unregisters, so none is left behind when the poll pauses.
  const bool workerRunning = impl->hasWorker();
  for (const DownloadTaskWrapper& running : impl->copyProcessingTasks()) {
    // The copied list keeps the task, and so this mutex, alive until the lock is released, even if
    // the handler deletes the downloader.
    std::lock_guard<std::recursive_mutex> lock(running.state->mutex);
    reportProgress(*running.task, running.state);
    if (!*alive) return;
  }
  std::vector<DownloadTaskWrapper> finished = impl->takeFinishedTasks();
  // Paused before the handlers run: one that creates a new task resumes the poll, and a later
  // pause would undo that.
  if (!workerRunning) scheduler_->pauseTarget(this);
  for (const DownloadTaskWrapper& done : finished) {
    reportProgress(*done.task, done.state);
    if (!*alive) return;
    // Comes before the notification, so the file has its final name when the success handler runs.
    done.state->finish(*done.task);
    auto notify = finishNotifier;
    if (notify) {
      notify(*done.task, done.state->errorCode, done.state->errorCodeInternal, done.state->errorText,
             done.state->buffer);
    }
    if (!*alive) return;
  }
}

}  // namespace gx::network
