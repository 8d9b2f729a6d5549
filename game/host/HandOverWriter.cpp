#include "host/HandOverWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/host/ToolkitLoop.h"

namespace tolvik::desktop {

namespace {

constexpr size_t kBatch = 512;

// One sync makes the whole batch durable: far cheaper than one per file.
void syncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::syncfs(fd);
  ::close(fd);
}

}  // namespace

struct HandOverWriter::Shared {
  // One batch done, on its way to the main thread.
  struct Done {
    std::shared_ptr<Shared> shared;
    std::vector<std::pair<std::string, bool>> units;
    size_t count = 0;  // files and removals
  };

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<HandOverFile> toWrite;
  std::deque<std::string> toRemove;
  size_t pending = 0;  // given and not yet told back to the main thread
  bool alive = true;   // the writer exists: answers are still heard
  Written written;

  static void run(const std::shared_ptr<Shared>& shared) {
    std::unique_lock<std::mutex> lock(shared->mutex);
    for (;;) {
      shared->wake.wait(lock, [&] { return !shared->alive || !shared->toWrite.empty() || !shared->toRemove.empty(); });
      if (shared->toWrite.empty() && shared->toRemove.empty()) return;  // the writer is gone and all is done
      // A batch at a time, each told back as soon as it is synced.
      std::deque<HandOverFile> files;
      std::deque<std::string> removals;
      while (!shared->toWrite.empty() && files.size() < kBatch) {
        files.push_back(std::move(shared->toWrite.front()));
        shared->toWrite.pop_front();
      }
      removals.swap(shared->toRemove);
      lock.unlock();
      auto done = std::make_shared<Done>(Done{shared, {}, files.size() + removals.size()});
      for (const std::string& path : removals) ::unlink(path.c_str());
      for (const HandOverFile& file : files) {
        done->units.emplace_back(file.unit, writeHandedNotification(file.path, file.notification, false));
      }
      if (!files.empty()) syncFolderOf(files.front().path);
      gx::host::postToMainThread([done] { tell(*done); });
      lock.lock();
    }
  }

  static void tell(const Done& done) {
    Shared& shared = *done.shared;
    Written written;
    {
      std::lock_guard<std::mutex> lock(shared.mutex);
      if (!shared.alive) return;
      shared.pending -= done.count;
      written = shared.written;  // a copy: hearing it may destroy the writer
    }
    if (!done.units.empty() && written) written(done.units);
  }
};

HandOverWriter::HandOverWriter(Written written) : shared_(std::make_shared<Shared>()) {
  shared_->written = std::move(written);
  // Detached: it holds what it shares, and ends once the writer is gone and
  // what it was given is done.
  std::thread([shared = shared_] { Shared::run(shared); }).detach();
}

HandOverWriter::~HandOverWriter() {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->alive = false;
  shared_->written = nullptr;
  shared_->wake.notify_one();
}

void HandOverWriter::write(std::vector<HandOverFile> files) {
  if (files.empty()) return;
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->pending += files.size();
  for (HandOverFile& file : files) shared_->toWrite.push_back(std::move(file));
  shared_->wake.notify_one();
}

void HandOverWriter::remove(std::vector<std::string> paths) {
  if (paths.empty()) return;
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->pending += paths.size();
  for (std::string& path : paths) shared_->toRemove.push_back(std::move(path));
  shared_->wake.notify_one();
}

size_t HandOverWriter::pending() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->pending;
}

}  // namespace tolvik::desktop
