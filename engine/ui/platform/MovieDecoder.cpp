#include "ui/platform/MovieDecoder.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace gx {
namespace ui {

namespace {

// Trivially destroyed: a left thread may end while the process's statics go.
std::atomic<int> s_movieReadersLeft{0};

}  // namespace

// How the reading thread tells its end to the decoder that waits for it.
struct MovieDecoder::Ending {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  bool left = false;  // the decoder went without it
};

MovieDecoder::MovieDecoder(Settings settings, std::shared_ptr<VideoFrameQueue> pictures,
                           std::shared_ptr<SoundChunkQueue> sound)
    : reader_(std::make_shared<MovieReader>(std::move(settings), std::move(pictures), std::move(sound))),
      ending_(std::make_shared<Ending>()) {
  thread_ = std::thread([reader = reader_, ending = ending_]() mutable {
    reader->run();
    // A left thread lets its reader and queues go here, on its own.
    reader.reset();
    std::lock_guard<std::mutex> lock(ending->mutex);
    ending->finished = true;
    if (ending->left) s_movieReadersLeft.fetch_sub(1);
    ending->done.notify_all();
  });
}

MovieDecoder::~MovieDecoder() {
  reader_->stop();
  bool finished = false;
  {
    std::unique_lock<std::mutex> lock(ending_->mutex);
    finished = ending_->done.wait_for(lock, kMostEndWait, [this] { return ending_->finished; });
    if (!finished) {
      ending_->left = true;
      s_movieReadersLeft.fetch_add(1);
    }
  }
  if (finished) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

int MovieDecoder::leftRunning() { return s_movieReadersLeft.load(); }

}  // namespace ui
}  // namespace gx
