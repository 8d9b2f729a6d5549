/*
 * Bends a target's 3D grid once per update, writing the new position of each vertex from its
 * stored reference position, so one frame's deformation does not pile up on the last. An effect is
 * built by its create function, which runs the matching initialiser, and its update first asks
 * workGrid3D for the grid and does nothing while there is none. Most effects then hand a
 * per-vertex function to one shared walker; the flips address the four corners of a single cell,
 * and the liquid loops over interior points itself. Copies are rebuilt from the constructor
 * parameters, so an amplitude rate set later starts again at 1 in the copy.
 */
#include "actions/Grid3DEffects.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "scene/GridBase.h"

namespace gx {

namespace {

constexpr float kGrid3DPi = 3.1415927f;
constexpr float kGrid3DHalfPi = 1.5707964f;
// The page turn computes its rotation and tests its half-turn limit in double precision; the float
// constant, once rounded, is slightly larger than this one.
constexpr double kGrid3DPiDouble = 3.14159265358979323846;

// Calls move(position, vertex) for every grid point 0 <= i <= columns,
// 0 <= j <= rows with the point's reference vertex, and stores the vertex it
// leaves as the point's current one. Points past the grid's own size are
// skipped: a kept grid of another size has none there. A grid of whole
// columns and rows is walked through its arrays directly.
template <class Move>
void grid3DEachPoint(const Size& size, Grid3D* grid, Move&& move) {
  const Size& own = grid->getGridSize();
  // The walk covers the overlap of both sizes: an action of 16 x 12 on a kept grid of 10 x 10
  // visits 0 to 10 in each direction.
  const float columns = std::min(size.width, own.width);
  const float rows = std::min(size.height, own.height);
  const float* reference = grid->getOriginalVertices();
  float* current = grid->getVertices();
  if (!reference || !current) return;
  if (own.width == std::floor(own.width) && own.height == std::floor(own.height)) {
    // The test is negated so that a NaN size, which fails both comparisons, leaves here too,
    // before the casts to int that would be undefined for it.
    if (!(columns >= 0 && rows >= 0)) return;
    const int lastColumn = static_cast<int>(columns);
    const int lastRow = static_cast<int>(rows);
    // Vertices lie column after column, with one more point than there are rows in each. The
    // stride must come from the grid's own height, not the action's, or a smaller action would hit
    // wrong columns. With an own height of 3 the stride is 4, and point (2, 1) starts at float (2
    // * 4 + 1) * 3 = 27.
    const int stride = static_cast<int>(own.height) + 1;
    for (int i = 0; i <= lastColumn; ++i) {
      for (int j = 0; j <= lastRow; ++j) {
        const size_t index = (static_cast<size_t>(i) * stride + j) * 3;
        Vec3 v(reference[index], reference[index + 1], reference[index + 2]);
        move(Vec2(static_cast<float>(i), static_cast<float>(j)), v);
        current[index] = v.x;
        current[index + 1] = v.y;
        current[index + 2] = v.z;
      }
    }
    return;
  }
  // A fractional grid size has no index arithmetic here, so its points go through the grid's own
  // accessors. A negative or NaN limit simply runs no pass.
  for (float i = 0; i <= columns; ++i) {
    for (float j = 0; j <= rows; ++j) {
      const Vec2 p(i, j);
      Vec3 v = grid->getOriginalVertex(p);
      move(p, v);
      grid->setVertex(p, v);
    }
  }
}

// Allocation does not throw, so the null test must come before the initialiser. Its result goes to
// finishActionCreate together with the pointer, and the arguments must match T's initWithDuration.
template <class T, class... Args>
T* grid3DCreate(Args&&... args) {
  auto* action = new (std::nothrow) T();
  return finishActionCreate(action, action && action->initWithDuration(std::forward<Args>(args)...));
}

}  // namespace

// ---- Waves3D ----

Waves3D* Waves3D::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  return grid3DCreate<Waves3D>(duration, gridSize, waves, amplitude);
}

bool Waves3D::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  waves_ = waves;
  amplitude_ = amplitude;
  amplitudeRate_ = 1.0f;
  return true;
}

Waves3D* Waves3D::clone() const { return create(duration_, gridSize_, waves_, amplitude_); }

void Waves3D::update(float t) {
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  // The phase makes one full turn per wave over the whole duration: with 5 waves, t = 0.1 gives
  // pi. At t = 1 it is back at a whole number of turns, so the last frame matches the first,
  // though neither is flat. Across the grid a crest repeats about every 628 units of x + y.
  const float phase = kGrid3DPi * t * static_cast<float>(waves_) * 2;
  grid3DEachPoint(gridSize_, grid, [&](const Vec2&, Vec3& v) {
    v.z += std::sin(phase + (v.y + v.x) * 0.01f) * amplitude_ * amplitudeRate_;
  });
}

// ---- FlipX3D and FlipY3D ----

FlipX3D* FlipX3D::create(float duration) { return grid3DCreate<FlipX3D>(duration); }

// FlipY3D inherits this initialiser, so both flips pass through the size check in initWithSize.
bool FlipX3D::initWithDuration(float duration) { return initWithSize(Size(1, 1), duration); }

bool FlipX3D::initWithSize(const Size& gridSize, float duration) {
  // The updates of both flips read and write corners (0, 0) to (1, 1) by fixed index, so another
  // size would leave vertices unmoved or address missing ones.
  if (gridSize.width != 1 || gridSize.height != 1) return false;
  return GridAction::initWithDuration(duration, gridSize);
}

FlipX3D* FlipX3D::clone() const {
  auto* action = new (std::nothrow) FlipX3D();
  return finishActionCreate(action, action && action->initWithSize(gridSize_, duration_));
}

void FlipX3D::update(float t) {
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  float angle = kGrid3DPi * t;
  const float mz = std::sin(angle);
  // The lift follows the full angle and so rises and falls again, while the sideways travel
  // follows half the angle and runs one way from start to end.
  angle = angle / 2;
  const float mx = std::cos(angle);

  const Vec3 a = grid->getOriginalVertex(Vec2(1, 1));
  const Vec3 b = grid->getOriginalVertex(Vec2(0, 0));
  Vec2 set[2], subtract[2];
  float edge;
  // Picks the column with the smaller x as the one to move right. The columns can be the other way
  // round when a reused grid took an already flipped shape as its reference; edge is then read
  // from the other corner.
  if (a.x > b.x) {
    set[0] = Vec2(0, 0), set[1] = Vec2(0, 1);
    subtract[0] = Vec2(1, 0), subtract[1] = Vec2(1, 1);
    edge = a.x;
  } else {
    set[0] = Vec2(1, 0), set[1] = Vec2(1, 1);
    subtract[0] = Vec2(0, 0), subtract[1] = Vec2(0, 1);
    edge = b.x;
  }
  // With edge = 100 and t = 0.5, mx is about 0.707, so diffX is about 29.3 and diffZ is 25. At t =
  // 1 diffX reaches about 100: the left column ends at the right edge and the right column near 0,
  // which is the picture turned over.
  const float diffX = edge - edge * mx;
  const float diffZ = std::fabs(std::floor(mz * edge * 0.25f));
  for (const Vec2& p : set) {
    Vec3 v = grid->getOriginalVertex(p);
    v.x = diffX;
    v.z += diffZ;
    grid->setVertex(p, v);
  }
  for (const Vec2& p : subtract) {
    Vec3 v = grid->getOriginalVertex(p);
    v.x -= diffX;
    v.z -= diffZ;
    grid->setVertex(p, v);
  }
}

FlipY3D* FlipY3D::create(float duration) { return grid3DCreate<FlipY3D>(duration); }

// Needs its own override, since the inherited one would make a FlipX3D.
FlipY3D* FlipY3D::clone() const {
  auto* action = new (std::nothrow) FlipY3D();
  return finishActionCreate(action, action && action->initWithSize(gridSize_, duration_));
}

void FlipY3D::update(float t) {
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  float angle = kGrid3DPi * t;
  const float mz = std::sin(angle);
  angle = angle / 2;
  const float my = std::cos(angle);

  const Vec3 a = grid->getOriginalVertex(Vec2(1, 1));
  const Vec3 b = grid->getOriginalVertex(Vec2(0, 0));
  Vec2 set[2], subtract[2];
  float edge;
  // The same choice as in the horizontal flip, made on y: the lower row is moved up and the upper
  // row down, whichever indices they have in the reference.
  if (a.y > b.y) {
    set[0] = Vec2(0, 0), set[1] = Vec2(1, 0);
    subtract[0] = Vec2(0, 1), subtract[1] = Vec2(1, 1);
    edge = a.y;
  } else {
    set[0] = Vec2(0, 1), set[1] = Vec2(1, 1);
    subtract[0] = Vec2(0, 0), subtract[1] = Vec2(1, 0);
    edge = b.y;
  }
  // With edge = 80 and t = 0.5, diffY is about 23.4 and diffZ is 20.
  const float diffY = edge - edge * my;
  const float diffZ = std::fabs(std::floor(mz * edge * 0.25f));
  for (const Vec2& p : set) {
    Vec3 v = grid->getOriginalVertex(p);
    v.y = diffY;
    v.z += diffZ;
    grid->setVertex(p, v);
  }
  for (const Vec2& p : subtract) {
    Vec3 v = grid->getOriginalVertex(p);
    v.y -= diffY;
    v.z -= diffZ;
    grid->setVertex(p, v);
  }
}

// ---- Lens3D ----

Lens3D* Lens3D::create(float duration, const Size& gridSize, const Vec2& position, float radius) {
  return grid3DCreate<Lens3D>(duration, gridSize, position, radius);
}

bool Lens3D::initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  // The placeholder gives setPosition something to compare with. The flag is set again below, so a
  // lens really placed at (-1, -1) is computed as well.
  position_ = Vec2(-1, -1);
  setPosition(position);
  radius_ = radius;
  lensEffect_ = 0.7f;
  concave_ = false;
  dirty_ = true;
  return true;
}

void Lens3D::setPosition(const Vec2& position) {
  // A position close enough to count as equal is not stored either, so the getter keeps returning
  // the earlier one.
  if (position.nearlyEquals(position_)) return;
  position_ = position;
  dirty_ = true;
}

// The lens effect and the concave flag are not handed on: the copy starts with 0.7 and a bulging
// lens.
Lens3D* Lens3D::clone() const { return create(duration_, gridSize_, position_, radius_); }

void Lens3D::update(float) {
  // The progress plays no part. Once computed, the shape stays in the grid's current vertices, and
  // later frames cost nothing until the flag is set again.
  if (!dirty_) return;
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  grid3DEachPoint(gridSize_, grid, [&](const Vec2&, Vec3& v) {
    const Vec2 toLens = position_ - Vec2(v.x, v.y);
    const float d = toLens.length();
    // A radius of zero lets no vertex through, which also keeps the division below from having a
    // zero divisor.
    if (d < radius_) {
      float weight = (radius_ - d) / radius_;
      if (weight == 0) weight = 0.001f;
      // This is weight raised to the power lensEffect_, and the replacement of 0 above keeps the
      // logarithm finite. With radius 100 and d = 50, weight is 0.5, l about 0.616 and m about
      // 61.6, so z rises by about 43.
      const float l = std::exp(std::log(weight) * lensEffect_);
      // A vertex exactly at the lens centre has no direction to normalise and keeps its reference
      // height.
      if (d > 0) {
        const float m = (toLens.normalized() * radius_ * l).length();
        v.z += lensEffect_ * (concave_ ? -m : m);
      }
    }
  });
  // Cleared only after a grid was really deformed, so an update that found no grid leaves the work
  // pending.
  dirty_ = false;
}

// ---- Ripple3D ----

Ripple3D* Ripple3D::create(float duration, const Size& gridSize, const Vec2& position, float radius,
                           unsigned int waves, float amplitude) {
  return grid3DCreate<Ripple3D>(duration, gridSize, position, radius, waves, amplitude);
}

bool Ripple3D::initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius,
                                unsigned int waves, float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  position_ = position;
  radius_ = radius;
  waves_ = waves;
  amplitude_ = amplitude;
  amplitudeRate_ = 1.0f;
  return true;
}

Ripple3D* Ripple3D::clone() const { return create(duration_, gridSize_, position_, radius_, waves_, amplitude_); }

void Ripple3D::update(float t) {
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  const float phase = kGrid3DPi * t * static_cast<float>(waves_) * 2;
  grid3DEachPoint(gridSize_, grid, [&](const Vec2&, Vec3& v) {
    const float d = position_.distance(Vec2(v.x, v.y));
    if (d < radius_) {
      // The distance is counted inwards from the rim, so as the phase grows the crests travel
      // outwards. Strength falls off with the square: for radius 200 and d = 100, share is 0.5 and
      // only a quarter of the amplitude applies. At the rim it reaches zero, so no step shows
      // there.
      const float a = radius_ - d;
      const float share = a / radius_;
      const float rate = share * share;
      v.z += std::sin(phase + a * 0.1f) * amplitude_ * amplitudeRate_ * rate;
    }
  });
}

// ---- Shaky3D ----

Shaky3D* Shaky3D::create(float duration, const Size& gridSize, int range, bool shakeZ) {
  return grid3DCreate<Shaky3D>(duration, gridSize, range, shakeZ);
}

bool Shaky3D::initWithDuration(float duration, const Size& gridSize, int range, bool shakeZ) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  range_ = range;
  shakeZ_ = shakeZ;
  return true;
}

Shaky3D* Shaky3D::clone() const { return create(duration_, gridSize_, range_, shakeZ_); }

void Shaky3D::update(float) {
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  grid3DEachPoint(gridSize_, grid, [&](const Vec2&, Vec3& v) {
    // Jitter is added to the reference position, so the shaking never drifts. Each call with a
    // nonzero range takes a number from std::rand, so turning on shakeZ_ also shifts the sequence
    // other users of that generator see.
    v.x += randomOffset(range_);
    v.y += randomOffset(range_);
    if (shakeZ_) v.z += randomOffset(range_);
  });
}

// ---- Liquid ----

Liquid* Liquid::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  return grid3DCreate<Liquid>(duration, gridSize, waves, amplitude);
}

bool Liquid::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  waves_ = waves;
  amplitude_ = amplitude;
  amplitudeRate_ = 1.0f;
  return true;
}

Liquid* Liquid::clone() const { return create(duration_, gridSize_, waves_, amplitude_); }

void Liquid::update(float t) {
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  const float w = kGrid3DPi * t * static_cast<float>(waves_) * 2;
  // Only the interior points move: the picture's border stays in place.
  const Size& own = grid->getGridSize();
  const float columns = std::min(gridSize_.width, own.width);
  const float rows = std::min(gridSize_.height, own.height);
  // Starting at 1 and stopping short of the limit leaves out the outer points: a 4 x 3 grid moves
  // columns 1 to 3 and rows 1 to 2. A grid one cell wide or high has no interior and does not
  // move.
  for (float i = 1; i < columns; ++i) {
    for (float j = 1; j < rows; ++j) {
      const Vec2 p(i, j);
      Vec3 v = grid->getOriginalVertex(p);
      // Each coordinate shifts by a function of itself alone, so the straight lines of an
      // undeformed grid stay straight and only their spacing changes.
      v.x += std::sin(v.x * 0.01f + w) * amplitude_ * amplitudeRate_;
      v.y += std::sin(v.y * 0.01f + w) * amplitude_ * amplitudeRate_;
      grid->setVertex(p, v);
    }
  }
}

// ---- Waves ----

Waves* Waves::create(float duration, const Size& gridSize, unsigned int waves, float amplitude, bool horizontal,
                     bool vertical) {
  return grid3DCreate<Waves>(duration, gridSize, waves, amplitude, horizontal, vertical);
}

bool Waves::initWithDuration(float duration, const Size& gridSize, unsigned int waves, float amplitude,
                             bool horizontal, bool vertical) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  waves_ = waves;
  amplitude_ = amplitude;
  amplitudeRate_ = 1.0f;
  horizontal_ = horizontal;
  vertical_ = vertical;
  return true;
}

Waves* Waves::clone() const { return create(duration_, gridSize_, waves_, amplitude_, horizontal_, vertical_); }

void Waves::update(float t) {
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  const float w = kGrid3DPi * t * static_cast<float>(waves_) * 2;
  grid3DEachPoint(gridSize_, grid, [&](const Vec2&, Vec3& v) {
    // The order matters when both flags are set: the second line reads the x that the first has
    // already shifted. Swapping them would give another shape.
    if (vertical_) v.x += std::sin(v.y * 0.01f + w) * amplitude_ * amplitudeRate_;
    if (horizontal_) v.y += std::sin(v.x * 0.01f + w) * amplitude_ * amplitudeRate_;
  });
}

// ---- Twirl ----

Twirl* Twirl::create(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                     float amplitude) {
  return grid3DCreate<Twirl>(duration, gridSize, position, twirls, amplitude);
}

bool Twirl::initWithDuration(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                             float amplitude) {
  if (!GridAction::initWithDuration(duration, gridSize)) return false;
  position_ = position;
  twirls_ = twirls;
  amplitude_ = amplitude;
  amplitudeRate_ = 1.0f;
  return true;
}

Twirl* Twirl::clone() const { return create(duration_, gridSize_, position_, twirls_, amplitude_); }

void Twirl::update(float t) {
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  const Vec2 c = position_;
  // Equals minus the sine of the turning phase, so the twist is zero at the start and nearly zero
  // at the end. With one twirl it peaks at -1 at t = 0.25 and at +1 at t = 0.75, twisting one way
  // and then the other.
  const float turn = std::cos(kGrid3DHalfPi + kGrid3DPi * t * static_cast<float>(twirls_) * 2);
  grid3DEachPoint(gridSize_, grid, [&](const Vec2& p, Vec3& v) {
    // The twist grows with the distance from the grid's middle, counted in cells, while the
    // rotation itself is about position_ in vertex coordinates. At 5 cells, with amplitude 1 and
    // rate 1, the angle peaks at 0.5 radians.
    const float r = Vec2(p.x - gridSize_.width * 0.5f, p.y - gridSize_.height * 0.5f).length();
    const float a = amplitude_ * 0.1f * amplitudeRate_ * r * turn;
    const float dx = v.x - c.x;
    const float dy = v.y - c.y;
    const float sinA = std::sin(a);
    const float cosA = std::cos(a);
    v.x = c.x + dy * sinA + dx * cosA;
    v.y = c.y + dy * cosA - dx * sinA;
  });
}

// ---- PageTurn3D ----

PageTurn3D* PageTurn3D::create(float duration, const Size& gridSize) {
  auto* action = new (std::nothrow) PageTurn3D();
  return finishActionCreate(action, action && action->GridAction::initWithDuration(duration, gridSize));
}

GridBase* PageTurn3D::getGrid() {
  auto* grid = static_cast<Grid3D*>(Grid3DAction::getGrid());
  // The cast relies on the base class making a Grid3D or returning null. This runs only when the
  // start makes a new grid, not when it keeps one for reuse.
  if (grid) grid->setNeedDepthTestForBlit(true);
  return grid;
}

PageTurn3D* PageTurn3D::clone() const { return create(duration_, gridSize_); }

void PageTurn3D::update(float t) {
  Grid3D* grid = workGrid3D();
  if (!grid) return;
  const float tt = std::max(t - 0.25f, 0.0f);
  // The axis stays at -100 for the first quarter, then sinks ever faster: -225 at t = 0.75 and
  // -381.25 at t = 1.
  const float ay = -100 - 500 * tt * tt;  // height of the fold axis
  const float s = std::sqrt(t);
  // The cone angle falls from pi/2 at t = 0 to pi/4 at t = 0.25 and climbs back to pi/2 at t = 1.
  // Its sine thus stays above 0.7, which the division by sinTheta below depends on.
  const float theta = (s > 0.5f ? s : 1 - s) * kGrid3DHalfPi;
  const float sinTheta = std::sin(theta);
  const float cosTheta = std::cos(theta);
  // Runs from a full turn down to half a turn, which swings the page over to the other side.
  const auto rho = static_cast<float>((2.0 - static_cast<double>(t)) * kGrid3DPiDouble);
  const float sinRho = std::sin(rho);
  const float cosRho = std::cos(rho);
  const Vec2 origin = grid->getGridRect().origin;

  grid3DEachPoint(gridSize_, grid, [&](const Vec2&, Vec3& p) {
    const float x = p.x - origin.x;
    // Rolls the sheet onto a cone with its tip at height ay: R is the distance from the tip, r the
    // cone's radius there, and beta the angle around it. At t = 0 the cone is flat: point (75, 0)
    // has R = 125 and comes back as (75, 0).
    const float R = std::sqrt(x * x + (p.y - ay) * (p.y - ay));
    const float r = R * sinTheta;
    const float alpha = std::asin(x / R);
    const float beta = alpha / sinTheta;
    const float cosBeta = std::cos(beta);
    const float q = r * (1 - cosBeta) * cosTheta;
    const float u = static_cast<double>(beta) <= kGrid3DPiDouble ? r * std::sin(beta) : 0.0f;
    p.y = R + ay - r * (1 - cosBeta) * sinTheta;
    p.x = sinRho * q + cosRho * u;
    // Depth is reduced to a seventh and held at 0.5 or more, so no vertex gets a zero or negative
    // depth. The origin is added only afterwards, because this line reads p.x relative to it.
    p.z = std::max((cosRho * q - sinRho * p.x) / 7, 0.5f);
    p.x += origin.x;
  });
}

}  // namespace gx
