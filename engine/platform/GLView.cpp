/*
 * Maps between frame pixels and design units, and turns platform touches into touch events. The
 * policy step derives the scale factors and the viewport rectangle from the two sizes, and the
 * viewport, scissor and touch conversions all read those results. Touch state is shared by the
 * whole process: a slot table, a mask of taken slots and a map from platform id to slot, which
 * have to change together. A begin claims a slot, a move looks it up, and an end or cancel empties
 * it before listeners hear of it.
 */
#include "platform/GLView.h"

#include <cmath>
#include <map>
#include <new>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "renderer/GLApi.h"
#include "scene/Camera.h"
#include "scene/Scene.h"

namespace gx {

namespace {

// Read when GLViewImpl::initWithRect picks the surface format, so a later change does not reach a
// view already created.
GLContextAttrs s_glContextAttrs;

// One touch table for the process: fingers keep their slot from begin to end.
Touch* s_touchSlots[GLView::kMaxTouches] = {};
uint32_t s_touchSlotMask = 0;
std::map<intptr_t, int> s_touchIdToSlot;

// Takes the lowest clear bit: with slots 0 and 2 taken it returns 1. The slot is reserved at once,
// so a caller that cannot fill it must clear the bit.
int takeFreeSlot() {
  for (int i = 0; i < GLView::kMaxTouches; ++i) {
    const uint32_t bit = 1u << i;
    if (!(s_touchSlotMask & bit)) {
      s_touchSlotMask |= bit;
      return i;
    }
  }
  return -1;
}

void dispatchTouches(EventTouch* event) {
  Director* director = Director::peekInstance();
  if (!director) return;
  if (EventDispatcher* dispatcher = director->getEventDispatcher()) {
    dispatcher->dispatchEvent(event);
  }
}

}  // namespace

// A view that goes away must not stay remembered for the next director.
GLView::~GLView() { Director::forgetOpenGLView(this); }

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { s_glContextAttrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return s_glContextAttrs; }

// Leaves the scales and the viewport rectangle untouched; they follow a new frame only when the
// policy is applied again.
void GLView::setFrameSize(float width, float height) {
  frameSize_ = Size(width, height);
  // A view without a design resolution lays itself out one point per pixel.
  if (designResolutionSize_.equals(Size::ZERO)) designResolutionSize_ = frameSize_;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width == 0.0f || height == 0.0f) return;
  designResolutionSize_ = Size(width, height);
  resolutionPolicy_ = policy;
  applyResolutionPolicy();
}

void GLView::applyResolutionPolicy() {
  const float fw = frameSize_.width;
  const float fh = frameSize_.height;
  float dw = designResolutionSize_.width;
  float dh = designResolutionSize_.height;
  // The negated comparisons also catch NaN. On this early return the previous scales and rectangle
  // stay and the director is not told.
  if (!(fw > 0) || !(fh > 0) || !(dw > 0) || !(dh > 0)) return;

  scaleX_ = fw / dw;
  scaleY_ = fh / dh;
  // For a 1000x500 frame and a 500x500 design the raw scales are 2 and 1. COVER takes 2, giving a
  // 1000x1000 viewport at y -250; CONTAIN takes 1, giving 500x500 at x 250.
  switch (resolutionPolicy_) {
    case ResolutionPolicy::COVER:
      scaleX_ = scaleY_ = std::fmax(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::CONTAIN:
      scaleX_ = scaleY_ = std::fmin(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::FIXED_HEIGHT:
      scaleX_ = scaleY_;
      // Rounding up keeps the design width whole but can overshoot the frame: 1001 pixels at scale
      // 2 give 501 units, a viewport 1002 wide starting at x -0.5.
      dw = std::ceil(fw / scaleX_);
      designResolutionSize_.width = dw;
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      scaleY_ = scaleX_;
      dh = std::ceil(fh / scaleY_);
      designResolutionSize_.height = dh;
      break;
    default:
      break;
  }

  const float vw = dw * scaleX_;
  const float vh = dh * scaleY_;
  viewPortRect_.setRect((fw - vw) * 0.5f, (fh - vh) * 0.5f, vw, vh);

  // Comes after the scales and rectangle are final, and passes the size that the fixed policies
  // may have just changed.
  if (Director* director = Director::peekInstance()) {
    director->onDesignResolutionChanged(designResolutionSize_);
  }
  // The whole frame: the design area may reach beyond it (COVER) or not fill it.
  gl::api().viewport(0, 0, static_cast<GLsizei>(fw), static_cast<GLsizei>(fh));
}

Size GLView::getVisibleSize() const {
  // COVER crops the design area: a 1000x500 frame at scale 2 shows 500x250 of a 500x500 design,
  // with the visible origin at (0, 125).
  if (resolutionPolicy_ == ResolutionPolicy::COVER) {
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
  }
  return designResolutionSize_;
}

Vec2 GLView::getVisibleOrigin() const {
  if (resolutionPolicy_ == ResolutionPolicy::COVER) {
    return Vec2((designResolutionSize_.width - frameSize_.width / scaleX_) * 0.5f,
                (designResolutionSize_.height - frameSize_.height / scaleY_) * 0.5f);
  }
  return Vec2::ZERO;
}

Rect GLView::getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }

void GLView::setViewPortInPoints(float x, float y, float w, float h) {
  Camera::storeDefaultViewport(experimental::Viewport(x * scaleX_ + viewPortRect_.origin.x,
                                                      y * scaleY_ + viewPortRect_.origin.y,
                                                      w * scaleX_, h * scaleY_));
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
  // The casts drop fractions, so reading the box back can differ: at scale 1.5 with no viewport
  // offset, x 1 becomes pixel 1 and returns as about 0.67.
  gl::api().scissor(static_cast<GLint>(x * scaleX_ + viewPortRect_.origin.x),
            static_cast<GLint>(y * scaleY_ + viewPortRect_.origin.y),
            static_cast<GLsizei>(w * scaleX_), static_cast<GLsizei>(h * scaleY_));
}

bool GLView::isScissorEnabled() { return gl::api().isEnabled(GL_SCISSOR_TEST) != GL_FALSE; }

Rect GLView::getScissorRect() const {
  GLfloat box[4] = {0, 0, 0, 0};
  gl::api().getFloatv(GL_SCISSOR_BOX, box);
  return Rect((box[0] - viewPortRect_.origin.x) / scaleX_,
              (box[1] - viewPortRect_.origin.y) / scaleY_, box[2] / scaleX_, box[3] / scaleY_);
}

// The pointers carry no extra reference; a caller that keeps one past the finger's end must retain
// it.
std::vector<Touch*> GLView::getAllTouches() const {
  std::vector<Touch*> touches;
  for (Touch* touch : s_touchSlots) {
    if (touch) touches.push_back(touch);
  }
  return touches;
}

void GLView::renderScene(Scene* scene, Renderer* renderer) {
  if (scene) scene->render(renderer, Mat4::IDENTITY, nullptr);
}

// Clearing the map as well means that later moves or ends of fingers still down are ignored as
// unknown ids.
void GLView::resetTouchSlots() {
  for (Touch*& touch : s_touchSlots) {
    if (touch) touch->release();
    touch = nullptr;
  }
  s_touchSlotMask = 0;
  s_touchIdToSlot.clear();
}

// ---- touches ----------------------------------------------------------------

void GLView::handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]) {
  EventTouch event;
  std::vector<Touch*> touches;
  for (int i = 0; i < num; ++i) {
    if (s_touchIdToSlot.count(ids[i])) continue;
    const int slot = takeFreeSlot();
    // A finger without a slot is never mapped, so its moves and its end are skipped too.
    if (slot < 0) continue;
    Touch* touch = new (std::nothrow) Touch();
    if (!touch) {
      // Gives the reserved bit back; otherwise the slot would stay taken with no touch in it.
      s_touchSlotMask &= ~(1u << slot);
      continue;
    }
    s_touchSlots[slot] = touch;
    touch->setTouchInfo(slot, (xs[i] - viewPortRect_.origin.x) / scaleX_,
                        (ys[i] - viewPortRect_.origin.y) / scaleY_, 0.0f, 0.0f);
    s_touchIdToSlot[ids[i]] = slot;
    touches.push_back(touch);
  }
  if (touches.empty()) return;
  event.setTouches(touches);
  event.setEventCode(EventTouch::EventCode::BEGAN);
  dispatchTouches(&event);
}

void GLView::handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]) {
  handleTouchesMove(num, ids, xs, ys, nullptr, nullptr);
}

// The force arrays are unused, which is why the shorter overload can pass null for them.
void GLView::handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[], float[], float[]) {
  EventTouch event;
  std::vector<Touch*> touches;
  for (int i = 0; i < num; ++i) {
    auto it = s_touchIdToSlot.find(ids[i]);
    if (it == s_touchIdToSlot.end()) continue;
    Touch* touch = s_touchSlots[it->second];
    if (!touch) return;  // a mapped but empty slot: the table is out of step
    touch->setTouchInfo(it->second, (xs[i] - viewPortRect_.origin.x) / scaleX_,
                        (ys[i] - viewPortRect_.origin.y) / scaleY_, 0.0f, 0.0f);
    touches.push_back(touch);
  }
  if (touches.empty()) return;
  event.setTouches(touches);
  event.setEventCode(EventTouch::EventCode::MOVED);
  dispatchTouches(&event);
}

void GLView::handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]) {
  handleTouchesEndOrCancel(static_cast<int>(EventTouch::EventCode::ENDED), num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]) {
  handleTouchesEndOrCancel(static_cast<int>(EventTouch::EventCode::CANCELLED), num, ids, xs, ys);
}

void GLView::handleTouchesEndOrCancel(int code, int num, intptr_t ids[], float xs[], float ys[]) {
  EventTouch event;
  std::vector<Touch*> touches;
  for (int i = 0; i < num; ++i) {
    auto it = s_touchIdToSlot.find(ids[i]);
    if (it == s_touchIdToSlot.end()) continue;
    const int slot = it->second;
    Touch* touch = s_touchSlots[slot];
    if (!touch) {
      // A mapped but empty slot: nothing is dispatched, and the fingers already
      // taken off the table are released rather than lost.
      for (Touch* taken : touches) taken->release();
      return;
    }
    touch->setTouchInfo(slot, (xs[i] - viewPortRect_.origin.x) / scaleX_,
                        (ys[i] - viewPortRect_.origin.y) / scaleY_, 0.0f, 0.0f);
    touches.push_back(touch);
    // The table's reference now belongs to the local list. Emptying the slot before the dispatch
    // means a listener calling getAllTouches no longer sees this finger.
    s_touchSlots[slot] = nullptr;
    s_touchSlotMask &= ~(1u << slot);
    s_touchIdToSlot.erase(it);
  }
  if (touches.empty()) return;
  event.setTouches(touches);
  event.setEventCode(static_cast<EventTouch::EventCode>(code));
  dispatchTouches(&event);
  // Released only after the dispatch, so listeners work with live touches.
  for (Touch* touch : touches) touch->release();
}

}  // namespace gx
