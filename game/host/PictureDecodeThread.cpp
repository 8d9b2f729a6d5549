// The picture thread: one decode at a time, whatever the player picks. A new
// request stops the running decode and takes the place of one not begun, so
// picks in a row cost one thread and one picture's memory.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "host/PictureDecoder.h"
#include "platform/host/ToolkitLoop.h"

namespace tolvik::desktop {

namespace {

struct PictureRequest {
  std::string path;
  int boxWidth = 0;
  int boxHeight = 0;
  int maxSide = 0;
  PictureDecoded done;
  std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
};

// The answer goes to the main thread, which may start the next request from it.
void answerPicture(PictureDecoded done, bool decoded, DecodedPicture picture, std::string why) {
  auto answer = std::make_shared<std::tuple<PictureDecoded, bool, DecodedPicture, std::string>>(
      std::move(done), decoded, std::move(picture), std::move(why));
  gx::host::postToMainThread([answer] {
    auto& [call, ok, got, reason] = *answer;
    if (call) call(ok, got, reason);
  });
}

class PictureThread {
 public:
  void request(PictureRequest next) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_) running_->store(true);
    dropWaitingLocked();
    waiting_ = std::move(next);
    if (!threadRunning_) {
      threadRunning_ = true;
      std::thread([this] { run(); }).detach();
    }
  }

  void stopAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_) running_->store(true);
    dropWaitingLocked();
  }

 private:
  void dropWaitingLocked() {
    if (!waiting_) return;
    answerPicture(std::move(waiting_->done), false, DecodedPicture(), kPictureDecodeStopped);
    waiting_.reset();
  }

  // The thread ends when nothing waits: no thread stays while the player plays.
  void run() {
    for (;;) {
      PictureRequest next;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        running_.reset();
        if (!waiting_) {
          threadRunning_ = false;
          return;
        }
        next = std::move(*waiting_);
        waiting_.reset();
        running_ = next.stop;
      }
      DecodedPicture picture;
      std::string why;
      const bool decoded = decodePictureToFit(next.path, next.boxWidth, next.boxHeight, next.maxSide, &picture, &why,
                                              next.stop.get());
      answerPicture(std::move(next.done), decoded, std::move(picture), std::move(why));
    }
  }

  std::mutex mutex_;
  std::optional<PictureRequest> waiting_;
  std::shared_ptr<std::atomic<bool>> running_;  // the running decode's stop flag
  bool threadRunning_ = false;
};

// Never destroyed: its thread may still be finishing a stopped decode at exit.
PictureThread& pictureThread() {
  static PictureThread* thread = new PictureThread();
  return *thread;
}

}  // namespace

void decodePictureLater(const std::string& path, int boxWidth, int boxHeight, int maxSide, PictureDecoded done) {
  PictureRequest next;
  next.path = path;
  next.boxWidth = boxWidth;
  next.boxHeight = boxHeight;
  next.maxSide = maxSide;
  next.done = std::move(done);
  pictureThread().request(std::move(next));
}

void stopDecodingPictures() { pictureThread().stopAll(); }

}  // namespace tolvik::desktop
