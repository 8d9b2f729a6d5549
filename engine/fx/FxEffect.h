#pragma once
// The effect node: plays one effect archetype (its layer tree and batch buffers) at
// 30 frames a second with loops, key-frame, end and shake callbacks, and can hang
// layers on a skinned model's bones. The class also holds the effect constants and
// the archetype store.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/fwd.h>

#include "scene/Node.h"

namespace gx {
class SkinNode;
}

namespace gx::fx {

class BatchRenderer;
class EffectArchetype;
class EmptyLayer;
class ParticleArchetype;

class FxEffect : public Node {
 public:
  static constexpr float kFrameRate = 30.0f;
  static constexpr float kTiltAngle = 0.611f;

  using CallBack = std::function<void()>;
  using ShakeCallBack = std::function<void(float)>;
  using CheckCallBack = std::function<void(bool)>;

  // A new autoreleased effect; empty for good when `name` is not verified yet (its
  // download check is started).
  static FxEffect* create(const std::string& name, int32_t mode = 0);
  // Calls back with true once the effect file and every file it names are present,
  // false when they cannot be had. The callback may be empty; with an `owner` it runs
  // only while the owner still exists.
  static void checkExistAndDownload(const std::string& name, CheckCallBack callback, Ref* owner = nullptr);

  bool initWithArchetype(const EffectArchetype* archetype);
  void start();
  void setStartFrame(int32_t frame);
  int32_t getStartFrame() const { return startFrame_; }
  void setLoopCount(int32_t count) { loopCount_ = count; }
  int32_t getLoopCount() const { return loopCount_; }
  // 0 without an archetype.
  int32_t getMaxKeyFrame() const;
  int32_t getMode() const { return mode_; }
  const std::shared_ptr<BatchRenderer>& getBatchRenderer() const { return batchRenderer_; }
  const EffectArchetype* getEffectArchetype() const { return archetype_; }
  EmptyLayer* getRootLayer() const { return rootLayer_; }
  bool isStarted() const { return started_; }
  int32_t getCurrentFrame() const { return currentFrame_; }
  int32_t getPlayCount() const { return playCount_; }
  float getTime() const { return time_; }

  void insertCallBack(int32_t frame, CallBack callback);
  void setEndCallBack(CallBack callback) { endCallBack_ = std::move(callback); }
  void setShakeCallBack(ShakeCallBack callback) { shakeCallBack_ = std::move(callback); }

  void setTarget(Node* node);
  Node* getTarget();

  void attachToModel(SkinNode* model);
  bool isAttachedToModel() const { return !hungLayers_.empty(); }
  void detachFromModel();

  void setRotation(float rotation) override;
  void setRotation3D(const Vec3& rotation) override;
  void onEnter() override;
  void onExit() override;
  using Node::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void update(float dt) override;

  // Process-wide: the order of operations of mask texture transforms built from now on.
  static void setMaskTransformMode(bool mode);
  static bool getMaskTransformMode();
  // Process-wide switch the bindings read: scale before rotation (initially on).
  static void setScaleBeforeRotate(bool on);
  static bool getScaleBeforeRotate();

  // Parses "EffectSystem/Common/EffectDunConst.json" unless already parsed; a
  // failed load is tried again at the next call.
  static void loadConstants();
  // The string value of a constant; "" when not loaded, absent or not a string.
  static std::string getConstantString(const std::string& name);

  // The shared effect of a path: one store for effects whose model files and particle
  // descriptions were checked, one for unchecked ones (only used to list files).
  // Null after "failed to parse %s"; failures are not cached.
  static const EffectArchetype* getArchetype(const std::string& path, bool checkFiles);
  // The shared particle description of a path (one store per `checkFiles` value);
  // null when it fails, and a failure is parsed again at the next request.
  static const ParticleArchetype* getParticleArchetype(const std::string& path, bool checkFiles);

  // Reads and parses an effect file; null when missing, not JSON, null or malformed.
  static std::unique_ptr<EffectArchetype> parseEffectFile(const std::string& path, bool checkFiles);
  static bool parseArchetype(EffectArchetype& archetype, const rapidjson::Value& document, bool checkFiles);

  // Empties every store, the download results and the random tables, unloads the
  // constants and drops the shared quad index buffer and cylinder strips (tests and
  // shutdown; no archetype may be in use).
  static void purgeArchetypes();

 protected:
  explicit FxEffect(int32_t mode);
  ~FxEffect() override;

 private:
  void runUpdate(float dt);
  void runKeyFrameCallBack(int32_t frame);
  void restartLayers();
  void releaseHungLayers();

  Quaternion tiltRotation_;
  float tiltAngle_ = kTiltAngle;
  std::shared_ptr<BatchRenderer> batchRenderer_;
  // Layers moved onto bones (retained), each with the layer that still lists it.
  std::vector<std::pair<EmptyLayer*, EmptyLayer*>> hungLayers_;
  EmptyLayer* rootLayer_ = nullptr;
  Node* target_ = nullptr;
  CallBack endCallBack_;
  ShakeCallBack shakeCallBack_;
  std::map<int32_t, CallBack> frameCallBacks_;
  const EffectArchetype* archetype_ = nullptr;
  float time_ = 0;
  float lastShake_ = 0;
  int32_t currentFrame_ = 0;
  int32_t nextFrame_ = -1;
  int32_t startFrame_ = 0;
  int32_t loopCount_ = 1;
  int32_t playCount_ = 0;
  int32_t mode_ = 0;
  bool started_ = false;
  bool updateScheduled_ = false;
};

}  // namespace gx::fx
