// The director's ties to the screen: adopting the GL view, window size and
// content scale, projections, GL defaults, matrix stacks and coordinate
// conversion between touch space (origin top-left) and GL space.
#include <cstring>
#include <GLES2/gl2.h>

#include "base/Color.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "base/RenderBackend.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "platform/GLView.h"

namespace gx {

namespace {

// The last view ever given to a director; a purified director's successor adopts
// it again when given no view.
GLView* s_rememberedView = nullptr;

// Eye distance factor: at height / kZEyeDivisor a 60-degree vertical field of
// view spans the window height.
constexpr float kZEyeDivisor = 1.1547005f;

}  // namespace

// ---- view and window ------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
  // The stamp is renewed before the early return below, so convertToGL compares the matrices again
  // even when the same view is set twice.
  matricesChanged();
  if (view) s_rememberedView = view;
  else view = s_rememberedView;
  // Setting the current view again ends here, so its reference count, the window size and the GL
  // defaults stay as they are.
  if (view == openGLView_) return;

  Configuration::getInstance()->gatherGPUInfo();

  // The new view is retained before the old one is released, so it survives even if the old view
  // held its last reference.
  if (view) view->retain();
  if (openGLView_) openGLView_->release();
  openGLView_ = view;

  // The window size must be known before setGLDefaultValues, because setProjection reads it and
  // does nothing while a side is zero.
  if (openGLView_) winSizeInPoints_ = openGLView_->getDesignResolutionSize();
  isStatusLabelUpdated_ = true;

  if (openGLView_) setGLDefaultValues();

  backend_->initGLView(openGLView_);
  if (eventDispatcher_) eventDispatcher_->setEnabled(true);
}

// Pointers are only compared and cleared here, with no release. peekInstance is used so that a
// view ending after the director does not create a new one.
void Director::forgetOpenGLView(GLView* view) {
  if (s_rememberedView == view) s_rememberedView = nullptr;
  // A view ended from a script gives up the director's reference: the director
  // stops drawing into it instead of keeping a dangling pointer.
  Director* director = peekInstance();
  if (director && director->openGLView_ == view) director->openGLView_ = nullptr;
}

void Director::onDesignResolutionChanged(const Size& designSize) {
  matricesChanged();
  // The size is stored first because setProjection builds the viewport and matrices from it. With
  // a custom projection only the viewport is set and the event sent; the matrices stay.
  winSizeInPoints_ = designSize;
  isStatusLabelUpdated_ = true;
  setProjection(projection_.load());
}

// For example, a window of 960 x 640 points at a factor of 2 gives 1920 x 1280 pixels.
Size Director::getWinSizeInPixels() const {
  return Size(winSizeInPoints_.width * contentScaleFactor_,
              winSizeInPoints_.height * contentScaleFactor_);
}

Size Director::getVisibleSize() const {
  return openGLView_ ? openGLView_->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
  return openGLView_ ? openGLView_->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setContentScaleFactor(float factor) {
  // Zero, negative factors and NaN are refused too, as NaN fails both comparisons of the range
  // check.
  if (!acceptsContentScaleFactor(factor)) {
    log("Director: content scale factor %g refused (from %g to %g); it stays %g", factor, kMinContentScaleFactor,
        kMaxContentScaleFactor, contentScaleFactor_);
    return;
  }
  if (factor == contentScaleFactor_) return;
  contentScaleFactor_ = factor;
  // Only the statistics labels are flagged for rebuilding; the window size in points does not
  // depend on the factor.
  isStatusLabelUpdated_ = true;
}

void Director::setViewport() {
  if (openGLView_) {
    openGLView_->setViewPortInPoints(0, 0, winSizeInPoints_.width, winSizeInPoints_.height);
  }
}

float Director::getZEye() const { return winSizeInPoints_.height / kZEyeDivisor; }

void Director::setClearColor(const Color4F& color) { backend_->setClearColor(color); }

// ---- GL defaults ----------------------------------------------------------

void Director::setGLDefaultValues() {
  setAlphaBlending(true);
  setDepthTest(false);
  setProjection(projection_.load());
}

void Director::setAlphaBlending(bool on) {
  // The source factor is one, so colours are expected with alpha already multiplied in.
  // Half-transparent red arrives as (0.5, 0, 0, 0.5) and keeps half of what lies under it.
  if (on) backend_->setBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else backend_->setBlendFunc(GL_ONE, GL_ZERO);
}

void Director::setDepthTest(bool on) { backend_->setDepthTest(on); }

void Director::setProjection(Projection projection) {
  const Size size = winSizeInPoints_;
  // Without a window size the call has no effect: the mode is not stored and no event is sent.
  // This also keeps the aspect ratio below from dividing by zero.
  if (size.width == 0 || size.height == 0) return;

  setViewport();

  switch (projection) {
    case Projection::_2D: {
      Mat4 orthographic;
      // One unit is one point, with the origin at the bottom left and y pointing up.
      Mat4::createOrthographicOffCenter(0, size.width, 0, size.height, -1024, 1024,
                                        &orthographic);
      // This replaces just the top of the first projection stack, and does nothing if that stack
      // is empty, so initMatrixStack has to run before a projection can take hold.
      loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, orthographic);
      loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
      break;
    }
    case Projection::_3D: {
      const float zeye = getZEye();
      Mat4 perspective;
      Mat4 lookAt;
      // The far plane lies half a window height behind z = 0. For a height of 640 the eye is at z
      // = 554.26 and far is 874.26, so content is visible from z = 544.26 down to -320.
      Mat4::createPerspective(60, size.width / size.height, 10, zeye + size.height / 2,
                              &perspective);
      const Vec3 eye(size.width / 2, size.height / 2, zeye);
      const Vec3 center(size.width / 2, size.height / 2, 0.0f);
      const Vec3 up(0.0f, 1.0f, 0.0f);
      Mat4::createLookAt(eye, center, up, &lookAt);
      // The camera is multiplied in on the right, so it applies to a point before the perspective
      // does. With the eye centred at getZEye, the plane z = 0 fills the window exactly, one unit
      // per point, as in the 2D projection.
      perspective.multiply(lookAt);
      loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, perspective);
      loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
      break;
    }
    default:
      break;  // custom: the matrices are the caller's
  }

  // The mode is stored and the matrices are loaded before the event goes out, so listeners already
  // see the new projection.
  projection_.store(projection);
  dispatchDirectorEvent(eventProjectionChanged_);
}

// ---- matrix stacks --------------------------------------------------------

void Director::initMatrixStack() {
  matricesChanged();
  // Each stack restarts with one identity matrix, because push, load and multiply ignore an empty
  // stack. The projection list also shrinks back to a single stack.
  modelViewMatrixStack_.clear();
  projectionMatrixStackList_.clear();
  textureMatrixStack_.clear();
  modelViewMatrixStack_.push_back(Mat4::IDENTITY);
  projectionMatrixStackList_.push_back({Mat4::IDENTITY});
  textureMatrixStack_.push_back(Mat4::IDENTITY);
}

void Director::initProjectionMatrixStack(size_t count) {
  matricesChanged();
  if (count > kMaxProjectionStacks) {
    gx::log("Director::initProjectionMatrixStack: %zu stacks asked, %zu made", count,
            kMaxProjectionStacks);
    count = kMaxProjectionStacks;
  }
  // All earlier projection matrices are dropped, including the one setProjection loaded, so
  // callers must load each stack again.
  projectionMatrixStackList_.assign(count, std::vector<Mat4>{Mat4::IDENTITY});
}

namespace {

std::vector<Mat4>* stackFor(MATRIX_STACK_TYPE type, std::vector<Mat4>& modelView,
                            std::vector<std::vector<Mat4>>& projections,
                            std::vector<Mat4>& texture) {
  switch (type) {
    case MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW: return &modelView;
    case MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION:
      // The typed calls work on projection stack 0, the same one that index 0 reaches in the
      // indexed calls.
      return projections.empty() ? nullptr : &projections.front();
    case MATRIX_STACK_TYPE::MATRIX_STACK_TEXTURE: return &texture;
  }
  return nullptr;  // other values do nothing
}

}  // namespace

void Director::pushMatrix(MATRIX_STACK_TYPE type) {
  matricesChanged();
  auto* stack = stackFor(type, modelViewMatrixStack_, projectionMatrixStackList_,
                         textureMatrixStack_);
  // Pushing a copy of the top leaves the current transform unchanged. The standard has push_back
  // cope with an argument from its own vector, even when the storage moves.
  if (stack && !stack->empty()) stack->push_back(stack->back());
}

void Director::popMatrix(MATRIX_STACK_TYPE type) {
  matricesChanged();
  auto* stack = stackFor(type, modelViewMatrixStack_, projectionMatrixStackList_,
                         textureMatrixStack_);
  // Pops must match pushes: popping the last matrix leaves the stack empty, and later pushes and
  // loads do nothing until initMatrixStack runs.
  if (stack && !stack->empty()) stack->pop_back();
}

void Director::loadIdentityMatrix(MATRIX_STACK_TYPE type) { loadMatrix(type, Mat4::IDENTITY); }

void Director::loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) {
  matricesChanged();
  auto* stack = stackFor(type, modelViewMatrixStack_, projectionMatrixStackList_,
                         textureMatrixStack_);
  if (stack && !stack->empty()) stack->back() = mat;
}

void Director::multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat) {
  matricesChanged();
  auto* stack = stackFor(type, modelViewMatrixStack_, projectionMatrixStackList_,
                         textureMatrixStack_);
  // The new matrix goes on the right, so it applies to a point before what was already on the
  // stack.
  if (stack && !stack->empty()) stack->back().multiply(mat);
}

const Mat4& Director::getMatrix(MATRIX_STACK_TYPE type) const {
  const std::vector<Mat4>* stack = &modelViewMatrixStack_;
  if (type == MATRIX_STACK_TYPE::MATRIX_STACK_TEXTURE) stack = &textureMatrixStack_;
  else if (type == MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION && !projectionMatrixStackList_.empty())
    stack = &projectionMatrixStackList_.front();
  // The reference points into the stack itself, so a caller that needs the matrix beyond the next
  // push or pop must copy it.
  return stack->empty() ? Mat4::IDENTITY : stack->back();
}

void Director::pushProjectionMatrix(size_t index) {
  matricesChanged();
  // An index without a stack is ignored, here and in the other indexed calls that change a stack.
  if (index >= projectionMatrixStackList_.size()) return;
  auto& stack = projectionMatrixStackList_[index];
  if (!stack.empty()) stack.push_back(stack.back());
}

void Director::popProjectionMatrix(size_t index) {
  matricesChanged();
  if (index >= projectionMatrixStackList_.size()) return;
  auto& stack = projectionMatrixStackList_[index];
  if (!stack.empty()) stack.pop_back();
}

void Director::loadProjectionIdentityMatrix(size_t index) {
  loadProjectionMatrix(Mat4::IDENTITY, index);
}

void Director::loadProjectionMatrix(const Mat4& mat, size_t index) {
  matricesChanged();
  if (index >= projectionMatrixStackList_.size()) return;
  auto& stack = projectionMatrixStackList_[index];
  if (!stack.empty()) stack.back() = mat;
}

void Director::multiplyProjectionMatrix(const Mat4& mat, size_t index) {
  matricesChanged();
  if (index >= projectionMatrixStackList_.size()) return;
  auto& stack = projectionMatrixStackList_[index];
  if (!stack.empty()) stack.back().multiply(mat);
}

const Mat4& Director::getProjectionMatrix(size_t index) const {
  if (index >= projectionMatrixStackList_.size() || projectionMatrixStackList_[index].empty()) {
    return Mat4::IDENTITY;
  }
  return projectionMatrixStackList_[index].back();
}

// ---- coordinates ----------------------------------------------------------

void Director::computeClipTransform(Mat4* out) const {
  if (!out) return;
  *out = getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  out->multiply(getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW));
}

uint64_t Director::nextMatrixStamp() {
  static uint64_t last = 0;
  // The first stamp is 1, which leaves 0 in a fresh GLConversion to mean that nothing has been
  // worked out yet.
  return ++last;
}

Vec2 Director::convertToGL(const Vec2& point) const {
  if (!openGLView_) return point;
  // Touch handlers convert two points per move while the matrices rest, and the
  // inverse is the dear part: it is worked out again only when the product of the
  // matrices changed since.
  GLConversion& c = glConversion_;
  if (c.stamp != matrixStamp_) {
    Mat4 transform;
    computeClipTransform(&transform);
    // A new stamp does not prove a new product: a matching push and pop renews it twice and
    // restores the same matrices. Comparing the bytes then saves the inversion.
    if (c.stamp == 0 || std::memcmp(c.transform.m, transform.m, sizeof transform.m) != 0) {
      c.transform = transform;
      c.inverse = transform.getInversed();
      // This is the clip depth of the local origin after the divide by w. A touch has no depth of
      // its own, so convertToGL gives it this one.
      c.zClip = transform.m[14] / transform.m[15];
    }
    c.stamp = matrixStamp_;
  }
  const Size size = openGLView_->getDesignResolutionSize();
  // Touch y runs down and clip y runs up, hence the flipped sign. In a 960 x 640 design, touch
  // (240, 160) becomes clip (-0.5, 0.5), which the 2D projection with an identity model-view takes
  // back to GL point (240, 480).
  Vec4 clip(2.0f * point.x / size.width - 1.0f, 1.0f - 2.0f * point.y / size.height, c.zClip, 1);
  Vec4 glCoord;
  c.inverse.transformVector(clip, &glCoord);
  // The inverse of a perspective matrix generally yields a w other than 1, so x and y must be
  // divided by it.
  const float factor = 1.0f / glCoord.w;
  return Vec2(glCoord.x * factor, glCoord.y * factor);
}

Vec2 Director::convertToUI(const Vec2& point) const {
  if (!openGLView_) return point;
  Mat4 transform;
  computeClipTransform(&transform);
  Vec4 clip;
  // The point is taken to lie at z = 0. Only the forward product is needed, so the cached inverse
  // is not used here.
  transform.transformVector(Vec4(point.x, point.y, 0.0f, 1.0f), &clip);
  const float factor = 1.0f / clip.w;
  clip.x *= factor;
  clip.y *= factor;
  clip.z *= factor;
  const Size size = openGLView_->getDesignResolutionSize();
  // Clip space from -1 to 1 is scaled to the design size with y flipped back: clip (-0.5, 0.5) in
  // a 960 x 640 design gives touch point (240, 160).
  return Vec2(size.width * (clip.x * 0.5f + 0.5f), size.height * (0.5f - clip.y * 0.5f));
}

}  // namespace gx
