/*
 * Turns sprite sheet dictionaries into frames held in one shared map by name, and removes them
 * again by name, sheet, texture or disuse. Loading a plist reads its dictionary, finds the texture
 * through the texture cache and builds each entry by the layout number in the metadata. The map
 * owns one reference to each frame. loadedFileNames_ keeps a plist from being read twice, so
 * several of the removals clear it to let sheets be loaded again. Aliases lead to frame names, not
 * to frames, so they need a second lookup.
 */
#include "scene/SpriteFrameCache.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "base/Director.h"
#include "base/EngineHooks.h"
#include "base/GeometryText.h"
#include "base/Log.h"
#include "platform/ContentPath.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/NinePatchImageParser.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/SpriteFrame.h"

namespace gx {
namespace {

// Created by the first getInstance call and emptied by destroyInstance, after which getInstance
// makes a new cache.
SpriteFrameCache* s_sharedSpriteFrameCache = nullptr;

const Value& frameCacheLookup(const ValueMap& map, const char* key) {
  // A missing key yields this shared empty value, so callers can chain a conversion without a
  // test. A found value is a reference into the map, which must outlive its use.
  static const Value none;
  auto it = map.find(key);
  return it == map.end() ? none : it->second;
}

bool frameCachePixelFormat(const std::string& name, PixelFormat* format) {
  static const std::unordered_map<std::string, PixelFormat> table = {
      {"RGBA8888", PixelFormat::RGBA8888}, {"RGBA4444", PixelFormat::RGBA4444}, {"RGB5A1", PixelFormat::RGB5A1},
      {"RGBA5551", PixelFormat::RGB5A1},   {"RGB565", PixelFormat::RGB565},     {"RGB888", PixelFormat::RGB888},
      {"A8", PixelFormat::A8},             {"ALPHA", PixelFormat::A8},          {"I8", PixelFormat::I8},
      {"AI88", PixelFormat::AI88},         {"ALPHA_INTENSITY", PixelFormat::AI88}};
  auto it = table.find(name);
  // An unknown name leaves *format unset, so callers must look at the result first.
  if (it == table.end()) return false;
  *format = it->second;
  return true;
}

// Splits at every single space; each piece is read as a decimal integer.
std::vector<int> frameCacheNumbers(const std::string& text) {
  // "3 14" gives {3, 14}, while two spaces in a row, as in "1  2", give {1, 0, 2}. Empty text
  // gives {0}, so the result has at least one element.
  std::vector<int> numbers;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(' ', start);
    const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    numbers.push_back(static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return numbers;
}

// The mesh of a layout-3 frame; false (with a log line) when the lists do not fit together.
bool frameCacheMesh(const ValueMap& entry, const std::string& name, const Size& textureSize,
                    const Size& sourceSize, PolygonInfo* out) {
  const std::vector<int> xy = frameCacheNumbers(frameCacheLookup(entry, "vertices").asString());
  const std::vector<int> uv = frameCacheNumbers(frameCacheLookup(entry, "verticesUV").asString());
  const std::vector<int> tri = frameCacheNumbers(frameCacheLookup(entry, "triangles").asString());
  const size_t n = xy.size() / 2;
  // Both coordinate lists hold pairs: six numbers in each make n = 3 vertices. Indices are stored
  // as unsigned short, hence the upper limit on n. A list missing from the entry reads as a single
  // 0 and fails these checks.
  bool ok = xy.size() % 2 == 0 && n > 0 && n <= 65535 && uv.size() == xy.size() && tri.size() % 3 == 0;
  // Each index must name an existing vertex; this also makes the narrowing cast below lossless.
  for (size_t i = 0; ok && i < tri.size(); ++i) ok = tri[i] >= 0 && static_cast<size_t>(tri[i]) < n;
  if (!ok) {
    log("SpriteFrameCache: dropped the mesh of frame '%s': its vertex, texture-coordinate and triangle lists "
        "do not match",
        name.c_str());
    return false;
  }
  const float s = spriteContentScale();
  auto* verts = new (std::nothrow) TexturedVertex[n];
  auto* indices = new (std::nothrow) unsigned short[tri.size() ? tri.size() : 1];
  if (!verts || !indices) {
    delete[] verts;
    delete[] indices;
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    TexturedVertex& v = verts[i];
    // The list measures y downwards from the top of the untrimmed picture, while vertices go
    // upwards, so y is flipped before scaling. With height 100 and scale 2, (40, 30) becomes (20,
    // 35).
    v.vertices = Vec3(xy[2 * i] / s, (sourceSize.height - xy[2 * i + 1]) / s, 0);
    v.colors = Color4B(255, 255, 255, 255);
    // Texture coordinates are listed in pixels, so 64 on a 256 wide texture becomes 0.25. The size
    // comes from the metadata; without it the coordinates are 0.
    v.texCoords.u = textureSize.width != 0 ? uv[2 * i] / textureSize.width : 0;
    v.texCoords.v = textureSize.height != 0 ? uv[2 * i + 1] / textureSize.height : 0;
  }
  for (size_t i = 0; i < tri.size(); ++i) indices[i] = static_cast<unsigned short>(tri[i]);
  // The arrays are handed over here, so this function must not delete them afterwards.
  out->adoptArrays(verts, static_cast<int>(n), indices, static_cast<int>(tri.size()));
  out->setRect(Rect(0, 0, sourceSize.width, sourceSize.height));
  return true;
}

// Builds the frame of one entry by its layout; null for an unknown layout.
SpriteFrame* frameCacheBuild(const ValueMap& entry, int format, Texture2D* texture) {
  auto num = [&entry](const char* key) { return frameCacheLookup(entry, key); };
  auto text = [&entry](const char* key) { return frameCacheLookup(entry, key).asString(); };
  // Layout 0 has a key for each number, 1 and 2 pack rectangles and sizes into strings, and 3 does
  // the same under other key names. The values are in pixels, as the long createWithTexture form
  // expects.
  switch (format) {
    case 0: {
      const Rect rect(num("x").asFloat(), num("y").asFloat(), num("width").asFloat(), num("height").asFloat());
      const Vec2 offset(num("offsetX").asFloat(), num("offsetY").asFloat());
      // The sign is dropped, so an original width of -64 is read as 64.
      const Size original(static_cast<float>(std::abs(num("originalWidth").asInt())),
                          static_cast<float>(std::abs(num("originalHeight").asInt())));
      return SpriteFrame::createWithTexture(texture, rect, false, offset, original);
    }
    case 1:
    case 2: {
      // Only layout 2 has its rotation key read; layout 1 frames are upright.
      const bool rotated = format == 2 && num("rotated").asBool();
      return SpriteFrame::createWithTexture(texture, RectFromString(text("frame")), rotated,
                                            PointFromString(text("offset")), SizeFromString(text("sourceSize")));
    }
    case 3: {
      const Size size = SizeFromString(text("spriteSize"));
      const Rect textureRect = RectFromString(text("textureRect"));
      // Only the origin is taken from textureRect. With origin (10, 20) there and a spriteSize of
      // 40 by 30, the frame is (10, 20, 40, 30).
      return SpriteFrame::createWithTexture(texture, Rect(textureRect.origin, size), num("textureRotated").asBool(),
                                            PointFromString(text("spriteOffset")),
                                            SizeFromString(text("spriteSourceSize")));
    }
    default:
      return nullptr;
  }
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!s_sharedSpriteFrameCache) {
    s_sharedSpriteFrameCache = new (std::nothrow) SpriteFrameCache();
    if (s_sharedSpriteFrameCache) {
      s_sharedSpriteFrameCache->init();
      // The hooks let the engine reach the cache without creating it. The second one tests the
      // pointer because it can still be called after destroyInstance.
      setEngineHook(EngineHook::DestroySpriteFrameCache, [] { SpriteFrameCache::destroyInstance(); });
      setEngineHook(EngineHook::RemoveUnusedSpriteFrames, [] {
        if (s_sharedSpriteFrameCache) s_sharedSpriteFrameCache->removeUnusedSpriteFrames();
      });
    }
  }
  return s_sharedSpriteFrameCache;
}

void SpriteFrameCache::destroyInstance() {
  if (!s_sharedSpriteFrameCache) return;
  SpriteFrameCache* cache = s_sharedSpriteFrameCache;
  // Cleared before the release, so code that runs during destruction cannot get hold of the dying
  // cache through it.
  s_sharedSpriteFrameCache = nullptr;
  cache->release();
}

bool SpriteFrameCache::init() {
  frames_.reserve(20);
  aliases_.reserve(20);
  loadedFileNames_.clear();
  return true;
}

SpriteFrameCache::~SpriteFrameCache() {
  // Gives back the reference taken for each entry by addSpriteFrame.
  for (auto& entry : frames_) entry.second->release();
}

void SpriteFrameCache::addFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture) {
  const Value& frames = frameCacheLookup(dictionary, "frames");
  if (frames.getType() != Value::Type::MAP) return;
  // A dictionary without metadata is read as layout 0.
  int format = 0;
  Size textureSize;
  const Value& metadata = frameCacheLookup(dictionary, "metadata");
  if (metadata.getType() == Value::Type::MAP) {
    format = frameCacheLookup(metadata.asValueMap(), "format").asInt();
    const Value& size = frameCacheLookup(metadata.asValueMap(), "size");
    if (size.getType() != Value::Type::NONE) textureSize = SizeFromString(size.asString());
  }

  // The sheet's image is decoded at most once per call, and only when a nine-patch name turns up.
  // The flag records the attempt, so a failed load is not repeated for each frame.
  Image* ninePatchImage = nullptr;
  bool ninePatchTried = false;
  for (const auto& item : frames.asValueMap()) {
    const std::string& name = item.first;
    if (item.second.getType() != Value::Type::MAP) continue;
    // The first frame loaded under a name stays, and the skipped entry's aliases are not
    // registered either.
    if (frames_.count(name)) continue;
    const ValueMap& entry = item.second.asValueMap();
    if (format == 3) {
      const Value& aliases = frameCacheLookup(entry, "aliases");
      // An alias stores the frame's name, so it still works after the frame is replaced. An alias
      // already in use is redirected to this entry.
      if (aliases.getType() == Value::Type::VECTOR)
        for (const Value& alias : aliases.asValueVector()) aliases_[alias.asString()] = Value(name);
    }
    // The frame is autoreleased and survives until addSpriteFrame takes the map's own reference.
    SpriteFrame* frame = frameCacheBuild(entry, format, texture);
    if (!frame) continue;
    if (format == 3) {
      if (entry.count("vertices")) {
        PolygonInfo mesh;
        // If the mesh lists are rejected, the frame is still added as a plain rectangle.
        if (frameCacheMesh(entry, name, textureSize, frame->getOriginalSizeInPixels(), &mesh))
          frame->setPolygonInfo(mesh);
      }
      if (entry.count("anchor")) frame->setAnchorPoint(PointFromString(frameCacheLookup(entry, "anchor").asString()));
    }
    if (NinePatchImageParser::isNinePatchImage(name) && texture) {
      if (!ninePatchTried) {
        ninePatchTried = true;
        Director* director = Director::peekInstance();
        TextureCache* cache = director ? director->getTextureCache() : nullptr;
        const std::string path = cache ? cache->getTextureFilePath(texture) : std::string();
        ninePatchImage = new (std::nothrow) Image();
        // With no known path or an unreadable image the pointer goes back to null, and the frames
        // are added without cap insets.
        if (ninePatchImage && (path.empty() || !ninePatchImage->initWithImageFile(path))) {
          ninePatchImage->release();
          ninePatchImage = nullptr;
        }
      }
      if (ninePatchImage) {
        NinePatchImageParser parser(ninePatchImage, frame->getRectInPixels(), frame->isRotated());
        // The inset is registered on the texture under the frame's address; the frame's destructor
        // takes it off again.
        texture->addSpriteFrameCapInset(frame, parser.parseCapInset());
      }
    }
    addSpriteFrame(frame, name);
  }
  if (ninePatchImage) ninePatchImage->release();
}

namespace {

std::string frameCacheTexturePath(const ValueMap& dictionary, const std::string& plist) {
  const Value& metadata = frameCacheLookup(dictionary, "metadata");
  if (metadata.getType() == Value::Type::MAP) {
    const std::string name = frameCacheLookup(metadata.asValueMap(), "textureFileName").asString();
    // A texture name in the metadata is resolved relative to the plist.
    if (!name.empty()) return resolveContentPathFromFile(name, plist);
  }
  // Otherwise the texture is expected beside the plist: "sheets/hero.plist" gives
  // "sheets/hero.png", and a name without a dot just gets ".png" added.
  const size_t dot = plist.rfind('.');
  return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

}  // namespace

void SpriteFrameCache::addFramesWithDictionary(const ValueMap& dictionary, const std::string& texturePath) {
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  // Without a texture cache no texture can be found, so no frames are added.
  if (!cache) return;
  Texture2D* texture = nullptr;
  PixelFormat format;
  const Value& metadata = frameCacheLookup(dictionary, "metadata");
  if (metadata.getType() == Value::Type::MAP &&
      frameCachePixelFormat(frameCacheLookup(metadata.asValueMap(), "pixelFormat").asString(), &format)) {
    // The default alpha format is a global setting. It is changed for this one load and put back
    // straight after, so that other textures are unaffected.
    const PixelFormat saved = Texture2D::getDefaultAlphaPixelFormat();
    Texture2D::setDefaultAlphaPixelFormat(format);
    texture = cache->addImage(texturePath);
    Texture2D::setDefaultAlphaPixelFormat(saved);
  } else {
    texture = cache->addImage(texturePath);
  }
  if (texture) addFramesWithDictionary(dictionary, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  // A plist that cannot be found is not recorded, so a later call tries again.
  if (full.empty() || loadedFileNames_.count(plist)) return;
  const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(full);
  addFramesWithDictionary(dictionary, frameCacheTexturePath(dictionary, plist));
  // Recorded under the name as passed in, not the full path, so later queries and removals must
  // use the same spelling.
  loadedFileNames_.insert(plist);
}

// The caller's texture name replaces the one the plist would give.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
  if (loadedFileNames_.count(plist)) return;
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  addFramesWithDictionary(FileUtils::getInstance()->getValueMapFromFile(full), textureFileName);
  loadedFileNames_.insert(plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  if (loadedFileNames_.count(plist)) return;
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  addFramesWithDictionary(FileUtils::getInstance()->getValueMapFromFile(full), texture);
  loadedFileNames_.insert(plist);
}

void SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture) {
  // Content has no file name to record, so passing it twice parses it twice; names already in the
  // map are left alone.
  addFramesWithDictionary(
      FileUtils::getInstance()->getValueMapFromData(plistContent.data(), static_cast<int64_t>(plistContent.size())),
      texture);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  return loadedFileNames_.count(plist) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& frameName) {
  if (!frame) return;
  // Retained before the old entry is released, so adding the same frame again under its own name
  // cannot destroy it. Unlike the dictionary loader, this replaces a frame of the same name.
  frame->retain();
  auto it = frames_.find(frameName);
  if (it != frames_.end()) {
    it->second->release();
    it->second = frame;
  } else {
    frames_.emplace(frameName, frame);
  }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  // A real frame name wins over an alias. Aliases are followed one step only, and one whose frame
  // has gone gives null. The result is not retained for the caller.
  if (it != frames_.end()) return it->second;
  auto alias = aliases_.find(name);
  if (alias == aliases_.end()) return nullptr;
  it = frames_.find(alias->second.asString());
  return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::eraseFrame(const std::string& name) {
  auto it = frames_.find(name);
  if (it == frames_.end()) return;
  SpriteFrame* frame = it->second;
  // The entry leaves the map before the release, so the map never holds a frame that is being
  // destroyed.
  frames_.erase(it);
  frame->release();
}

void SpriteFrameCache::removeSpriteFrames() {
  // The frames are moved to a local map first, so the member is already empty while they are
  // released. The clear is needed because a moved-from map has no guaranteed content.
  auto frames = std::move(frames_);
  frames_.clear();
  for (auto& entry : frames) entry.second->release();
  aliases_.clear();
  loadedFileNames_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  std::vector<std::string> unused;
  for (auto& entry : frames_)
    if (entry.second->getReferenceCount() == 1) unused.push_back(entry.first);
  // Erased in a second pass, because removing entries during the first would invalidate its
  // iterator.
  for (const std::string& name : unused) {
    SpriteFrame* frame = frames_[name];
    if (Texture2D* texture = frame->getTexture()) texture->removeSpriteFrameCapInset(frame);
    eraseFrame(name);
  }
  // A frame does not record which plist it came from, so all files are forgotten. Loading one
  // again adds just the names that are missing.
  if (!unused.empty()) loadedFileNames_.clear();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  if (name.empty()) return;
  auto alias = aliases_.find(name);
  if (alias != aliases_.end()) {
    // Copied because erasing the alias destroys the value that holds the name.
    const std::string target = alias->second.asString();
    aliases_.erase(alias);
    // Removing by alias removes the frame itself as well. Its other aliases stay behind and find
    // nothing until a frame of that name is added again.
    eraseFrame(target);
  } else {
    eraseFrame(name);
  }
  loadedFileNames_.clear();
}

void SpriteFrameCache::removeFramesWithDictionary(const ValueMap& dictionary) {
  const Value& frames = frameCacheLookup(dictionary, "frames");
  if (frames.getType() != Value::Type::MAP) return;
  // Only names present in the map are gathered. The match is by name alone, whichever sheet the
  // frame came from.
  std::vector<std::string> names;
  for (const auto& item : frames.asValueMap())
    if (frames_.count(item.first)) names.push_back(item.first);
  for (const std::string& name : names) eraseFrame(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  // The plist is read again to learn its frame names, so the file must still be available; an
  // empty result changes nothing.
  const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(full);
  if (dictionary.empty()) return;
  removeFramesWithDictionary(dictionary);
  loadedFileNames_.erase(plist);
}

void SpriteFrameCache::removeSpriteFramesFromFileContent(const std::string& plistContent) {
  removeFramesWithDictionary(
      FileUtils::getInstance()->getValueMapFromData(plistContent.data(), static_cast<int64_t>(plistContent.size())));
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
  std::vector<std::string> names;
  for (auto& entry : frames_)
    if (entry.second->getTexture() == texture) names.push_back(entry.first);
  for (const std::string& name : names) eraseFrame(name);
}

bool SpriteFrameCache::reloadTexture(const std::string& plist) {
  // False means just that the plist was not loaded; true does not promise that the texture could
  // be reloaded.
  if (!loadedFileNames_.count(plist)) return false;
  // Forgotten first and recorded again only after a successful reload, so after a failure the
  // plist can be added anew.
  loadedFileNames_.erase(plist);
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(full);
  const std::string texturePath = frameCacheTexturePath(dictionary, plist);
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  Texture2D* texture = nullptr;
  if (cache && cache->reloadTexture(texturePath)) texture = cache->getTextureForKey(texturePath);
  if (texture) {
    const Value& frames = frameCacheLookup(dictionary, "frames");
    const Value& metadata = frameCacheLookup(dictionary, "metadata");
    const int format =
        metadata.getType() == Value::Type::MAP ? frameCacheLookup(metadata.asValueMap(), "format").asInt() : 0;
    if (frames.getType() == Value::Type::MAP) {
      for (const auto& item : frames.asValueMap()) {
        if (item.second.getType() != Value::Type::MAP) continue;
        const ValueMap& entry = item.second.asValueMap();
        // Removes the old frame so that the entry is built afresh from the reread plist. Whoever
        // retained the old frame keeps that object and has to fetch the new one by name.
        eraseFrame(item.first);
        if (format == 3) {
          const Value& aliases = frameCacheLookup(entry, "aliases");
          if (aliases.getType() == Value::Type::VECTOR)
            for (const Value& alias : aliases.asValueVector()) aliases_[alias.asString()] = Value(item.first);
        }
        if (SpriteFrame* frame = frameCacheBuild(entry, format, texture)) addSpriteFrame(frame, item.first);
      }
    }
    loadedFileNames_.insert(plist);
  }
  return true;
}

}  // namespace gx
