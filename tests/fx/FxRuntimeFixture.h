#pragma once
// Effect runtime tests: a director on the headless GL, our constants file in a temp
// folder, effects built from records made here, and every effect store, program,
// shared buffer and switch put back at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "3d/Sprite3DFixture.h"
#include "FxEffectFixture.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxEffect.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxEmptyLayer.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxMeshLayer.h"
#include "fx/FxMotionArchetype.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinSprite3DCache.h"
#include "renderer/ImageFixtures.h"

namespace gx::test {

// An effect made from a record of the test, not from a file.
class FxRuntimeEffect : public fx::FxEffect {
 public:
  static FxRuntimeEffect* make(const fx::EffectArchetype* archetype, int32_t mode = 0) {
    auto* effect = new FxRuntimeEffect(mode);
    effect->autorelease();
    if (archetype) effect->initWithArchetype(archetype);
    return effect;
  }

 private:
  explicit FxRuntimeEffect(int32_t mode) : FxEffect(mode) {}
};

class FxRuntimeTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    fx::FxEffect::purgeArchetypes();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    write("EffectSystem/Common/EffectDunConst.json", fxConstantsJson());
  }
  void TearDown() override {
    PoolManager::getInstance()->getCurrentPool()->clear();
    fx::FxEffect::purgeArchetypes();
    fx::FxEffect::setMaskTransformMode(false);
    SkinSprite3DCache::destroyInstance();
    SkinAnimation3D::destroyCache();
    Sprite3DTest::TearDown();
  }
  std::string write(const std::string& relative, const std::string& bytes) {
    dir.write(relative, bytes);
    FileUtils::getInstance()->purgeCachedEntries();
    return relative;
  }
  std::string writePng(const std::string& relative, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Bytes pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b, a});
    const Bytes png = encodePNG(w, h, 6, 8, pixels);
    return write(relative, std::string(png.begin(), png.end()));
  }

  // A layer record of the type, owned by `archetype`. Visible at every frame unless
  // `frames` says otherwise.
  template <class T = fx::LayerArchetype>
  static T& addLayer(fx::EffectArchetype& archetype, const std::string& name, int32_t type = fx::ELayerTypeHang,
                     const std::string& hang = "", std::vector<bool> frames = {true}) {
    auto record = std::make_unique<T>();
    record->type = type;
    record->name = name;
    record->hangObjId = hang;
    record->scale[0] = record->scale[1] = record->scale[2] = 1;
    record->frames = std::move(frames);
    T& out = *record;
    archetype.layers.push_back(std::move(record));
    return out;
  }
  // A baked motion of the type with one value per frame.
  static fx::MotionArchetype motion(int32_t type, std::vector<float> values, int32_t lastKey) {
    fx::MotionArchetype m;
    m.type = type;
    m.values = std::move(values);
    m.lastKeyIndex = lastKey;
    return m;
  }
  // Names of the listed child layers, in list order.
  static std::string layerNames(const fx::EmptyLayer* layer) {
    std::string out;
    for (const fx::EmptyLayer* child : layer->getLayers()) out += child->getLayerArchetype()->name;
    return out;
  }
};

}  // namespace gx::test
