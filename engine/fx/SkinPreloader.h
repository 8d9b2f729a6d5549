#pragma once
// Parses skinned models and their common actions ahead of use, off the main
// thread: lists of models for a scene (with progress) or single models (each with
// a completion handler). Only parsing runs on the workers; the caches, the
// handlers and every entry point belong to the main thread. One job at a time.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace gx {

class SkinPreloader {
 public:
  using ProgressHandler = std::function<void(int done, int total)>;
  using AddHandler = std::function<void()>;

  // Created on first use; lives until the process exits.
  static SkinPreloader* getInstance();

  // Drops the cached models neither listed nor shown, then parses the listed
  // models the cache lacks on a worker thread. The handler hears (i, count) after
  // each model but the last and (count, count) once they are stored. Asked while a
  // job runs, it waits its turn behind the jobs ahead of it, as `add` does.
  void preload(const std::vector<std::string>& names, ProgressHandler handler);
  // Calls the handler at once when the model is cached; otherwise parses it on the
  // file worker after the jobs ahead of it, then calls the handler.
  void add(const std::string& name, AddHandler handler);

  bool isBusy() const { return _busy.load(std::memory_order_acquire); }

 private:
  struct ListJob;
  struct SingleJob;
  // A job waiting its turn: a list (with its progress handler) or one model.
  struct Request {
    bool list = false;
    std::vector<std::string> names;
    ProgressHandler progress;
    AddHandler added;
  };

  SkinPreloader() = default;
  ~SkinPreloader() = default;

  static void runListJob(SkinPreloader* preloader, std::shared_ptr<ListJob> job);
  void processQueue();
  void startListJob(const std::vector<std::string>& names, ProgressHandler handler);
  void startSingleJob(std::string name, AddHandler handler);
  // A job whose hand-back was dropped (its thread ended, the engine-thread queue
  // emptied) is finished here, without its handler.
  void finishOrphanedJobs();
  void finishListJob(const std::shared_ptr<ListJob>& job, bool callHandler);
  void finishSingleJob(const std::shared_ptr<SingleJob>& job, bool callHandler);
  void stopListThread();
  // Director reset: stops and joins the list job, forgets every job, queued
  // request and handler of the old world.
  void abandonAll();

  std::atomic<bool> _busy{false};
  ProgressHandler _callback;
  std::shared_ptr<ListJob> _listJob;
  std::thread _listThread;
  std::shared_ptr<SingleJob> _singleJob;
  std::deque<Request> _queue;
};

}  // namespace gx
