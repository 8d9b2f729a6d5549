#include "fx/SkinPreloader.h"

#include <cstdlib>
#include <new>
#include <system_error>

#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "base/EngineHooks.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinBundle3D.h"
#include "fx/SkinSetting.h"
#include "fx/SkinSprite3DCache.h"

namespace gx {

// Shared by the main thread and one worker. The main thread fills the inputs
// before the worker starts; the worker fills loaded; the main thread reads it
// only in the finish step the worker queued, or after joining it.
struct SkinPreloader::ListJob {
  std::vector<std::string> pending;
  std::vector<std::string> actionNames;
  std::string meshFileName;
  std::vector<SkinSpriteData*> loaded;
  std::atomic<bool> stop{false};
  // Set when the finish step is destroyed without having run.
  std::atomic<bool> abandoned{false};

  ~ListJob() {
    // Records the cache did not take.
    for (SkinSpriteData* record : loaded) delete record;
  }
};

struct SkinPreloader::SingleJob {
  std::string name;
  std::string meshFileName;
  bool parse = true;
  AddHandler handler;  // main thread only
  SkinSpriteData* record = nullptr;
  std::atomic<bool> abandoned{false};

  ~SingleJob() { delete record; }
};

namespace {

SkinPreloader* s_skinPreloader = nullptr;

// Rides with a job's hand-back to the main thread: when the hand-back is dropped
// unrun (the queue emptied, no scheduler, the pool stopped), the job is marked so
// that the next entry point can finish it.
template <class Job>
struct SkinPreloadTicket {
  explicit SkinPreloadTicket(std::shared_ptr<Job> owner) : job(std::move(owner)) {}
  ~SkinPreloadTicket() {
    if (!ran) job->abandoned.store(true, std::memory_order_release);
  }
  std::shared_ptr<Job> job;
  bool ran = false;
};

// False (the function dropped) when there is no scheduler to run it.
bool skinPreloadPost(std::function<void()> function) {
  Director* director = Director::peekInstance();
  Scheduler* scheduler = director ? director->getScheduler() : nullptr;
  if (!scheduler) return false;
  scheduler->performFunctionInEngineThread(std::move(function));
  return true;
}

std::string skinPreloadFolder(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Stores the record unless the name came into the cache meanwhile (a node loaded
// it); the slot keeps a record the cache refused, for its job to delete.
void skinPreloadStore(const std::string& name, SkinSpriteData*& record) {
  if (record && SkinSprite3DCache::getInstance()->storeSpriteData(name, record)) record = nullptr;
}

}  // namespace

void SkinPreloader::runListJob(SkinPreloader* preloader, std::shared_ptr<ListJob> job) {
  const int count = static_cast<int>(job->pending.size());
  for (int i = 1; i <= count; ++i) {
    if (job->stop.load(std::memory_order_acquire)) return;
    const std::string& name = job->pending[static_cast<size_t>(i - 1)];
    job->loaded.push_back(SkinSprite3DCache::loadWithMeshFile(name, job->meshFileName));
    const std::string folder = skinPreloadFolder(name);
    for (const std::string& action : job->actionNames) {
      if (job->stop.load(std::memory_order_acquire)) return;
      SkinAnimation3D::loadSkinInfo(folder, action);
    }
    if (i < count) {
      std::weak_ptr<ListJob> weak = job;
      skinPreloadPost([preloader, weak, i, count] {
        auto running = weak.lock();
        if (!running || running != preloader->_listJob || !preloader->_callback) return;
        // A copy: the handler may start or drop jobs.
        ProgressHandler callback = preloader->_callback;
        callback(i, count);
      });
    }
  }
  auto ticket = std::make_shared<SkinPreloadTicket<ListJob>>(std::move(job));
  skinPreloadPost([preloader, ticket = std::move(ticket)] {
    ticket->ran = true;
    preloader->finishListJob(ticket->job, true);
  });
}

SkinPreloader* SkinPreloader::getInstance() {
  if (!s_skinPreloader) {
    s_skinPreloader = new (std::nothrow) SkinPreloader();
    if (!s_skinPreloader) return nullptr;
    // A list job must never outlive the caches it writes into.
    setEngineHook(EngineHook::StopSkinPreloader, [] {
      if (s_skinPreloader) s_skinPreloader->abandonAll();
    });
    std::atexit([] {
      if (s_skinPreloader) s_skinPreloader->stopListThread();
    });
  }
  return s_skinPreloader;
}

void SkinPreloader::preload(const std::vector<std::string>& names, ProgressHandler handler) {
  finishOrphanedJobs();
  Request request;
  request.list = true;
  request.names = names;
  request.progress = std::move(handler);
  _queue.push_back(std::move(request));
  processQueue();
}

void SkinPreloader::add(const std::string& name, AddHandler handler) {
  finishOrphanedJobs();
  if (SkinSprite3DCache::getInstance()->getSpriteData(name)) {
    if (handler) handler();
    return;
  }
  Request request;
  request.names.push_back(name);
  request.added = std::move(handler);
  _queue.push_back(std::move(request));
  processQueue();
}

void SkinPreloader::processQueue() {
  // A job that cannot start finishes at once and the next one is taken.
  while (!isBusy() && !_queue.empty()) {
    Request next = std::move(_queue.front());
    _queue.pop_front();
    if (next.list) {
      startListJob(next.names, std::move(next.progress));
    } else {
      startSingleJob(std::move(next.names.front()), std::move(next.added));
    }
  }
}

void SkinPreloader::startListJob(const std::vector<std::string>& names, ProgressHandler handler) {
  SkinSprite3DCache* cache = SkinSprite3DCache::getInstance();
  cache->removeSprite3DDataExcept(names);

  auto job = std::make_shared<ListJob>();
  job->pending.reserve(names.size());
  for (const std::string& name : names) {
    if (!cache->getSpriteData(name)) job->pending.push_back(name);
  }
  job->loaded.reserve(job->pending.size());
  // Taken here: scripts may change the settings while the worker runs.
  job->actionNames = SkinSetting::getPreloadActionNames();
  job->meshFileName = SkinSetting::getMeshFileName();

  stopListThread();  // a finished job's thread, already at its end
  _callback = std::move(handler);
  _listJob = job;
  _busy.store(true, std::memory_order_release);
  try {
    _listThread = std::thread(&SkinPreloader::runListJob, this, job);
  } catch (const std::system_error& error) {
    // Nothing is parsed ahead: the models load when shown. The job ends as one
    // whose models did not parse, so its handler still hears the end.
    log("SkinPreloader: cannot start the preload worker: %s", error.what());
    finishListJob(job, true);
  }
}

void SkinPreloader::startSingleJob(std::string name, AddHandler handler) {
  auto job = std::make_shared<SingleJob>();
  job->name = std::move(name);
  job->handler = std::move(handler);
  // The cache is looked at here, never from the worker; a model stored while the
  // task runs is dropped by the store step.
  job->parse = !SkinSprite3DCache::getInstance()->getSpriteData(job->name);
  job->meshFileName = SkinSetting::getMeshFileName();
  _singleJob = job;
  _busy.store(true, std::memory_order_release);

  auto ticket = std::make_shared<SkinPreloadTicket<SingleJob>>(std::move(job));
  SkinPreloader* preloader = this;
  AsyncTaskPool::enqueueOnInstance(AsyncTaskPool::TASK_FILE, nullptr, nullptr, [preloader, ticket]() mutable {
    SingleJob& running = *ticket->job;
    if (running.parse) running.record = SkinSprite3DCache::loadWithMeshFile(running.name, running.meshFileName);
    skinPreloadPost([preloader, ticket = std::move(ticket)] {
      ticket->ran = true;
      preloader->finishSingleJob(ticket->job, true);
    });
  });
}

void SkinPreloader::finishOrphanedJobs() {
  if (_listJob && _listJob->abandoned.load(std::memory_order_acquire)) finishListJob(_listJob, false);
  if (_singleJob && _singleJob->abandoned.load(std::memory_order_acquire)) finishSingleJob(_singleJob, false);
}

void SkinPreloader::finishListJob(const std::shared_ptr<ListJob>& job, bool callHandler) {
  if (!job || job != _listJob) return;  // a job of the world before a reset
  std::shared_ptr<ListJob> finished = _listJob;
  stopListThread();  // it queued this step as its last act
  for (size_t i = 0; i < finished->loaded.size() && i < finished->pending.size(); ++i)
    skinPreloadStore(finished->pending[i], finished->loaded[i]);
  const int count = static_cast<int>(finished->pending.size());
  ProgressHandler callback = std::move(_callback);
  _callback = nullptr;
  if (callHandler && callback) callback(count, count);
  _listJob.reset();
  _busy.store(false, std::memory_order_release);
  processQueue();
}

void SkinPreloader::finishSingleJob(const std::shared_ptr<SingleJob>& job, bool callHandler) {
  if (!job || job != _singleJob) return;
  std::shared_ptr<SingleJob> finished = _singleJob;
  skinPreloadStore(finished->name, finished->record);
  AddHandler handler = std::move(finished->handler);
  finished->handler = nullptr;
  if (callHandler && handler) handler();
  _singleJob.reset();
  _busy.store(false, std::memory_order_release);
  processQueue();
}

void SkinPreloader::stopListThread() {
  if (_listJob) _listJob->stop.store(true, std::memory_order_release);
  if (_listThread.joinable()) _listThread.join();
}

void SkinPreloader::abandonAll() {
  stopListThread();
  _listJob.reset();  // takes its unstored records along
  if (_singleJob) {
    // Its task may still run and hold the job last: the handler goes here, on
    // this thread.
    _singleJob->handler = nullptr;
    _singleJob.reset();
  }
  _callback = nullptr;
  _queue.clear();
  _busy.store(false, std::memory_order_release);
}

}  // namespace gx
