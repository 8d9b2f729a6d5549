/*
 * Animates a tiled grid by rewriting the quads of its tiles. An update fetches the grid, returns
 * if there is none, takes a tile's original quad, displaces or shrinks it and writes it back, so
 * the displacement of one frame is not added to the next. Tile positions are column and row, and
 * where tiles are numbered, the number is column * rows + row. ShuffleTiles and TurnOffTiles
 * depend on startWithTarget for their random order and do nothing without it; the split actions
 * take the window size there. The random effects share the C library generator, so the order of
 * draws matters for a repeatable result.
 */
#include "actions/TiledGridEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

#include "base/Director.h"
#include "scene/GridBase.h"

namespace gx {

namespace {

constexpr float kTiledPi = 3.1415927f;

// Calls visit(position) for every tile 0 <= i < columns, 0 <= j < rows
// (counted as floats), skipping tiles past the grid's own size.
template <class Visit>
void tiledEachTile(const Size& size, const TiledGrid3D* grid, Visit&& visit) {
  const Size& own = grid->getGridSize();
  const float columns = std::min(size.width, own.width);
  const float rows = std::min(size.height, own.height);
  // Goes column by column with the rows innermost. A width of 2.5 visits columns 0, 1 and 2, as
  // the counter is compared as a float.
  for (float i = 0; i < columns; ++i) {
    for (float j = 0; j < rows; ++j) visit(Vec2(i, j));
  }
}

template <class T, class... Args>
T* tiledCreate(Args&&... args) {
  auto* action = new (std::nothrow) T();
  // Forwards whatever arguments the class's own init takes; the && skips init when the allocation
  // failed.
  return finishActionCreate(action, action && action->initWithDuration(std::forward<Args>(args)...));
}

// Random offsets to each corner: the x of bottom-left, bottom-right, top-left,
// top-right, then their y, then (when asked) their z.
void tiledShakeQuad(Quad3& quad, int range, bool shakeZ, float (*offset)(int)) {
  // The order of corners and axes fixes which random number goes where, so changing it changes the
  // picture for a given seed. A tile takes 8 offsets, or 12 with z.
  Vec3* corners[4] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
  for (Vec3* c : corners) c->x += offset(range);
  for (Vec3* c : corners) c->y += offset(range);
  if (shakeZ) {
    for (Vec3* c : corners) c->z += offset(range);
  }
}

// The shuffled tile order of ShuffleTiles and TurnOffTiles: 0 .. count - 1,
// swapped from the back with the C library generator.
std::vector<unsigned int> tiledShuffledOrder(unsigned int count) {
  std::vector<unsigned int> order(count);
  for (unsigned int k = 0; k < count; ++k) order[k] = k;
  // k is signed so that the loop can end at -1, and a count of 0 never enters it. An unsigned k
  // would satisfy k >= 0 forever.
  for (int64_t k = static_cast<int64_t>(count) - 1; k >= 0; --k) {
    // m lies in 0..k, so a place already passed is not touched again and the result stays a
    // permutation of the tile numbers.
    const int64_t m = std::rand() % (k + 1);
    std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(m)]);
  }
  return order;
}

// The tile count when the target's grid has exactly the action's size, else 0
// (the shuffled arrays are made only then).
unsigned int tiledCountOnOwnGrid(const TiledGrid3D* grid, const Size& size) {
  if (!grid) return 0;
  const Size& own = grid->getGridSize();
  // The tile numbers in the order are split into column and row by the action's row count, so they
  // fit no other grid size.
  if (own.width != size.width || own.height != size.height) return 0;
  // The fraction is cut off: 2.5 x 3 counts 7 tiles.
  return static_cast<unsigned int>(size.width * size.height);
}

Size tiledWindowSizeInPixels() {
  // Without a director the size is zero, and the split actions then move nothing.
  Director* director = Director::getInstance();
  return director ? director->getWinSize() * director->getContentScaleFactor() : Size();
}

}  // namespace

// ---- ShakyTiles3D ----

ShakyTiles3D* ShakyTiles3D::create(float duration, const Size& gridSize, int range, bool shakeZ) {
  return tiledCreate<ShakyTiles3D>(duration, gridSize, range, shakeZ);
}

bool ShakyTiles3D::initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  range_ = range;
  shakeZ_ = shakeZ;
  return true;
}

ShakyTiles3D* ShakyTiles3D::clone() const { return create(duration_, gridSize_, range_, shakeZ_); }

// Progress plays no part: each call draws new offsets from the original quads, which makes the
// tiles tremble around their places without drifting away.
void ShakyTiles3D::update(float) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid) return;
  tiledEachTile(gridSize_, grid, [&](const Vec2& p) {
    Quad3 quad = grid->getOriginalTile(p);
    tiledShakeQuad(quad, range_, shakeZ_, &GridAction::randomOffset);
    grid->setTile(p, quad);
  });
}

// ---- ShatteredTiles3D ----

ShatteredTiles3D* ShatteredTiles3D::create(float duration, const Size& gridSize, int range, bool shatterZ) {
  return tiledCreate<ShatteredTiles3D>(duration, gridSize, range, shatterZ);
}

bool ShatteredTiles3D::initWithDuration(float duration, const Size& gridSize, int range, bool shatterZ) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  // Lets the next update scatter the tiles; update sets it again.
  once_ = false;
  range_ = range;
  shatterZ_ = shatterZ;
  return true;
}

ShatteredTiles3D* ShatteredTiles3D::clone() const { return create(duration_, gridSize_, range_, shatterZ_); }

void ShatteredTiles3D::update(float) {
  // The tiles are displaced by the first update and hold that shape, unlike ShakyTiles3D, which
  // draws new offsets each time.
  if (once_) return;
  if (TiledGrid3D* grid = workTiledGrid()) {
    tiledEachTile(gridSize_, grid, [&](const Vec2& p) {
      Quad3 quad = grid->getOriginalTile(p);
      tiledShakeQuad(quad, range_, shatterZ_, &GridAction::randomOffset);
      grid->setTile(p, quad);
    });
  }
  // Set even if there was no grid to work on, so later updates return at once.
  once_ = true;
}

// ---- ShuffleTiles ----

ShuffleTiles* ShuffleTiles::create(float duration, const Size& gridSize, unsigned int seed) {
  return tiledCreate<ShuffleTiles>(duration, gridSize, seed);
}

bool ShuffleTiles::initWithDuration(float duration, const Size& gridSize, unsigned int seed) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  seed_ = seed;
  return true;
}

ShuffleTiles* ShuffleTiles::clone() const { return create(duration_, gridSize_, seed_); }

void ShuffleTiles::startWithTarget(Node* target) {
  GridAction::startWithTarget(target);
  // The seed 4294967295, which is -1 as unsigned, leaves the generator as it is; another seed
  // makes the order repeatable. std::srand acts on the whole program, so other users of std::rand
  // continue from this seed too.
  if (seed_ != static_cast<unsigned int>(-1)) std::srand(seed_);
  // Emptied before the size test, so a restart on an unsuitable grid does not keep the tiles of
  // the last run.
  tilesOrder_.clear();
  tiles_.clear();
  tilesCount_ = tiledCountOnOwnGrid(workTiledGrid(), gridSize_);
  if (tilesCount_ == 0) return;
  // Must come before the records are made, because getDelta reads this order and returns a zero
  // size while it is empty.
  tilesOrder_ = tiledShuffledOrder(tilesCount_);

  // Records in visiting order (n = i * rows + j); a size that is no whole
  // number of tiles has fewer records than visits.
  tiles_.reserve(tilesCount_);
  for (float i = 0; i < gridSize_.width; ++i) {
    for (float j = 0; j < gridSize_.height && tiles_.size() < tilesCount_; ++j) {
      tiles_.push_back(Tile{Vec2(i, j), Vec2(i, j), getDelta(Size(i, j))});
    }
  }
}

// Gives the way from a tile to its shuffled place, in tiles. On a 4 x 3 grid, tile (1, 2) has
// index 1 * 3 + 2 = 5; if the order holds 10 there, the goal is column 10 / 3 = 3, row 10 % 3 = 1,
// and the result is (2, -1).
Size ShuffleTiles::getDelta(const Size& position) const {
  if (tilesOrder_.empty()) return Size();
  const float rows = gridSize_.height;
  // Written as a negated range test so that a NaN coordinate is rejected as well, before the
  // conversion to an unsigned index.
  if (!(position.width >= 0 && position.width < gridSize_.width && position.height >= 0 && position.height < rows))
    return Size();
  const auto index = static_cast<unsigned int>(position.width * rows + position.height);
  // With a fractional size, a position inside the grid can still number past the counted tiles.
  if (index >= tilesCount_) return Size();
  const unsigned int v = tilesOrder_[index];
  const auto h = static_cast<unsigned int>(static_cast<int>(rows));
  const unsigned int column = v / h;
  const unsigned int row = v % h;
  return Size(std::trunc(static_cast<float>(column) - position.width),
              std::trunc(static_cast<float>(row) - position.height));
}

void ShuffleTiles::update(float t) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid) return;
  const Vec2 step = grid->getStep();
  for (Tile& tile : tiles_) {
    // Holds the way covered so far, counted in tiles, and no longer the place the tile started
    // from.
    tile.position = Vec2(tile.delta.width * t, tile.delta.height * t);
    // Tiles slide in whole points.
    const float dx = std::trunc(step.x * tile.position.x);
    // For a delta of (2, -1), a step of 32 x 32 and t = 0.5, the tile moves by (32, -16).
    // Truncation goes towards zero, so both directions round alike.
    const float dy = std::trunc(step.y * tile.position.y);
    Quad3 quad = grid->getOriginalTile(tile.startPosition);
    for (Vec3* c : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
      c->x += dx;
      c->y += dy;
    }
    // Written back under the starting position: the tile keeps its slot in the grid, and its
    // corners alone travel.
    grid->setTile(tile.startPosition, quad);
  }
}

// ---- FadeOutTRTiles and family ----

FadeOutTRTiles* FadeOutTRTiles::create(float duration, const Size& gridSize) {
  auto* action = new (std::nothrow) FadeOutTRTiles();
  return finishActionCreate(action, action && action->initWithDuration(duration, gridSize));
}

FadeOutTRTiles* FadeOutTRTiles::clone() const { return create(duration_, gridSize_); }

// Gives 0 for a tile that is off, a value below 1 for a shrunken one, and 1 or more for a whole
// one. On a 10 x 10 grid at time 0.5, n is 10: tile (0, 0) gives 0, (4, 4) gives 0.8^6, about
// 0.26, and (5, 5) gives 1. The fade thus moves from the low corner towards the high one.
float FadeOutTRTiles::testFunc(const Size& position, float time) {
  const float n = gridSize_.width * time + gridSize_.height * time;
  // At time 0 there is nothing to divide by, and 1 leaves the whole grid visible.
  if (n == 0) return 1.0f;
  return std::pow((position.width + position.height) / n, 6.0f);
}

void FadeOutTRTiles::turnOnTile(const Vec2& position) { setTile(position, getOriginalTile(position)); }

void FadeOutTRTiles::turnOffTile(const Vec2& position) { setTile(position, Quad3()); }

void FadeOutTRTiles::transformTile(const Vec2& position, float distance) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid) return;
  Quad3 quad = grid->getOriginalTile(position);
  // Each corner moves inwards by o, so the tile shrinks around its centre. With a step of 32 and
  // distance 0.25, o is 16 * 0.75 = 12 and 8 of the 32 remain; distance 1 would leave the tile
  // whole.
  const Vec2 o = grid->getStep() * 0.5f * (1.0f - distance);
  quad.bl.x += o.x;
  quad.bl.y += o.y;
  quad.br.x -= o.x;
  quad.br.y += o.y;
  quad.tl.x += o.x;
  quad.tl.y -= o.y;
  quad.tr.x -= o.x;
  quad.tr.y -= o.y;
  grid->setTile(position, quad);
}

void FadeOutTRTiles::update(float t) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid) return;
  tiledEachTile(gridSize_, grid, [&](const Vec2& p) {
    // Each tile gets one of the three states on each update, so a tile also returns to full size
    // when progress runs backwards.
    const float distance = testFunc(Size(p.x, p.y), t);
    if (distance == 0) {
      turnOffTile(p);
    } else if (distance < 1) {
      transformTile(p, distance);
    } else {
      turnOnTile(p);
    }
  });
}

FadeOutBLTiles* FadeOutBLTiles::create(float duration, const Size& gridSize) {
  auto* action = new (std::nothrow) FadeOutBLTiles();
  return finishActionCreate(action, action && action->initWithDuration(duration, gridSize));
}

FadeOutBLTiles* FadeOutBLTiles::clone() const { return create(duration_, gridSize_); }

// Runs the other way from FadeOutTRTiles: the limit shrinks with time and the far tiles fall below
// 1 first. On a 10 x 10 grid at time 0.5, tile (9, 9) gives (10 / 18)^6, about 0.03, while (3, 3)
// gives more than 1 and stays whole.
float FadeOutBLTiles::testFunc(const Size& position, float time) {
  const float n = position.width + position.height;
  // Tile (0, 0) has no distance to divide by, so it keeps the value 1 for the whole run.
  if (n == 0) return 1.0f;
  return std::pow(((1.0f - time) * gridSize_.width + (1.0f - time) * gridSize_.height) / n, 6.0f);
}

FadeOutUpTiles* FadeOutUpTiles::create(float duration, const Size& gridSize) {
  auto* action = new (std::nothrow) FadeOutUpTiles();
  return finishActionCreate(action, action && action->initWithDuration(duration, gridSize));
}

FadeOutUpTiles* FadeOutUpTiles::clone() const { return create(duration_, gridSize_); }

// The row alone decides, so a whole row changes together. With 8 rows at time 0.5, n is 4: row 0
// gives 0, row 2 gives 0.5^6, about 0.016, and rows from 4 on give at least 1.
float FadeOutUpTiles::testFunc(const Size& position, float time) {
  const float n = gridSize_.height * time;
  if (n == 0) return 1.0f;
  return std::pow(position.height / n, 6.0f);
}

void FadeOutUpTiles::transformTile(const Vec2& position, float distance) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid) return;
  Quad3 quad = grid->getOriginalTile(position);
  // The top and bottom edges close in while the width stays, like a blind. With a step of 32 and
  // distance 0.5, o is 8 and the tile is 16 high.
  const float o = (1.0f - distance) * grid->getStep().y * 0.5f;
  quad.bl.y += o;
  quad.br.y += o;
  quad.tl.y -= o;
  quad.tr.y -= o;
  grid->setTile(position, quad);
}

FadeOutDownTiles* FadeOutDownTiles::create(float duration, const Size& gridSize) {
  auto* action = new (std::nothrow) FadeOutDownTiles();
  return finishActionCreate(action, action && action->initWithDuration(duration, gridSize));
}

FadeOutDownTiles* FadeOutDownTiles::clone() const { return create(duration_, gridSize_); }

float FadeOutDownTiles::testFunc(const Size& position, float time) {
  // Row 0 counts as 0.1 to avoid dividing by zero, which makes it the last to go: with 8 rows it
  // starts to shrink when (1 - time) * 8 falls below 0.1, after time 0.9875.
  const float q = position.height > 0 ? position.height : 0.1f;
  return std::pow((1.0f - time) * gridSize_.height / q, 6.0f);
}

// ---- TurnOffTiles ----

TurnOffTiles* TurnOffTiles::create(float duration, const Size& gridSize) {
  // Seed 0 is an ordinary seed here, so without one given, each start on a grid of a given size
  // produces the same order.
  return tiledCreate<TurnOffTiles>(duration, gridSize, 0u);
}

TurnOffTiles* TurnOffTiles::create(float duration, const Size& gridSize, unsigned int seed) {
  return tiledCreate<TurnOffTiles>(duration, gridSize, seed);
}

bool TurnOffTiles::initWithDuration(float duration, const Size& gridSize, unsigned int seed) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  seed_ = seed;
  return true;
}

TurnOffTiles* TurnOffTiles::clone() const { return create(duration_, gridSize_, seed_); }

void TurnOffTiles::turnOnTile(const Vec2& position) { setTile(position, getOriginalTile(position)); }

void TurnOffTiles::turnOffTile(const Vec2& position) { setTile(position, Quad3()); }

void TurnOffTiles::startWithTarget(Node* target) {
  GridAction::startWithTarget(target);
  // Seeded before the shuffle below, with the same exception for -1 as in ShuffleTiles.
  if (seed_ != static_cast<unsigned int>(-1)) std::srand(seed_);
  tilesOrder_.clear();
  tilesCount_ = tiledCountOnOwnGrid(workTiledGrid(), gridSize_);
  // A count of 0 leaves the order empty, which makes update return early.
  if (tilesCount_ > 0) tilesOrder_ = tiledShuffledOrder(tilesCount_);
}

void TurnOffTiles::update(float t) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid || tilesOrder_.empty()) return;
  // Progress outside 0..1 (a script's call) still names a count of tiles.
  const float reach = static_cast<float>(tilesCount_) * t;
  // The negated test also sends NaN to 0, and the upper test keeps the cast within range, since
  // converting a float that does not fit is undefined. With 12 tiles, t = 0.5 gives 6.
  const unsigned int limit =
      !(reach > 0) ? 0u : reach >= static_cast<float>(tilesCount_) ? tilesCount_ : static_cast<unsigned int>(reach);
  const float rows = gridSize_.height;
  const auto wholeRows = static_cast<unsigned int>(rows);
  for (unsigned int n = 0; n < tilesCount_; ++n) {
    const unsigned int v = tilesOrder_[n];
    // Splits the tile number again: with 3 rows, 7 is column 2, row 1.
    const Vec2 position(std::trunc(static_cast<float>(v) / rows), static_cast<float>(v % wholeRows));
    if (n < limit) {
      grid->setTile(position, Quad3());
    } else {
      // Tiles beyond the limit are restored on each update, so they come back when progress
      // decreases.
      grid->setTile(position, grid->getOriginalTile(position));
    }
  }
}

// ---- WavesTiles3D ----

WavesTiles3D* WavesTiles3D::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  return tiledCreate<WavesTiles3D>(duration, gridSize, waves, amplitude);
}

bool WavesTiles3D::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  waves_ = waves;
  amplitude_ = amplitude;
  // A clone goes through this init too, so it begins at the full rate whatever the rate of the
  // action it was made from.
  amplitudeRate_ = 1.0f;
  return true;
}

WavesTiles3D* WavesTiles3D::clone() const { return create(duration_, gridSize_, waves_, amplitude_); }

void WavesTiles3D::update(float t) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid) return;
  // One wave is a full turn of 2 pi over the run: 2 waves at t = 0.25 give a phase of pi.
  const float phase = kTiledPi * t * static_cast<float>(waves_) * 2;
  tiledEachTile(gridSize_, grid, [&](const Vec2& p) {
    Quad3 quad = grid->getOriginalTile(p);
    // The original corner position shifts the phase, one radian for each 100 units of x + y, so
    // the wave runs diagonally across the grid.
    const float z = std::sin(phase + (quad.bl.x + quad.bl.y) * 0.01f) * amplitude_ * amplitudeRate_;
    // All corners get one height, which keeps the tile flat. It replaces the original z, whereas
    // JumpTiles3D adds to it.
    quad.bl.z = quad.br.z = quad.tl.z = quad.tr.z = z;
    grid->setTile(p, quad);
  });
}

// ---- JumpTiles3D ----

JumpTiles3D* JumpTiles3D::create(float duration, const Size& gridSize, unsigned int jumps, float amplitude) {
  return tiledCreate<JumpTiles3D>(duration, gridSize, jumps, amplitude);
}

bool JumpTiles3D::initWithDuration(float duration, const Size& gridSize, unsigned int jumps, float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  jumps_ = jumps;
  amplitude_ = amplitude;
  amplitudeRate_ = 1.0f;
  return true;
}

JumpTiles3D* JumpTiles3D::clone() const { return create(duration_, gridSize_, jumps_, amplitude_); }

void JumpTiles3D::update(float t) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid) return;
  const auto jumps = static_cast<float>(jumps_);
  const float s1 = std::sin(kTiledPi * t * jumps * 2);
  // Half a turn ahead of s1, so the two have opposite signs. With one jump at t = 0.25, s1 is 1
  // and s2 is -1.
  const float s2 = std::sin((jumps * t * 2 + 1) * kTiledPi);
  tiledEachTile(gridSize_, grid, [&](const Vec2& p) {
    Quad3 quad = grid->getOriginalTile(p);
    // Column plus row gives a chessboard pattern, so neighbours sharing an edge move in opposite
    // directions: with amplitude 20 and rate 1, one rises by 20 as the other sinks by 20.
    const bool even = (static_cast<long long>(p.x) + static_cast<long long>(p.y)) % 2 == 0;
    const float rise = amplitude_ * (even ? s1 : s2) * amplitudeRate_;
    quad.bl.z += rise;
    quad.br.z += rise;
    quad.tl.z += rise;
    quad.tr.z += rise;
    grid->setTile(p, quad);
  });
}

// ---- SplitRows and SplitCols ----

SplitRows* SplitRows::create(float duration, unsigned int rows) {
  return tiledCreate<SplitRows>(duration, rows);
}

bool SplitRows::initWithDuration(float duration, unsigned int rows) {
  rows_ = rows;
  // The grid is one column wide, so each tile is a full strip of the target.
  return GridAction::initWithDuration(duration, Size(1, static_cast<float>(rows)));
}

SplitRows* SplitRows::clone() const { return create(duration_, rows_); }

void SplitRows::startWithTarget(Node* target) {
  GridAction::startWithTarget(target);
  // Sampled once per start, so a window resized during the run does not change the distance.
  winSize_ = tiledWindowSizeInPixels();
}

void SplitRows::update(float t) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid) return;
  // The grid may have fewer rows than the action asks for, so the smaller count limits the loop.
  const float rows = std::min(gridSize_.height, grid->getGridSize().height);
  for (float j = 0; j < rows; ++j) {
    const Vec2 p(0, j);
    Quad3 quad = grid->getOriginalTile(p);
    float dx = winSize_.width * t;
    // Even rows go left and odd rows right. With a width of 960 at t = 0.25, row 0 moves by -240
    // and row 1 by 240; at t = 1 each has moved a full window width.
    if (static_cast<long long>(j) % 2 == 0) dx = -dx;
    quad.bl.x += dx;
    quad.br.x += dx;
    quad.tl.x += dx;
    quad.tr.x += dx;
    grid->setTile(p, quad);
  }
}

SplitCols* SplitCols::create(float duration, unsigned int cols) {
  return tiledCreate<SplitCols>(duration, cols);
}

bool SplitCols::initWithDuration(float duration, unsigned int cols) {
  cols_ = cols;
  // The counterpart of SplitRows: one row high, with a full-height strip for each column.
  return GridAction::initWithDuration(duration, Size(static_cast<float>(cols), 1));
}

SplitCols* SplitCols::clone() const { return create(duration_, cols_); }

void SplitCols::startWithTarget(Node* target) {
  GridAction::startWithTarget(target);
  winSize_ = tiledWindowSizeInPixels();
}

void SplitCols::update(float t) {
  TiledGrid3D* grid = workTiledGrid();
  if (!grid) return;
  const float columns = std::min(gridSize_.width, grid->getGridSize().width);
  for (float i = 0; i < columns; ++i) {
    const Vec2 p(i, 0);
    Quad3 quad = grid->getOriginalTile(p);
    float dy = winSize_.height * t;
    // Even columns move down and odd ones up; with a height of 640 at t = 0.5 the shifts are -320
    // and 320.
    if (static_cast<long long>(i) % 2 == 0) dy = -dy;
    quad.bl.y += dy;
    quad.br.y += dy;
    quad.tl.y += dy;
    quad.tr.y += dy;
    grid->setTile(p, quad);
  }
}

}  // namespace gx
