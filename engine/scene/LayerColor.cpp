/*
 * Fills a layer's rectangle by keeping four corner positions and four corner colours and drawing
 * them as one triangle strip. Size changes rewrite the positions and colour changes rewrite the
 * colours through the virtual applyDisplayedColor, so drawing only reads finished arrays. Each
 * frame draw queues a command and transforms the corners, and onDraw later sends them to GL when
 * the renderer runs that command. The gradient reuses all of this and only replaces how the corner
 * colours are worked out.
 */
#include "scene/LayerColor.h"

#include <cmath>
#include <new>

#include "base/Director.h"
#include "base/StringUtils.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace gx {

namespace {

// Shared by all the create overloads: the caller passes the init call to run as a lambda, and an
// object whose init fails is deleted and null returned.
template <typename T, typename Init>
T* makeColorLayer(Init init) {
  auto* layer = new (std::nothrow) T();
  if (layer && init(layer)) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

}  // namespace

// ---- LayerColor ----

LayerColor::LayerColor() : blendFunc_(BlendFunc::ALPHA_PREMULTIPLIED) {}

LayerColor* LayerColor::create() {
  return makeColorLayer<LayerColor>([](LayerColor* l) { return l->init(); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return makeColorLayer<LayerColor>([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

LayerColor* LayerColor::create(const Color4B& color) {
  return makeColorLayer<LayerColor>([&](LayerColor* l) { return l->initWithColor(color); });
}

bool LayerColor::init() {
  const Size win = Director::getInstance()->getWinSize();
  return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color) {
  const Size win = Director::getInstance()->getWinSize();
  return initWithColor(color, win.width, win.height);
}

// Sets the blend function again, so a setBlendFunc made before init is lost. The displayed colour
// and opacity must be set before applyDisplayedColor, which reads them.
bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  displayedColor_ = realColor_ = Color3B(color.r, color.g, color.b);
  displayedOpacity_ = realOpacity_ = color.a;
  // setContentSize writes only the coordinates that depend on the size, so the others must start
  // at zero.
  for (Vec2& v : squareVertices_) v = Vec2::ZERO;
  applyDisplayedColor();
  setContentSize(Size(width, height));
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionColorNoMVP));
  return true;
}

// For 480 by 320 the corners become (0, 0), (480, 0), (0, 320) and (480, 320), the order a
// triangle strip needs to cover the rectangle with two triangles.
void LayerColor::setContentSize(const Size& size) {
  squareVertices_[1].x = size.width;
  squareVertices_[2].y = size.height;
  squareVertices_[3] = Vec2(size.width, size.height);
  Layer::setContentSize(size);
}

void LayerColor::changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }
void LayerColor::changeWidth(float w) { setContentSize(Size(w, contentSize_.height)); }
void LayerColor::changeHeight(float h) { setContentSize(Size(contentSize_.width, h)); }

std::string LayerColor::getDescription() const {
  return StringUtils::format("<LayerColor | Tag = %d>", tag_);
}

// Scales bytes to the 0 to 1 range, so 51 becomes 0.2. The colour is not multiplied by its
// opacity, which matches the non-premultiplied blend set in initWithColor.
void LayerColor::applyDisplayedColor() {
  const Color4F c(displayedColor_.r / 255.0f, displayedColor_.g / 255.0f, displayedColor_.b / 255.0f,
                  displayedOpacity_ / 255.0f);
  for (Color4F& corner : squareColors_) corner = c;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  customCommand_.init(globalZOrder_, transform, flags);
  // The lambda runs after draw has returned, so it takes its own copy of the transform. The
  // corners filled in below are ready by then.
  customCommand_.func = [this, transform, flags] { onDraw(transform, flags); };
  renderer->addCommand(&customCommand_);
  // The program has no model-view: the corners go in already transformed.
  for (int i = 0; i < 4; ++i) {
    Vec4 pos(squareVertices_[i].x, squareVertices_[i].y, positionZ_, 1);
    Vec4 out;
    transform.transformVector(pos, &out);
    // Dividing by w applies the perspective here on the CPU, since the corners are passed on as
    // three components.
    noMVPVertices_[i] = Vec3(out.x / out.w, out.y / out.w, out.z / out.w);
  }
}

void LayerColor::onDraw(const Mat4& transform, uint32_t) {
  GLProgram* program = getGLProgram();
  if (!program) return;
  program->use();
  program->setUniformsForBuiltins(transform);
  gl::Api& api = gl::api();
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_COLOR);
  // With no buffer bound, GL reads the next two pointers as addresses in client memory; with one
  // bound it would take them as offsets into that buffer.
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, 0, noMVPVertices_);
  api.vertexAttribPointer(kAttribColor, 4, GL_FLOAT, GL_FALSE, 0, squareColors_);
  GL::blendFunc(blendFunc_.src, blendFunc_.dst);
  api.drawArrays(GL_TRIANGLE_STRIP, 0, 4);
  if (Renderer* renderer = Director::getInstance()->getRenderer()) {
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(4);
  }
}

// ---- LayerGradient ----

LayerGradient* LayerGradient::create() {
  return makeColorLayer<LayerGradient>([](LayerGradient* l) { return l->init(); });
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
  return makeColorLayer<LayerGradient>([&](LayerGradient* l) { return l->initWithColor(start, end); });
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
  return makeColorLayer<LayerGradient>([&](LayerGradient* l) { return l->initWithColor(start, end, vector); });
}

bool LayerGradient::init() { return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255)); }

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
  return initWithColor(start, end, Vec2(0, -1));
}

// The gradient fields are set first because the base init calls the virtual applyDisplayedColor,
// which already reads them. The node itself gets opacity 255: the start alpha is held in
// startOpacity_, leaving the node's opacity free to fade both ends together.
bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector) {
  endColor_ = Color3B(end.r, end.g, end.b);
  endOpacity_ = end.a;
  startOpacity_ = start.a;
  alongVector_ = vector;
  compressedInterpolation_ = true;
  return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

// The corner colours are computed ahead of drawing, so this and the other setters must recompute
// them or the change would not show.
void LayerGradient::setEndColor(const Color3B& color) {
  endColor_ = color;
  applyDisplayedColor();
}

void LayerGradient::setStartOpacity(uint8_t opacity) {
  startOpacity_ = opacity;
  applyDisplayedColor();
}

void LayerGradient::setEndOpacity(uint8_t opacity) {
  endOpacity_ = opacity;
  applyDisplayedColor();
}

void LayerGradient::setVector(const Vec2& vector) {
  alongVector_ = vector;
  applyDisplayedColor();
}

void LayerGradient::setCompressedInterpolation(bool compressed) {
  compressedInterpolation_ = compressed;
  applyDisplayedColor();
}

std::string LayerGradient::getDescription() const {
  return StringUtils::format("<LayerGradient | Tag = %d>", tag_);
}

void LayerGradient::applyDisplayedColor() {
  // The base first writes a flat fill. A zero vector has no direction and would divide by zero
  // below, so that flat fill is then what stays.
  LayerColor::applyDisplayedColor();
  const float h = alongVector_.length();
  if (h == 0) return;
  const float c = std::sqrt(2.0f);
  Vec2 u(alongVector_.x / h, alongVector_.y / h);
  // Compressed: the corners along the vector reach the full start and end colours.
  if (compressedInterpolation_) {
    // The vector has length 1 here, so the sum lies between 1 and about 1.414 and is never zero.
    const float scale = 1.0f / (std::fabs(u.x) + std::fabs(u.y));
    u = u * (c * scale);
  }
  const float o = displayedOpacity_ / 255.0f;
  const Color4F s(displayedColor_.r / 255.0f, displayedColor_.g / 255.0f, displayedColor_.b / 255.0f,
                  startOpacity_ * o / 255.0f);
  const Color4F e(endColor_.r / 255.0f, endColor_.g / 255.0f, endColor_.b / 255.0f, endOpacity_ * o / 255.0f);
  const float twoC = 2.0f * c;
  // Each value is the share of the start colour at a corner, in vertex order. With the default
  // vector (0, -1) and compression, u is (0, -1.414): the bottom corners get 0 and the top ones 1,
  // so the gradient runs from start at the top to end at the bottom. Without compression they get
  // about 0.15 and 0.85, so neither pure colour is reached.
  const float t[4] = {(c + u.x + u.y) / twoC, (c - u.x + u.y) / twoC, (c + u.x - u.y) / twoC,
                      (c - u.x - u.y) / twoC};
  for (int i = 0; i < 4; ++i) {
    squareColors_[i] = Color4F(e.r + (s.r - e.r) * t[i], e.g + (s.g - e.g) * t[i], e.b + (s.b - e.b) * t[i],
                               e.a + (s.a - e.a) * t[i]);
  }
}

}  // namespace gx
