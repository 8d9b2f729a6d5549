#pragma once
// Effects that cut the picture into independent tiles and shake, shatter,
// shuffle, fade out, turn off, wave, jump or split them, once per frame.
#include <vector>

#include "actions/GridAction.h"

namespace gx {

// Every corner of every tile moves by its own random offset each frame.
class ShakyTiles3D : public TiledGrid3DAction {
 public:
  static ShakyTiles3D* create(float duration, const Size& gridSize, int range, bool shakeZ);
  bool initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ);

  ShakyTiles3D* clone() const override;
  void update(float t) override;

 protected:
  int range_ = 0;
  bool shakeZ_ = false;
};

// Like ShakyTiles3D, but only the first update after initialisation draws.
class ShatteredTiles3D : public TiledGrid3DAction {
 public:
  static ShatteredTiles3D* create(float duration, const Size& gridSize, int range, bool shatterZ);
  bool initWithDuration(float duration, const Size& gridSize, int range, bool shatterZ);

  ShatteredTiles3D* clone() const override;
  void update(float t) override;

 protected:
  int range_ = 0;
  bool once_ = false;
  bool shatterZ_ = false;
};

// Slides every tile to a shuffled place; seed -1 keeps the generator as it is.
class ShuffleTiles : public TiledGrid3DAction {
 public:
  static ShuffleTiles* create(float duration, const Size& gridSize, unsigned int seed);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int seed);

  // The shuffled order is made only on a grid of the action's own size.
  void startWithTarget(Node* target) override;
  // Whole cells from the tile at position to its shuffled place; (0, 0)
  // before a start or outside the grid.
  Size getDelta(const Size& position) const;

  ShuffleTiles* clone() const override;
  void update(float t) override;

 protected:
  struct Tile {
    Vec2 position;       // current offset in cells
    Vec2 startPosition;  // the tile's own grid position
    Size delta;          // whole cells to its shuffled place
  };

  unsigned int seed_ = 0;
  unsigned int tilesCount_ = 0;
  std::vector<unsigned int> tilesOrder_;
  std::vector<Tile> tiles_;
};

// Tiles shrink away from the top-right corner towards the bottom-left.
class FadeOutTRTiles : public TiledGrid3DAction {
 public:
  static FadeOutTRTiles* create(float duration, const Size& gridSize);

  // 0: the tile is off; below 1: shrunk by that much; otherwise whole.
  virtual float testFunc(const Size& position, float time);
  virtual void transformTile(const Vec2& position, float distance);
  void turnOnTile(const Vec2& position);
  void turnOffTile(const Vec2& position);

  FadeOutTRTiles* clone() const override;
  void update(float t) override;
};

class FadeOutBLTiles : public FadeOutTRTiles {
 public:
  static FadeOutBLTiles* create(float duration, const Size& gridSize);

  float testFunc(const Size& position, float time) override;
  FadeOutBLTiles* clone() const override;
};

class FadeOutUpTiles : public FadeOutTRTiles {
 public:
  static FadeOutUpTiles* create(float duration, const Size& gridSize);

  float testFunc(const Size& position, float time) override;
  void transformTile(const Vec2& position, float distance) override;
  FadeOutUpTiles* clone() const override;
};

class FadeOutDownTiles : public FadeOutUpTiles {
 public:
  static FadeOutDownTiles* create(float duration, const Size& gridSize);

  float testFunc(const Size& position, float time) override;
  FadeOutDownTiles* clone() const override;
};

// Hides the tiles one by one in a shuffled order; seed 0 unless given, -1
// keeps the generator as it is.
class TurnOffTiles : public TiledGrid3DAction {
 public:
  static TurnOffTiles* create(float duration, const Size& gridSize);
  static TurnOffTiles* create(float duration, const Size& gridSize, unsigned int seed);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int seed = 0);

  void turnOnTile(const Vec2& position);
  void turnOffTile(const Vec2& position);

  // The shuffled order is made only on a grid of the action's own size.
  void startWithTarget(Node* target) override;
  TurnOffTiles* clone() const override;
  void update(float t) override;

 protected:
  unsigned int seed_ = 0;
  unsigned int tilesCount_ = 0;
  std::vector<unsigned int> tilesOrder_;
};

// Flat tiles rising and falling in waves.
class WavesTiles3D : public TiledGrid3DAction {
 public:
  static WavesTiles3D* create(float duration, const Size& gridSize, unsigned int waves, float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude);

  float getAmplitude() const { return amplitude_; }
  void setAmplitude(float amplitude) { amplitude_ = amplitude; }
  float getAmplitudeRate() const { return amplitudeRate_; }
  void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

  WavesTiles3D* clone() const override;
  void update(float t) override;

 protected:
  unsigned int waves_ = 0;
  float amplitude_ = 0;
  float amplitudeRate_ = 1.0f;
};

// Neighbouring tiles jump in opposite phase.
class JumpTiles3D : public TiledGrid3DAction {
 public:
  static JumpTiles3D* create(float duration, const Size& gridSize, unsigned int jumps, float amplitude);
  bool initWithDuration(float duration, const Size& gridSize, unsigned int jumps, float amplitude);

  float getAmplitude() const { return amplitude_; }
  void setAmplitude(float amplitude) { amplitude_ = amplitude; }
  float getAmplitudeRate() const { return amplitudeRate_; }
  void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

  JumpTiles3D* clone() const override;
  void update(float t) override;

 protected:
  unsigned int jumps_ = 0;
  float amplitude_ = 0;
  float amplitudeRate_ = 1.0f;
};

// Even rows leave to the left, odd rows to the right, by the window's width.
class SplitRows : public TiledGrid3DAction {
 public:
  static SplitRows* create(float duration, unsigned int rows);
  bool initWithDuration(float duration, unsigned int rows);

  void startWithTarget(Node* target) override;
  SplitRows* clone() const override;
  void update(float t) override;

 protected:
  unsigned int rows_ = 0;
  Size winSize_;  // in pixels, taken at start
};

// Even columns leave downwards, odd columns upwards, by the window's height.
class SplitCols : public TiledGrid3DAction {
 public:
  static SplitCols* create(float duration, unsigned int cols);
  bool initWithDuration(float duration, unsigned int cols);

  void startWithTarget(Node* target) override;
  SplitCols* clone() const override;
  void update(float t) override;

 protected:
  unsigned int cols_ = 0;
  Size winSize_;  // in pixels, taken at start
};

}  // namespace gx
