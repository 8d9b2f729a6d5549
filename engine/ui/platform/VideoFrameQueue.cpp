/*
 * Keeps used pixel buffers for later pictures. The spare list has its own mutex, apart from the
 * queue's, so recycling never waits for a push or pop.
 */
#include "ui/platform/VideoFrameQueue.h"

#include <new>

namespace gx {
namespace ui {

namespace {
// The queue's pictures, the one on screen and the one being decoded.
constexpr size_t kSpareVideoFrameBuffers = VideoFrameQueue::kPictures + 2;
}  // namespace

std::unique_ptr<uint8_t[]> VideoFrameQueue::takeBuffer(size_t bytes) {
  {
    std::lock_guard<std::mutex> lock(spareMutex_);
    for (auto it = spare_.begin(); it != spare_.end(); ++it) {
      if (it->second >= bytes) {
        std::unique_ptr<uint8_t[]> buffer = std::move(it->first);
        spare_.erase(it);
        return buffer;
      }
    }
  }
  // Allocates outside the lock; a failed allocation comes back as null instead of throwing.
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[bytes]);
}

void VideoFrameQueue::recycle(std::unique_ptr<uint8_t[]> buffer, size_t bytes) {
  if (!buffer) return;
  std::lock_guard<std::mutex> lock(spareMutex_);
  // With 10 buffers already kept, this one is freed on return.
  if (spare_.size() < kSpareVideoFrameBuffers) spare_.emplace_back(std::move(buffer), bytes);
}

}  // namespace ui
}  // namespace gx
