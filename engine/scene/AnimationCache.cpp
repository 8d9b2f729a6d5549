/*
 * Stores animations under names and builds them from nested value maps read from description
 * files. Loading goes from file to dictionary, then loads the listed sprite sheets, and only then
 * parses the entries, because the parsers look sprite frames up by name in the shared
 * SpriteFrameCache. Both parsers end in addAnimation, so a later entry replaces an earlier one of
 * the same name. The cache holds one reference to each stored animation and gives it back on
 * replacement, removal or destruction.
 */
#include "scene/AnimationCache.h"

#include <new>

#include "base/EngineHooks.h"
#include "base/Log.h"
#include "platform/ContentPath.h"
#include "platform/FileUtils.h"
#include "scene/Animation.h"
#include "scene/SpriteFrame.h"
#include "scene/SpriteFrameCache.h"

namespace gx {
namespace {

AnimationCache* s_sharedAnimationCache = nullptr;

// Gives a shared empty Value for a missing key, so callers can test the type or convert without a
// null check. The result is a reference: a found value lives only as long as the map it came from.
const Value& animationCacheLookup(const ValueMap& map, const char* key) {
  static const Value none;
  auto it = map.find(key);
  return it == map.end() ? none : it->second;
}

}  // namespace

AnimationCache* AnimationCache::getInstance() {
  // Created on first use. The destroy hook is set only once a cache exists, and after a failed
  // allocation the next call tries again.
  if (!s_sharedAnimationCache) {
    s_sharedAnimationCache = new (std::nothrow) AnimationCache();
    if (s_sharedAnimationCache) {
      s_sharedAnimationCache->init();
      setEngineHook(EngineHook::DestroyAnimationCache, [] { AnimationCache::destroyInstance(); });
    }
  }
  return s_sharedAnimationCache;
}

void AnimationCache::destroyInstance() {
  if (!s_sharedAnimationCache) return;
  AnimationCache* cache = s_sharedAnimationCache;
  // Cleared before the release, so code that runs during destruction does not find the dying cache
  // through the pointer.
  s_sharedAnimationCache = nullptr;
  cache->release();
}

AnimationCache::~AnimationCache() {
  for (auto& entry : animations_) entry.second->release();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (!animation) return;
  // Retained before the old entry is released, so adding the same animation again under its name
  // is harmless: a count of 1 goes to 2 and back to 1, where the other order would pass through 0
  // and destroy it.
  animation->retain();
  auto it = animations_.find(name);
  if (it != animations_.end()) {
    Animation* old = it->second;
    it->second = animation;
    old->release();
  } else {
    animations_.emplace(name, animation);
  }
}

void AnimationCache::removeAnimation(const std::string& name) {
  if (name.empty()) return;
  auto it = animations_.find(name);
  if (it == animations_.end()) return;
  Animation* animation = it->second;
  // The entry leaves the map first, so the map holds no pointer to an animation that the release
  // may destroy.
  animations_.erase(it);
  animation->release();
}

// The pointer is borrowed: a caller that needs the animation beyond its removal or replacement
// must retain it.
Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::addAnimationsWithFile(const std::string& plist) {
  if (plist.empty()) {
    log("%s error:file name is empty!", "addAnimationsWithFile");
    return;
  }
  const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plist);
  // An empty dictionary is only logged; the call below then finds no "animations" map and adds
  // nothing.
  if (dictionary.empty()) log("AnimationCache::addAnimationsWithFile error:%s not exist!", plist.c_str());
  addAnimationsWithDictionary(dictionary, plist);
}

void AnimationCache::addAnimationsWithDictionary(const ValueMap& dictionary, const std::string& plist) {
  const Value& animations = animationCacheLookup(dictionary, "animations");
  if (animations.getType() != Value::Type::MAP) return;
  // Layout 1 is assumed only when there is no "properties" map; with one, its "format" entry
  // decides, and a number other than 1 or 2 adds no animations.
  int version = 1;
  const Value& properties = animationCacheLookup(dictionary, "properties");
  if (properties.getType() == Value::Type::MAP) {
    const ValueMap& props = properties.asValueMap();
    version = animationCacheLookup(props, "format").asInt();
    const Value& sheets = animationCacheLookup(props, "spritesheets");
    if (sheets.getType() == Value::Type::VECTOR) {
      for (const Value& sheet : sheets.asValueVector()) {
        // Sheet names are resolved against the description file's own path, and those that resolve
        // to nothing are passed over.
        const std::string path = resolveContentPathFromFile(sheet.asString(), plist);
        if (!path.empty()) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path);
      }
    }
  }
  if (version == 1) parseVersion1(animations.asValueMap());
  else if (version == 2) parseVersion2(animations.asValueMap());
}

void AnimationCache::parseVersion1(const ValueMap& animations) {
  SpriteFrameCache* frameCache = SpriteFrameCache::getInstance();
  for (const auto& item : animations) {
    if (item.second.getType() != Value::Type::MAP) continue;
    const ValueMap& entry = item.second.asValueMap();
    const Value& names = animationCacheLookup(entry, "frames");
    if (names.getType() != Value::Type::VECTOR) continue;
    Animation::Frames frames;
    for (const Value& name : names.asValueVector()) {
      SpriteFrame* spriteFrame = frameCache->getSpriteFrameByName(name.asString());
      if (!spriteFrame) continue;
      // Each frame lasts exactly one unit here, so the entry's "delay" is the time per frame.
      if (AnimationFrame* frame = AnimationFrame::create(spriteFrame, 1, ValueMap())) frames.push_back(frame);
    }
    // Unknown sprite frames are dropped one by one, and the animation is built from the rest; if
    // none remain, an animation already stored under this name stays.
    if (frames.empty()) continue;
    addAnimation(Animation::create(frames, animationCacheLookup(entry, "delay").asFloat(), 1), item.first);
  }
}

void AnimationCache::parseVersion2(const ValueMap& animations) {
  SpriteFrameCache* frameCache = SpriteFrameCache::getInstance();
  for (const auto& item : animations) {
    if (item.second.getType() != Value::Type::MAP) continue;
    const ValueMap& entry = item.second.asValueMap();
    const Value& frameList = animationCacheLookup(entry, "frames");
    if (frameList.getType() != Value::Type::VECTOR || frameList.asValueVector().empty()) continue;
    const Value& loopsValue = animationCacheLookup(entry, "loops");
    // A missing "loops" means 1, while a 0 written in the file is kept as 0.
    const unsigned int loops = loopsValue.getType() == Value::Type::NONE ? 1u : loopsValue.asUnsignedInt();
    Animation::Frames frames;
    for (const Value& frameValue : frameList.asValueVector()) {
      if (frameValue.getType() != Value::Type::MAP) continue;
      const ValueMap& frameEntry = frameValue.asValueMap();
      SpriteFrame* spriteFrame =
          frameCache->getSpriteFrameByName(animationCacheLookup(frameEntry, "spriteframe").asString());
      if (!spriteFrame) continue;
      const Value& notification = animationCacheLookup(frameEntry, "notification");
      // User data is taken only from a "notification" that is a map; for other types the frame
      // gets an empty map.
      const ValueMap userInfo =
          notification.getType() == Value::Type::MAP ? notification.asValueMap() : ValueMap();
      if (AnimationFrame* frame =
              AnimationFrame::create(spriteFrame, animationCacheLookup(frameEntry, "delayUnits").asFloat(), userInfo))
        frames.push_back(frame);
    }
    Animation* animation = Animation::create(frames, animationCacheLookup(entry, "delayPerUnit").asFloat(), loops);
    if (!animation) continue;
    animation->setRestoreOriginalFrame(animationCacheLookup(entry, "restoreOriginalFrame").asBool());
    addAnimation(animation, item.first);
  }
}

}  // namespace gx
