#pragma once
// Quad particle systems whose particles tests place by hand, and a director
// without GL whose GL calls are recorded, with a renderer to queue commands on.
#include <cstdint>
#include <vector>

#include "actions/particles/ParticleBatchNode.h"
#include "actions/particles/ParticleSystemQuad.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "scene/SceneTestSupport.h"
#include "support/RecordingGL.h"

namespace gx::test {

class QuadProbe : public ParticleSystemQuad {
 public:
  static QuadProbe* make(int capacity) {
    auto* system = new QuadProbe();
    if (!system->initWithTotalParticles(capacity)) {
      delete system;
      return nullptr;
    }
    system->autorelease();
    return system;
  }
  // Particle i lives `life` seconds at (x, y), emitted at the origin.
  void place(int i, float x, float y, float size, float rotation = 0, const Color4F& color = Color4F(1, 1, 1, 1),
             float life = 100) {
    ParticleData& d = particleData_;
    d.posx[i] = x;
    d.posy[i] = y;
    d.startPosX[i] = d.startPosY[i] = 0;
    d.size[i] = size;
    d.rotation[i] = rotation;
    d.colorR[i] = color.r;
    d.colorG[i] = color.g;
    d.colorB[i] = color.b;
    d.colorA[i] = color.a;
    d.timeToLive[i] = life;
    d.dirX[i] = d.dirY[i] = d.radialAccel[i] = d.tangentialAccel[i] = 0;
    d.deltaColorR[i] = d.deltaColorG[i] = d.deltaColorB[i] = d.deltaColorA[i] = 0;
    d.deltaSize[i] = d.deltaRotation[i] = 0;
    if (i >= particleCount_) particleCount_ = i + 1;
  }
  // A still system: nothing emitted, particles placed by hand.
  static QuadProbe* still(int capacity) {
    QuadProbe* s = make(capacity);
    s->setEmissionRate(0);
    s->setDuration(DURATION_INFINITY);
    s->setPositionType(PositionType::GROUPED);
    return s;
  }
  TexturedQuad* batchQuads() { return targetQuads(); }
};

// A texture of w x h opaque white pixels made on whatever GL is installed.
inline Texture2D* makeWhiteTexture(int w, int h) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 255);
  auto* texture = new Texture2D();
  texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), PixelFormat::RGBA8888, w, h,
                        Size(static_cast<float>(w), static_cast<float>(h)));
  texture->autorelease();
  return texture;
}

class ParticleQuadTest : public SceneTest {
 protected:
  void SetUp() override {
    GL::invalidateStateCache();
    SceneTest::SetUp();
    renderer.initGLView();
  }
  void TearDown() override {
    ParticleSystem::getAllParticleSystems().clear();
    SceneTest::TearDown();
    GL::invalidateStateCache();
  }
  size_t queuedCommands() const { return renderer.getRenderQueue(0).size(); }

  RecordingGL gl;
  Renderer renderer;
};

}  // namespace gx::test
