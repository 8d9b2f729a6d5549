/*
 * Moves a node along a spline through a retained PointArray. Starting records the node's position
 * and the share of progress each segment takes; update then finds the segment and the place within
 * it, evaluates the spline and passes the result to the virtual updatePosition. The To form sets
 * that result as a position, the By form first adds the position the node had at the start.
 * Reversing builds a new list of points, and the original action keeps its own.
 */
#include "actions/SplineActions.h"

#include <new>
#include <vector>

#include "actions/ActionFinite.h"
#include "actions/PointArray.h"
#include "base/Log.h"
#include "scene/Node.h"

namespace gx {

namespace {
constexpr float kCatmullRomTension = 0.5f;

template <class T>
T* makeSplineAction(float duration, PointArray* points, float tension) {
  auto* action = new (std::nothrow) T();
  // The qualified call is needed because the Catmull-Rom classes declare a two-argument
  // initWithDuration, which hides this three-argument one.
  return finishActionCreate(action, action && action->CardinalSplineTo::initWithDuration(duration, points, tension));
}
}  // namespace

// ---- CardinalSplineTo ------------------------------------------------------------------

CardinalSplineTo* CardinalSplineTo::create(float duration, PointArray* points, float tension) {
  return makeSplineAction<CardinalSplineTo>(duration, points, tension);
}

CardinalSplineTo::~CardinalSplineTo() {
  if (points_) points_->release();
}

bool CardinalSplineTo::initWithDuration(float duration, PointArray* points, float tension) {
  // One point makes no segment, and the segment share 1 / (count - 1) would divide by zero.
  if (!points || points->count() < 2) {
    log("CardinalSplineTo::initWithDuration: needs at least two control points");
    return false;
  }
  ActionInterval::initWithDuration(duration);
  // Retained before the old list is released, so passing the list already held is allowed.
  points->retain();
  if (points_) points_->release();
  points_ = points;
  tension_ = tension;
  return true;
}

CardinalSplineTo* CardinalSplineTo::clone() const {
  // The points are copied, so appending to one action's list later does not change the other's
  // path.
  return hasPath() ? create(duration_, points_->clone(), tension_) : nullptr;
}

CardinalSplineTo* CardinalSplineTo::reverse() const {
  return hasPath() ? create(duration_, points_->reverse(), tension_) : nullptr;
}

void CardinalSplineTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!hasPath()) {
    // An uninitialised action has no path: it runs out its time without moving.
    log("CardinalSplineTo::startWithTarget: no control points, the target stays put");
    return;
  }
  // Five points make four segments, each taking 0.25 of the progress.
  deltaT_ = 1.0f / static_cast<float>(points_->count() - 1);
  previousPosition_ = target ? target->getPosition() : Vec2();
  accumulatedDiff_ = Vec2();
}

void CardinalSplineTo::update(float t) {
  if (!target_ || !hasPath()) return;
  // Read first: the node's memory then loads while the segment is worked out.
  const Vec2 current = target_->getPosition();
  ssize_t p;
  float lt;
  // The end is handled apart: p is the last point, its clamped neighbour is that same point, and
  // lt = 1 returns it, so the path ends on the last control point.
  if (t == 1.0f) {
    p = points_->count() - 1;
    lt = 1.0f;
  } else {
    // With five points, t = 0.625 gives segment 2 and lt = (0.625 - 0.5) / 0.25 = 0.5.
    p = static_cast<ssize_t>(t / deltaT_);
    lt = (t - deltaT_ * static_cast<float>(p)) / deltaT_;
  }
  // The four points around the segment, each index clamped into the array.
  const std::vector<Vec2>& path = points_->getControlPoints();
  const ssize_t last = static_cast<ssize_t>(path.size()) - 1;
  // On the first and last segments the missing outer neighbour is replaced by the end point
  // itself. A progress outside 0..1 also stays within the array.
  auto at = [&path, last](ssize_t i) { return path[static_cast<size_t>(i < 0 ? 0 : (i > last ? last : i))]; };
  Vec2 newPosition = cardinalSplineAt(at(p - 1), at(p), at(p + 1), at(p + 2), tension_, lt);

  // Whatever else moved the node since the last frame stays applied.
  const Vec2 diff = current - previousPosition_;
  if (diff.x != 0 || diff.y != 0) {
    accumulatedDiff_ = accumulatedDiff_ + diff;
    newPosition = newPosition + accumulatedDiff_;
  }
  updatePosition(newPosition);
}

void CardinalSplineTo::updatePosition(const Vec2& newPosition) {
  if (!target_) return;
  const Vec2 p = finiteOr(newPosition, target_->getPosition());
  target_->setPosition(p);
  // Keeps the position written here, which the next update compares with the one it finds on the
  // node.
  previousPosition_ = p;
}

// ---- CardinalSplineBy ------------------------------------------------------------------

CardinalSplineBy* CardinalSplineBy::create(float duration, PointArray* points, float tension) {
  return makeSplineAction<CardinalSplineBy>(duration, points, tension);
}

CardinalSplineBy* CardinalSplineBy::clone() const {
  return hasPath() ? create(duration_, points_->clone(), tension_) : nullptr;
}

// Needs at least one point, which the callers ensure through hasPath. For x values 0, 10, 30 the
// steps are 0, 20, 10, and walking them backwards gives 0, -20, -30: from the end of the forward
// path this leads back through 10 to 0.
PointArray* CardinalSplineBy::reversedRelativePoints() const {
  const std::vector<Vec2>& forward = points_->getControlPoints();
  const size_t n = forward.size();
  // Steps between the points, last step first; the walk begins at -P0.
  std::vector<Vec2> r;
  r.reserve(n);
  r.push_back(-forward[0]);
  // Stops at 1, because the body reads i - 1 and an unsigned i could not go below zero.
  for (size_t i = n - 1; i >= 1; --i) r.push_back(forward[i] - forward[i - 1]);
  // Back to positions by walking the steps in reverse.
  Vec2 a = r[0];
  for (size_t i = 1; i < n; ++i) {
    a = a - r[i];
    r[i] = a;
  }
  PointArray* result = PointArray::create(static_cast<ssize_t>(n));
  if (!result) return nullptr;
  for (const Vec2& point : r) result->appendControlPoint(point);
  return result;
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
  // A null list from a failed allocation is refused by init, so the result is null as well.
  return hasPath() ? create(duration_, reversedRelativePoints(), tension_) : nullptr;
}

void CardinalSplineBy::startWithTarget(Node* target) {
  CardinalSplineTo::startWithTarget(target);
  // Taken anew at each start, so running the action again continues from where the node then
  // stands.
  if (target) startPosition_ = target->getPosition();
}

void CardinalSplineBy::updatePosition(const Vec2& newPosition) {
  if (!target_) return;
  // The spline yields an offset here, so the start position is added. previousPosition_ below
  // stores the absolute position, because update compares it with the node's own.
  const Vec2 p = finiteOr(newPosition + startPosition_, target_->getPosition());
  target_->setPosition(p);
  previousPosition_ = p;
}

// ---- CatmullRomTo / CatmullRomBy ---------------------------------------------------------

CatmullRomTo* CatmullRomTo::create(float duration, PointArray* points) {
  return makeSplineAction<CatmullRomTo>(duration, points, kCatmullRomTension);
}

// Supplies the fixed tension; clone and reverse below need not pass it, since create does the
// same.
bool CatmullRomTo::initWithDuration(float duration, PointArray* points) {
  return CardinalSplineTo::initWithDuration(duration, points, kCatmullRomTension);
}

CatmullRomTo* CatmullRomTo::clone() const { return hasPath() ? create(duration_, points_->clone()) : nullptr; }
CatmullRomTo* CatmullRomTo::reverse() const { return hasPath() ? create(duration_, points_->reverse()) : nullptr; }

CatmullRomBy* CatmullRomBy::create(float duration, PointArray* points) {
  return makeSplineAction<CatmullRomBy>(duration, points, kCatmullRomTension);
}

bool CatmullRomBy::initWithDuration(float duration, PointArray* points) {
  return CardinalSplineTo::initWithDuration(duration, points, kCatmullRomTension);
}

CatmullRomBy* CatmullRomBy::clone() const { return hasPath() ? create(duration_, points_->clone()) : nullptr; }

CatmullRomBy* CatmullRomBy::reverse() const {
  // Uses the relative reversal of CardinalSplineBy; merely reversing the list would give offsets
  // that start at the far end.
  return hasPath() ? create(duration_, reversedRelativePoints()) : nullptr;
}

}  // namespace gx
