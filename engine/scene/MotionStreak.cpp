// Motion streak: the path's ageing and growth each frame, and its strip draw.
#include "scene/MotionStreak.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/StreakPoints.h"

namespace gx {

namespace {

// Beyond this many points the five arrays would be absurd (and their sizes overflow).
constexpr double kStreakMaxPoints = 1 << 24;

// A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
Vec2 streakPerp(const Vec2& v) { return Vec2(-v.y, v.x); }
float streakDot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
float streakDistanceSquared(const Vec2& a, const Vec2& b) {
  const Vec2 d = a - b;
  return streakDot(d, d);
}

}  // namespace

// ---- polyline helpers ----

void vertexLineToPolygon(const Vec2* points, Vec2* vertices, unsigned offset, unsigned count, float stroke) {
  // A direction needs two points, so a path of one point leaves the vertices untouched.
  const unsigned n = count + offset;
  if (n <= 1) return;
  const float half = stroke * 0.5f;
  for (unsigned i = offset; i < n; ++i) {
    const Vec2& p1 = points[i];
    Vec2 side;
    // The ends of the path have one neighbour, so the side is square to their only segment. For
    // (0, 0) and (10, 0) with stroke 2, both ends get the side (0, -1), giving (0, -1), (0, 1) and
    // (10, -1), (10, 1).
    if (i == 0) {
      side = streakPerp((p1 - points[1]).normalized());
    } else if (i == n - 1) {
      side = streakPerp((points[i - 1] - p1).normalized());
    } else {
      // Both unit vectors point away from p1, so a straight path gives an angle near 180 degrees
      // and a hairpin one near 0. Between 70 and 170 degrees their bisector is itself the side; on
      // a nearly straight path they almost cancel out, so the line between the neighbours is used
      // instead.
      const Vec2 a = (points[i + 1] - p1).normalized();
      const Vec2 b = (points[i - 1] - p1).normalized();
      const float angle = std::acos(streakDot(a, b));
      if (angle < 1.2217305f)  // below 70 degrees: the sharp side
        side = streakPerp(((a + b) * 0.5f).normalized());
      else if (angle < 2.9670596f)  // below 170 degrees
        side = ((a + b) * 0.5f).normalized();
      else
        side = streakPerp((points[i + 1] - points[i - 1]).normalized());
    }
    vertices[2 * i] = p1 + side * half;
    vertices[2 * i + 1] = p1 - side * half;
  }

  // Swap the edges of a segment whose sides cross, so the strip never twists.
  for (unsigned i = offset == 0 ? 0 : offset - 1; i + 1 < n; ++i) {
    // The loop starts one point before offset to compare the first new pair with the pair already
    // stored. It must run forwards, because a swapped pair is the starting pair of the next
    // segment.
    const unsigned idx = 2 * i;
    const Vec2 q1 = vertices[idx], q2 = vertices[idx + 1], q3 = vertices[idx + 2], q4 = vertices[idx + 3];
    float t = 0;
    const bool crosses = vertexLineIntersect(q1.x, q1.y, q4.x, q4.y, q2.x, q2.y, q3.x, q3.y, &t);
    // The lines tested are the diagonals of the quad. In an untwisted one they meet inside, as in
    // the flat example above where t is 0.5; no meeting point, or one outside 0 to 1, means that
    // the second pair is the wrong way round.
    if (!crosses || t < 0.0f || t > 1.0f) {
      vertices[idx + 2] = q4;
      vertices[idx + 3] = q3;
    }
  }
}

// Works on endless lines: t may lie outside 0 to 1, and the crossing may lie beyond C or D. t is
// written only when the result is true.
bool vertexLineIntersect(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy, float* t) {
  if ((ax == bx && ay == by) || (cx == dx && cy == dy)) return false;
  // Moves A to the origin, then turns the plane so that B lies on the positive x axis; the
  // crossing is then where C-D has y = 0.
  bx -= ax;
  by -= ay;
  cx -= ax;
  cy -= ay;
  dx -= ax;
  dy -= ay;
  const float distAB = std::sqrt(bx * bx + by * by);
  const float cosine = bx / distAB;
  const float sine = by / distAB;
  // x holds the turned value for a moment because the next line still needs the old cx.
  float x = cx * cosine + cy * sine;
  cy = cy * cosine - cx * sine;
  cx = x;
  x = dx * cosine + dy * sine;
  dy = dy * cosine - dx * sine;
  dx = x;
  if (cy == dy) return false;
  // For A (0, 0), B (10, 0), C (2, 4) and D (6, -4) this is (6 + (-4) * 0.5) / 10 = 0.4.
  const float result = (dx + (cx - dx) * dy / (dy - cy)) / distAB;
  if (t) *t = result;
  return true;
}

// ---- life cycle ----

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& path) {
  auto* streak = new (std::nothrow) MotionStreak();
  if (!streak) return nullptr;
  if (!streak->initWithFade(fade, minSeg, stroke, color, path)) {
    // The streak is not in the autorelease pool yet, so a failed init has to delete it here.
    delete streak;
    return nullptr;
  }
  streak->autorelease();
  return streak;
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   Texture2D* texture) {
  auto* streak = new (std::nothrow) MotionStreak();
  if (!streak) return nullptr;
  if (!streak->initWithFade(fade, minSeg, stroke, color, texture)) {
    delete streak;
    return nullptr;
  }
  streak->autorelease();
  return streak;
}

MotionStreak::~MotionStreak() {
  freeArrays();
  if (texture_) texture_->release();
}

// free accepts null, so this also clears up after a partly failed allocation. The counts go to
// zero with the arrays so that nothing indexes into freed memory.
void MotionStreak::freeArrays() {
  std::free(pointState_);
  std::free(pointVertexes_);
  std::free(vertices_);
  std::free(colorPointer_);
  std::free(texCoords_);
  pointState_ = nullptr;
  pointVertexes_ = nullptr;
  vertices_ = nullptr;
  colorPointer_ = nullptr;
  texCoords_ = nullptr;
  maxPoints_ = nuPoints_ = previousNuPoints_ = 0;
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& path) {
  TextureCache* cache = director_ ? director_->getTextureCache() : nullptr;
  Texture2D* texture = cache ? cache->addImage(path) : nullptr;
  return initWithFade(fade, minSeg, stroke, color, texture);
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color,
                                Texture2D* texture) {
  // Written as a negated test so that NaN is refused as well.
  if (!(fade > 0.0f) || !std::isfinite(fade)) {
    log("MotionStreak: fade %g refused (it must be a positive time)", fade);
    return false;
  }
  const float interval = director_ ? director_->getAnimationInterval() : 1.0f / 60;
  // The interval is a float (1/60 reads back as 59.999996 frames a second): a
  // thousandth of a frame of slack keeps 0.5 s at 60 fps at 30 frames.
  const double frames = std::floor(static_cast<double>(fade) / static_cast<double>(interval) + 1e-3);
  // A zero interval makes frames infinite or NaN, and both conditions turn that away. This runs
  // before any state changes, so a refused call leaves an earlier path intact.
  if (!(interval > 0.0f) || !(frames + 2 <= kStreakMaxPoints)) {
    log("MotionStreak: fade %g at a frame interval of %g gives too many points", fade, interval);
    return false;
  }

  // The base version is called on purpose: the streak's own setPosition would mark the starting
  // position as set and feed the path.
  Node::setPosition(Vec2::ZERO);
  setAnchorPoint(Vec2::ZERO);
  setIgnoreAnchorPointForPosition(true);
  streakPosition_ = Vec2::ZERO;
  fastMode_ = true;
  startingPositionInitialized_ = false;

  minSeg_ = minSeg == -1.0f ? stroke / 5.0f : minSeg;
  // Kept squared so that update can compare without a square root. A minSeg of -1 with stroke 10
  // gives 2, stored as 4.
  minSeg_ *= minSeg_;
  stroke_ = stroke;
  fadeDelta_ = 1.0f / fade;

  freeArrays();
  // A fade of 0.5 s at 60 frames a second gives 30 frames and room for 32 points. Each point takes
  // two vertices, four texture floats and eight colour bytes.
  const auto points = static_cast<size_t>(frames) + 2;
  pointState_ = static_cast<float*>(std::malloc(points * sizeof(float)));
  pointVertexes_ = static_cast<Vec2*>(std::malloc(points * sizeof(Vec2)));
  vertices_ = static_cast<Vec2*>(std::malloc(points * 2 * sizeof(Vec2)));
  texCoords_ = static_cast<float*>(std::malloc(points * 4 * sizeof(float)));
  colorPointer_ = static_cast<uint8_t*>(std::malloc(points * 8));
  if (!pointState_ || !pointVertexes_ || !vertices_ || !texCoords_ || !colorPointer_) {
    log("MotionStreak: no memory for %zu points", points);
    freeArrays();
    return false;
  }
  maxPoints_ = static_cast<unsigned>(points);

  blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor, texture));
  setTexture(texture);
  Node::setColor(color);
  scheduleUpdate();
  return true;
}

void MotionStreak::setTexture(Texture2D* texture) {
  if (texture == texture_) return;
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
}

void MotionStreak::tintWithColor(const Color3B& color) {
  // The node's colour serves points added later; the call below is for those already stored.
  Node::setColor(color);
  if (!colorPointer_) return;
  streakTint(colorPointer_, nuPoints_, color.r, color.g, color.b);
}

// Only the count is cleared. The arrays and the position stay, so the next update starts a new
// path at the current position.
void MotionStreak::reset() { nuPoints_ = 0; }

// ---- position ----

void MotionStreak::setPosition(const Vec2& position) {
  startingPositionInitialized_ = true;
  streakPosition_ = position;
}

void MotionStreak::setPosition(float x, float y) { setPosition(Vec2(x, y)); }

void MotionStreak::getPosition(float* x, float* y) const {
  if (x) *x = streakPosition_.x;
  if (y) *y = streakPosition_.y;
}

void MotionStreak::setPositionX(float x) {
  // One coordinate is enough to start the path; the other keeps its last value, which is zero
  // after init.
  startingPositionInitialized_ = true;
  streakPosition_.x = x;
}

void MotionStreak::setPositionY(float y) {
  startingPositionInitialized_ = true;
  streakPosition_.y = y;
}

Vec3 MotionStreak::getPosition3D() const { return Vec3(streakPosition_.x, streakPosition_.y, getPositionZ()); }

// ---- frame step ----

void MotionStreak::update(float delta) {
  if (!startingPositionInitialized_ || !pointState_) return;
  // Turns seconds into a share of a point's life: with a fade of 0.5 s, a step of 0.1 s becomes
  // 0.2.
  delta *= fadeDelta_;

  nuPoints_ = streakAgePoints(delta, nuPoints_, pointState_, pointVertexes_, vertices_, colorPointer_);

  bool append = true;
  // With the arrays full, the new position is skipped until ageing lowers the count.
  if (nuPoints_ >= maxPoints_) {
    append = false;
  } else if (nuPoints_ > 0) {
    const bool nearLast = streakDistanceSquared(pointVertexes_[nuPoints_ - 1], streakPosition_) < minSeg_;
    // Both sides are squares, so the limit is about 1.41 times the minimum segment. With minSeg_ 4
    // the last point must be at least 2 away and the one before it about 2.83.
    const bool nearOneBefore =
        nuPoints_ > 1 && streakDistanceSquared(pointVertexes_[nuPoints_ - 2], streakPosition_) < minSeg_ * 2;
    if (nearLast || nearOneBefore) append = false;
  }

  if (append) {
    pointVertexes_[nuPoints_] = streakPosition_;
    pointState_[nuPoints_] = 1.0f;
    const Color3B& color = getDisplayedColor();
    uint8_t* c = colorPointer_ + nuPoints_ * 8;
    c[0] = c[4] = color.r;
    c[1] = c[5] = color.g;
    c[2] = c[6] = color.b;
    c[3] = c[7] = 255;
    // nuPoints_ is still the index of the new point here. Fast mode computes that point alone and
    // leaves older edges as they were; the second point has to do both, since the first had no
    // direction when it was added.
    if (nuPoints_ > 0 && fastMode_) {
      if (nuPoints_ > 1)
        vertexLineToPolygon(pointVertexes_, vertices_, nuPoints_, 1, stroke_);
      else
        vertexLineToPolygon(pointVertexes_, vertices_, 0, 2, stroke_);
    }
    ++nuPoints_;
  }

  if (!fastMode_) vertexLineToPolygon(pointVertexes_, vertices_, 0, nuPoints_, stroke_);

  // The coordinates depend on the number of points alone, so an unchanged count keeps them valid.
  if (nuPoints_ && previousNuPoints_ != nuPoints_) {
    streakFillTexCoords(texCoords_, nuPoints_);
    previousNuPoints_ = nuPoints_;
  }
}

// ---- drawing ----

void MotionStreak::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (nuPoints_ <= 1) return;
  customCommand_.init(globalZOrder_, transform, flags);
  // The lambda holds a plain pointer to this streak, which must therefore still exist when the
  // command runs.
  customCommand_.func = [this, transform, flags] { onDraw(transform, flags); };
  renderer->addCommand(&customCommand_);
}

void MotionStreak::onDraw(const Mat4& transform, uint32_t) {
  // The count is tested again because the path may have been reset since the command was queued.
  if (nuPoints_ <= 1 || !programState_ || !programState_->getGLProgram()) return;
  GLProgram* program = programState_->getGLProgram();
  program->use();
  program->setUniformsForBuiltins(transform);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  GL::blendFunc(blendFunc_.src, blendFunc_.dst);
  GL::bindTextureWithAlpha(texture_);

  // The strip comes from client memory: a buffer another node left bound would
  // turn these pointers into offsets into that buffer.
  GL::unbindArrayBuffer();
  gl::Api& api = gl::api();
  api.vertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, vertices_);
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoords_);
  api.vertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colorPointer_);
  // Five points make ten vertices, which the strip joins into eight triangles.
  const auto count = static_cast<GLsizei>(nuPoints_ * 2);
  api.drawArrays(GL_TRIANGLE_STRIP, 0, count);
  Renderer::countDraw(1, count);
}

}  // namespace gx
