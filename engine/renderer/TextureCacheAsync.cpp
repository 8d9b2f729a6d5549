// The asynchronous side of the texture cache: one loader thread decodes files
// while the main thread uploads them in a per-frame drain. The loader takes
// requests under the request mutex and hands decoded ones back under the response
// mutex; the two are never held together.
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {

struct TextureCache::AsyncLoadRequest {
  std::string filename;
  Callback callback;
  std::string callbackKey;
  Image image;
  Image imageAlpha;
  PixelFormat pixelFormat = PixelFormat::AUTO;
  bool loadSuccess = false;
  bool alphaLoaded = false;
};

TextureCache::~TextureCache() {
  // The director stops the loader first; a cache dropped without that must not
  // leave a thread running on a dead object.
  waitForQuit();
  for (auto& entry : textures_) entry.second->release();
  for (AsyncLoadRequest* request : asyncStructQueue_) delete request;
  if (asyncRefCount_ > 0) {
    if (Scheduler* scheduler = drainScheduler())
      scheduler->unscheduleSelector(GX_SCHEDULE_SELECTOR(TextureCache::addImageAsyncCallBack), this);
  }
}

Scheduler* TextureCache::drainScheduler() const {
  if (scheduler_) return scheduler_;
  Director* director = Director::peekInstance();
  return director ? director->getScheduler() : nullptr;
}

void TextureCache::addImageAsync(const std::string& path, const Callback& callback) {
  addImageAsync(path, callback, path);
}

void TextureCache::addImageAsync(const std::string& path, const Callback& callback,
                                 const std::string& callbackKey) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  auto it = textures_.find(full);
  if (it != textures_.end()) {
    if (callback) callback(it->second);
    return;
  }
  if (full.empty() || !FileUtils::getInstance()->isFileExist(full)) {
    if (callback) callback(nullptr);
    return;
  }
  Scheduler* scheduler = drainScheduler();
  if (!scheduler) {
    gx::log("TextureCache: no scheduler to deliver %s on", path.c_str());
    if (callback) callback(nullptr);
    return;
  }

  if (!loadingThread_) {
    needQuit_ = false;
    loadingThread_ = new (std::nothrow) std::thread(&TextureCache::loadImage, this);
    if (!loadingThread_) {
      if (callback) callback(nullptr);
      return;
    }
  }

  auto* request = new (std::nothrow) AsyncLoadRequest();
  if (!request) {
    if (callback) callback(nullptr);
    return;
  }
  if (asyncRefCount_ == 0)
    scheduler->scheduleSelector(GX_SCHEDULE_SELECTOR(TextureCache::addImageAsyncCallBack), this, 0,
                                kRepeatForever, 0, false);
  ++asyncRefCount_;

  request->filename = full;
  request->callback = callback;
  request->callbackKey = callbackKey;
  request->pixelFormat = Texture2D::getDefaultAlphaPixelFormat();
  asyncStructQueue_.push_back(request);
  {
    std::lock_guard<std::mutex> lock(requestMutex_);
    requestQueue_.push_back(request);
  }
  sleepCondition_.notify_one();
}

void TextureCache::unbindImageAsync(const std::string& callbackKey) {
  for (AsyncLoadRequest* request : asyncStructQueue_)
    if (request->callbackKey == callbackKey) request->callback = nullptr;
}

void TextureCache::unbindAllImageAsync() {
  for (AsyncLoadRequest* request : asyncStructQueue_) request->callback = nullptr;
}

void TextureCache::loadImage() {
  for (;;) {
    AsyncLoadRequest* request = nullptr;
    {
      // The queue is tested under the mutex the main thread appends under, so a
      // request or a quit posted between the test and the wait is not missed.
      std::unique_lock<std::mutex> lock(requestMutex_);
      sleepCondition_.wait(lock, [this] { return needQuit_.load() || !requestQueue_.empty(); });
      if (needQuit_) return;
      request = requestQueue_.front();
      requestQueue_.pop_front();
    }

    request->loadSuccess = request->image.initWithImageFileThreadSafe(request->filename);
    const std::string suffix = getETC1AlphaFileSuffix();
    if (request->loadSuccess && request->image.getFileType() == Image::Format::ETC && !suffix.empty()) {
      const std::string alphaPath = request->filename + suffix;
      if (FileUtils::getInstance()->isFileExist(alphaPath))
        request->alphaLoaded = request->imageAlpha.initWithImageFileThreadSafe(alphaPath);
    }

    std::lock_guard<std::mutex> lock(responseMutex_);
    responseQueue_.push_back(request);
  }
}

void TextureCache::addImageAsyncCallBack(float) {
  for (;;) {
    AsyncLoadRequest* request = nullptr;
    {
      std::lock_guard<std::mutex> lock(responseMutex_);
      if (responseQueue_.empty()) break;
      request = responseQueue_.front();
      responseQueue_.pop_front();
    }
    // The loader answers in request order, so the response is the oldest request.
    asyncStructQueue_.pop_front();

    Texture2D* texture = nullptr;
    auto it = textures_.find(request->filename);
    if (it != textures_.end()) {
      texture = it->second;
    } else if (request->loadSuccess) {
      auto* made = new (std::nothrow) Texture2D();
      if (made && made->initWithImage(&request->image, request->pixelFormat)) {
        parseNinePatchImage(&request->image, made, request->filename);
        textures_.emplace(request->filename, made);
        made->retain();
        made->autorelease();
        if (request->alphaLoaded && request->imageAlpha.getFileType() == Image::Format::ETC)
          attachAlphaImage(made, &request->imageAlpha);
        texture = made;
      } else if (made) {
        // An image that does not upload is reported like a failed decode.
        made->release();
      }
    }

    if (request->callback) request->callback(texture);
    delete request;
    --asyncRefCount_;
  }

  if (asyncRefCount_ == 0) {
    if (Scheduler* scheduler = drainScheduler())
      scheduler->unscheduleSelector(GX_SCHEDULE_SELECTOR(TextureCache::addImageAsyncCallBack), this);
  }
}

void TextureCache::waitForQuit() {
  {
    std::lock_guard<std::mutex> lock(requestMutex_);
    needQuit_ = true;
  }
  sleepCondition_.notify_one();
  if (loadingThread_) {
    if (loadingThread_->joinable()) loadingThread_->join();
    delete loadingThread_;
    loadingThread_ = nullptr;
  }
}

}  // namespace gx
