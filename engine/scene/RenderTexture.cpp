/*
 * Renders nodes into a texture through a framebuffer and shows the result with a sprite. begin()
 * and end() open and close a command group whose first and last commands, onBegin and onEnd,
 * switch framebuffer, viewport and matrices when the renderer works through the queue. What is
 * visited between the two calls lands in the texture, so each begin() needs its end(). Clears by
 * colour or depth and saves to a file are queued as well, so their values wait in members or
 * captures; clearStencil and newImage act at once. With autoDraw_ set, draw() runs the whole cycle
 * for the children.
 */
#include "scene/RenderTexture.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/FrameBuffer.h"
#include "renderer/GLApi.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "scene/Camera.h"
#include "scene/Sprite.h"

namespace gx {

namespace {

// Packed format in which one renderbuffer carries both depth and stencil; initWithWidthAndHeight
// then attaches the same buffer at both points.
constexpr GLuint kRenderTextureDepth24Stencil8 = 0x88F0;

bool renderTextureHasQcom() { return Configuration::getInstance()->checkForGLExtension("GL_QCOM"); }

// Rounds up to a power of two for hardware without free texture sizes: 100 becomes 128, 64 stays
// 64. The limit of 2^30 keeps the shift from overflowing an int.
int renderTextureSide(int value) {
  int p = 1;
  while (p < value && p < (1 << 30)) p <<= 1;
  return p;
}

// A name that stays inside the writable folder: relative, without "..".
bool isNameInsideWritableFolder(const std::string& name) {
  if (name.empty() || name[0] == '/') return false;
  size_t start = 0;
  // Checks the name one path segment at a time, so "a/../b" is refused while "a..b" passes. The
  // condition allows start to equal the length, which covers a name ending in a slash: its last
  // segment is empty and harmless to compare.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

RenderTexture* RenderTexture::create(int w, int h) { return create(w, h, PixelFormat::RGBA8888, 0); }

RenderTexture* RenderTexture::create(int w, int h, PixelFormat format) { return create(w, h, format, 0); }

RenderTexture* RenderTexture::create(int w, int h, PixelFormat format, GLuint depthStencilFormat) {
  auto* texture = new (std::nothrow) RenderTexture();
  if (texture && texture->initWithWidthAndHeight(w, h, format, depthStencilFormat)) {
    texture->autorelease();
    return texture;
  }
  delete texture;
  return nullptr;
}

// texture_ is not released here: initWithWidthAndHeight gave up its own reference once the sprite
// had one, so the texture goes when its last holder lets go.
RenderTexture::~RenderTexture() {
  if (sprite_) sprite_->release();
  if (textureCopy_) textureCopy_->release();
  if (fbo_ || depthRenderBuffer_) {
    gl::Api& api = gl::api();
    if (fbo_) api.deleteFramebuffers(1, &fbo_);
    if (depthRenderBuffer_) api.deleteRenderbuffers(1, &depthRenderBuffer_);
  }
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, PixelFormat format) {
  return initWithWidthAndHeight(w, h, format, 0);
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, PixelFormat format, GLuint depthStencilFormat) {
  if (w <= 0 || h <= 0) {
    gx::log("RenderTexture: size %d x %d has no pixels", w, h);
    return false;
  }
  // These two rectangles keep the size in points, while fullviewPort_ below gets it in pixels.
  // onBegin divides one by the other to find the scale.
  rtTextureRect_ = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
  fullRect_ = rtTextureRect_;
  const float scale = Director::getInstance()->getContentScaleFactor();
  w = static_cast<int>(static_cast<float>(w) * scale);
  h = static_cast<int>(static_cast<float>(h) * scale);
  // Scaling can cut a small size down to nothing: 1 at a factor of 0.5 becomes 0.
  if (w <= 0 || h <= 0) return false;
  fullviewPort_ = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));

  gl::Api& api = gl::api();
  GLint oldFBO = 0;
  api.getIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
  const bool npot = Configuration::getInstance()->supportsNPOT();
  const int powW = npot ? w : renderTextureSide(w);
  const int powH = npot ? h : renderTextureSide(h);
  const size_t bytes = static_cast<size_t>(powW) * static_cast<size_t>(powH) * 4;
  // The zeroed buffer gives the texture defined contents from the start, and the smart pointer
  // frees it on every way out.
  std::unique_ptr<void, decltype(&std::free)> zeros(std::calloc(bytes, 1), &std::free);
  if (!zeros) return false;

  pixelFormat_ = format;
  texture_ = new (std::nothrow) Texture2D();
  // The texture may be larger than its content: without free sizes, 100 x 60 pixels are stored in
  // 128 x 64, and the content size keeps 100 x 60.
  if (!texture_ || !texture_->initWithData(zeros.get(), static_cast<ssize_t>(bytes), format, powW, powH,
                                           Size(static_cast<float>(w), static_cast<float>(h)))) {
    if (texture_) texture_->release();
    texture_ = nullptr;
    return false;
  }
  GLint oldRBO = 0;
  api.getIntegerv(GL_RENDERBUFFER_BINDING, &oldRBO);
  // A copy that cannot be made is no failure of the whole: textureCopy_ stays null and
  // clearThroughCopy then does nothing.
  if (renderTextureHasQcom()) {
    textureCopy_ = new (std::nothrow) Texture2D();
    if (textureCopy_ && !textureCopy_->initWithData(zeros.get(), static_cast<ssize_t>(bytes), format, powW, powH,
                                                    Size(static_cast<float>(w), static_cast<float>(h)))) {
      textureCopy_->release();
      textureCopy_ = nullptr;
    }
  }

  api.genFramebuffers(1, &fbo_);
  api.bindFramebuffer(GL_FRAMEBUFFER, fbo_);
  api.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
  if (depthStencilFormat != 0) {
    api.genRenderbuffers(1, &depthRenderBuffer_);
    api.bindRenderbuffer(GL_RENDERBUFFER, depthRenderBuffer_);
    api.renderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, powW, powH);
    api.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRenderBuffer_);
    if (depthStencilFormat == kRenderTextureDepth24Stencil8) {
      api.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRenderBuffer_);
    }
  }
  texture_->setAntiAliasTexParameters();
  if (textureCopy_) textureCopy_->setAntiAliasTexParameters();

  // setSprite takes a reference of its own besides the one a parent holds, so sprite_ stays valid
  // even if the sprite is removed from the children.
  setSprite(Sprite::createWithTexture(texture_));
  texture_->release();  // the sprite holds it now
  if (sprite_) {
    // GL puts the first row of a framebuffer at the bottom, while sprites expect it at the top, so
    // the picture is flipped for display. Blending into the texture leaves colours already
    // multiplied by alpha, hence the premultiplied blend and the opacity scaling RGB as well.
    sprite_->setFlippedY(true);
    sprite_->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    sprite_->setOpacityModifyRGB(true);
  }
  // The bindings found at the start are put back, so creating a render texture in the middle of
  // other drawing does not redirect it.
  api.bindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(oldRBO));
  api.bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFBO));
  autoDraw_ = false;
  if (sprite_) addChild(sprite_);
  return sprite_ != nullptr;
}

void RenderTexture::setSprite(Sprite* sprite) {
  // Retain before release lets the same sprite be set again without it being deleted in between.
  if (sprite) sprite->retain();
  if (sprite_) sprite_->release();
  sprite_ = sprite;
}

void RenderTexture::setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport) {
  rtTextureRect_.origin = rtBegin;
  fullRect_ = fullRect;
  fullviewPort_ = fullViewport;
}

// ---- begin and end ----

void RenderTexture::applyTextureProjection() {
  Director* director = Director::getInstance();
  // Setting the current projection again reloads its matrix, so the scaling below starts from the
  // plain window projection and does not pile up over repeated calls.
  director->setProjection(director->getProjection());
  const Size win = director->getWinSizeInPixels();
  const Size tex = texture_ ? texture_->getContentSizeInPixels() : win;
  if (tex.width <= 0 || tex.height <= 0) return;
  const float widthRatio = win.width / tex.width;
  const float heightRatio = win.height / tex.height;
  Mat4 orthoMatrix;
  // An orthographic box from -1/r to 1/r scales by r. With a window 960 pixels wide and a texture
  // of 480, r is 2, so 480 pixels of the scene fill the texture at their normal size instead of
  // all 960 being squeezed in.
  Mat4::createOrthographicOffCenter(-1.0f / widthRatio, 1.0f / widthRatio, -1.0f / heightRatio, 1.0f / heightRatio,
                                    -1, 1, &orthoMatrix);
  director->multiplyMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, orthoMatrix);
}

// The matrices are saved before the texture projection is applied, because the queued onBegin runs
// later, when the stacks hold something else, and repeats the same steps from these copies. The
// stacks are also changed right now so that nodes visited before end() compute with them.
void RenderTexture::begin() {
  Director* director = Director::getInstance();
  director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  projectionMatrix_ = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  transformMatrix_ = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  if (!keepMatrix_) applyTextureProjection();

  Renderer* renderer = director->getRenderer();
  if (!renderer) return;
  groupCommand_.init(globalZOrder_);
  renderer->addCommand(&groupCommand_);
  // From here to popGroup in end(), added commands go into this group's own queue, which keeps
  // them together between onBegin and onEnd.
  renderer->pushGroup(groupCommand_.getRenderQueueID());
  beginCommand_.init(globalZOrder_);
  beginCommand_.func = [this] { onBegin(); };
  renderer->addCommand(&beginCommand_);
}

void RenderTexture::end() {
  Director* director = Director::getInstance();
  if (Renderer* renderer = director->getRenderer()) {
    endCommand_.init(globalZOrder_);
    endCommand_.func = [this] { onEnd(); };
    // The end command must be added before the group is popped; afterwards it would land in the
    // outer queue instead of closing this one.
    renderer->addCommand(&endCommand_);
    renderer->popGroup();
  }
  // The matrices are popped even without a renderer, since begin() pushes them before it looks for
  // one.
  director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

// Clears while the copy is attached and then puts the real texture back, so the depth buffer is
// cleared but the texture's colours survive. Both attachments act on the bound framebuffer, so
// callers must bind fbo_ first.
void RenderTexture::clearThroughCopy() {
  if (!textureCopy_ || !texture_) return;
  gl::Api& api = gl::api();
  api.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureCopy_->getName(), 0);
  api.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  api.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
}

void RenderTexture::onBegin() {
  Director* director = Director::getInstance();
  oldProjMatrix_ = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, projectionMatrix_);
  oldTransMatrix_ = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, transformMatrix_);
  if (!keepMatrix_) applyTextureProjection();

  gl::Api& api = gl::api();
  const Size size = fullviewPort_.size;
  // Pixels per point of the full area, with 0 standing in where the width would divide by zero.
  // For a 100-point area shown in 200 pixels the scale is 2; a texture that begins at x 50 gets a
  // viewport starting at -100, so the part from 50 onwards falls on the texture.
  const float sx = fullRect_.size.width != 0 ? size.width / fullRect_.size.width : 0;
  const float sy = fullRect_.size.height != 0 ? size.height / fullRect_.size.height : 0;
  const float x = (fullRect_.origin.x - rtTextureRect_.origin.x) * sx;
  const float y = (fullRect_.origin.y - rtTextureRect_.origin.y) * sy;
  api.viewport(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(size.width),
               static_cast<GLsizei>(size.height));
  // The framebuffer bound at this moment need not be the screen, for instance inside another
  // render texture, so it is remembered for onEnd.
  api.getIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO_);
  api.bindFramebuffer(GL_FRAMEBUFFER, fbo_);
  clearThroughCopy();
}

void RenderTexture::onEnd() {
  Director* director = Director::getInstance();
  gl::Api& api = gl::api();
  api.bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFBO_));
  // onBegin changed the GL viewport directly, so it has to be set back along with the framebuffer
  // and both matrices before later commands draw.
  director->setViewport();
  const experimental::Viewport& vp = Camera::getDefaultViewport();
  api.viewport(static_cast<GLint>(vp._left), static_cast<GLint>(vp._bottom), static_cast<GLsizei>(vp._width),
               static_cast<GLsizei>(vp._height));
  director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, oldProjMatrix_);
  director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, oldTransMatrix_);
}

// ---- clearing ----

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a, 0, 0, GL_COLOR_BUFFER_BIT);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue) {
  beginWithClear(r, g, b, a, depthValue, 0, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue) {
  beginWithClear(r, g, b, a, depthValue, stencilValue,
                 GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// All clearing overloads end here, and flags decides which buffers are touched. The values go into
// members because onClear runs later; whatever they hold at that time is used.
void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue,
                                   GLbitfield flags) {
  clearColor_ = Color4F(r, g, b, a);
  clearDepth_ = depthValue;
  clearStencil_ = stencilValue;
  clearFlags_ = flags;
  // begin() comes first so that the clear is queued behind onBegin and hits the texture, not the
  // framebuffer bound before.
  begin();
  if (Renderer* renderer = Director::getInstance()->getRenderer()) {
    beginWithClearCommand_.init(globalZOrder_);
    beginWithClearCommand_.func = [this] { onClear(); };
    renderer->addCommand(&beginWithClearCommand_);
  }
}

void RenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

void RenderTexture::clearDepth(float depthValue) {
  setClearDepth(depthValue);
  begin();
  if (Renderer* renderer = Director::getInstance()->getRenderer()) {
    clearDepthCommand_.init(globalZOrder_);
    clearDepthCommand_.func = [this] { onClearDepth(); };
    renderer->addCommand(&clearDepthCommand_);
  }
  end();
}

// Runs immediately on whichever framebuffer is bound, without a begin() and end() of its own.
void RenderTexture::clearStencil(int stencilValue) {
  gl::Api& api = gl::api();
  GLint saved = 0;
  api.getIntegerv(GL_STENCIL_CLEAR_VALUE, &saved);
  api.clearStencil(stencilValue);
  api.clear(GL_STENCIL_BUFFER_BIT);
  api.clearStencil(saved);
}

// Clear values are global GL state, so each one this method replaces is read first and restored
// after. Only the buffers named in clearFlags_ are involved.
void RenderTexture::onClear() {
  gl::Api& api = gl::api();
  GLfloat oldColor[4] = {0, 0, 0, 0};
  GLfloat oldDepth = 0;
  GLboolean oldDepthWrite = GL_FALSE;
  GLint oldStencil = 0;
  if (clearFlags_ & GL_COLOR_BUFFER_BIT) {
    api.getFloatv(GL_COLOR_CLEAR_VALUE, oldColor);
    api.clearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  }
  if (clearFlags_ & GL_DEPTH_BUFFER_BIT) {
    api.getFloatv(GL_DEPTH_CLEAR_VALUE, &oldDepth);
    api.getBooleanv(GL_DEPTH_WRITEMASK, &oldDepthWrite);
    api.clearDepthf(clearDepth_);
    // GL ignores a depth clear while depth writing is off, so the mask is opened for the clear and
    // then returned to its earlier setting.
    api.depthMask(GL_TRUE);
  }
  if (clearFlags_ & GL_STENCIL_BUFFER_BIT) {
    api.getIntegerv(GL_STENCIL_CLEAR_VALUE, &oldStencil);
    api.clearStencil(clearStencil_);
  }
  api.clear(clearFlags_);
  if (clearFlags_ & GL_COLOR_BUFFER_BIT) api.clearColor(oldColor[0], oldColor[1], oldColor[2], oldColor[3]);
  if (clearFlags_ & GL_DEPTH_BUFFER_BIT) {
    api.clearDepthf(oldDepth);
    api.depthMask(oldDepthWrite);
  }
  if (clearFlags_ & GL_STENCIL_BUFFER_BIT) api.clearStencil(oldStencil);
}

void RenderTexture::onClearDepth() {
  gl::Api& api = gl::api();
  GLfloat oldDepth = 0;
  api.getFloatv(GL_DEPTH_CLEAR_VALUE, &oldDepth);
  api.clearDepthf(clearDepth_);
  api.clear(GL_DEPTH_BUFFER_BIT);
  api.clearDepthf(oldDepth);
}

// ---- visit and auto draw ----

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  const uint32_t flags = processParentTransform(parentTransform, parentFlags);
  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);
  // Of the children only the sprite is visited here; the others are not shown directly but reach
  // the screen through the texture, when draw() renders them into it.
  if (sprite_) sprite_->visit(renderer, modelViewTransform_, flags);
  if (isVisibleToVisitingCamera()) draw(renderer, modelViewTransform_, flags);
  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void RenderTexture::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!autoDraw_) return;
  begin();
  clearCommand_.init(globalZOrder_);
  clearCommand_.func = [this] { onClear(); };
  renderer->addCommand(&clearCommand_);
  sortAllChildren();
  for (Node* child : children_) {
    // The sprite displays this very texture. Drawing it here would read and write the same texture
    // at once, which GL leaves undefined.
    if (child && child != sprite_) child->visit(renderer, transform, flags);
  }
  end();
}

// ---- reading back ----

Image* RenderTexture::newImage(bool flipImage) {
  // The caller owns the returned image and must release it. Null means there is no texture or no
  // memory for the image object; if the size is empty or a pixel buffer cannot be allocated, an
  // image without pixels comes back instead.
  if (!texture_) return nullptr;
  const Size size = texture_->getContentSizeInPixels();
  const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
  auto* image = new (std::nothrow) Image();
  if (!image || w <= 0 || h <= 0) return image;
  const size_t rowBytes = static_cast<size_t>(w) * 4;
  const size_t bytes = rowBytes * static_cast<size_t>(h);
  std::unique_ptr<unsigned char[]> read(new (std::nothrow) unsigned char[bytes]);
  std::unique_ptr<unsigned char[]> flipped(flipImage ? new (std::nothrow) unsigned char[bytes] : nullptr);
  if (!read || (flipImage && !flipped)) return image;

  gl::Api& api = gl::api();
  GLint oldFBO = 0;
  api.getIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
  // Reads at once, so commands still waiting in the queue are not in the picture yet.
  api.bindFramebuffer(GL_FRAMEBUFFER, fbo_);
  clearThroughCopy();
  // Rows are packed without gaps, as rowBytes assumes; an alignment of 8 would pad rows of odd
  // width and overrun the buffer.
  api.pixelStorei(GL_PACK_ALIGNMENT, 1);
  api.readPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, read.get());
  api.bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFBO));

  const unsigned char* pixels = read.get();
  if (flipImage) {
    // readPixels delivers the bottom row first. With h = 3, output row 0 takes input row 2, row 1
    // stays and row 2 takes row 0.
    for (int i = 0; i < h; ++i) {
      std::memcpy(flipped.get() + static_cast<size_t>(i) * rowBytes,
                  read.get() + static_cast<size_t>(h - 1 - i) * rowBytes, rowBytes);
    }
    pixels = flipped.get();
  }
  image->initWithRawData(pixels, static_cast<ssize_t>(bytes), w, h, 8, false);
  return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, const SaveCallback& callback) {
  std::string lower = fileName;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // ".png" counts in any letter case and anywhere in the name. All other names are saved without
  // alpha, which JPEG cannot store.
  if (lower.find(".png") != std::string::npos) return saveToFile(fileName, Image::Format::PNG, isRGBA, callback);
  return saveToFile(fileName, Image::Format::JPG, false, callback);
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format, bool isRGBA,
                               const SaveCallback& callback) {
  if (!isNameInsideWritableFolder(fileName)) {
    gx::log("RenderTexture::saveToFile: refusing \"%s\": names must stay inside the writable folder",
            fileName.c_str());
    return false;
  }
  Renderer* renderer = Director::getInstance()->getRenderer();
  if (!renderer) return false;
  // Saves that ran are done with.
  saves_.remove_if([](const QueuedSave& save) { return save.done; });
  const std::string fullPath = FileUtils::getInstance()->getWritablePath() + fileName;
  // The renderer keeps a pointer to the command and the function refers to its entry, so entries
  // must not move; list nodes stay put as others come and go. An entry per save also lets several
  // wait in one frame.
  QueuedSave& save = saves_.emplace_back();
  save.command.init(globalZOrder_);
  save.command.func = [this, &save, fullPath, isRGBA, callback] {
    onSaveToFile(fullPath, isRGBA, callback);
    save.done = true;
  };
  renderer->addCommand(&save.command);
  // True means the save is queued, not that a file exists; that is known only after the command
  // has run.
  return true;
}

void RenderTexture::onSaveToFile(const std::string& path, bool isRGBA, const SaveCallback& callback) {
  // Flipped, because image files start with the top row.
  Image* image = newImage(true);
  // A picture that cannot be written says why itself.
  if (!image) {
    gx::log("RenderTexture::saveToFile: could not write \"%s\": its pixels could not be read back", path.c_str());
  } else {
    // The flag is inverted because saveToFile on the image asks whether to drop alpha, not whether
    // to keep it.
    image->saveToFile(path, !isRGBA);
  }
  // The callback is called after a failed read too, with the same path, so being called is no
  // proof of a written file.
  if (callback) {
    // The callback may let go of this node: it stays until the frame ends, with
    // any save still queued behind this one.
    retain();
    callback(this, path);
    autorelease();
  }
  if (image) image->release();
}

}  // namespace gx
