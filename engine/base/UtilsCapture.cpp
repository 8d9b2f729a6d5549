// The screen capture: after the next frame is drawn, one more render pass reads
// the frame back, flips it to top-row-first and saves it on the file worker.
#include <GLES2/gl2.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cstdio>
#include <memory>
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

namespace gx::utils {

namespace {

using CaptureCallback = std::function<void(bool, const std::string&)>;

EventListenerCustom* s_pendingListener = nullptr;
bool s_captureInProgress = false;

bool endsWithIgnoringCase(const std::string& text, const char* suffix) {
  const size_t n = std::char_traits<char>::length(suffix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
  }
  return true;
}

}  // namespace

void captureScreen(const CaptureCallback& afterCaptured, const std::string& filename) {
  if (s_pendingListener) return;
  Director* director = Director::getInstance();
  EventDispatcher* dispatcher = director->getEventDispatcher();
  if (!dispatcher) return;
  CaptureCallback callback = afterCaptured;
  std::string name = filename;
  s_pendingListener = dispatcher->addCustomEventListener(
      Director::EVENT_AFTER_DRAW, [callback, name](EventCustom*) {
        Director* current = Director::getInstance();
        if (s_pendingListener) current->getEventDispatcher()->removeEventListener(s_pendingListener);
        s_pendingListener = nullptr;
        current->getRenderBackend()->renderCustomCommand(
            FLT_MAX, [callback, name] { onCaptureScreen(callback, name); });
      });
}

void onCaptureScreen(const CaptureCallback& afterCaptured, const std::string& filename) {
  if (s_captureInProgress) {
    if (afterCaptured) afterCaptured(false, filename);
    return;
  }
  s_captureInProgress = true;

  Director* director = Director::getInstance();
  GLView* view = director->getOpenGLView();
  const int width = view ? static_cast<int>(view->getFrameSize().width) : 0;
  const int height = view ? static_cast<int>(view->getFrameSize().height) : 0;
  if (width <= 0 || height <= 0) {
    if (afterCaptured) afterCaptured(false, std::string());
    s_captureInProgress = false;
    return;
  }

  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> frame(rowBytes * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  // GL counts rows from the bottom; files start at the top.
  auto flipped = std::make_shared<std::vector<unsigned char>>(frame.size());
  for (int row = 0; row < height; ++row) {
    std::copy_n(frame.data() + row * rowBytes, rowBytes,
                flipped->data() + (height - 1 - row) * rowBytes);
  }

  FileUtils* files = FileUtils::getInstance();
  std::string path = filename;
  if (files && !files->isAbsolutePath(filename)) path = files->getWritablePath() + filename;

  auto saved = std::make_shared<bool>(false);
  CaptureCallback callback = afterCaptured;
  AsyncTaskPool::getInstance()->enqueue(
      AsyncTaskPool::TASK_FILE,
      [callback, path, saved](void*) {
        if (callback) callback(*saved, path);
        s_captureInProgress = false;
      },
      nullptr, [flipped, path, width, height, saved] {
        *saved = saveRGBAToPNG(path, flipped->data(), width, height);
      });
}

bool saveRGBAToPNG(const std::string& path, const unsigned char* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return false;
  if (!endsWithIgnoringCase(path, ".png")) {
    gx::log("captureScreen: only PNG files can be written: %s", path.c_str());
    return false;
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  bool ok = false;
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      const unsigned char* source = pixels + static_cast<size_t>(y) * width * 4;
      for (int x = 0; x < width; ++x) {
        row[x * 3] = source[x * 4];
        row[x * 3 + 1] = source[x * 4 + 1];
        row[x * 3 + 2] = source[x * 4 + 2];
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  return std::fclose(file) == 0 && ok;
}

}  // namespace gx::utils
