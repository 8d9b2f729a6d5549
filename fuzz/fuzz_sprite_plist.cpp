// Reads the bytes as a property list and gives it to both description readers
// on top of the plist layer: the sprite-frame cache (frame layouts 0-3, aliases,
// polygons, nine-patch names) on a sheet texture, then an animation cache
// (layouts 1 and 2, the sheets it names), with a sprite made of every frame
// read and every animation read played through on a sprite.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHeadlessEngine.h"
#include "actions/Animate.h"
#include "base/Director.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Animation.h"
#include "scene/AnimationCache.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"

namespace {

// Sheets of a few hundred frames stay well under this.
constexpr size_t kFuzzSpritePlistMaxBytes = 64 * 1024;
// Sprites and animations tried per input: more only repeat the same paths.
constexpr int kFuzzSpritePlistMaxUses = 16;

gx::Texture2D* g_sheet = nullptr;
std::string g_animationFile;

const gx::ValueMap* mapAt(const gx::ValueMap& map, const char* key) {
  auto found = map.find(key);
  return found != map.end() && found->second.getType() == gx::Value::Type::MAP ? &found->second.asValueMap()
                                                                               : nullptr;
}

void makeSprites(const gx::ValueMap& root) {
  const gx::ValueMap* frames = mapAt(root, "frames");
  if (!frames) return;
  int uses = 0;
  for (const auto& entry : *frames) {
    if (++uses > kFuzzSpritePlistMaxUses) break;
    if (gx::Sprite* sprite = gx::Sprite::createWithSpriteFrameName(entry.first)) {
      volatile float sink = sprite->getContentSize().width + sprite->getBoundingBox().size.height;
      (void)sink;
    }
  }
}

void playAnimations(const gx::ValueMap& root) {
  const gx::ValueMap* animations = mapAt(root, "animations");
  if (!animations) return;
  auto* cache = new gx::AnimationCache();
  cache->addAnimationsWithDictionary(root, g_animationFile);
  int uses = 0;
  for (const auto& entry : *animations) {
    if (++uses > kFuzzSpritePlistMaxUses) break;
    gx::Animation* animation = cache->getAnimation(entry.first);
    if (!animation) continue;
    gx::Sprite* sprite = gx::Sprite::create();
    if (gx::Animate* animate = gx::Animate::create(animation)) {
      animate->retain();
      animate->startWithTarget(sprite);
      for (float t : {0.0f, 0.3f, 0.7f, 1.0f}) animate->update(t);
      animate->stop();
      animate->release();
    }
  }
  cache->release();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string& bundle = fuzzengine::startHeadlessEngine("fuzz_sprite_plist");
  fuzzengine::writePicture(bundle + "sheet.png");
  g_sheet = gx::Director::getInstance()->getTextureCache()->addImage(bundle + "sheet.png");
  g_animationFile = bundle + "a.plist";
  // The sheet the animation seeds name, beside the animation file.
  gx::FileUtils::getInstance()->writeStringToFile(
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>w1</key><dict>"
      "<key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>"
      "<key>sourceSize</key><string>{4,4}</string></dict></dict><key>metadata</key><dict><key>format</key>"
      "<integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>",
      bundle + "walk.plist");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kFuzzSpritePlistMaxBytes) return 0;
  const std::string content(reinterpret_cast<const char*>(data), size);
  const gx::ValueMap root = gx::FileUtils::getInstance()->getValueMapFromData(content.data(),
                                                                             static_cast<int64_t>(content.size()));
  gx::SpriteFrameCache* frames = gx::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFileContent(content, g_sheet);
  makeSprites(root);
  playAnimations(root);
  frames->removeSpriteFrames();
  // The paths looked up for the names an input gives; kept, they grow the heap
  // after every run and have libFuzzer check it for leaks each time.
  gx::FileUtils::getInstance()->purgeCachedEntries();
  fuzzengine::finishInput();
  return 0;
}
