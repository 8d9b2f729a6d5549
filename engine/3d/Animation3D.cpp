/*
 * Turns the key frames of one animation in a model file into translation, rotation and scale
 * curves per bone, and shares the result through a process-wide cache. Animation3D::create asks
 * the cache first; on a miss initWithFile reads the keys through a Bundle3D, init builds the
 * curves, and the animation is then cached. Lookup and insertion must form the same key, the full
 * path, "#" and the animation name. The cache holds its own reference, so a cached animation lives
 * at least until destroyInstance.
 */
#include "3d/Animation3D.h"

#include <vector>

#include "3d/Bundle3D.h"
#include "3d/Bundle3DData.h"
#include "platform/FileUtils.h"
#include "platform/MissingFileLog.h"

namespace gx {
namespace {

Animation3DCache* s_animation3DCache = nullptr;

std::string animation3DKey(const std::string& fileName, const std::string& animationName) {
  return FileUtils::getInstance()->fullPathForFilename(fileName) + "#" + animationName;
}

void animation3DPush(std::vector<float>& values, const Vec3& v) { values.insert(values.end(), {v.x, v.y, v.z}); }
void animation3DPush(std::vector<float>& values, const Quaternion& q) {
  values.insert(values.end(), {q.x, q.y, q.z, q.w});
}

// An owned curve of the keys, or null for an empty list. Never autoreleased: skin
// actions are built on the preloader's worker too.
template <int N, typename Key>
AnimationCurve<N>* animation3DCurve(const std::vector<Key>& keys, std::vector<float>& times,
                                    std::vector<float>& values) {
  if (keys.empty()) return nullptr;
  // init passes the same two vectors for every bone, so they are emptied here but keep their
  // capacity. createOwned copies them, so reuse does not disturb earlier curves. Two rotation keys
  // give 2 times and 8 values.
  times.clear();
  values.clear();
  for (const Key& key : keys) {
    times.push_back(key.time);
    animation3DPush(values, key.key);
  }
  return AnimationCurve<N>::createOwned(times.data(), values.data(), static_cast<int>(times.size()));
}

}  // namespace

Animation3D::Curve::~Curve() {
  if (translateCurve) translateCurve->release();
  if (rotCurve) rotCurve->release();
  if (scaleCurve) scaleCurve->release();
  translateCurve = nullptr;
  rotCurve = nullptr;
  scaleCurve = nullptr;
}

Animation3D* Animation3D::create(const std::string& fileName, const std::string& animationName) {
  const std::string key = animation3DKey(fileName, animationName);
  // A hit is returned without an extra reference: a caller that keeps it must retain it.
  if (Animation3D* cached = Animation3DCache::getInstance()->getAnimation(key)) return cached;
  auto* animation = new Animation3D();
  if (!animation->initWithFile(fileName, animationName)) {
    // A plain delete will do, because initWithFile hands the object to the cache only as its last
    // step before success.
    delete animation;
    return nullptr;
  }
  animation->autorelease();
  return animation;
}

Animation3D::~Animation3D() {
  for (auto& entry : _boneCurves) delete entry.second;
}

bool Animation3D::initWithFile(const std::string& fileName, const std::string& animationName) {
  if (!FileUtils::getInstance()->isFileExist(fileName)) {
    logMissingFile("Animation3D", fileName);
    return false;
  }
  const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fileName);
  Bundle3D* bundle = Bundle3D::createBundle();
  if (!bundle) return false;
  Animation3DData data;
  if (!bundle->load(fullPath) || !bundle->loadAnimationData(animationName, &data)) {
    Bundle3D::destroyBundle(bundle);
    return false;
  }
  init(data);
  // Cached only once the curves are filled. If the key is already taken, the earlier animation
  // stays and this one remains uncached.
  Animation3DCache::getInstance()->addAnimation(fullPath + "#" + animationName, this);
  Bundle3D::destroyBundle(bundle);
  return true;
}

Animation3D::Curve* Animation3D::curveFor(const std::string& name) {
  // A reference to the map slot: a new name inserts null, and the assignment below fills the slot
  // itself. A bone with only rotation keys thus gets a Curve whose other two pointers stay null.
  Curve*& curve = _boneCurves[name];
  if (!curve) curve = new Curve();
  return curve;
}

bool Animation3D::init(const Animation3DData& data) {
  _duration = data.totalTime;
  std::vector<float> times, values;
  for (const auto& entry : data.translationKeys) {
    Curve* curve = curveFor(entry.first);
    // The Curve takes over the one reference createOwned gives and releases it in its destructor.
    curve->translateCurve = animation3DCurve<3>(entry.second, times, values);
  }
  for (const auto& entry : data.rotationKeys) {
    Curve* curve = curveFor(entry.first);
    curve->rotCurve = animation3DCurve<4>(entry.second, times, values);
  }
  for (const auto& entry : data.scaleKeys) {
    Curve* curve = curveFor(entry.first);
    curve->scaleCurve = animation3DCurve<3>(entry.second, times, values);
  }
  return true;
}

Animation3D::Curve* Animation3D::getBoneCurveByName(const std::string& name) const {
  auto it = _boneCurves.find(name);
  return it == _boneCurves.end() ? nullptr : it->second;
}

Animation3DCache* Animation3DCache::getInstance() {
  if (!s_animation3DCache) s_animation3DCache = new Animation3DCache();
  return s_animation3DCache;
}

void Animation3DCache::destroyInstance() {
  delete s_animation3DCache;
  // Reset so that the next getInstance builds an empty cache instead of using the deleted one.
  s_animation3DCache = nullptr;
}

Animation3DCache::~Animation3DCache() {
  for (auto& entry : _animations) entry.second->release();
}

Animation3D* Animation3DCache::getAnimation(const std::string& key) const {
  auto it = _animations.find(key);
  return it == _animations.end() ? nullptr : it->second;
}

void Animation3DCache::addAnimation(const std::string& key, Animation3D* animation) {
  if (!animation || _animations.count(key)) return;
  // Retained only after the checks, so a refused animation gains no reference; the cache's
  // destructor releases it.
  animation->retain();
  _animations.emplace(key, animation);
}

}  // namespace gx
