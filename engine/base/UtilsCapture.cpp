// The screen capture: after the next frame is drawn, one more render pass reads
// the frame back, flips it to top-row-first and saves it on the file worker.
#include <algorithm>
#include <cfloat>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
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

// A file being saved on the file worker. It is answered once, on the main
// thread: by the worker's callback, or by the reset of the director that asked,
// which drops that callback.
struct CaptureSave {
  enum class Stage { Queued, Saving, Done, Dropped };
  CaptureCallback callback;
  std::string path;
  std::mutex mutex;
  std::condition_variable finished;
  Stage stage = Stage::Queued;  // under the mutex
  bool saved = false;           // under the mutex
  bool answered = false;        // main thread
};

// What one director's captures are doing: a capture waiting for its frame, a
// file being saved. The director's reset answers both, so the next director, or
// the same one restarted, starts idle.
struct DirectorCaptures {
  Director* director = nullptr;
  EventDispatcher* dispatcher = nullptr;
  EventListenerCustom* reset = nullptr;
  EventListenerCustom* pending = nullptr;
  CaptureCallback pendingCallback;
  std::string pendingFile;
  std::shared_ptr<CaptureSave> saving;
};

// The director's listeners hold it: a director destroyed without a reset takes
// it along.
std::weak_ptr<DirectorCaptures> s_captures;
// A capture answered from a reset: the reset drops every listener right after,
// so a request made from that answer could never happen.
bool s_answeringReset = false;
// The program ends: requests are no longer taken.
bool s_ending = false;
bool s_toldEnding = false;

std::shared_ptr<DirectorCaptures> capturesOf(Director* director) {
  std::shared_ptr<DirectorCaptures> captures = s_captures.lock();
  return captures && captures->director == director ? captures : nullptr;
}

// The save's outcome once the worker is done with it: one not started yet is
// dropped, one under way is waited for.
bool settleSave(CaptureSave& save) {
  std::unique_lock<std::mutex> lock(save.mutex);
  if (save.stage == CaptureSave::Stage::Queued) save.stage = CaptureSave::Stage::Dropped;
  save.finished.wait(lock, [&] { return save.stage != CaptureSave::Stage::Saving; });
  return save.stage == CaptureSave::Stage::Done && save.saved;
}

void answerSave(CaptureSave& save, bool saved) {
  if (save.answered) return;
  save.answered = true;
  if (save.callback) save.callback(saved, save.path);
}

// Once nothing waits, a reset has nothing to answer.
void forgetIfIdle(DirectorCaptures& captures) {
  if (captures.pending || captures.saving || !captures.reset) return;
  captures.dispatcher->removeEventListener(captures.reset);
  captures.reset = nullptr;
}

// Everything the director's captures wait on is answered now, since the reset
// or the end drops what they would wait for.
void answerEverything(DirectorCaptures& captures, const char* why) {
  const std::shared_ptr<CaptureSave> save = std::move(captures.saving);
  const bool wasPending = captures.pending != nullptr;
  const CaptureCallback pendingCallback = std::move(captures.pendingCallback);
  const std::string pendingFile = std::move(captures.pendingFile);
  for (EventListenerCustom** listener : {&captures.pending, &captures.reset}) {
    if (*listener) captures.dispatcher->removeEventListener(*listener);
    *listener = nullptr;
  }
  s_captures.reset();
  s_answeringReset = true;
  if (save && !save->answered) {
    const bool saved = settleSave(*save);
    if (!saved) gx::log("Capture: %s was not saved: %s", save->path.c_str(), why);
    answerSave(*save, saved);
  }
  if (wasPending) {
    gx::log("Capture: %s was not taken: %s", pendingFile.c_str(), why);
    if (pendingCallback) pendingCallback(false, pendingFile);
  }
  s_answeringReset = false;
}

std::shared_ptr<DirectorCaptures> startCaptures(Director* director, EventDispatcher* dispatcher) {
  std::shared_ptr<DirectorCaptures> captures = capturesOf(director);
  if (!captures) {
    captures = std::make_shared<DirectorCaptures>();
    captures->director = director;
    captures->dispatcher = dispatcher;
    s_captures = captures;
  }
  if (!captures->reset) {
    captures->reset = dispatcher->addCustomEventListener(Director::EVENT_RESET, [captures](EventCustom*) {
      // Held: the listener holding it goes while it answers.
      const std::shared_ptr<DirectorCaptures> held = captures;
      answerEverything(*held, "the director reset first");
    });
  }
  return captures;
}

void takePendingCapture(const std::weak_ptr<DirectorCaptures>& weak) {
  const std::shared_ptr<DirectorCaptures> captures = weak.lock();
  if (!captures || !captures->pending) return;
  captures->dispatcher->removeEventListener(captures->pending);
  captures->pending = nullptr;
  CaptureCallback callback = std::move(captures->pendingCallback);
  std::string file = std::move(captures->pendingFile);
  captures->pendingCallback = nullptr;
  forgetIfIdle(*captures);
  Director::getInstance()->getRenderBackend()->renderCustomCommand(
      FLT_MAX, [callback, file] { onCaptureScreen(callback, file); });
}

}  // namespace

void captureScreen(const CaptureCallback& afterCaptured, const std::string& filename) {
  if (s_ending) {
    if (!s_toldEnding) {
      s_toldEnding = true;
      gx::log("Capture: %s was not taken: the program is ending", filename.c_str());
    }
    return;
  }
  Director* director = Director::getInstance();
  EventDispatcher* dispatcher = director ? director->getEventDispatcher() : nullptr;
  const std::shared_ptr<DirectorCaptures> current = dispatcher ? capturesOf(director) : nullptr;
  // One capture per frame: a request that cannot be taken hears so at once, as one
  // that arrives while the previous file is still being saved does.
  if (!dispatcher || (current && current->pending) || s_answeringReset) {
    if (afterCaptured) afterCaptured(false, filename);
    return;
  }
  const std::shared_ptr<DirectorCaptures> captures = startCaptures(director, dispatcher);
  captures->pendingCallback = afterCaptured;
  captures->pendingFile = filename;
  const std::weak_ptr<DirectorCaptures> weak = captures;
  captures->pending = dispatcher->addCustomEventListener(Director::EVENT_AFTER_DRAW,
                                                         [weak](EventCustom*) { takePendingCapture(weak); });
}

bool isCaptureBusy() {
  const std::shared_ptr<DirectorCaptures> captures = capturesOf(Director::peekInstance());
  return captures && (captures->pending || captures->saving);
}

void answerCapturesBeforeTheEnd() {
  s_ending = true;
  if (const std::shared_ptr<DirectorCaptures> captures = s_captures.lock()) {
    answerEverything(*captures, "the program ended first");
  }
}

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
  Director* director = Director::getInstance();
  EventDispatcher* dispatcher = director->getEventDispatcher();
  const std::shared_ptr<DirectorCaptures> current = capturesOf(director);
  if (current && current->saving) {
    if (afterCaptured) afterCaptured(false, filename);
    return;
  }

  FileUtils* files = FileUtils::getInstance();
  std::string path = filename;
  if (files && !files->isAbsolutePath(filename)) path = files->getWritablePath() + filename;

  // Saved (as RGB, PNG or JPEG by the file's extension) on the file worker and
  // deleted there.
  std::shared_ptr<Image> image = readFrameImage();
  if (!image) {
    if (afterCaptured) afterCaptured(false, std::string());
    return;
  }

  auto save = std::make_shared<CaptureSave>();
  save->callback = afterCaptured;
  save->path = path;
  // The director's reset answers the save when its callback cannot come.
  const std::shared_ptr<DirectorCaptures> captures = dispatcher ? startCaptures(director, dispatcher) : nullptr;
  if (captures) captures->saving = save;
  const bool queued = AsyncTaskPool::enqueueOnInstance(
      AsyncTaskPool::TASK_FILE,
      [save](void*) {
        bool saved = false;
        {
          std::lock_guard<std::mutex> lock(save->mutex);
          saved = save->saved;
        }
        if (const std::shared_ptr<DirectorCaptures> owner = s_captures.lock(); owner && owner->saving == save) {
          owner->saving = nullptr;
          forgetIfIdle(*owner);
        }
        answerSave(*save, saved);
      },
      nullptr, [image, save]() mutable {
        {
          std::lock_guard<std::mutex> lock(save->mutex);
          if (save->stage == CaptureSave::Stage::Dropped) return;
          save->stage = CaptureSave::Stage::Saving;
        }
        const bool saved = image->saveToFile(save->path, true);
        image.reset();
        {
          std::lock_guard<std::mutex> lock(save->mutex);
          save->saved = saved;
          save->stage = CaptureSave::Stage::Done;
        }
        save->finished.notify_all();
      });
  if (!queued) {
    if (captures) {
      captures->saving = nullptr;
      forgetIfIdle(*captures);
    }
    if (afterCaptured) afterCaptured(false, std::string());
  }
}

}  // namespace gx::utils
