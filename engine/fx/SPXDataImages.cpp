// Loading a file's images in the background: each path is asked of the texture
// cache once however many files wait for it, and every waiting file hears of it
// through "image_async_norepeat_key".
#include <algorithm>
#include <map>

#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "fx/SPXData.h"
#include "platform/FileUtils.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

// Paths asked of the texture cache and not yet delivered.
std::map<std::string, bool>& spxImagesInFlight() {
  static std::map<std::string, bool> paths;
  return paths;
}

}  // namespace

SPX_Data::~SPX_Data() { removeImageListener(); }

void SPX_Data::removeImageListener() {
  if (!imageListener) return;
  if (Director* director = Director::peekInstance()) director->getEventDispatcher()->removeEventListener(imageListener);
  imageListener->release();
  imageListener = nullptr;
}

int SPX_Data::loadImagesAsync() {
  if (allImagesLoaded || imageListener) return 1;
  Director* director = Director::getInstance();
  TextureCache* textures = director->getTextureCache();
  FileUtils* files = FileUtils::getInstance();
  pendingImagePaths.clear();
  for (const SPX_Image& image : images) {
    const std::string path = getImagePath(image);
    if (textures && textures->getTextureForKey(path)) continue;
    if (!files || !files->isFileExist(path)) continue;
    if (std::find(pendingImagePaths.begin(), pendingImagePaths.end(), path) == pendingImagePaths.end()) {
      pendingImagePaths.push_back(path);
    }
  }
  if (pendingImagePaths.empty() || textures == nullptr) {
    pendingImagePaths.clear();
    allImagesLoaded = true;
    return 0;
  }
  imageListener = EventListenerCustom::create("image_async_norepeat_key", [this](EventCustom* event) { onImageEvent(event); });
  imageListener->retain();
  director->getEventDispatcher()->addEventListenerWithFixedPriority(imageListener, 1);
  // Copied: a cached or missing image calls back at once and shortens the list.
  const std::vector<std::string> paths = pendingImagePaths;
  for (const std::string& path : paths) {
    bool& inFlight = spxImagesInFlight()[path];
    if (inFlight) continue;
    inFlight = true;
    textures->addImageAsync(path, [path](Texture2D* texture) { SPX_Data::onImageLoaded(path, texture); });
  }
  return 1;
}

void SPX_Data::onImageLoaded(const std::string& path, Texture2D*) {
  std::string copy = path;  // stays valid through the dispatch
  if (Director* director = Director::peekInstance()) {
    director->getEventDispatcher()->dispatchCustomEvent("image_async_norepeat_key", &copy[0]);
  }
  spxImagesInFlight().erase(copy);
}

void SPX_Data::onImageEvent(EventCustom* event) {
  const char* path = event ? static_cast<const char*>(event->getUserData()) : nullptr;
  if (path == nullptr) return;
  auto it = std::find(pendingImagePaths.begin(), pendingImagePaths.end(), path);
  if (it == pendingImagePaths.end()) return;
  *it = pendingImagePaths.back();
  pendingImagePaths.pop_back();
  if (!pendingImagePaths.empty()) return;
  allImagesLoaded = true;
  removeImageListener();
  Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("spx_data_all_image_loaded_key", this);
}

}  // namespace gx
