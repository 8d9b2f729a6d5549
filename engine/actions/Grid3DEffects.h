#pragma once
// Effects that bend a 3D grid: every frame each vertex is recomputed from its
// undeformed reference as a function of the progress and the effect's
// parameters (waves, flips, lens, ripple, shake, liquid, twirl, page turn).
#include "actions/GridAction.h"

namespace gx {

class Waves3D : public Grid3DAction {
 public:
  static Waves3D* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude);

  float getAmplitude() const { return amplitude_; }
  void setAmplitude(float amplitude) { amplitude_ = amplitude; }
  float getAmplitudeRate() const { return amplitudeRate_; }
  void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

  Waves3D* clone() const override;
  void update(float t) override;

 protected:
  unsigned int waves_ = 0;
  float amplitude_ = 0;
  float amplitudeRate_ = 1.0f;
};

// Turns a 1 x 1 grid over about its vertical axis.
class FlipX3D : public Grid3DAction {
 public:
  static FlipX3D* create(float duration);
  bool initWithDuration(float duration);
  // False unless the grid size is exactly 1 x 1.
  virtual bool initWithSize(const Size& gridSize, float duration);

  FlipX3D* clone() const override;
  void update(float t) override;
};

// Turns a 1 x 1 grid over about its horizontal axis.
class FlipY3D : public FlipX3D {
 public:
  static FlipY3D* create(float duration);

  FlipY3D* clone() const override;
  void update(float t) override;
};

// A lens that bulges (or hollows) the grid around a point; computed once per
// position change.
class Lens3D : public Grid3DAction {
 public:
  static Lens3D* create(float duration, const Size& gridSize, const Vec2& position, float radius);
  bool initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius);

  float getLensEffect() const { return lensEffect_; }
  // Takes effect at the next position change.
  void setLensEffect(float lensEffect) { lensEffect_ = lensEffect; }
  void setConcave(bool concave) { concave_ = concave; }
  const Vec2& getPosition() const { return position_; }
  // Marks the lens for recomputation only when the position really moves.
  void setPosition(const Vec2& position);

  Lens3D* clone() const override;
  void update(float t) override;

 protected:
  Vec2 position_{-1, -1};
  float radius_ = 0;
  float lensEffect_ = 0.7f;
  bool concave_ = false;
  bool dirty_ = true;
};

class Ripple3D : public Grid3DAction {
 public:
  static Ripple3D* create(float duration, const Size& gridSize, const Vec2& position, float radius,
                          unsigned int waves, float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius,
                        unsigned int waves, float amplitude);

  const Vec2& getPosition() const { return position_; }
  void setPosition(const Vec2& position) { position_ = position; }
  float getAmplitude() const { return amplitude_; }
  void setAmplitude(float amplitude) { amplitude_ = amplitude; }
  float getAmplitudeRate() const { return amplitudeRate_; }
  void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

  Ripple3D* clone() const override;
  void update(float t) override;

 protected:
  Vec2 position_;
  float radius_ = 0;
  unsigned int waves_ = 0;
  float amplitude_ = 0;
  float amplitudeRate_ = 1.0f;
};

// Random offsets from the C library generator, drawn anew every frame.
class Shaky3D : public Grid3DAction {
 public:
  static Shaky3D* create(float duration, const Size& gridSize, int range, bool shakeZ);
  bool initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ);

  Shaky3D* clone() const override;
  void update(float t) override;

 protected:
  int range_ = 0;
  bool shakeZ_ = false;
};

class Liquid : public Grid3DAction {
 public:
  static Liquid* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude);

  float getAmplitude() const { return amplitude_; }
  void setAmplitude(float amplitude) { amplitude_ = amplitude; }
  float getAmplitudeRate() const { return amplitudeRate_; }
  void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

  Liquid* clone() const override;
  void update(float t) override;

 protected:
  unsigned int waves_ = 0;
  float amplitude_ = 0;
  float amplitudeRate_ = 1.0f;
};

class Waves : public Grid3DAction {
 public:
  static Waves* create(float duration, const Size& gridSize, unsigned int waves, float amplitude, bool horizontal,
                       bool vertical);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude, bool horizontal,
                        bool vertical);

  float getAmplitude() const { return amplitude_; }
  void setAmplitude(float amplitude) { amplitude_ = amplitude; }
  float getAmplitudeRate() const { return amplitudeRate_; }
  void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

  Waves* clone() const override;
  void update(float t) override;

 protected:
  unsigned int waves_ = 0;
  float amplitude_ = 0;
  float amplitudeRate_ = 1.0f;
  bool vertical_ = false;
  bool horizontal_ = false;
};

class Twirl : public Grid3DAction {
 public:
  static Twirl* create(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                       float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                        float amplitude);

  const Vec2& getPosition() const { return position_; }
  void setPosition(const Vec2& position) { position_ = position; }
  float getAmplitude() const { return amplitude_; }
  void setAmplitude(float amplitude) { amplitude_ = amplitude; }
  float getAmplitudeRate() const { return amplitudeRate_; }
  void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

  Twirl* clone() const override;
  void update(float t) override;

 protected:
  Vec2 position_;
  unsigned int twirls_ = 0;
  float amplitude_ = 0;
  float amplitudeRate_ = 1.0f;
};

// Curls the picture up from its bottom-right corner like a turning page.
class PageTurn3D : public Grid3DAction {
 public:
  static PageTurn3D* create(float duration, const Size& gridSize);

  // A 3D grid drawn with the depth test, so the curled page hides itself.
  GridBase* getGrid() override;
  PageTurn3D* clone() const override;
  void update(float t) override;
};

}  // namespace gx
