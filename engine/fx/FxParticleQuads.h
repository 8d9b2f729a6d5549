#pragma once
// The panel renderer's per-frame work without its buffer: turns living particles
// into one or two quads each, written straight into a vertex array (the batch
// buffer's own storage when the renderer uses it alone, else the renderer's copy).
#include <cstdint>

#include "base/Mat4.h"
#include "base/Vec4.h"
#include "fx/FxTextureTransform.h"

namespace gx::fx {

class ParticleArchetype;
struct EffectVertex;
struct Particle;

struct ParticleQuadStyle {
  Mat4 transform;           // the layer's draw transform
  Vec4 colorOffset{1, 1, 1, 1};  // the material's colour offset (rgb used)
  float bright = 1;
  float layerAlpha = 1;     // max(material alpha + animated alpha, 0)
  TextureTransform texture, mask;  // affine maps of the main texture and the mask
  bool textureRewrite = false;  // write the corner coordinates of the main texture
  bool maskRewrite = false;     // and of the mask
};

// Quads reserved per particle: crossed-quad particles take two.
int32_t particleQuadsPerParticle(const ParticleArchetype& archetype);

// Fills `quadCount` quads with a colour and the corner coordinates of both maps.
void fillParticleQuadCorners(EffectVertex* quads, int32_t quadCount, const Vec4& color,
                             const TextureTransform& texture, const TextureTransform& mask);

// Writes the quads of `count` particles into `out` (room for count x quads per
// particle) and returns the quads written: particles below alpha 0.01 write none
// and the next visible one takes their place.
int32_t writeParticleQuads(const ParticleArchetype& archetype, const ParticleQuadStyle& style,
                           const Particle* particles, int32_t count, EffectVertex* out);

}  // namespace gx::fx
