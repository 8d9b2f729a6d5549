// Progress timer: the vertex list of the radial sweep or the bar, and its draw.
#include "scene/ProgressTimer.h"

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <new>

#include "base/Director.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "scene/Sprite.h"

namespace gx {

// onDraw hands GL raw byte offsets into Vertex: two position floats at 0, four colour bytes at 8
// and two texture floats at 12, with 20 bytes from one record to the next. A field added, moved or
// padded would make GL read the wrong bytes, so it stops the build here.
static_assert(sizeof(ProgressTimer::Vertex) == 20, "progress vertex layout");
static_assert(offsetof(ProgressTimer::Vertex, color) == 8, "progress vertex layout");
static_assert(offsetof(ProgressTimer::Vertex, u) == 12, "progress vertex layout");

namespace {

// Corner bits, two per corner: clockwise from the top-right when read from the
// low end, counter-clockwise from the top-left when read from the high end.
constexpr unsigned kProgressCornerBits = 0x4b;
constexpr float kProgressFullTurn = 6.2831855f;

float progressClamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new (std::nothrow) ProgressTimer();
  if (!timer) return nullptr;
  if (!timer->initWithSprite(sprite)) {
    delete timer;
    return nullptr;
  }
  timer->autorelease();
  return timer;
}

// A null sprite is accepted; the timer then draws nothing until setSprite brings one. On a fresh
// timer setPercentage(0) returns at once because 0 is already stored, so creation leaves no vertex
// list and the first different percentage builds it.
bool ProgressTimer::initWithSprite(Sprite* sprite) {
  setPercentage(0.0f);
  freeVertexData();
  setAnchorPoint(Vec2(0.5f, 0.5f));
  type_ = Type::RADIAL;
  reverseDirection_ = false;
  setMidpoint(Vec2(0.5f, 0.5f));
  setBarChangeRate(Vec2(1, 1));
  setSprite(sprite);
  return true;
}

ProgressTimer::~ProgressTimer() {
  freeVertexData();
  if (sprite_) sprite_->release();
}

void ProgressTimer::freeVertexData() {
  delete[] vertexData_;
  vertexData_ = nullptr;
  vertexCount_ = 0;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  if (sprite == sprite_) return;
  // Retaining the new sprite before releasing the old one keeps it alive even if the old one held
  // its last other reference.
  if (sprite) sprite->retain();
  if (sprite_) sprite_->release();
  sprite_ = sprite;
  if (!sprite_) return;  // nothing to measure or draw until a sprite comes
  setContentSize(sprite_->getContentSize());
  // The existing vertices carry the old sprite's corners and texture coordinates, and updateRadial
  // rewrites just the last vertex when the count stays the same. Dropping the list forces every
  // vertex to be written again.
  if (vertexData_) {
    freeVertexData();
    updateProgress();
  }
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor,
                                                                 sprite_->getTexture()));
}

void ProgressTimer::setType(Type type) {
  if (type == type_) return;
  // A sweep has 3 to 7 vertices and a bar 4 or 8, so the list cannot be carried over. It stays
  // null, and draw() queues nothing, until updateProgress runs again; passing setPercentage the
  // value it already holds does not do that.
  freeVertexData();
  type_ = type;
}

void ProgressTimer::setReverseDirection(bool reverse) {
  if (reverse == reverseDirection_) return;
  reverseDirection_ = reverse;
  // The direction sets the corner order of the sweep and the vertex count of the bar, so the next
  // updateProgress has to start from an empty list.
  freeVertexData();
}

void ProgressTimer::setPercentage(float percentage) {
  // The raw argument is compared with the stored, clamped value: 150 after 100 passes this test,
  // is clamped to 100 and rebuilds the same picture.
  if (percentage == percentage_) return;
  percentage_ = std::min(100.0f, std::max(0.0f, percentage));
  updateProgress();
}

// Both coordinates are held to 0..1, which keeps the centre of the sweep within the sprite, where
// the nearest-edge search in updateRadial needs it.
void ProgressTimer::setMidpoint(const Vec2& point) {
  midpoint_ = Vec2(progressClamp01(point.x), progressClamp01(point.y));
}

void ProgressTimer::setAnchorPoint(const Vec2& anchor) { Node::setAnchorPoint(anchor); }

void ProgressTimer::setColor(const Color3B& color) {
  if (!sprite_) return;
  sprite_->setColor(color);
  applyDisplayedColor();
}

const Color3B& ProgressTimer::getColor() const { return sprite_ ? sprite_->getColor() : Node::getColor(); }

void ProgressTimer::setOpacity(uint8_t opacity) {
  if (!sprite_) return;
  sprite_->setOpacity(opacity);
  applyDisplayedColor();
}

uint8_t ProgressTimer::getOpacity() const { return sprite_ ? sprite_->getOpacity() : Node::getOpacity(); }

// Every vertex gets the colour of the quad's top-left corner. Reading it from the quad, not from
// the argument of setColor, picks up whatever the sprite has worked into it.
void ProgressTimer::applyDisplayedColor() {
  if (!sprite_ || !vertexData_) return;
  const Color4B color = sprite_->getQuad().tl.colors;
  for (int i = 0; i < vertexCount_; ++i) vertexData_[i].color = color;
}

void ProgressTimer::updateProgress() {
  if (type_ == Type::RADIAL)
    updateRadial();
  else if (type_ == Type::BAR)
    updateBar();
}

// ---- building blocks ----

Vec2 ProgressTimer::vertexAt(const Vec2& alpha) const {
  // A position is a share of the sprite, blended between the quad's bottom-left (0,0) and
  // top-right (1,1) corners. With x running from 0 to 200, a share of 0.25 gives 50.
  if (!sprite_) return Vec2::ZERO;
  const TexturedQuad& q = sprite_->getQuad();
  const Vec2 min(q.bl.vertices.x, q.bl.vertices.y);
  const Vec2 max(q.tr.vertices.x, q.tr.vertices.y);
  return Vec2(min.x * (1 - alpha.x) + max.x * alpha.x, min.y * (1 - alpha.y) + max.y * alpha.y);
}

Vec2 ProgressTimer::textureCoordAt(const Vec2& alpha) const {
  if (!sprite_) return Vec2::ZERO;
  const TexturedQuad& q = sprite_->getQuad();
  const Vec2 min(q.bl.texCoords.u, q.bl.texCoords.v);
  const Vec2 max(q.tr.texCoords.u, q.tr.texCoords.v);
  Vec2 p = alpha;
  // A rotated image lies turned by a quarter in its texture, so the sprite's x runs along v and
  // its y along u.
  if (sprite_->isTextureRectRotated()) std::swap(p.x, p.y);
  return Vec2(min.x * (1 - p.x) + max.x * p.x, min.y * (1 - p.y) + max.y * p.y);
}

// The higher bit of a pair is the corner's x, the lower its y. Forward, indices 0 to 3 give (1,1),
// (1,0), (0,0), (0,1); reversed they give (0,1), (0,0), (1,0), (1,1).
Vec2 ProgressTimer::cornerForIndex(int index) const {
  if (index < 0 || index > 3) return Vec2::ZERO;
  const int hi = reverseDirection_ ? 7 - 2 * index : 2 * index + 1;
  const int lo = reverseDirection_ ? 6 - 2 * index : 2 * index;
  return Vec2(static_cast<float>((kProgressCornerBits >> hi) & 1u),
              static_cast<float>((kProgressCornerBits >> lo) & 1u));
}

void ProgressTimer::writeVertex(int index, const Vec2& alpha) {
  const Vec2 tex = textureCoordAt(alpha);
  vertexData_[index].position = vertexAt(alpha);
  vertexData_[index].u = tex.x;
  vertexData_[index].v = tex.y;
}

// ---- radial ----

void ProgressTimer::updateRadial() {
  if (!sprite_) return;
  const float alpha = percentage_ / 100.0f;
  // A growing angle turns the point counter-clockwise, so the forward sweep uses the remainder: at
  // 25% it turns three quarters, which puts the sweep point at three o'clock.
  const float angle = kProgressFullTurn * (reverseDirection_ ? alpha : 1.0f - alpha);
  const Vec2 topMid(midpoint_.x, 1.0f);
  const Vec2 sweepPoint = topMid.rotateAroundPoint(midpoint_, angle);

  // Counts the corners the sweep has passed. At 25% around (0.5,0.5) the ray meets the right edge
  // at (1,0.5), so index is 1 and the list is centre, top middle, corner (1,1), hit.
  int index = 0;
  Vec2 hit;
  if (alpha == 0.0f) {
    hit = topMid;
    index = 0;
  } else if (alpha == 1.0f) {
    hit = topMid;
    index = 4;
  } else {
    float best = FLT_MAX;
    for (int i = 0; i <= 4; ++i) {
      Vec2 a = cornerForIndex(i % 4);
      Vec2 b = cornerForIndex((i + 3) % 4);
      // The top edge is split at the midpoint: the sweep starts and ends there.
      if (i == 0) b = a + (b - a) * (1 - midpoint_.x);
      if (i == 4) a = a + (b - a) * (1 - midpoint_.x);
      float s = 0, t = 0;
      if (!Vec2::lineIntersection(a, b, midpoint_, sweepPoint, &s, &t)) continue;
      // Both halves of the top edge lie on one line, so only the range of s tells which half was
      // hit. The other edges need no such test: a hit beyond a corner lies farther along the ray
      // than the edge really crossed, and the smallest t wins.
      if ((i == 0 || i == 4) && !(s >= 0 && s <= 1)) continue;
      if (t >= 0 && t < best) {
        best = t;
        index = i;
      }
    }
    hit = midpoint_ + (sweepPoint - midpoint_) * best;
  }

  // The three extra vertices are centre, top middle and hit. 0% gives 3 vertices and a triangle
  // without area; 100% gives 7 and ends back at the top middle.
  const int count = index + 3;
  bool sizeChanged = false;
  if (count != vertexCount_) {
    freeVertexData();
    sizeChanged = true;
  }
  if (!vertexData_) {
    vertexData_ = new (std::nothrow) Vertex[static_cast<size_t>(count)];
    if (!vertexData_) return;
    vertexCount_ = count;
    applyDisplayedColor();
  }
  if (sizeChanged) {
    writeVertex(0, midpoint_);
    writeVertex(1, topMid);
    for (int i = 0; i < index; ++i) writeVertex(i + 2, cornerForIndex(i));
  } else {
    applyDisplayedColor();
  }
  writeVertex(vertexCount_ - 1, hit);
}

// ---- bar ----

void ProgressTimer::updateBar() {
  if (!sprite_) return;
  const float alpha = percentage_ / 100.0f;
  const Vec2& rate = barChangeRate_;
  // Half the bar's size on each axis; a rate of 0 keeps that axis full. With midpoint (0,0), rate
  // (1,0) and 30%, offset is (0.15,0.5), so x spans -0.15..0.15 and fit moves it to 0..0.3, while
  // y becomes 0..1.
  const Vec2 offset = Vec2((1 - rate.x) + alpha * rate.x, (1 - rate.y) + alpha * rate.y) * 0.5f;
  Vec2 min = midpoint_ - offset;
  Vec2 max = midpoint_ + offset;
  auto fit = [](float& lo, float& hi) {
    if (lo < 0) {
      hi += -lo;
      lo = 0;
    }
    if (hi > 1) {
      lo -= hi - 1;
      hi = 1;
    }
  };
  fit(min.x, max.x);
  fit(min.y, max.y);

  int first = 0;
  if (!reverseDirection_) {
    if (!vertexData_) {
      vertexData_ = new (std::nothrow) Vertex[4];
      if (!vertexData_) return;
      vertexCount_ = 4;
    }
  } else {
    if (!vertexData_) {
      vertexData_ = new (std::nothrow) Vertex[8];
      if (!vertexData_) return;
      vertexCount_ = 8;
      writeVertex(0, Vec2(0, 1));
      writeVertex(1, Vec2(0, 0));
      writeVertex(6, Vec2(1, 1));
      writeVertex(7, Vec2(1, 0));
    }
    // Reversed, the list frames the bar: 0 to 3 span from the left side to the bar, 4 to 7 from
    // the bar to the right side. Only the four inner vertices move with the percentage.
    first = 2;
  }
  writeVertex(first + 0, Vec2(min.x, max.y));
  writeVertex(first + 1, Vec2(min.x, min.y));
  writeVertex(first + 2, Vec2(max.x, max.y));
  writeVertex(first + 3, Vec2(max.x, min.y));
  applyDisplayedColor();
}

// ---- drawing ----

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!vertexData_ || !sprite_) return;
  customCommand_.init(globalZOrder_, transform, flags);
  // The function runs when the renderer works through its queue, so the matrix is captured by
  // value, and onDraw checks the sprite and vertices again because they may have changed since.
  customCommand_.func = [this, transform, flags] { onDraw(transform, flags); };
  renderer->addCommand(&customCommand_);
}

void ProgressTimer::onDraw(const Mat4& transform, uint32_t) {
  if (!vertexData_ || !sprite_ || !programState_) return;
  GLProgram* program = programState_->getGLProgram();
  if (!program) return;
  program->use();
  program->setUniformsForBuiltins(transform);
  const BlendFunc& blend = sprite_->getBlendFunc();
  GL::blendFunc(blend.src, blend.dst);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  GL::bindTextureWithAlpha(sprite_->getTexture());

  gl::Api& api = gl::api();
  const GLsizei stride = sizeof(Vertex);
  const auto* base = reinterpret_cast<const char*>(vertexData_);
  // These are addresses in our own memory, read by GL during the draw call, so no buffer object
  // may be bound to GL_ARRAY_BUFFER here.
  api.vertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, position));
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, u));
  api.vertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, color));

  if (type_ == Type::RADIAL) {
    api.drawArrays(GL_TRIANGLE_FAN, 0, vertexCount_);
    Renderer::countDraw(1, vertexCount_);
  } else if (type_ == Type::BAR) {
    if (!reverseDirection_) {
      api.drawArrays(GL_TRIANGLE_STRIP, 0, vertexCount_);
      Renderer::countDraw(1, vertexCount_);
    } else {
      // Two separate strips keep the gap between them, where the bar lies, empty.
      api.drawArrays(GL_TRIANGLE_STRIP, 0, vertexCount_ / 2);
      api.drawArrays(GL_TRIANGLE_STRIP, 4, vertexCount_ / 2);
      Renderer::countDraw(2, vertexCount_);
    }
  }
}

}  // namespace gx
