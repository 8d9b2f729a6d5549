#pragma once
// Particle and geometry layer tests: effects built from records made by the test
// (pinned particle descriptions, no files), on the headless GL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "3d/Sprite3DFixture.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxEffect.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxEmptyLayer.h"
#include "fx/FxGeometry.h"
#include "fx/FxLayerArchetype.h"
#include "FxParticlePinned.h"

namespace gx::test {

class FxParticleTestEffect : public fx::FxEffect {
 public:
  static FxParticleTestEffect* make(const fx::EffectArchetype* archetype, int32_t mode = 0) {
    auto* effect = new FxParticleTestEffect(mode);
    effect->autorelease();
    effect->initWithArchetype(archetype);
    return effect;
  }

 private:
  explicit FxParticleTestEffect(int32_t mode) : FxEffect(mode) {}
};

class FxParticleLayerTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    fx::FxEffect::purgeArchetypes();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    effectArchetype.maxKeyFrame = 1000;
  }
  void TearDown() override {
    PoolManager::getInstance()->getCurrentPool()->clear();
    fx::FxEffect::purgeArchetypes();
    fx::QuadBatchBuffer::purgeSharedIndexBuffer();
    fx::GeometryCylinder::purgeSharedBuffers();
    Sprite3DTest::TearDown();
  }

  // A layer record of type T owned by the effect record, active at every frame
  // unless `frames` says otherwise.
  template <class T>
  T& addLayer(const std::string& name, int32_t type, std::vector<bool> frames = {true}) {
    auto record = std::make_unique<T>();
    record->type = type;
    record->name = name;
    record->scale[0] = record->scale[1] = record->scale[2] = 1;
    record->frames = std::move(frames);
    record->material.uniqueKey = "m";
    record->material.alpha = 1;
    record->material.bright = 1;
    T& out = *record;
    effectArchetype.layers.push_back(std::move(record));
    return out;
  }
  fx::ParticleLayerArchetype& addParticles(const std::string& name, const fx::ParticleArchetype& particles,
                                           std::vector<bool> frames = {true}) {
    auto& record = addLayer<fx::ParticleLayerArchetype>(name, fx::ELayerTypeParticle, std::move(frames));
    record.particleArchetype = &particles;
    return record;
  }
  // A started effect, retained by the test.
  FxParticleTestEffect* play() {
    effect = FxParticleTestEffect::make(&effectArchetype);
    effect->start();
    return effect;
  }
  // Its layer of a name, anywhere in the tree.
  template <class T>
  T* layer(const std::string& name, fx::EmptyLayer* from = nullptr) {
    for (fx::EmptyLayer* child : (from ? from : effect->getRootLayer())->getLayers()) {
      if (child->getLayerArchetype()->name == name) return dynamic_cast<T*>(child);
      if (T* found = layer<T>(name, child)) return found;
    }
    return nullptr;
  }
  // One frame of `dt` seconds: the clock, then the layer walk that simulates and
  // writes quads (the effect's own draw of the buffers is left out).
  void frame(float dt = 1 / 30.0f) {
    effect->update(dt);
    effect->getRootLayer()->visit(&renderer, effect->getNodeToParentTransform(), Node::FLAGS_TRANSFORM_DIRTY);
  }

  fx::EffectArchetype effectArchetype;
  FxParticleTestEffect* effect = nullptr;
};

}  // namespace gx::test
