#pragma once
// The game's per-node shader effects: a glow, outline or blur around the
// picture (bit 1), a white flash (bit 2), a grey look (bit 4) and a colour
// matrix (bit 8). The effect part chooses the owner's program from the bits and
// sets the effect uniforms before each draw; only the first bit in the order
// 2, 4, 8, 1 is drawn.
#include <string>

#include "base/Color.h"
#include "base/Ref.h"
#include "base/Vec4.h"
#include "renderer/TextureProtocol.h"

namespace gx {

class EffectBase;
class GLProgram;
class Node;

class EffectType : public Ref {
 public:
  explicit EffectType(EffectBase* owner) : owner_(owner) {}

  // "effect_program_<bit>_<variant>" for the first set bit in the order 2, 4, 8, 1;
  // the plain sprite program without a bit.
  static std::string getProgramName(int flags, int variant);
  // Sets the uniforms of the active effect on the program.
  void setUniforms(GLProgram* program) const;

 private:
  EffectBase* owner_;  // not retained: the owner holds this object
};

class EffectBase : public TextureProtocol {
 public:
  enum Bit : int { kGlow = 1, kWhite = 2, kDiscolour = 4, kColourMatrix = 8 };

  EffectBase();
  ~EffectBase() override;
  EffectBase(const EffectBase&) = delete;
  EffectBase& operator=(const EffectBase&) = delete;

  // Records the texture's size in pixels; owners call it whenever their texture changes.
  void setTexture(Texture2D* texture) override;
  // The owner chooses its program again (the sprite through its shader update).
  virtual void refreshEffectProgram() = 0;
  // Gives the node the program the flags and the texture's append type name.
  virtual void applyEffectProgram(Node* node);

  void setEffectEnable(bool enable, int bit);
  bool isEffectEnabled(int bit) const { return (flags_ & bit) > 0; }
  void setEffectWhiteRate(float rate) { whiteRate_ = rate; }
  void setEffectOutGlow(float size, const Color3B& colour, float intensity);
  void setEffectOutGlowHigh(float size, const Color3B& colour, float intensity);
  void setEffectOutGlowPCF(float size, const Color3B& colour, float intensity);
  void setEffectOutLine(float size, const Color3B& colour, float intensity);
  void setEffectBur(float amount);
  void setHSB(float hue, float saturation, float brightness);
  void setColorMatrix(const float* matrix);
  static void makeHSBMatrix(float* out, float hue, float saturation, float brightness);

  // The effect-type object while any bit is set, else null.
  EffectType* getEffectType() const { return flags_ ? effectType_ : nullptr; }
  float getEffectSize() const { return size_; }
  int getEffectFlags() const { return flags_; }
  int getEffectTypeNumber() const { return type_; }
  float getEffectIntensity() const { return intensity_; }
  const Color3B& getEffectColor() const { return colour_; }
  float getEffectWhiteRate() const { return whiteRate_; }
  const float* getColorMatrix() const { return colourMatrix_; }
  const Vec4& getBorder() const { return border_; }
  void setBorder(const Vec4& border) { border_ = border; }
  float getEffectTextureWidth() const { return textureWidth_; }
  float getEffectTextureHeight() const { return textureHeight_; }

 private:
  void setCommonEffect(const Color3B& colour, int type, float size, float intensity);
  void setBit(int bit, bool on);

  Vec4 border_;
  float textureWidth_ = 0;
  float textureHeight_ = 0;
  Color3B colour_{0, 0, 0};
  float colourMatrix_[9] = {};
  float size_ = 0;
  float intensity_ = 0;
  float whiteRate_ = 0;
  int type_ = 0;
  int flags_ = 0;
  EffectType* effectType_;
};

}  // namespace gx
