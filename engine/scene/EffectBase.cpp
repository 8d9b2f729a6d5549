/*
 * Turns a node's effect settings into a shader program name and that program's uniforms. The
 * public setters store their values and switch bits in flags_ through setBit, which asks the owner
 * to choose its program again only when a bit really changes. applyEffectProgram then names the
 * program from the flags, and setUniforms later reads the stored values back from the owner. Both
 * walk the bits in the same priority, so the uniforms match the program that was chosen.
 */
#include "scene/EffectBase.h"

#include <cmath>

#include "base/StringUtils.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/Texture2D.h"
#include "scene/Node.h"

namespace gx {
namespace {

// Bits in the order they win the program and the uniforms.
constexpr int kEffectBitOrder[] = {EffectBase::kWhite, EffectBase::kDiscolour, EffectBase::kColourMatrix,
                                   EffectBase::kGlow};

// 3x3 row-major product out = a * b.
void effectMultiply3(const float* a, const float* b, float* out) {
  // The product is built in a local array because makeHSBMatrix passes the same matrix as input
  // and output; writing straight to out would spoil factors still to be read.
  float r[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i * 3 + j] = a[i * 3] * b[j] + a[i * 3 + 1] * b[3 + j] + a[i * 3 + 2] * b[6 + j];
  for (int i = 0; i < 9; ++i) out[i] = r[i];
}

// The share of the glow size the shader samples at, by effect type.
float effectRadiusWeight(int type) {
  switch (type) {
    case 1: return 0.25f;
    case 2: return 1.0f / 6;
    case 3: return 1.0f / 7;
    case 4:
    case 5: return 0.5f;
    default: return 1.0f;
  }
}

}  // namespace

// With flags 9 (glow and colour matrix) and variant 0 the result is "effect_program_8_0", since
// bit 8 is tested before bit 1. Flags holding none of the four bits fall through to the plain
// program.
std::string EffectType::getProgramName(int flags, int variant) {
  if (flags > 0) {
    for (int bit : kEffectBitOrder)
      if (flags & bit) return StringUtils::format("effect_program_%d_%d", bit, variant);
  }
  return variant == 3 ? ProgramKey::ETC1ASPositionTextureColorNoMVP : ProgramKey::PositionTextureColorNoMVP;
}

void EffectType::setUniforms(GLProgram* program) const {
  if (!program || !owner_) return;
  const int flags = owner_->getEffectFlags();
  auto location = [program](const char* name) { return program->getUniformLocationForName(name); };
  // Keep these tests in the order of kEffectBitOrder: each branch returns, so the uniforms of a
  // lower-priority bit are not sent to a program that was not built for them.
  if (flags & EffectBase::kWhite) {
    program->setUniformLocationWith1f(location("s_whiteRate"), owner_->getEffectWhiteRate());
    return;
  }
  if (flags & EffectBase::kDiscolour) return;
  if (flags & EffectBase::kColourMatrix) {
    const float* m = owner_->getColorMatrix();
    program->setUniformLocationWith3f(location("s_colorMatrixR"), m[0], m[1], m[2]);
    program->setUniformLocationWith3f(location("s_colorMatrixG"), m[3], m[4], m[5]);
    program->setUniformLocationWith3f(location("s_colorMatrixB"), m[6], m[7], m[8]);
    return;
  }
  if (flags & EffectBase::kGlow) {
    const float weighted = effectRadiusWeight(owner_->getEffectTypeNumber()) * owner_->getEffectSize();
    const float tw = owner_->getEffectTextureWidth();
    const float th = owner_->getEffectTextureHeight();
    // Dividing pixels by the texture size gives a radius in texture coordinates: type 4 with size
    // 4 on a 128 pixel wide texture gives 0.5 * 4 / 128 = 0.015625. A side still at 0 gives radius
    // 0 instead of a division by zero.
    program->setUniformLocationWith2f(location("s_radius"), tw != 0 ? weighted / tw : 0, th != 0 ? weighted / th : 0);
    const Vec4& b = owner_->getBorder();
    program->setUniformLocationWith4f(location("s_border"), b.x, b.y, b.z, b.w);
    const Color3B& c = owner_->getEffectColor();
    program->setUniformLocationWith3f(location("s_color"), c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
    program->setUniformLocationWith1f(location("s_intensity"), owner_->getEffectIntensity());
    program->setUniformLocationWith1i(location("s_type"), owner_->getEffectTypeNumber());
  }
}

EffectBase::EffectBase() : effectType_(new EffectType(this)) {}

EffectBase::~EffectBase() { effectType_->release(); }

void EffectBase::setTexture(Texture2D* texture) {
  // Null keeps the last recorded size, which setUniforms goes on using.
  if (!texture) return;
  textureWidth_ = texture->getContentSizeInPixels().width;
  textureHeight_ = texture->getContentSizeInPixels().height;
}

void EffectBase::applyEffectProgram(Node* node) {
  Texture2D* texture = getTexture();
  if (!texture || !node) return;
  const std::string name = EffectType::getProgramName(flags_, texture->getAppendType());
  GLProgramCache* cache = GLProgramCache::getInstance();
  cache->checkEffectShaderExist(name);
  // When the lookup gives null the node keeps the program it had.
  if (GLProgram* program = cache->getGLProgram(name)) node->setGLProgram(program);
}

void EffectBase::setBit(int bit, bool on) {
  if (((flags_ & bit) > 0) == on) return;
  // The flags change before the refresh, because applyEffectProgram builds the name from them.
  flags_ = on ? (flags_ | bit) : (flags_ & ~bit);
  refreshEffectProgram();
}

void EffectBase::setEffectEnable(bool enable, int bit) { setBit(bit, enable); }

void EffectBase::setCommonEffect(const Color3B& colour, int type, float size, float intensity) {
  // Switching off leaves size, colour and type stored, so setEffectEnable(true, kGlow) brings the
  // last look back.
  if (static_cast<double>(size) < 0.1) {
    setBit(kGlow, false);
    return;
  }
  setBit(kGlow, true);
  // The qualified call records the size again without entering a subclass's setTexture override.
  EffectBase::setTexture(getTexture());
  size_ = size;
  colour_ = colour;
  intensity_ = intensity;
  type_ = type;
}

void EffectBase::setEffectOutGlow(float size, const Color3B& colour, float intensity) {
  setCommonEffect(colour, 1, size, intensity);
}
void EffectBase::setEffectOutGlowHigh(float size, const Color3B& colour, float intensity) {
  setCommonEffect(colour, 2, size, intensity);
}
void EffectBase::setEffectOutGlowPCF(float size, const Color3B& colour, float intensity) {
  setCommonEffect(colour, 3, size, intensity);
}
void EffectBase::setEffectOutLine(float size, const Color3B& colour, float intensity) {
  setCommonEffect(colour, 4, size, intensity);
}

// Blur shares the kGlow bit and its fields with the glows and the outline, so the last call wins
// and an amount outside (0, 1] switches those off too. An amount of 0.25 stores intensity 0.75.
void EffectBase::setEffectBur(float amount) {
  if (amount > 0 && amount <= 1) {
    setCommonEffect(Color3B{0, 0, 0}, 5, 3, 1 - amount);
  } else {
    setBit(kGlow, false);
  }
}

void EffectBase::setHSB(float hue, float saturation, float brightness) {
  if (hue == 0 && saturation == 0 && brightness == 0) {
    setBit(kColourMatrix, false);
    return;
  }
  setBit(kColourMatrix, true);
  makeHSBMatrix(colourMatrix_, hue, saturation, brightness);
}

void EffectBase::setColorMatrix(const float* matrix) {
  if (!matrix) {
    setBit(kColourMatrix, false);
    return;
  }
  setBit(kColourMatrix, true);
  for (int i = 0; i < 9; ++i) colourMatrix_[i] = matrix[i];
}

void EffectBase::makeHSBMatrix(float* out, float hue, float saturation, float brightness) {
  // x and p turn the grey axis (1, 1, 1) onto z, z rotates by the hue in radians, and q and y undo
  // the first two turns. Greys therefore stay practically unchanged by a hue shift.
  const float k = 0.7072136f;
  const float x[9] = {1, 0, 0, 0, k, k, 0, -k, k};
  const float p[9] = {0.81639725f, 0, 0.5773672f, 0, 1, 0, -0.5773672f, 0, 0.81639725f};
  const float c = std::cos(hue), s = std::sin(hue);
  const float z[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
  const float q[9] = {0.81639725f, 0, -0.5773672f, 0, 1, 0, 0.5773672f, 0, 0.81639725f};
  const float y[9] = {1, 0, 0, 0, k, -k, 0, k, k};
  float h[9];
  effectMultiply3(x, p, h);
  effectMultiply3(h, z, h);
  effectMultiply3(h, q, h);
  effectMultiply3(h, y, h);

  // Brightening is ten times as steep as darkening: -50 scales by 0.5, while 50 scales by 0.5 * 10
  // + 1 = 6. At -100 and below the scale is 0, which is black.
  float bc = brightness < -100 ? -1.0f : std::fmin(brightness, 100.0f) * 0.01f;
  if (bc > 0) bc *= 10;
  const float v = bc + 1;
  const float bm[9] = {v, 0, 0, 0, v, 0, 0, 0, v};

  // Saturation -100 gives t = 0 and nine entries of 0.333, an average of the channels; 100 gives t
  // = 2, with 1.667 on the diagonal and -0.333 elsewhere. Each row sums to about 1, which keeps
  // greys in place.
  const float t = saturation < -100 ? 0.0f : std::fmin(saturation, 100.0f) * 0.01f + 1;
  const float e = (1 - t) * 0.333f;
  const float sm[9] = {e + t, e, e, e, e + t, e, e, e, e + t};

  float r[9];
  effectMultiply3(sm, h, r);
  effectMultiply3(r, bm, out);
}

}  // namespace gx
