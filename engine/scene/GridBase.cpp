// Grid base: the grab texture, the frame buffer and the projection switching.
#include "scene/GridBase.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Mat4.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/PixelFormat.h"
#include "renderer/Texture2D.h"
#include "scene/Camera.h"
#include "scene/Grabber.h"

namespace gx {

namespace {

// Smallest power of two at least v (1 for 0).
unsigned gridNextPowerOfTwo(unsigned v) {
  // A width of 960 gives 1024, and 1024 stays 1024. The bound in the loop stops at the top bit,
  // since one more shift would make p zero and the loop endless.
  unsigned p = 1;
  while (p < v && p < 0x80000000u) p <<= 1;
  return p;
}

Size gridWindowSizeInPixels() {
  Director* director = Director::getInstance();
  return director ? director->getWinSizeInPixels() : Size();
}

}  // namespace

GridBase* GridBase::create(const Size& gridSize) {
  auto* grid = new (std::nothrow) GridBase();
  if (!grid) return nullptr;
  if (!grid->initWithSize(gridSize)) return nullptr;  // a failed init has released it
  grid->autorelease();
  return grid;
}

GridBase* GridBase::create(const Size& gridSize, Texture2D* texture, bool flipped) {
  auto* grid = new (std::nothrow) GridBase();
  if (!grid) return nullptr;
  // The init that takes a texture does not release the grid on failure, unlike the one above, so
  // it is done here.
  if (!grid->initWithSize(gridSize, texture, flipped)) {
    grid->release();
    return nullptr;
  }
  grid->autorelease();
  return grid;
}

// Drops the reference taken in initWithTexture and the grabber made there. shaderProgram_ is not
// released because no reference to it is taken.
GridBase::~GridBase() {
  if (texture_) texture_->release();
  if (grabber_) grabber_->release();
}

bool GridBase::checkGridSize(const Size& gridSize, int64_t points, const char* what) {
  // The negated comparison refuses NaN as well as sizes below 1; infinity passes it and needs the
  // isfinite tests.
  if (!(gridSize.width >= 1 && gridSize.height >= 1) || !std::isfinite(gridSize.width) ||
      !std::isfinite(gridSize.height)) {
    log("%s: grid size %g x %g refused", what, gridSize.width, gridSize.height);
    return false;
  }
  // Indices 0 to 65535 reach 65536 points, so that count is still allowed. Callers that pass 0
  // skip this limit.
  if (points > 65536) {
    log("%s: grid size %g x %g needs %lld points, more than 16-bit indices reach", what, gridSize.width,
        gridSize.height, static_cast<long long>(points));
    return false;
  }
  return true;
}

bool GridBase::initWithSize(const Size& gridSize) { return initWithSize(gridSize, Rect::ZERO); }

bool GridBase::initWithSize(const Size& gridSize, Texture2D* texture, bool flipped) {
  return initWithSize(gridSize, texture, flipped, Rect::ZERO);
}

// Makes the window-sized texture; on failure the grid releases itself.
bool GridBase::initWithSize(const Size& gridSize, const Rect& rect) {
  if (!checkGridSize(gridSize, 0, "GridBase")) {
    // After a false result the caller must not touch or release the grid again.
    release();
    return false;
  }
  const Size s = gridWindowSizeInPixels();
  const unsigned width = gridNextPowerOfTwo(static_cast<unsigned>(s.width));
  const unsigned height = gridNextPowerOfTwo(static_cast<unsigned>(s.height));
  // Widening before the multiplication keeps large sides from overflowing 32 bits. A 960 x 640
  // window gives 1024 x 1024 x 4 = 4194304 bytes.
  const size_t bytes = static_cast<size_t>(width) * height * 4;
  // Zeroed memory makes the texture start out fully transparent.
  void* data = std::calloc(bytes, 1);
  if (!data) {
    log("GridBase: no memory for a %u x %u texture", width, height);
    release();
    return false;
  }
  auto* texture = new (std::nothrow) Texture2D();
  const bool made = texture && texture->initWithData(data, static_cast<ssize_t>(bytes), PixelFormat::RGBA8888,
                                                     static_cast<int>(width), static_cast<int>(height), s);
  std::free(data);
  if (!made) {
    log("GridBase: the grid texture could not be made");
    if (texture) texture->release();
    release();
    return false;
  }
  // The texture holds the window's picture in its lower-left part.
  const bool ok = initWithTexture(gridSize, texture, false, rect, s);
  // initWithTexture has taken its own reference, so the one from new is dropped whether or not it
  // succeeded.
  texture->release();
  if (!ok) release();
  return ok;
}

// On failure the grid stays alive and the caller releases it.
bool GridBase::initWithSize(const Size& gridSize, Texture2D* texture, bool flipped, const Rect& rect) {
  if (!texture) {
    log("GridBase: no texture");
    return false;
  }
  return initWithTexture(gridSize, texture, flipped, rect, texture->getContentSizeInPixels());
}

bool GridBase::initWithTexture(const Size& gridSize, Texture2D* texture, bool flipped, const Rect& rect,
                               const Size& imageSize) {
  // Checked before any field changes, so a refused size leaves an already initialised grid as it
  // was.
  if (!checkGridSize(gridSize, 0, "GridBase")) return false;
  active_ = false;
  reuseGrid_ = 0;
  gridSize_ = gridSize;
  // The new texture is retained before the old one is released, and passing the current texture
  // again leaves its count alone.
  if (texture != texture_) {
    texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
  }
  isTextureFlipped_ = flipped;
  imageSize_ = imageSize;

  // Turns image pixels into points: with a scale of 2, an image 1280 pixels wide gives a rectangle
  // 640 wide.
  const float scale = Director::getInstance() ? Director::getInstance()->getContentScaleFactor() : 1.0f;
  // A zero rectangle stands for the whole image, which is what the overloads without a rectangle
  // pass.
  if (rect.equals(Rect::ZERO))
    gridRect_ = Rect(0, 0, imageSize_.width / scale, imageSize_.height / scale);
  else
    gridRect_ = rect;
  // The size of one tile: a 480 x 320 rectangle with 10 x 8 tiles gives steps of 48 and 40. The
  // size check above rules out a division by zero.
  step_ = Vec2(gridRect_.size.width / gridSize_.width, gridRect_.size.height / gridSize_.height);

  if (grabber_) grabber_->release();
  grabber_ = new (std::nothrow) Grabber();
  // Attaches the texture to the frame buffer; beforeRender only binds that buffer and relies on
  // this having run.
  if (grabber_) grabber_->grab(texture_);
  shaderProgram_ = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionTexture);
  // Comes after the texture, image size, flip and step are set, since the mesh is computed from
  // them.
  calculateVertexPoints();
  return grabber_ != nullptr;
}

void GridBase::setActive(bool active) {
  active_ = active;
  if (!active) {
    // Sets the projection the director already reports, because set2DProjection replaces the
    // matrices without changing that setting.
    if (Director* director = Director::getInstance()) director->setProjection(director->getProjection());
  }
}

void GridBase::setTextureFlipped(bool flipped) {
  if (isTextureFlipped_ == flipped) return;
  isTextureFlipped_ = flipped;
  // The texture coordinates depend on the flip, so the mesh is rebuilt, which also undoes any
  // bending.
  calculateVertexPoints();
}

void GridBase::set2DProjection() {
  Director* director = Director::getInstance();
  if (!director) return;
  const Size s = director->getWinSizeInPixels();
  // The stack must start from identity, because the orthographic matrix is multiplied onto what is
  // there. One unit is then one window pixel, with the origin at the lower left.
  director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  Mat4 ortho;
  Mat4::createOrthographicOffCenter(0, s.width, 0, s.height, -1, 1, &ortho);
  director->multiplyMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, ortho);
  director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void GridBase::beforeDraw() {
  Director* director = Director::getInstance();
  if (!director) return;
  // Saved before set2DProjection so that afterDraw can restore it; the two calls belong together
  // around the node's drawing.
  directorProjection_ = static_cast<int>(director->getProjection());
  set2DProjection();
  const Size s = director->getWinSizeInPixels();
  // The viewport covers the window size, not the larger power-of-two texture, so the picture fills
  // just the lower-left part that the mesh samples.
  gl::api().viewport(0, 0, static_cast<GLsizei>(s.width), static_cast<GLsizei>(s.height));
  if (grabber_) grabber_->beforeRender(texture_);
}

void GridBase::afterDraw(Node*) {
  // The earlier frame buffer has to be back before blit, or the grid would draw into the very
  // texture it samples.
  if (grabber_) grabber_->afterRender(texture_);
  Director* director = Director::getInstance();
  if (director) {
    director->setProjection(static_cast<Director::Projection>(directorProjection_));
    director->setViewport();
  }
  // Applied after setViewport, so the default camera's viewport is the one in force for the blit.
  const experimental::Viewport& vp = Camera::getDefaultViewport();
  gl::api().viewport(static_cast<GLint>(vp._left), static_cast<GLint>(vp._bottom),
                     static_cast<GLsizei>(vp._width), static_cast<GLsizei>(vp._height));
  // Bound here because blit only sets up the program and the vertex arrays. Without a texture,
  // name 0 unbinds.
  GL::bindTexture2D(texture_ ? texture_->getName() : 0);
  beforeBlit();
  blit();
  afterBlit();
}

}  // namespace gx
