#pragma once
// The panel renderer's per-frame work without its buffer: turns living particles
// into one or two quads each, written straight into a vertex array (the batch
// buffer's own storage when the renderer uses it alone, else the renderer's copy).
#include <cstdint>

#include "base/Mat4.h"
#include "base/Vec4.h"

namespace gx::fx {

class ParticleArchetype;
struct Particle;

// The effect vertex: 44 bytes, four per quad.
struct ParticleQuadVertex {
  float color[4];
  float uv[2];
  float mask[2];
  float position[3];
};
static_assert(sizeof(ParticleQuadVertex) == 44, "effect vertices are 44 bytes");

// A texture transform reduced to its affine map: T(u, v) = origin + u uAxis + v vAxis.
struct ParticleUvMap {
  float uAxis[2] = {1, 0};
  float vAxis[2] = {0, -1};
  float origin[2] = {0, 1};
};

struct ParticleQuadStyle {
  Mat4 transform;           // the layer's draw transform
  Vec4 colorOffset{1, 1, 1, 1};  // the material's colour offset (rgb used)
  float bright = 1;
  float layerAlpha = 1;     // max(material alpha + animated alpha, 0)
  ParticleUvMap texture, mask;
  bool textureRewrite = false;  // write the corner coordinates of the main texture
  bool maskRewrite = false;     // and of the mask
};

// Quads reserved per particle: crossed-quad particles take two.
int32_t particleQuadsPerParticle(const ParticleArchetype& archetype);

// Fills `quadCount` quads with a colour and the corner coordinates of both maps.
void fillParticleQuadCorners(ParticleQuadVertex* quads, int32_t quadCount, const Vec4& color,
                             const ParticleUvMap& texture, const ParticleUvMap& mask);

// Writes the quads of `count` particles into `out` (room for count x quads per
// particle) and returns the quads written: particles below alpha 0.01 write none
// and the next visible one takes their place.
int32_t writeParticleQuads(const ParticleArchetype& archetype, const ParticleQuadStyle& style,
                           const Particle* particles, int32_t count, ParticleQuadVertex* out);

}  // namespace gx::fx
