// The screen capture: after the next frame is drawn, one more render pass reads
// the frame back, flips it to top-row-first and saves it on the file worker.
#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Log.h"
#include "base/RenderBackend.h"
#include "base/Utils.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "renderer/GLApi.h"
#include "renderer/Image.h"

namespace gx::utils {

namespace {

using CaptureCallback = std::function<void(bool, const std::string&)>;

EventListenerCustom* s_pendingListener = nullptr;
EventListenerCustom* s_resetListener = nullptr;
bool s_captureInProgress = false;
// A capture answered from a reset: the reset drops every listener right after,
// so a request made from that answer could never happen.
bool s_answeringReset = false;

void forgetPendingCapture(EventDispatcher* dispatcher) {
  if (s_pendingListener) dispatcher->removeEventListener(s_pendingListener);
  if (s_resetListener) dispatcher->removeEventListener(s_resetListener);
  s_pendingListener = nullptr;
  s_resetListener = nullptr;
}

}  // namespace

void captureScreen(const CaptureCallback& afterCaptured, const std::string& filename) {
  Director* director = Director::getInstance();
  EventDispatcher* dispatcher = director ? director->getEventDispatcher() : nullptr;
  // One capture per frame: a request that cannot be taken hears so at once, as one
  // that arrives while the previous file is still being saved does.
  if (s_pendingListener || !dispatcher || s_answeringReset) {
    if (afterCaptured) afterCaptured(false, filename);
    return;
  }
  CaptureCallback callback = afterCaptured;
  std::string name = filename;
  s_pendingListener = dispatcher->addCustomEventListener(
      Director::EVENT_AFTER_DRAW, [dispatcher, callback, name](EventCustom*) {
        forgetPendingCapture(dispatcher);
        Director::getInstance()->getRenderBackend()->renderCustomCommand(
            FLT_MAX, [callback, name] { onCaptureScreen(callback, name); });
      });
  // A director that resets drops its listeners before it draws again: the capture
  // can no longer happen, so it hears so now and the next request may start.
  s_resetListener = dispatcher->addCustomEventListener(
      Director::EVENT_RESET, [dispatcher, callback, name](EventCustom*) {
        const CaptureCallback answer = callback;
        const std::string file = name;
        forgetPendingCapture(dispatcher);
        s_answeringReset = true;
        if (answer) answer(false, file);
        s_answeringReset = false;
      });
}

bool isCaptureBusy() { return s_pendingListener != nullptr || s_captureInProgress; }

std::shared_ptr<Image> readFrameImage() {
  Director* director = Director::getInstance();
  GLView* view = director->getOpenGLView();
  const int width = view ? static_cast<int>(view->getFrameSize().width) : 0;
  const int height = view ? static_cast<int>(view->getFrameSize().height) : 0;
  if (width <= 0 || height <= 0) return nullptr;

  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> frame(rowBytes * height);
  gl::Api& gl = gl::api();
  gl.pixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.readPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  // GL counts rows from the bottom; files start at the top.
  std::vector<unsigned char> flipped(frame.size());
  for (int row = 0; row < height; ++row) {
    std::copy_n(frame.data() + row * rowBytes, rowBytes, flipped.data() + (height - 1 - row) * rowBytes);
  }
  // The image copies the pixels.
  auto image = std::shared_ptr<Image>(new (std::nothrow) Image(), [](Image* i) {
    if (i) i->release();
  });
  if (!image || !image->initWithRawData(flipped.data(), static_cast<ssize_t>(flipped.size()), width, height, 8,
                                        false)) {
    return nullptr;
  }
  return image;
}

void onCaptureScreen(const CaptureCallback& afterCaptured, const std::string& filename) {
  if (s_captureInProgress) {
    if (afterCaptured) afterCaptured(false, filename);
    return;
  }
  s_captureInProgress = true;

  FileUtils* files = FileUtils::getInstance();
  std::string path = filename;
  if (files && !files->isAbsolutePath(filename)) path = files->getWritablePath() + filename;

  // Saved (as RGB, PNG or JPEG by the file's extension) on the file worker and
  // deleted there.
  std::shared_ptr<Image> image = readFrameImage();
  if (!image) {
    if (afterCaptured) afterCaptured(false, std::string());
    s_captureInProgress = false;
    return;
  }

  auto saved = std::make_shared<bool>(false);
  CaptureCallback callback = afterCaptured;
  const bool queued = AsyncTaskPool::enqueueOnInstance(
      AsyncTaskPool::TASK_FILE,
      [callback, path, saved](void*) {
        if (callback) callback(*saved, path);
        s_captureInProgress = false;
      },
      nullptr, [image, path, saved]() mutable {
        *saved = image->saveToFile(path, true);
        image.reset();
      });
  if (!queued) {
    if (afterCaptured) afterCaptured(false, std::string());
    s_captureInProgress = false;
  }
}

}  // namespace gx::utils
