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

void fxQuadsPoint(const Mat4& m, float x, float y, float z, float* out) {
  out[0] = m.m[0] * x + m.m[4] * y + m.m[8] * z + m.m[12];
  out[1] = m.m[1] * x + m.m[5] * y + m.m[9] * z + m.m[13];
  out[2] = m.m[2] * x + m.m[6] * y + m.m[10] * z + m.m[14];
}

// Four corners (x, y, z) through M.
void fxQuadsCorners(const Mat4& m, const float (*corners)[3], EffectVertex* quad) {
  for (int i = 0; i < 4; ++i) fxQuadsPoint(m, corners[i][0], corners[i][1], corners[i][2], quad[i].position);
}

}  // namespace

int32_t particleQuadsPerParticle(const ParticleArchetype& archetype) {
  return archetype.particleType == ParticleArchetype::kCrossedQuads ? 2 : 1;
}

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
  const bool turns = a.useAutoRotation && facing != ParticleArchetype::kFaceFlat &&
                     facing != ParticleArchetype::kFaceVelocity;
  int32_t written = 0;
  for (int32_t n = 0; n < count; ++n) {
    const Particle& p = particles[n];
    const float alpha = p.alpha * style.layerAlpha;
    if (alpha < kQuadsInvisibleAlpha) continue;
    EffectVertex* quad = out + written * 4;
    const float color[4] = {style.colorOffset.x * style.bright * alpha * p.color.x,
                            style.colorOffset.y * style.bright * alpha * p.color.y,
                            style.colorOffset.z * style.bright * alpha * p.color.z, alpha};
    const float w = p.size * p.shapeScale.x / 2.0f;
    const float h = p.size * p.shapeScale.y / 2.0f;

    Mat4 m = style.transform;
    m.translate(p.position);
    if (turns) {
      Mat4 rotation;
      Mat4::createRotationAxisAngle(p.rotationAxis, -p.angle, &rotation);
      m.multiply(rotation);
    }

    bool second = false;
    if (facing == ParticleArchetype::kFaceVelocity) {
      Vec3 f = p.velocity;
      const Vec3 up = std::fabs(f.x) + std::fabs(f.z) < 0.000001f ? Vec3(0, 0, -1) : Vec3(0, 1, 0);
      Vec3 a1, a2;
      Vec3::cross(f, up, &a1);
      Vec3::cross(f, a1, &a2);
      f.normalize();
      a1.normalize();
      a2.normalize();
      const Mat4 basis(a1.x, f.x, a2.x, 0, a1.y, f.y, a2.y, 0, a1.z, f.z, a2.z, 0, 0, 0, 0, 1);
      m.multiply(basis);
      const float corners[4][3] = {{-w, -h, 0}, {-w, h, 0}, {w, -h, 0}, {w, h, 0}};
      fxQuadsCorners(m, corners, quad);
      second = crossed;
    } else if (facing == ParticleArchetype::kFaceFlat) {
      Vec3 scale, translation;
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
      const float corners[4][3] = {{w, -h, 0}, {w, h, 0}, {-w, -h, 0}, {-w, h, 0}};
      fxQuadsCorners(m, corners, quad);
      second = true;
    } else {
      const float corners[4][3] = {{-w, 0, h}, {w, 0, h}, {-w, 0, -h}, {w, 0, -h}};
      fxQuadsCorners(m, corners, quad);
    }

    for (int i = 0; i < 4; ++i) std::memcpy(quad[i].colour, color, sizeof color);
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

    if (second) {
      EffectVertex* cross = quad + 4;
      const float corners[4][3] = {{0, -h, -w}, {0, h, -w}, {0, -h, w}, {0, h, w}};
      fxQuadsCorners(m, corners, cross);
      for (int i = 0; i < 4; ++i) {
        std::memcpy(cross[i].colour, quad[i].colour, sizeof quad[i].colour);
        std::memcpy(cross[i].texCoord, quad[i].texCoord, sizeof quad[i].texCoord);
        std::memcpy(cross[i].maskCoord, quad[i].maskCoord, sizeof quad[i].maskCoord);
      }
      written += 2;
    } else {
      written += 1;
    }
  }
  return written;
}

}  // namespace gx::fx
