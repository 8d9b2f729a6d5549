/*
 * Caches skin actions by folder and action name, and bakes each action into bone matrices per
 * model name. The cache holds one reference to every action, and the sweeps drop those that nobody
 * else holds. Baking is gradual: bakeFrames extends a model's frames just past the requested time,
 * and getFrameMatrices then reads or blends only what has been baked. The cache and the blend
 * buffer have no lock.
 */
#include "fx/SkinAnimation3D.h"

#include <cmath>
#include <memory>
#include <new>

#include "3d/Bundle3DData.h"
#include "3d/Skeleton3D.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "fx/SkinBundle3D.h"
#include "fx/SkinSprite3DCache.h"
#include "platform/FileUtils.h"

namespace gx {

namespace {

using SkinActionFolder = std::unordered_map<std::string, SkinAnimation3D*>;

// Allocated once and never deleted, so the map is still valid while static objects are destroyed
// at exit; destroyCache empties it.
std::unordered_map<std::string, SkinActionFolder>& skinActionCache() {
  static auto* cache = new std::unordered_map<std::string, SkinActionFolder>();
  return *cache;
}

// One buffer shared by all animations, so a blended result lasts only until the next blend. It is
// large enough because models with SKIN_MAX_SKELETON bones or more are refused.
std::vector<Mat4>& skinAnimationScratch() {
  static std::vector<Mat4> scratch(SKIN_MAX_SKELETON);
  return scratch;
}

void skinAnimationSweep(SkinActionFolder& folder) {
  for (auto it = folder.begin(); it != folder.end();) {
    SkinAnimation3D* action = it->second;
    // A count of 1 means that only the cache still holds the action.
    if (action->getReferenceCount() == 1 && !action->isKeep()) {
      action->release();
      it = folder.erase(it);
    } else {
      ++it;
    }
  }
}

// A frame number from a frame position, or -1 when it is not a usable number.
int skinAnimationFrame(double position, int frameCount) {
  // A position equal to frameCount passes, because the frames run from 0 to frameCount inclusive.
  // The test precedes the cast, since converting NaN or an out-of-range double to int is
  // undefined.
  if (!std::isfinite(position) || position < 0.0 || position > frameCount) return -1;
  return static_cast<int>(position);
}

}  // namespace

SkinAnimation3D::SkinAnimation3D() { _baked.max_load_factor(1.0f); }

SkinAnimation3D::~SkinAnimation3D() = default;

SkinAnimation3D* SkinAnimation3D::create(const std::string& folder, const std::string& actionName) {
  if (SkinAnimation3D* found = findAnimation(folder, actionName)) return found;
  auto* action = new (std::nothrow) SkinAnimation3D();
  if (!action) return nullptr;
  if (!action->initWithFile(SkinSprite3DCache::joinPath(folder, actionName))) {
    delete action;
    return nullptr;
  }
  addAnimation(folder, actionName, action);
  // Gives up the creating reference later, leaving the one addAnimation took. The caller must
  // retain the action to keep it through a sweep.
  action->autorelease();
  return action;
}

SkinAnimation3D* SkinAnimation3D::createWithFile(const std::string& path, bool keep) {
  // Such an action is stored with its path as the folder and an empty action name. One found here
  // keeps the keep flag it already has.
  if (SkinAnimation3D* found = findAnimation(path, "")) return found;
  auto* action = new (std::nothrow) SkinAnimation3D();
  if (!action) return nullptr;
  if (!action->initWithFile(path)) {
    delete action;
    return nullptr;
  }
  addAnimation(path, "", action);
  action->autorelease();
  action->setKeep(keep);
  return action;
}

void SkinAnimation3D::loadSkinInfo(const std::string& folder, const std::string& actionName) {
  // The cache is unlocked and belongs to the main thread, so the key is checked
  // only there; at worst a file is parsed twice.
  Director* director = Director::peekInstance();
  if (!director || !director->getScheduler()) return;
  auto* action = new (std::nothrow) SkinAnimation3D();
  if (!action) return;
  if (!action->initWithFile(SkinSprite3DCache::joinPath(folder, actionName))) {
    action->release();
    return;
  }
  // Held so that a store step dropped from the queue (scripts can empty it) still
  // releases the action.
  std::shared_ptr<SkinAnimation3D> held(action, [](SkinAnimation3D* parsed) { parsed->release(); });
  director->getScheduler()->performFunctionInEngineThread([folder, actionName, held = std::move(held)] {
    // The key is looked up again here because another load may have stored it during parsing. The
    // keep flag matters because a preloaded action has only the cache's reference and the next
    // sweep would otherwise free it.
    if (!findAnimation(folder, actionName) && addAnimation(folder, actionName, held.get())) held->setKeep(true);
  });
}

bool SkinAnimation3D::initWithFile(const std::string& path) {
  const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
  if (fullPath.empty()) return false;
  SkinBundle3D bundle;
  Animation3DData data;
  if (!bundle.load(fullPath) || !bundle.loadAnimationData("", &data)) return false;
  return init(data);
}

bool SkinAnimation3D::addAnimation(const std::string& folder, const std::string& actionName,
                                   SkinAnimation3D* action) {
  if (!action) return false;
  // Creates the folder's map on first use. An existing entry is never replaced, so pointers to a
  // cached action are not invalidated by a second load.
  SkinActionFolder& actions = skinActionCache()[folder];
  if (actions.count(actionName)) {
    log("SkinAnimation3D: action \"%s\" of \"%s\" is cached already", actionName.c_str(), folder.c_str());
    return false;
  }
  actions.emplace(actionName, action);
  action->retain();
  return true;
}

// The pointer is borrowed: no reference is added for the caller.
SkinAnimation3D* SkinAnimation3D::findAnimation(const std::string& folder, const std::string& actionName) {
  auto& cache = skinActionCache();
  auto folderIt = cache.find(folder);
  if (folderIt == cache.end()) return nullptr;
  auto it = folderIt->second.find(actionName);
  return it == folderIt->second.end() ? nullptr : it->second;
}

void SkinAnimation3D::removeActions(const std::string& folder) {
  auto& cache = skinActionCache();
  auto it = cache.find(folder);
  if (it != cache.end()) skinAnimationSweep(it->second);
}

void SkinAnimation3D::removeAllActions() {
  for (auto& entry : skinActionCache()) skinAnimationSweep(entry.second);
}

void SkinAnimation3D::destroyCache() {
  auto& cache = skinActionCache();
  // Releases kept actions too. One still retained elsewhere lives on but can no longer be found,
  // so a later create loads a second copy.
  for (auto& folder : cache)
    for (auto& entry : folder.second) entry.second->release();
  cache.clear();
}

const SkinAnimation3D::BakedFrames* SkinAnimation3D::getBakedFrames(const std::string& modelName) const {
  auto it = _baked.find(modelName);
  return it == _baked.end() ? nullptr : it->second.get();
}

void SkinAnimation3D::bakeFrames(const std::string& modelName, Skeleton3D* skeleton, float t) {
  if (!skeleton) return;
  const int boneCount = skeleton->getBoneCount();
  if (boneCount <= 0 || boneCount >= SKIN_MAX_SKELETON) return;
  const double frames = std::ceil(static_cast<double>(getDuration()) * kBakedFramesPerSecond);
  // Written as a negated comparison so that a NaN duration is refused as well.
  if (!(frames >= 0.0) || frames > kMaxBakedFrames) return;
  const int frameCount = static_cast<int>(frames);

  std::unique_ptr<BakedFrames>& slot = _baked[modelName];
  // A model of that name that came back with another skeleton is baked again.
  if (slot && slot->boneCount != boneCount) slot.reset();
  if (!slot) {
    slot.reset(new BakedFrames());
    slot->frameCount = frameCount;
    slot->boneCount = boneCount;
    // Room for all frameCount + 1 frames is reserved at once, so appending later frames does not
    // move the matrices that getFrameMatrices has returned pointers into.
    slot->matrices.reserve(static_cast<size_t>(boneCount) * static_cast<size_t>(frameCount + 1));
  }
  BakedFrames& data = *slot;
  if (data.bakedUpTo == data.frameCount) return;

  const int frame = skinAnimationFrame(std::floor(static_cast<double>(getDuration()) * t * kBakedFramesPerSecond + 0.5),
                                       data.frameCount);
  if (frame < 0) return;
  // Goes one frame past the nearest so that both neighbours exist for blending: position 12.4
  // rounds to 12 and bakes up to 13, position 12.6 rounds to 13 and bakes up to 14.
  const int target = frame < data.frameCount ? frame + 1 : data.frameCount;

  // Bones are looked up by name once per call rather than once per frame; curves for bones this
  // skeleton lacks are skipped.
  std::vector<std::pair<Bone3D*, Curve*>> pairs;
  for (const auto& entry : getBoneCurves()) {
    if (Bone3D* bone = skeleton->getBoneByName(entry.first)) pairs.emplace_back(bone, entry.second);
  }
  for (int i = skeleton->getRootCount() - 1; i >= 0; --i)
    if (Bone3D* root = skeleton->getRootBone(i)) root->resetPose();

  // Frames are appended in order without gaps, because a frame is later found at its number times
  // boneCount. Baking poses the live skeleton, so the caller has to set the wanted pose
  // afterwards.
  while (data.bakedUpTo < target) {
    ++data.bakedUpTo;
    // An action of no length has its one frame at time 0.
    const float time = data.frameCount > 0 ? (1.0f / data.frameCount) * data.bakedUpTo : 0.0f;
    for (auto& [bone, curve] : pairs) {
      float translation[3], rotation[4], scale[3];
      if (curve->translateCurve) curve->translateCurve->evaluate(time, translation, EvaluateType::INT_LINEAR);
      if (curve->rotCurve) curve->rotCurve->evaluate(time, rotation, EvaluateType::INT_QUAT_SLERP);
      if (curve->scaleCurve) curve->scaleCurve->evaluate(time, scale, EvaluateType::INT_LINEAR);
      // A channel without a curve passes null, as its local array was never filled.
      bone->setAnimationValue(curve->translateCurve ? translation : nullptr, curve->rotCurve ? rotation : nullptr,
                              curve->scaleCurve ? scale : nullptr, this, 1.0f);
    }
    skeleton->updateBoneMatrix();
    // Stored in bone index order, the same order in which SkinAnimate3D::update writes the
    // matrices back.
    for (int b = 0; b < boneCount; ++b) data.matrices.push_back(skeleton->getBoneByIndex(b)->getWorldMat());
  }
}

// Mixes the upper three rows element by element and fixes the bottom row at 0 0 0 1. The weights
// are not normalised, so callers pass a pair that adds up to 1: 10 at 0.25 and 20 at 0.75 give
// 17.5. Rotations are not made orthonormal again.
void SkinAnimation3D::mixMatrices(const Mat4& a, float wa, const Mat4& b, float wb, Mat4& out) {
  static const int kColumns[] = {0, 4, 8, 12};
  for (int column : kColumns) {
    out.m[column] = a.m[column] * wa + b.m[column] * wb;
    out.m[column + 1] = a.m[column + 1] * wa + b.m[column + 1] * wb;
    out.m[column + 2] = a.m[column + 2] * wa + b.m[column + 2] * wb;
  }
  out.m[3] = 0.0f;
  out.m[7] = 0.0f;
  out.m[11] = 0.0f;
  out.m[15] = 1.0f;
}

// The result points either into the baked frames or into the shared blend buffer, so it should be
// used at once and not stored.
const Mat4* SkinAnimation3D::getFrameMatrices(const std::string& modelName, bool lowQuality, float t) {
  auto it = _baked.find(modelName);
  if (it == _baked.end()) return nullptr;
  const BakedFrames& data = *it->second;
  if (data.boneCount >= SKIN_MAX_SKELETON || data.boneCount <= 0) return nullptr;
  const double x = static_cast<double>(getDuration()) * t * kBakedFramesPerSecond;
  if (!std::isfinite(x)) return nullptr;
  // Only frames already baked are read.
  auto frameAt = [&data](int frame) -> const Mat4* {
    if (frame < 0 || frame > data.frameCount || frame > data.bakedUpTo) return nullptr;
    return &data.matrices[static_cast<size_t>(frame) * static_cast<size_t>(data.boneCount)];
  };
  const double n = std::floor(x + 0.5);
  // Close to a whole frame the baked matrices are returned without blending: 12.9 gives frame 13.
  if (std::fabs(x - n) <= 0.16 && !lowQuality) return frameAt(skinAnimationFrame(n, data.frameCount));
  const double c = std::floor(x);
  const double e = std::ceil(x);
  const Mat4* first = frameAt(skinAnimationFrame(c, data.frameCount));
  const Mat4* second = frameAt(skinAnimationFrame(e, data.frameCount));
  if (!first || !second) return nullptr;
  // This also catches a whole position, where floor and ceil agree and both weights below would be
  // 0.
  if (x - c < 0.15) return first;
  if (e - x < 0.15) return second;
  std::vector<Mat4>& scratch = skinAnimationScratch();
  // Each weight is the distance to the other frame, so the nearer one counts more: 12.4 takes 0.6
  // of frame 12 and 0.4 of frame 13.
  const float wc = static_cast<float>(e - x);
  const float we = static_cast<float>(x - c);
  for (int b = 0; b < data.boneCount; ++b) mixMatrices(first[b], wc, second[b], we, scratch[b]);
  return scratch.data();
}

}  // namespace gx
