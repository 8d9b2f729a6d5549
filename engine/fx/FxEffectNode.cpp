// The effect node: its clock, callbacks, drawing, orientation and model hanging.
#include <cmath>
#include <new>

#include "base/Log.h"
#include "base/RefLiveSet.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxDownloadChecker.h"
#include "fx/FxEffect.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxEmptyLayer.h"
#include "fx/FxLayerArchetype.h"
#include "fx/SkinNode.h"
#include "3d/AttachNode.h"

namespace gx::fx {

namespace {

bool& fxEffectMaskTransformMode() {
  static bool mode = false;
  return mode;
}

bool& fxEffectScaleBeforeRotate() {
  static bool on = true;
  return on;
}

// File-local axes for the tilt about X and the turn about Y.
const Vec3 kFxEffectAxisX(1, 0, 0);
const Vec3 kFxEffectAxisY(0, 1, 0);

}  // namespace

void FxEffect::setMaskTransformMode(bool mode) { fxEffectMaskTransformMode() = mode; }
bool FxEffect::getMaskTransformMode() { return fxEffectMaskTransformMode(); }
void FxEffect::setScaleBeforeRotate(bool on) { fxEffectScaleBeforeRotate() = on; }
bool FxEffect::getScaleBeforeRotate() { return fxEffectScaleBeforeRotate(); }

// Every effect starts tilted about the X axis by 0.611 radians, about 35 degrees.
FxEffect::FxEffect(int32_t mode)
    : tiltRotation_(kFxEffectAxisX, kTiltAngle), batchRenderer_(std::make_shared<BatchRenderer>()), mode_(mode) {
  rotationQuat_ = tiltRotation_;
  markTransformDirty();
}

FxEffect::~FxEffect() {
  frameCallBacks_.clear();
  shakeCallBack_ = nullptr;
  endCallBack_ = nullptr;
  // Hung layers go before the root, because their former owners, which may belong to the root's
  // tree, must still be alive to unlist them.
  releaseHungLayers();
  if (rootLayer_) rootLayer_->release();
  rootLayer_ = nullptr;
}

FxEffect* FxEffect::create(const std::string& name, int32_t mode) {
  auto* effect = new (std::nothrow) FxEffect(mode);
  if (!effect) return nullptr;
  effect->autorelease();
  effect->batchRenderer_->setOwner(name);
  if (const EffectArchetype* archetype = getArchetype(name, true)) {
    effect->initWithArchetype(archetype);
  } else {
    // This effect stays empty; the check only fetches the files so that a later create() can
    // succeed.
    DownloadChecker::check(name, nullptr);
  }
  return effect;
}

void FxEffect::checkExistAndDownload(const std::string& name, CheckCallBack callback, Ref* owner) {
  DownloadChecker::check(name, std::move(callback), owner);
}

bool FxEffect::initWithArchetype(const EffectArchetype* archetype) {
  // An effect takes one archetype for life; a second call changes nothing and returns false.
  if (archetype == nullptr || archetype_ != nullptr) return false;
  archetype_ = archetype;
  batchRenderer_->clear();
  EmptyLayer* root = EmptyLayer::buildLayerTree(archetype, this);
  if (!root) return false;
  // Kept for the effect's life, so a script emptying the node cannot pull it from a walk.
  root->retain();
  rootLayer_ = root;
  addChild(root);
  batchRenderer_->forEach([](BatchBufferInterface* buffer) { buffer->prepare(); });
  root->prepare();
  return true;
}

int32_t FxEffect::getMaxKeyFrame() const { return archetype_ ? archetype_->maxKeyFrame : 0; }

void FxEffect::restartLayers() {
  if (rootLayer_) rootLayer_->restart();
}

void FxEffect::start() {
  // A start frame of 15 gives 0.5 seconds. Frame -1 below means that no frame of this play has
  // been stepped yet.
  time_ = static_cast<float>(startFrame_) / kFrameRate;
  playCount_ = 1;
  currentFrame_ = 0;
  nextFrame_ = -1;
  // A running effect is already scheduled, so starting it again only rewinds the clock and the
  // layers.
  if (!started_) {
    started_ = true;
    updateScheduled_ = true;
    scheduleUpdateWithPriority(0);
  }
  restartLayers();
}

// While playing, the clock jumps at once; otherwise the value waits for start().
void FxEffect::setStartFrame(int32_t frame) {
  startFrame_ = frame;
  if (started_) time_ = static_cast<float>(frame) / kFrameRate;
}

void FxEffect::insertCallBack(int32_t frame, CallBack callback) { frameCallBacks_[frame] = std::move(callback); }

void FxEffect::update(float dt) {
  Node::update(dt);
  if (!archetype_) return;
  // A callback may remove the effect; it lives to the end of this update.
  retain();
  runUpdate(dt);
  release();
}

void FxEffect::runUpdate(float dt) {
  // The frame comes from the time before dt is added, so the first update after start() shows the
  // start frame itself.
  const float d = time_ * kFrameRate;
  currentFrame_ = static_cast<int32_t>(d);
  time_ += dt;
  const int32_t lastFrame = archetype_->maxKeyFrame;
  if (currentFrame_ > lastFrame) {
    // The frames this update passes up to the last one still get their callbacks,
    // however long the step, before the play wraps or ends.
    for (int32_t i = nextFrame_; i <= lastFrame; ++i) {
      runKeyFrameCallBack(i);
      if (currentFrame_ <= lastFrame) break;  // the callback started the play again
      nextFrame_ = i + 1;
    }
  }
  if (currentFrame_ > lastFrame) {
    // A repeated play begins at frame 0; the start frame counts only for the first one.
    time_ = 0;
    currentFrame_ = 0;
    nextFrame_ = -1;
    // A loop count below 1 repeats without end. With 3, playCount_ goes from 1 to 2 to 3, and the
    // next pass over the last frame ends the effect.
    if (loopCount_ < 1 || playCount_ < loopCount_) {
      restartLayers();
      ++playCount_;
    } else {
      started_ = false;
      updateScheduled_ = false;
      unscheduleUpdate();
      if (endCallBack_) {
        // Called through a copy, since the callback may replace endCallBack_ while it runs. The
        // play is already marked as ended, so the callback may call start() again.
        const CallBack callback = endCallBack_;
        callback();
      }
    }
  }
  // Steps each whole frame passed since the last update, so a long dt skips no callback. With
  // nextFrame_ 3 and currentFrame_ 5, the callbacks of 3 and 4 run, and the layers get
  // updateFrames(5, 3). If the frame has not changed, nothing advances.
  if (rootLayer_ && nextFrame_ < currentFrame_) {
    int32_t steps = 0;
    for (int32_t i = nextFrame_; i < currentFrame_; i = nextFrame_) {
      runKeyFrameCallBack(i);
      nextFrame_ = i + 1;
      ++steps;
    }
    rootLayer_->updateFrames(nextFrame_, nextFrame_ - steps);
    rootLayer_->advanceTree();
  }
  if (shakeCallBack_) {
    float s = 0;
    const std::map<int32_t, float>& curve = archetype_->shakeCurve;
    if (!curve.empty()) {
      auto before = curve.find(currentFrame_ - 1);
      if (before != curve.end()) s = before->second;
      auto at = curve.find(currentFrame_);
      if (at != curve.end()) s += (d - static_cast<float>(currentFrame_)) * (at->second - s);
    }
    // The callback runs only when the value changes. lastShake_ keeps the value before it is
    // multiplied by shakeStrength.
    if (s != lastShake_) {
      lastShake_ = s;
      const ShakeCallBack callback = shakeCallBack_;
      callback(s * archetype_->shakeStrength);
    }
  }
}

void FxEffect::runKeyFrameCallBack(int32_t frame) {
  auto found = frameCallBacks_.find(frame);
  if (found == frameCallBacks_.end() || !found->second) return;
  const CallBack callback = found->second;  // the callback may replace itself
  callback();
}

// Resumes a play that onExit() paused. started_ and time_ survive leaving the scene, so moving the
// node to another parent continues from the same frame.
void FxEffect::onEnter() {
  Node::onEnter();
  if (started_ && !updateScheduled_) {
    updateScheduled_ = true;
    scheduleUpdateWithPriority(0);
  }
}

void FxEffect::onExit() {
  Node::onExit();
  if (updateScheduled_) {
    updateScheduled_ = false;
    unscheduleUpdate();
  }
}

void FxEffect::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // The children are visited first, so that the work they queue is there to be drawn or dropped
  // below.
  Node::visit(renderer, parentTransform, parentFlags);
  if (!started_) {
    // Layers of an ended effect may still have queued work: drop it, draw nothing.
    batchRenderer_->reset();
    return;
  }
  const float o = static_cast<float>(getDisplayedOpacity()) / 255.0f;
  if (o > 0.01f) {
    const Color3B& c = getDisplayedColor();
    // The colour is multiplied by the opacity in advance. The limit above hides an opacity of 2
    // (0.008) and still draws 3 (0.012).
    const Vec4 colour(c.r / 255.0f * o, c.g / 255.0f * o, c.b / 255.0f * o, o);
    batchRenderer_->draw(renderer, modelViewTransform_, colour);
  } else {
    batchRenderer_->reset();
  }
}

void FxEffect::setRotation(float rotation) {
  // The fields store the negated angle, hence the minus signs in the comparison.
  if (rotationZ_X_ == -rotation && rotationZ_Y_ == -rotation) return;
  rotationZ_X_ = rotationZ_Y_ = -rotation;
  const float radians = rotation * static_cast<float>(M_PI) / 180.0f;
  const float s = std::sin(radians);
  const float k = std::cos(radians);
  Vec3 v(s, k, 1.2805455f * k);
  v.normalize();
  const float sign = k > 0 ? 1.0f : (k < 0 ? -1.0f : 0.0f);
  // Turns the flat angle into a turn about the Y axis. At 0 degrees v.x is 0, acos gives half a pi
  // and the turn is 0; at 30 degrees v.x is about 0.335 and the turn about -0.34 radians. The sign
  // of the cosine covers the other half of the circle.
  const float a = sign * std::acos(v.x) - static_cast<float>(M_PI) / 2;
  // Starts from the tilt and not from the current rotation, so repeated calls do not add up.
  Quaternion turned = tiltRotation_;
  turned.multiply(Quaternion(kFxEffectAxisY, a));
  rotationQuat_ = turned;
  markTransformDirty();
}

// With a non-zero x, the rotation set by Node is replaced by a turn about X alone: 10 degrees
// gives 0.175 + 0.611 = 0.786 radians. Later setRotation() calls build on this new tilt.
void FxEffect::setRotation3D(const Vec3& rotation) {
  Node::setRotation3D(rotation);
  if (rotation.x == 0) return;
  tiltAngle_ = rotation.x * static_cast<float>(M_PI) / 180.0f + kTiltAngle;
  tiltRotation_ = Quaternion(kFxEffectAxisX, tiltAngle_);
  rotationQuat_ = tiltRotation_;
  markTransformDirty();
}

void FxEffect::setTarget(Node* node) {
  if (node == target_) return;
  RefLiveSet::add(node);
  target_ = node;
}

// The target is not retained, so it is looked up in RefLiveSet before use and forgotten once it is
// gone.
Node* FxEffect::getTarget() {
  if (target_ && RefLiveSet::contains(target_) == nullptr) target_ = nullptr;
  return target_;
}

// Walks the layer tree level by level and moves layers marked for hanging onto the model's bones,
// then makes the effect a child of the model. A layer whose bone is not found stays where it is.
// While layers are hung, another call does nothing.
void FxEffect::attachToModel(SkinNode* model) {
  if (model == nullptr || !hungLayers_.empty()) return;
  if (rootLayer_) {
    std::vector<EmptyLayer*> lists{rootLayer_};
    for (size_t next = 0; next < lists.size(); ++next) {
      EmptyLayer* owner = lists[next];
      for (EmptyLayer* layer : owner->getLayers()) {
        const LayerArchetype* record = layer->getLayerArchetype();
        if (!record || !record->hangToTemple) continue;
        AttachNode* attach = model->getAttachNode(record->hangBoneName);
        if (!attach) continue;
        // Keeps the layer alive between its two parents and until releaseHungLayers(). Its owner
        // goes on listing it, so the loop over getLayers() is not disturbed and the layers below
        // it are still reached.
        layer->retain();
        hungLayers_.emplace_back(layer, owner);
        layer->removeFromParent();
        attach->addChild(layer);
        attach->setRotation3D(Vec3(90, 0.0001f, 0.0001f));
      }
      for (EmptyLayer* layer : owner->getLayers()) lists.push_back(layer);
    }
  }
  // A node has one parent: leave the old one first.
  retain();
  if (getParent()) removeFromParent();
  model->addChild(this, 2);
  release();
}

void FxEffect::releaseHungLayers() {
  // Unlist first: a former owner may itself be a hung layer released below.
  for (auto& hung : hungLayers_) hung.second->unlistLayer(hung.first);
  for (auto& hung : hungLayers_) {
    hung.first->removeFromParent();
    hung.first->release();
  }
  hungLayers_.clear();
}

// The hung layers are released, not put back into the tree. Leaving the parent comes last because
// it may destroy this effect.
void FxEffect::detachFromModel() {
  releaseHungLayers();
  removeFromParent();
}

}  // namespace gx::fx
