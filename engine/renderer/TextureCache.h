#pragma once
// The one place where picture files become textures. Each texture is kept under
// the file's full path, so a file is decoded and uploaded once however many
// sprites use it. Loads synchronously, or asynchronously with one loader thread
// that decodes while the main thread uploads once per frame. A file that cannot
// be loaded synchronously is reported to the game's resource manager and replaced
// by the default loading image or a transparent 2x2 placeholder, both marked as
// default textures. The director owns the one cache.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "base/Ref.h"

namespace gx {

class Image;
class Scheduler;
class Texture2D;

class TextureCache : public Ref {
 public:
  using Callback = std::function<void(Texture2D*)>;

  // The cache the director owns, and its tear-down: the loader is stopped and
  // joined, then the director's reference released. The renderer's director
  // backend calls these from createTextureCache / destroyTextureCache.
  static TextureCache* createForDirector();
  static void destroyForDirector(TextureCache* cache);

  // The drain of asynchronous loads is scheduled on `scheduler`, or on the running
  // director's scheduler when none is given.
  explicit TextureCache(Scheduler* scheduler = nullptr);
  ~TextureCache() override;

  virtual std::string getDescription() const;

  // Never null while a placeholder can be made; the cache holds the texture.
  Texture2D* addImage(const std::string& path);
  // The texture under key, or a new one from the image filed under key; null
  // when the image does not upload.
  Texture2D* addImage(Image* image, const std::string& key);

  // The callback runs on the main thread: at once for a cached or missing file,
  // else in request order from the per-frame drain. No fallback is used.
  virtual void addImageAsync(const std::string& path, const Callback& callback);
  void addImageAsync(const std::string& path, const Callback& callback, const std::string& callbackKey);
  // Unfinished requests keep loading but lose their callbacks.
  virtual void unbindImageAsync(const std::string& callbackKey);
  virtual void unbindAllImageAsync();

  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTextureForKey(const std::string& key);
  void removeTexture(Texture2D* texture);
  void removeAllTextures();
  // Drops every texture only the cache holds.
  void removeUnusedTextures();
  std::string getTextureFilePath(Texture2D* texture) const;

  bool reloadTexture(const std::string& fileName);
  void renameTextureWithKey(const std::string& srcName, const std::string& dstName);

  // Stops the loader thread and joins it.
  void waitForQuit();

  std::string getCachedTextureInfo() const;
  // Megabytes of all cached textures.
  float getTotalTextureMemory() const;

  // Records nine-patch insets on the texture when the path names a ".9.png".
  void parseNinePatchImage(Image* image, Texture2D* texture, const std::string& path);

  static void setETC1AlphaFileSuffix(const std::string& suffix);
  static std::string getETC1AlphaFileSuffix();

  // The key the 2x2 placeholder is cached under.
  static const std::string& placeholderKey();

  // Requests not yet delivered (for tests and statistics).
  int getAsyncRefCount() const { return asyncRefCount_; }

 private:
  struct AsyncLoadRequest;

  // The per-frame drain: uploads every decoded request and calls back in request order.
  void addImageAsyncCallBack(float dt);
  // The loader thread's body.
  void loadImage();
  Texture2D* fallbackTexture(const std::string& path);
  // Attaches the ETC1 alpha companion's texture.
  static void attachAlphaImage(Texture2D* texture, Image* alphaImage);
  Scheduler* drainScheduler() const;

  Scheduler* scheduler_ = nullptr;
  std::thread* loadingThread_ = nullptr;
  std::deque<AsyncLoadRequest*> asyncStructQueue_;
  std::deque<AsyncLoadRequest*> requestQueue_;
  std::deque<AsyncLoadRequest*> responseQueue_;
  std::mutex requestMutex_;
  std::mutex responseMutex_;
  std::condition_variable sleepCondition_;
  std::atomic<bool> needQuit_{false};
  int asyncRefCount_ = 0;
  std::unordered_map<std::string, Texture2D*> textures_;
};

}  // namespace gx
