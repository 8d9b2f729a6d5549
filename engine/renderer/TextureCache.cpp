#include "renderer/TextureCache.h"

#include <cstdio>
#include <new>

#include "base/MissingResourceReporter.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/NinePatchImageParser.h"
#include "renderer/Texture2D.h"

namespace gx {

namespace {

std::mutex s_suffixMutex;
std::string s_etc1AlphaFileSuffix = "@alpha";

// A fully transparent 2x2 RGBA8888 picture.
const unsigned char kPlaceholderPixels[16] = {};

// Decodes a file into a new image; null when it does not decode.
Image* decode(const std::string& fullPath) {
  // The caller owns the returned image and has to release it once it is uploaded.
  auto* image = new (std::nothrow) Image();
  if (!image) return nullptr;
  if (!image->initWithImageFile(fullPath)) {
    image->release();
    return nullptr;
  }
  return image;
}

}  // namespace

TextureCache* TextureCache::createForDirector() { return new (std::nothrow) TextureCache(); }

void TextureCache::destroyForDirector(TextureCache* cache) {
  if (!cache) return;
  // The loader thread must be joined before the release, which may delete the queues and mutexes
  // it works with.
  cache->waitForQuit();
  cache->release();
}

TextureCache::TextureCache(Scheduler* scheduler) : scheduler_(scheduler) {
  textures_.max_load_factor(1.0f);
}

std::string TextureCache::getDescription() const {
  return StringUtils::format("<TextureCache | Number of textures = %d>", static_cast<int>(textures_.size()));
}

void TextureCache::setETC1AlphaFileSuffix(const std::string& suffix) {
  std::lock_guard<std::mutex> lock(s_suffixMutex);
  s_etc1AlphaFileSuffix = suffix;
}

std::string TextureCache::getETC1AlphaFileSuffix() {
  // Returned by value, so the caller's copy stays valid after the lock is gone and another thread
  // sets a new suffix.
  std::lock_guard<std::mutex> lock(s_suffixMutex);
  return s_etc1AlphaFileSuffix;
}

const std::string& TextureCache::placeholderKey() {
  static const std::string key = "empty_img_kkkkkeeeeeyyyyy";
  return key;
}

// ---- synchronous loading ----

Texture2D* TextureCache::addImage(const std::string& path) {
  // The resolved path is the key, so different names that lead to the same file share one texture.
  // A file that is not found leaves no entry under its own name, and the next call tries it again.
  const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  if (full.empty()) return fallbackTexture(path);

  auto it = textures_.find(full);
  if (it != textures_.end()) return it->second;

  Image* image = decode(full);
  if (!image) return fallbackTexture(path);

  Texture2D* texture = new (std::nothrow) Texture2D();
  if (texture && texture->initWithImage(image)) {
    // The reference from new passes to the map, so there is no retain here and no release on
    // success.
    textures_.emplace(full, texture);
    const std::string suffix = getETC1AlphaFileSuffix();
    if (image->getFileType() == Image::Format::ETC && !suffix.empty()) {
      // The companion's name is the requested path with the suffix after the extension: "hero.pkm"
      // and "@alpha" give "hero.pkm@alpha". If it is absent or does not decode, the texture is
      // kept without it.
      const std::string alphaPath = path + suffix;
      if (FileUtils::getInstance()->isFileExist(alphaPath)) {
        Image* alpha = decode(FileUtils::getInstance()->fullPathForFilename(alphaPath));
        if (alpha) {
          attachAlphaImage(texture, alpha);
          alpha->release();
        }
      }
    }
    parseNinePatchImage(image, texture, path);
  } else if (texture) {
    texture->release();
    texture = nullptr;
  }
  // Released only now because the nine-patch parser above still works on the image.
  image->release();
  return texture ? texture : fallbackTexture(path);
}

void TextureCache::attachAlphaImage(Texture2D* texture, Image* alphaImage) {
  auto* alphaTexture = new (std::nothrow) Texture2D();
  if (!alphaTexture) return;
  if (alphaTexture->initWithImage(alphaImage)) texture->setAlphaTexture(alphaTexture);
  // Drops this function's own reference either way; after a failed upload it is the last one and
  // the texture goes.
  alphaTexture->release();
}

// Reports the path, then returns the reporter's loading image or, without one, the shared
// placeholder. It calls back into addImage, which may end here again; that second pass gets an
// empty name and so takes the placeholder branch.
Texture2D* TextureCache::fallbackTexture(const std::string& path) {
  MissingResourceReporter* reporter = MissingResourceReporter::get();
  if (reporter) reporter->toDownloadRes(path);
  const std::string loadingImage = reporter ? reporter->getDefaultLoadingImage() : std::string();

  Texture2D* texture = nullptr;
  if (!loadingImage.empty()) {
    // The name is handed out once, so a failure here ends in the placeholder.
    texture = addImage(loadingImage);
  } else {
    // The placeholder is made on the first miss and filed under its key, so later misses share one
    // texture for as long as it stays cached.
    texture = getTextureForKey(placeholderKey());
    if (!texture) {
      auto* image = new (std::nothrow) Image();
      if (image && image->initWithRawData(kPlaceholderPixels, sizeof kPlaceholderPixels, 2, 2, 8, true))
        texture = addImage(image, placeholderKey());
      if (image) image->release();
    }
  }
  if (texture) texture->setIsDefaultTexture(true);
  return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  if (!image) return nullptr;
  // The key is used as given, with no path lookup. An existing entry wins and the new image is
  // ignored, so a changed picture needs the old entry removed first.
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  auto* texture = new (std::nothrow) Texture2D();
  if (!texture) return nullptr;
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  textures_.emplace(key, texture);
  return texture;
}

void TextureCache::parseNinePatchImage(Image* image, Texture2D* texture, const std::string& path) {
  if (!image || !texture || !NinePatchImageParser::isNinePatchImage(path)) return;
  NinePatchImageParser parser(image, Rect(0, 0, float(image->getWidth()), float(image->getHeight())), false);
  texture->addSpriteFrameCapInset(nullptr, parser.parseCapInset());
}

// ---- lookups and removal ----

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  // The literal key is tried first, which finds textures filed under a plain name such as the
  // placeholder; only then is it resolved as a file name.
  if (it == textures_.end()) it = textures_.find(FileUtils::getInstance()->fullPathForFilename(key));
  return it != textures_.end() ? it->second : nullptr;
}

void TextureCache::removeTextureForKey(const std::string& key) {
  auto it = textures_.find(key);
  if (it == textures_.end()) it = textures_.find(FileUtils::getInstance()->fullPathForFilename(key));
  if (it == textures_.end()) return;
  // The pointer is taken out first because erase invalidates the iterator.
  Texture2D* texture = it->second;
  textures_.erase(it);
  texture->release();
}

// Searches by value, so the cost grows with the cache; removeTextureForKey is the quicker way when
// the key is known.
void TextureCache::removeTexture(Texture2D* texture) {
  if (!texture) return;
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second == texture) {
      textures_.erase(it);
      texture->release();
      return;
    }
  }
}

void TextureCache::removeAllTextures() {
  // The entries are moved out first, so any code run by a release finds an empty cache and not a
  // map in the middle of a loop. The clear is needed because a moved-from map has no specified
  // content.
  auto textures = std::move(textures_);
  textures_.clear();
  for (auto& entry : textures) entry.second->release();
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    Texture2D* texture = it->second;
    // A count of 1 means that only the map's own reference is left. erase returns the next entry,
    // which keeps the loop valid.
    if (texture->getReferenceCount() == 1) {
      it = textures_.erase(it);
      texture->release();
    } else {
      ++it;
    }
  }
}

// Returns the map key, which is a path only for textures loaded from a file, or an empty string
// for a texture not in the cache.
std::string TextureCache::getTextureFilePath(Texture2D* texture) const {
  for (const auto& entry : textures_)
    if (entry.second == texture) return entry.first;
  return "";
}

// ---- reloading and renaming ----

bool TextureCache::reloadTexture(const std::string& fileName) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(fileName);
  if (full.empty()) return false;
  auto it = textures_.find(full);
  if (it == textures_.end()) return addImage(full) != nullptr;
  Image* image = decode(full);
  if (!image) return false;
  // The same Texture2D object is initialised again, so its holders get the new picture without
  // fetching a new pointer.
  const bool ok = it->second->initWithImage(image);
  image->release();
  return ok;
}

// Changes the picture as well as the key: the file dstName is decoded into the existing texture,
// so holders of the pointer see the new image. An unknown source or a destination that does not
// decode changes nothing.
void TextureCache::renameTextureWithKey(const std::string& srcName, const std::string& dstName) {
  auto it = textures_.find(srcName);
  if (it == textures_.end()) it = textures_.find(FileUtils::getInstance()->fullPathForFilename(srcName));
  if (it == textures_.end()) return;
  const std::string full = FileUtils::getInstance()->fullPathForFilename(dstName);
  Image* image = decode(full);
  if (!image) return;
  Texture2D* texture = it->second;
  // The entry moves only if the new key is free, because emplace does not replace an existing
  // entry and the texture would drop out of the map. The map's reference moves along with the
  // pointer, so the count stays the same.
  if (texture->initWithImage(image) && textures_.find(full) == textures_.end()) {
    textures_.erase(it);
    textures_.emplace(full, texture);
  }
  image->release();
}

// ---- reports ----

std::string TextureCache::getCachedTextureInfo() const {
  std::string info;
  char line[4096];
  unsigned int totalBytes = 0;
  for (const auto& entry : textures_) {
    Texture2D* texture = entry.second;
    const unsigned int bpp = texture->getBitsPerPixelForFormat();
    const auto bits = static_cast<uint32_t>(bpp * static_cast<unsigned int>(texture->getPixelsWide()) *
                                            static_cast<unsigned int>(texture->getPixelsHigh()));
    totalBytes += bits / 8;
    // Shifting bits by 13 divides by 8 and by 1024: 256 x 256 at 32 bits is 2097152 bits, or 256
    // KB. A line longer than the buffer is cut by snprintf.
    std::snprintf(line, sizeof line, "\"%s\" rc=%lu id=%lu %lu x %lu @ %ld bpp => %lu KB\n",
                  entry.first.c_str(), static_cast<unsigned long>(texture->getReferenceCount()),
                  static_cast<unsigned long>(texture->getName()),
                  static_cast<unsigned long>(texture->getPixelsWide()),
                  static_cast<unsigned long>(texture->getPixelsHigh()), static_cast<long>(bpp),
                  static_cast<unsigned long>(bits >> 13));
    info += line;
  }
  std::snprintf(line, sizeof line, "TextureCache dumpDebugInfo: %ld textures, for %lu KB (%.2f MB)\n",
                static_cast<long>(textures_.size()), static_cast<unsigned long>(totalBytes / 1024),
                totalBytes / (1024.0f * 1024.0f));
  info += line;
  return info;
}

float TextureCache::getTotalTextureMemory() const {
  uint32_t total = 0;
  for (const auto& entry : textures_) {
    Texture2D* texture = entry.second;
    const unsigned int bpp = texture->getBitsPerPixelForFormat();
    const Rect& actual = texture->getActualTextureRect();
    // A zero rectangle means the full pixel size counts; otherwise only the rectangle's area does,
    // so the sum can differ from getCachedTextureInfo. An area of 100 x 50 at 16 bits adds 10000
    // bytes.
    if (actual.equals(Rect::ZERO))
      total += bpp * static_cast<uint32_t>(texture->getPixelsWide()) *
               static_cast<uint32_t>(texture->getPixelsHigh()) / 8;
    else
      total += static_cast<uint32_t>(actual.size.width * actual.size.height * float(bpp) * 0.125f);
  }
  return static_cast<float>(total) / 1024.0f / 1024.0f;
}

}  // namespace gx
