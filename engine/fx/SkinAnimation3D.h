#pragma once
// A skinned model's action: one animation read from its own file that bakes the
// world matrices of every bone of a model's skeleton at 30 frames per second on
// first use, once per (action, model), and then only looks them up. Actions are
// kept process-wide by folder and action name.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "3d/Animation3D.h"
#include "base/Mat4.h"

namespace gx {

class Skeleton3D;

// A skeleton must have fewer bones than this to be baked.
constexpr int SKIN_MAX_SKELETON = 130;

class SkinAnimation3D : public Animation3D {
 public:
  static constexpr int kBakedFramesPerSecond = 30;
  // Longer actions (over two minutes) play unbaked rather than fill memory.
  static constexpr int kMaxBakedFrames = 3600;

  struct BakedFrames {
    std::vector<Mat4> matrices;  // frame after frame, one per bone in bone order
    int bakedUpTo = -1;
    int frameCount = 0;
    int boneCount = 0;
  };

  // The cached action of (folder, action name), or a new one read from their join.
  static SkinAnimation3D* create(const std::string& folder, const std::string& actionName);
  // The action cached under the path (and the empty action name), or a new one
  // cached with `keep`; a cached action keeps its own flag.
  static SkinAnimation3D* createWithFile(const std::string& path, bool keep);
  // For the skin preloader's worker: reads the action of (folder, action name) on
  // the calling thread and hands it to the main thread, which caches it as kept
  // unless the key appeared meanwhile. Nothing here touches the cache or the
  // autorelease pool off the main thread.
  static void loadSkinInfo(const std::string& folder, const std::string& actionName);
  // Stores and retains the action; refused (false, logged) when the key is present.
  static bool addAnimation(const std::string& folder, const std::string& actionName, SkinAnimation3D* action);
  static SkinAnimation3D* findAnimation(const std::string& folder, const std::string& actionName);
  // Drops the actions of the folder that only the cache holds and that are not kept.
  static void removeActions(const std::string& folder);
  static void removeAllActions();
  // Releases every cached action; for tests and shutdown.
  static void destroyCache();

  SkinAnimation3D();
  ~SkinAnimation3D() override;

  bool initWithFile(const std::string& path);

  // Bakes the frames of `modelName` up to one past the frame of normalised time t.
  void bakeFrames(const std::string& modelName, Skeleton3D* skeleton, float t);
  // The bone matrices at normalised time t (boneCount of them), a stored frame or
  // a mix in a shared scratch list valid until the next call; null when nothing
  // usable is baked (the caller then evaluates the curves itself).
  const Mat4* getFrameMatrices(const std::string& modelName, bool lowQuality, float t);
  const BakedFrames* getBakedFrames(const std::string& modelName) const;

  void setKeep(bool keep) { _keep = keep; }
  bool isKeep() const { return _keep; }

  // Per-element mix of the rotation and translation columns of two matrices; the
  // fourth row stays (0, 0, 0, 1).
  static void mixMatrices(const Mat4& a, float wa, const Mat4& b, float wb, Mat4& out);

 private:
  std::unordered_map<std::string, std::unique_ptr<BakedFrames>> _baked;
  bool _keep = false;
};

}  // namespace gx
