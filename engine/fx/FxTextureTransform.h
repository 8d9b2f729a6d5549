#pragma once
// Texture coordinate transforms of effect materials: scale, offset, rotation about
// the texture centre and scrolling, reduced to an affine map T(u, v) = origin +
// u * uAxis + v * vAxis that quad writers apply to their corners.
#include <string>

#include "base/Vec2.h"

namespace gx::fx {

class MaterialArchetype;
struct AnimatedValues;

struct TextureTransform {
  Vec2 uAxis{1, 0};
  Vec2 vAxis{0, -1};
  Vec2 origin{0, 1};
  Vec2 scale{1, 1};
  Vec2 factor{1, 1};
  Vec2 offset{0, 0};
  float angle = 0;
  float cosAngle = 1;
  float sinAngle = 0;
  bool offsetFirst = false;
  float elapsed = 0;
  Vec2 scrollSpeed{0, 0};
  Vec2 textureSize{256, 256};
  bool scrolls = false;

  Vec2 map(float u, float v) const { return origin + uAxis * u + vAxis * v; }
};

// The main texture's transform; `animated` may be null (then scrolling restarts).
void buildTextureTransform(TextureTransform& transform, const MaterialArchetype& material,
                           const AnimatedValues* animated);
// The mask texture's transform; its order of operations follows
// FxEffect::getMaskTransformMode at build time.
void buildMaskTransform(TextureTransform& transform, const MaterialArchetype& material,
                        const AnimatedValues* animated);
// Scrolls by `dt` seconds.
void advance(TextureTransform& transform, float dt);
// Recomputes the axes and origin from the fields.
void rebuildTextureTransform(TextureTransform& transform);
// The pixel size scrolling is measured in: the game file list's size, else the
// texture's, else 256 x 256.
Vec2 effectTextureSize(const std::string& path);

}  // namespace gx::fx
