/*
 * Turns particles into textured quads in a plain vertex array. fillParticleQuadCorners first gives
 * the reserved quads their colour and texture coordinates; writeParticleQuads then runs per frame,
 * writes positions and colours, and touches coordinates only when a frame animation or a rewrite
 * flag asks for it. The particle's facing mode decides which two axes span its quad, and the
 * helpers expand those axes into four corners. Visible particles are packed together from the
 * start of the array.
 */
#include "fx/FxParticleQuads.h"

#include <cmath>
#include <cstring>

#include "fx/FxBatchRenderer.h"
#include "fx/FxParticle.h"
#include "fx/FxParticleArchetype.h"

namespace gx::fx {

namespace {

constexpr float kQuadsInvisibleAlpha = 0.01f;
// Corner texture coordinates of vertices 0..3.
constexpr float kQuadsCornerU[4] = {0, 1, 0, 1};
constexpr float kQuadsCornerV[4] = {0, 0, 1, 1};

void fxQuadsMap(const TextureTransform& map, float u, float v, float* out) {
  out[0] = map.origin.x + u * map.uAxis.x + v * map.vAxis.x;
  out[1] = map.origin.y + u * map.uAxis.y + v * map.vAxis.y;
}

// A quad's corners as base + su * U + sv * V for the four sign pairs, where U and V
// are already scaled by the half sizes: two multiplies less per coordinate than a
// full point transform, the same result up to rounding.
void fxQuadsCorners(const float* base, const float* u, const float* v, const float (*signs)[2], EffectVertex* quad) {
  for (int i = 0; i < 4; ++i) {
    const float su = signs[i][0], sv = signs[i][1];
    for (int k = 0; k < 3; ++k) quad[i].position[k] = base[k] + su * u[k] + sv * v[k];
  }
}

// Column c (0..2) of the matrix's 3 x 3 part times s.
void fxQuadsAxis(const Mat4& m, int c, float s, float* out) {
  out[0] = m.m[4 * c] * s;
  out[1] = m.m[4 * c + 1] * s;
  out[2] = m.m[4 * c + 2] * s;
}

// The 3 x 3 part of the matrix applied to a direction, times s.
void fxQuadsDirection(const Mat4& m, const Vec3& d, float s, float* out) {
  for (int k = 0; k < 3; ++k) out[k] = (m.m[k] * d.x + m.m[4 + k] * d.y + m.m[8 + k] * d.z) * s;
}

// In these tables a row holds the signs of the first and second axis for one vertex. Row i is
// paired with entry i of kQuadsCornerU and kQuadsCornerV, so reordering rows turns or mirrors the
// picture.
constexpr float kQuadsFlatSigns[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};     // (-w, 0, h) ...
constexpr float kQuadsCrossSigns[4][2] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};    // (w, -h, 0) ...
constexpr float kQuadsSecondSigns[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};   // (0, -h, -w) ...
constexpr float kQuadsVelocitySigns[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}; // (-w, -h, 0) ...

}  // namespace

int32_t particleQuadsPerParticle(const ParticleArchetype& archetype) {
  return archetype.particleType == ParticleArchetype::kCrossedQuads ? 2 : 1;
}

// Covers the whole reservation, not just the quads in use, because writeParticleQuads may later
// fill any of these slots without writing their coordinates.
void fillParticleQuadCorners(EffectVertex* quads, int32_t quadCount, const Vec4& color,
                             const TextureTransform& texture, const TextureTransform& mask) {
  for (int32_t q = 0; q < quadCount; ++q) {
    for (int i = 0; i < 4; ++i) {
      EffectVertex& v = quads[q * 4 + i];
      v.colour[0] = color.x;
      v.colour[1] = color.y;
      v.colour[2] = color.z;
      v.colour[3] = color.w;
      fxQuadsMap(texture, kQuadsCornerU[i], kQuadsCornerV[i], v.texCoord);
      fxQuadsMap(mask, kQuadsCornerU[i], kQuadsCornerV[i], v.maskCoord);
    }
  }
}

int32_t writeParticleQuads(const ParticleArchetype& a, const ParticleQuadStyle& style, const Particle* particles,
                           int32_t count, EffectVertex* out) {
  const bool crossed = a.particleType == ParticleArchetype::kCrossedQuads;
  const int32_t facing = a.faceDirection;
  // Flat quads apply the angle in their own plane and velocity quads take their axes from the
  // motion, so neither wants the matrix spin.
  const bool turns = a.useAutoRotation && facing != ParticleArchetype::kFaceFlat &&
                     facing != ParticleArchetype::kFaceVelocity;
  int32_t written = 0;
  for (int32_t n = 0; n < count; ++n) {
    const Particle& p = particles[n];
    const float alpha = p.alpha * style.layerAlpha;
    // A skipped particle leaves `written` as it was. With one quad per particle and alphas 1,
    // 0.005 and 1, the first and third particles fill quads 0 and 1.
    if (alpha < kQuadsInvisibleAlpha) continue;
    EffectVertex* quad = out + written * 4;
    // The colour is premultiplied by alpha: offset 1, brightness 2, alpha 0.5 and particle colour
    // 0.25 give 0.25.
    const float color[4] = {style.colorOffset.x * style.bright * alpha * p.color.x,
                            style.colorOffset.y * style.bright * alpha * p.color.y,
                            style.colorOffset.z * style.bright * alpha * p.color.z, alpha};
    // Half sizes, since the corners lie on both sides of the centre: size 4 with shape scale 0.5
    // gives w = 1 and a quad 2 wide.
    const float w = p.size * p.shapeScale.x / 2.0f;
    const float h = p.size * p.shapeScale.y / 2.0f;

    // M = transform x Translate(position) x Rot: the translation is the transformed
    // position, the 3 x 3 part is the transform's (turned when the particle spins).
    Mat4 m = style.transform;
    const Mat4& t = style.transform;
    const Vec3& at = p.position;
    float base[3];
    for (int k = 0; k < 3; ++k) base[k] = t.m[k] * at.x + t.m[4 + k] * at.y + t.m[8 + k] * at.z + t.m[12 + k];
    if (turns) {
      Mat4 rotation;
      Mat4::createRotationAxisAngle(p.rotationAxis, -p.angle, &rotation);
      m.multiply(rotation);
    }
    m.m[12] = base[0];
    m.m[13] = base[1];
    m.m[14] = base[2];

    float u[3] = {0, 0, 0}, v[3] = {0, 0, 0}, second[3] = {0, 0, 0};
    bool crossQuad = false;
    if (facing == ParticleArchetype::kFaceVelocity) {
      Vec3 f = p.velocity;
      // A vertical velocity is parallel to (0, 1, 0) and their cross product would vanish, so
      // another reference axis takes over. For velocity (0, 2, 0) the normalized axes become a1 =
      // (-1, 0, 0) and a2 = (0, 0, 1), with the quad's height along Y.
      const Vec3 up = std::fabs(f.x) + std::fabs(f.z) < 0.000001f ? Vec3(0, 0, -1) : Vec3(0, 1, 0);
      Vec3 a1, a2;
      Vec3::cross(f, up, &a1);
      Vec3::cross(f, a1, &a2);
      f.normalize();
      a1.normalize();
      a2.normalize();
      fxQuadsDirection(m, a1, w, u);
      fxQuadsDirection(m, f, h, v);
      fxQuadsCorners(base, u, v, kQuadsVelocitySigns, quad);
      if (crossed) {
        fxQuadsDirection(m, a2, w, second);
        crossQuad = true;
      }
    } else if (facing == ParticleArchetype::kFaceFlat) {
      Vec3 scale, translation;
      // Only scale and translation are kept, so the layer's rotation does not tilt the quad and
      // its four corners share one z. This needs the translation already stored in m. At an angle
      // of a quarter turn the corner (-sw, -sh) moves to (sh, -sw).
      m.decompose(&scale, nullptr, &translation);
      const float sw = w * scale.x, sh = h * scale.y;
      const float corners[4][2] = {{-sw, -sh}, {sw, -sh}, {-sw, sh}, {sw, sh}};
      const float c = a.useAutoRotation ? std::cos(p.angle) : 1.0f;
      const float s = a.useAutoRotation ? std::sin(p.angle) : 0.0f;
      for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0], y = corners[i][1];
        quad[i].position[0] = translation.x + (c * x - s * y);
        quad[i].position[1] = translation.y + (s * x + c * y);
        quad[i].position[2] = translation.z;
      }
    } else if (crossed) {
      // Crossed quads stand on the matrix's second axis and meet along it; the single quad in the
      // last branch lies across the first and third axes instead.
      fxQuadsAxis(m, 0, w, u);
      fxQuadsAxis(m, 1, h, v);
      fxQuadsCorners(base, u, v, kQuadsCrossSigns, quad);
      fxQuadsAxis(m, 2, w, second);
      crossQuad = true;
    } else {
      fxQuadsAxis(m, 0, w, u);
      fxQuadsAxis(m, 2, h, v);
      fxQuadsCorners(base, u, v, kQuadsFlatSigns, quad);
    }

    for (int i = 0; i < 4; ++i) std::memcpy(quad[i].colour, color, sizeof color);
    // Frames differ between particles, and a slot can hold a different particle from one call to
    // the next, so these coordinates are written on every call. Without frames all particles share
    // the same corners, and what is already in the slot stays valid until the map changes.
    if (a.uvStepAnim) {
      const float* r = p.uvRect;
      fxQuadsMap(style.texture, r[0], r[1], quad[0].texCoord);
      fxQuadsMap(style.texture, r[2], r[1], quad[1].texCoord);
      fxQuadsMap(style.texture, r[0], r[3], quad[2].texCoord);
      fxQuadsMap(style.texture, r[2], r[3], quad[3].texCoord);
    } else if (style.textureRewrite) {
      for (int i = 0; i < 4; ++i) fxQuadsMap(style.texture, kQuadsCornerU[i], kQuadsCornerV[i], quad[i].texCoord);
    }
    if (style.maskRewrite) {
      for (int i = 0; i < 4; ++i) fxQuadsMap(style.mask, kQuadsCornerU[i], kQuadsCornerV[i], quad[i].maskCoord);
    }

    if (crossQuad) {
      // (0, -h, -w), (0, h, -w), (0, -h, w), (0, h, w): the height axis, then the crossing one.
      EffectVertex* cross = quad + 4;
      // The height axis v comes first here, so the texture's U runs along the height as it does in
      // the first quad.
      fxQuadsCorners(base, v, second, kQuadsSecondSigns, cross);
      for (int i = 0; i < 4; ++i) {
        // Copying has to wait until the first quad's colour and coordinates are final, as the
        // second quad gets no mapping of its own.
        std::memcpy(cross[i].colour, quad[i].colour, sizeof quad[i].colour);
        std::memcpy(cross[i].texCoord, quad[i].texCoord, sizeof quad[i].texCoord);
        std::memcpy(cross[i].maskCoord, quad[i].maskCoord, sizeof quad[i].maskCoord);
      }
      // Advances by what was really filled. A crossed-quad particle in flat mode takes the other
      // branch and uses one slot, although two are reserved for it.
      written += 2;
    } else {
      written += 1;
    }
  }
  return written;
}

}  // namespace gx::fx
