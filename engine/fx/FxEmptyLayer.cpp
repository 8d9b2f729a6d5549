/*
 * Builds the node tree of an effect from its records and drives it. buildLayerTree makes a node
 * per usable record, then links the nodes by hang name under a plain root. updateFrames walks the
 * tree over a range of frames, adding to activeFrames_ and updating motions; advanceTree turns
 * that count into seconds and clears it. Both recurse through layers_, raw pointers kept beside
 * the node children, so a layer that leaves the tree has to leave the list too.
 */
#include "fx/FxEmptyLayer.h"

#include <algorithm>
#include <map>
#include <new>
#include <set>
#include <string>

#include "base/Log.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxMeshLayer.h"

namespace gx::fx {

namespace {

using FxLayerNames = std::map<std::string, EmptyLayer*>;

// The layer `layer` hangs on, or null for the root: no hang name, an unknown or
// its own name, or a hang chain that leads back to itself (the node tree would
// become a loop).
EmptyLayer* fxLayerHangParent(const FxLayerNames& names, EmptyLayer* layer) {
  auto parentOf = [&names](const EmptyLayer* node) -> EmptyLayer* {
    const std::string& hang = node->getLayerArchetype()->hangObjId;
    if (hang.empty()) return nullptr;
    auto found = names.find(hang);
    if (found == names.end() || found->second == node) return nullptr;
    return found->second;
  };
  EmptyLayer* parent = parentOf(layer);
  std::set<const EmptyLayer*> seen{layer};
  // With A hanging on B, B on C and C on B, the walk from A goes B, C, B and stops at the failed
  // insert, so A keeps B; the walk from B meets B again and returns null.
  for (EmptyLayer* up = parent; up != nullptr; up = parentOf(up)) {
    if (up == layer) {
      log("effect layer %s hangs on its own chain; placed under the root", layer->getLayerArchetype()->name.c_str());
      return nullptr;
    }
    if (!seen.insert(up).second) break;  // a loop above that does not pass through this layer
  }
  return parent;
}

}  // namespace

EmptyLayer* EmptyLayer::create() {
  auto* layer = new (std::nothrow) EmptyLayer();
  if (!layer) return nullptr;
  layer->autorelease();
  return layer;
}

EmptyLayer::~EmptyLayer() = default;

EmptyLayer* EmptyLayer::buildLayerTree(const EffectArchetype* archetype, FxEffect* effect) {
  if (archetype == nullptr) return nullptr;
  EmptyLayer* root = EmptyLayer::create();
  if (!root) return nullptr;
  root->setEffect(effect);
  FxLayerNames names;
  // All nodes are made before any is linked, because a record may hang on one that comes later in
  // the list. A record that yields no node is missing from names, so layers hanging on it go under
  // the root.
  for (const std::unique_ptr<LayerArchetype>& record : archetype->layers) {
    if (!record) continue;
    if (names.count(record->name)) {
      log("effect layer name %s is used twice; the first layer is kept", record->name.c_str());
      continue;
    }
    EmptyLayer* layer = createOfType(record->type);
    if (!layer) continue;
    layer->setEffect(effect);
    layer->setLayerArchetype(record.get());
    layer->initWithArchetype(record.get());
    names.emplace(record->name, layer);
  }
  for (auto& entry : names) {
    EmptyLayer* layer = entry.second;
    EmptyLayer* parent = fxLayerHangParent(names, layer);
    if (parent == nullptr) {
      root->addLayer(layer);
    } else if (auto* mesh = dynamic_cast<MeshLayer*>(parent)) {
      mesh->hangChild(layer, layer->getLayerArchetype()->hangBoneName);
    } else {
      parent->addLayer(layer);
    }
  }
  return root;
}

void EmptyLayer::prepare() {
  for (EmptyLayer* child : layers_) child->prepare();
}

void EmptyLayer::restart() {
  active_ = false;
  for (auto& motion : motions_) {
    motion->setLastFrame(0);
    motion->reset();
  }
  for (EmptyLayer* child : layers_) child->restart();
}

void EmptyLayer::initWithArchetype(const LayerArchetype* record) {
  if (record == nullptr) return;
  setScaleX(record->scale[0]);
  setScaleY(record->scale[1]);
  setScaleZ(record->scale[2]);
  setRotation3D(Vec3(record->rotation[0], record->rotation[1], record->rotation[2]));
  setPosition3D(Vec3(record->position[0], record->position[1], record->position[2]));
  // Clearing first lets a second call replace the motions instead of doubling them.
  motions_.clear();
  for (const MotionArchetype& archetype : record->motions) {
    std::unique_ptr<Motion> motion(Motion::create(&archetype));
    if (!motion) continue;
    motion->setOwner(this);
    motion->setLastFrame(0);
    motion->start();
    motion->update(0);
    motions_.push_back(std::move(motion));
  }
}

void EmptyLayer::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  const uint32_t flags = processParentTransform(parentTransform, parentFlags);
  const bool seen = isVisibleToVisitingCamera();
  // A node the visiting camera does not see drops its whole subtree; one without a parent still
  // visits its children and passes on that it was not seen.
  if (!seen && parent_) return;
  visitChildrenAroundDraw(renderer, flags, seen);
}

void EmptyLayer::addLayer(EmptyLayer* child) {
  if (child == nullptr) return;
  addChild(child);
  // The child is listed only when this node really became its parent, so the frame walk does not
  // reach a child that was not attached.
  if (child->getParent() == this) layers_.push_back(child);
}

bool EmptyLayer::unlistLayer(EmptyLayer* child) {
  auto found = std::find(layers_.begin(), layers_.end(), child);
  if (found == layers_.end()) return false;
  layers_.erase(found);
  return true;
}

void EmptyLayer::updateFrames(int32_t toFrame, int32_t fromFrame) {
  const std::vector<bool>* bits = layerArchetype_ ? &layerArchetype_->frames : nullptr;
  if (bits == nullptr || bits->empty()) {
    active_ = false;
  } else {
    const int32_t count = static_cast<int32_t>(bits->size());
    // Frames past the end repeat the last bit: with 5 bits, frame 6 reads bit 4.
    auto activeAt = [&](int32_t frame) { return (*bits)[static_cast<size_t>(std::min(frame, count - 1))]; };
    // fromFrame itself is left out, so a step from 3 to 6 tests 4, 5 and 6; the lower bound of 0
    // keeps a negative start from indexing before the bits.
    for (int32_t frame = std::max(fromFrame + 1, 0); frame <= toFrame; ++frame) {
      if (activeAt(frame)) ++activeFrames_;
    }
    active_ = toFrame >= 0 && activeAt(toFrame);
  }
  if (active_ != wasActive_) {
    reset(toFrame, fromFrame);
    wasActive_ = active_;
  }
  if (active_) {
    for (auto& motion : motions_) motion->update(toFrame);
  }
  for (size_t i = 0; i < layers_.size(); ++i) layers_[i]->updateFrames(toFrame, fromFrame);
}

void EmptyLayer::advanceTree() {
  for (EmptyLayer* child : layers_) child->advanceTree();
  // Six active frames at 30 per second give 0.2 seconds.
  advance(static_cast<float>(activeFrames_) / kFrameRate, kFrameRate);
  activeFrames_ = 0;
}

}  // namespace gx::fx
