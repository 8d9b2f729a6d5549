/*
 * Keeps a list of layers of which one at a time is shown as a child. The list holds its own
 * reference to each layer, so a hidden one survives leaving the scene graph and can be shown again
 * by index. The switch methods check the target first, then remove the shown layer, record the new
 * index and add the new child.
 */
#include "scene/LayerMultiplex.h"

#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "base/StringUtils.h"

namespace gx {

LayerMultiplex* LayerMultiplex::create() {
  auto* multiplex = new (std::nothrow) LayerMultiplex();
  if (multiplex && multiplex->init()) {
    multiplex->autorelease();
    return multiplex;
  }
  delete multiplex;
  return nullptr;
}

LayerMultiplex* LayerMultiplex::createWithArray(const std::vector<Layer*>& layers) {
  auto* multiplex = new (std::nothrow) LayerMultiplex();
  if (multiplex && multiplex->initWithArray(layers)) {
    multiplex->autorelease();
    return multiplex;
  }
  delete multiplex;
  return nullptr;
}

// Hidden layers are not children, so they are cleaned up here by hand. Null slots are those
// emptied by switchToAndReleaseMe.
LayerMultiplex::~LayerMultiplex() {
  for (Layer* layer : layers_) {
    if (!layer) continue;
    layer->cleanup();
    layer->release();
  }
}

bool LayerMultiplex::init() {
  setContentSize(Director::getInstance()->getWinSize());
  enabledLayer_ = 0;
  return true;
}

bool LayerMultiplex::initWithArray(const std::vector<Layer*>& layers) {
  setContentSize(Director::getInstance()->getWinSize());
  // Nulls are skipped and not stored, so later layers move down: from A, null, B the last one gets
  // index 1.
  for (Layer* layer : layers) addLayer(layer);
  enabledLayer_ = 0;
  if (!layers_.empty() && layers_[0]) addChild(layers_[0]);
  return true;
}

void LayerMultiplex::addLayer(Layer* layer) {
  if (!layer) {
    gx::log("LayerMultiplex::addLayer: null layer ignored");
    return;
  }
  layer->retain();
  layers_.push_back(layer);
}

// Runs before anything is changed, so a refused switch leaves the current layer showing.
bool LayerMultiplex::canSwitchTo(int n, const char* what) const {
  if (n < 0 || n >= static_cast<int>(layers_.size()) || !layers_[static_cast<size_t>(n)]) {
    gx::log("LayerMultiplex::%s: no layer at %d", what, n);
    return false;
  }
  return true;
}

void LayerMultiplex::switchTo(int n) { switchTo(n, true); }

void LayerMultiplex::switchTo(int n, bool cleanup) {
  if (!canSwitchTo(n, "switchTo")) return;
  if (enabledLayer_ >= 0 && enabledLayer_ < static_cast<int>(layers_.size())) {
    if (Layer* current = layers_[static_cast<size_t>(enabledLayer_)]) removeChild(current, cleanup);
  }
  enabledLayer_ = n;
  addChild(layers_[static_cast<size_t>(n)]);
}

void LayerMultiplex::switchToAndReleaseMe(int n) {
  if (!canSwitchTo(n, "switchToAndReleaseMe")) return;
  if (n == enabledLayer_) {
    // Releasing the shown layer would empty the very slot asked for.
    gx::log("LayerMultiplex::switchToAndReleaseMe: %d is the layer shown", n);
    return;
  }
  if (enabledLayer_ >= 0 && enabledLayer_ < static_cast<int>(layers_.size())) {
    Layer*& slot = layers_[static_cast<size_t>(enabledLayer_)];
    if (slot) {
      // Leaves the graph before the list's reference is given up, so the pointer is still valid
      // for removeChild. The slot is nulled, not erased, which keeps the other indices: after
      // going from 0 to 2, layer 2 is still 2 and a switch back to 0 is refused.
      removeChild(slot, true);
      slot->release();
      slot = nullptr;
    }
  }
  enabledLayer_ = n;
  addChild(layers_[static_cast<size_t>(n)]);
}

std::string LayerMultiplex::getDescription() const {
  return StringUtils::format("<LayerMultiplex | Tag = %d, Layers = %d", tag_, static_cast<int>(layers_.size()));
}

}  // namespace gx
