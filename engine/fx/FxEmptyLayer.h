#pragma once
// Layers of an effect: a tree of nodes under the effect node. Every layer carries
// its base transform, its motions, the values they animate and its activity per
// frame; the layer type picks the class (this base for hanging layers).
#include <cstdint>
#include <memory>
#include <vector>

#include "fx/FxMotion.h"
#include "scene/Node.h"

namespace gx::fx {

class EffectArchetype;
class FxEffect;
class LayerArchetype;

class EmptyLayer : public Node {
 public:
  static constexpr float kFrameRate = 30.0f;

  static EmptyLayer* create();
  // The root of the layer tree of an archetype, or null.
  static EmptyLayer* buildLayerTree(const EffectArchetype* archetype, FxEffect* effect);
  // The node of a layer type (null for an unknown type or when creation fails).
  static EmptyLayer* createOfType(int32_t type);

  // Called once on the tree after the effect's batch buffers exist.
  virtual void prepare();
  // The effect starts or wraps: inactive, motions back to frame 0, children too.
  virtual void restart();
  // Applies the record's transform and makes the motions.
  virtual void initWithArchetype(const LayerArchetype* record);
  // `active` changed in the step from fromFrame to toFrame.
  virtual void reset(int32_t toFrame, int32_t fromFrame) {}
  // The layer's active time since the last call.
  virtual void advance(float seconds, float frameRate) {}

  // The node visit without the director's matrix stack: layers and what hangs below
  // them draw from the transform passed down.
  using Node::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

  // Adds the child as a node child and lists it.
  void addLayer(EmptyLayer* child);
  // Lists a child added elsewhere in the node tree (a bone of a model).
  void listLayer(EmptyLayer* child) { layers_.push_back(child); }
  // Drops a child from the list (not from the node tree); false when not listed.
  bool unlistLayer(EmptyLayer* child);
  // The frame walk: activity, resets and motions from fromFrame to toFrame.
  void updateFrames(int32_t toFrame, int32_t fromFrame);
  // Every layer of the subtree advances by its active time, children first.
  void advanceTree();

  const std::vector<EmptyLayer*>& getLayers() const { return layers_; }
  AnimatedValues& animatedValues() { return animated_; }
  const AnimatedValues& animatedValues() const { return animated_; }
  const LayerArchetype* getLayerArchetype() const { return layerArchetype_; }
  void setLayerArchetype(const LayerArchetype* record) { layerArchetype_ = record; }
  FxEffect* getEffect() const { return effect_; }
  void setEffect(FxEffect* effect) { effect_ = effect; }
  bool isActive() const { return active_; }
  int32_t getActiveFrames() const { return activeFrames_; }
  const std::vector<std::unique_ptr<Motion>>& getMotions() const { return motions_; }

 protected:
  EmptyLayer() = default;
  ~EmptyLayer() override;

  std::vector<EmptyLayer*> layers_;
  std::vector<std::unique_ptr<Motion>> motions_;
  AnimatedValues animated_;
  const LayerArchetype* layerArchetype_ = nullptr;
  FxEffect* effect_ = nullptr;
  int32_t activeFrames_ = 0;
  bool wasActive_ = false;
  bool active_ = false;
};

}  // namespace gx::fx
