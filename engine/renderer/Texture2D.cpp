/*
 * Creates, fills and draws one GL texture. Images and raw data all pass through initWithMipmaps,
 * which checks format and size, makes a new GL object, uploads the levels and resets the size,
 * alpha and program fields; initWithImage then adjusts those fields for special containers. The
 * filter choice is kept in a flag, so it can be made before there is a GL object and applies to
 * the next upload. The texture holds a reference to its program and to its optional alpha texture.
 * Calls that touch GL need a current context, and several leave this texture bound.
 */
#include "renderer/Texture2D.h"

#include <cstdint>
#include <new>

#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/StringUtils.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"

namespace gx {

namespace {

PixelFormat s_defaultAlphaPixelFormat = PixelFormat::AUTO;

// BGRA8888 needs one of the two extensions that add it; without them GL would
// refuse the upload with an error.
bool bgraSupported() {
  Configuration* conf = Configuration::getInstance();
  return conf && (conf->supportsBGRA8888() ||
                  conf->checkForGLExtension("GL_EXT_texture_format_BGRA8888"));
}

// A coarse test: one supported family is enough to pass. A format of another family is then left
// to the GL error check after its upload.
bool anyCompressionSupported() {
  Configuration* conf = Configuration::getInstance();
  return conf && (conf->supportsPVRTC() || conf->supportsETC() || conf->supportsS3TC() ||
                  conf->supportsATITC());
}

// Computed in 64 bits because the product counts bits: 16384 x 16384 at 32 bits is 8589934592, too
// large for a 32-bit int, though the result is only 1 GiB.
int64_t levelBytes(int width, int height, int bitsPerPixel) {
  return int64_t(width) * height * bitsPerPixel / 8;
}

}  // namespace

Texture2D::Texture2D() = default;

// Gives up the two references held and the GL object. The name is 0 if nothing was uploaded or
// releaseGLTexture has run.
Texture2D::~Texture2D() {
  if (alphaTexture_) alphaTexture_->release();
  if (shaderProgram_) shaderProgram_->release();
  if (name_) GL::deleteTexture(name_);
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { s_defaultAlphaPixelFormat = format; }
PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return s_defaultAlphaPixelFormat; }

// Picks the largest alignment that divides the row's bytes, so GL expects no padding between rows.
// At 32 bits, 4 pixels make 16 bytes and give 8, while 3 pixels make 12 and give 4; at 24 bits, 3
// pixels make 9 and give 1.
GLint Texture2D::unpackAlignment(int width, int bitsPerPixel) {
  const unsigned int rowBytes = static_cast<unsigned int>(width) * bitsPerPixel / 8;
  if (rowBytes % 8 == 0) return 8;
  if (rowBytes % 4 == 0) return 4;
  if (rowBytes % 2 == 0) return 2;
  return 1;
}

// ---- upload ----

bool Texture2D::initWithData(const void* data, ssize_t dataLen, PixelFormat pixelFormat,
                             int pixelsWide, int pixelsHigh, const Size&) {
  ImageMipmap level;
  // The const is cast away only to fit the field's type; the upload just reads the bytes.
  level.address = static_cast<unsigned char*>(const_cast<void*>(data));
  level.len = static_cast<int>(dataLen);
  return initWithMipmaps(&level, 1, pixelFormat, pixelsWide, pixelsHigh);
}

bool Texture2D::initWithMipmaps(const ImageMipmap* mipmaps, int mipmapsNum, PixelFormat pixelFormat,
                                int pixelsWide, int pixelsHigh) {
  if (mipmapsNum < 1 || !mipmaps) return false;
  const PixelFormatEntry* entry = pixelFormatEntry(pixelFormat);
  if (!entry) return false;
  if (entry->compressed && !anyCompressionSupported()) return false;
  if (pixelFormat == PixelFormat::BGRA8888 && !bgraSupported()) return false;
  // A size GL cannot hold is refused here, before the texture's present
  // picture is given up, rather than by a GL error.
  const int maxSize = Configuration::getInstance()->getMaxTextureSize();
  // A reported limit of 0 or less counts as unknown and switches off the upper bound, but negative
  // sides are still refused.
  if (pixelsWide < 0 || pixelsHigh < 0 || (maxSize > 0 && (pixelsWide > maxSize || pixelsHigh > maxSize))) {
    gx::log("Texture2D: %d x %d pixels is past the largest texture (%d)", pixelsWide, pixelsHigh, maxSize);
    return false;
  }

  gl::Api& gl = gl::api();
  // With several levels the row length changes from one to the next, so the alignment of 1, which
  // fits any row, serves them all.
  const GLint alignment = (mipmapsNum == 1 && !entry->compressed)
                              ? unpackAlignment(pixelsWide, entry->bitsPerPixel)
                              : 1;
  gl.pixelStorei(GL_UNPACK_ALIGNMENT, alignment);

  if (name_) {
    GL::deleteTexture(name_);
    name_ = 0;
  }
  gl.genTextures(1, &name_);
  GL::bindTexture2D(name_);

  // GL's default minification filter needs mipmaps, and a texture with one level would be
  // incomplete under it. The filter therefore follows the number of levels.
  if (mipmapsNum == 1)
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, antialiasEnabled_ ? GL_LINEAR : GL_NEAREST);
  else
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                     antialiasEnabled_ ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, antialiasEnabled_ ? GL_LINEAR : GL_NEAREST);
  // OpenGL ES 2 without extensions requires clamping for sides that are not powers of two.
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Also takes an error that earlier calls may have left, which the check after the first upload
  // would otherwise mistake for its own.
  if (GLenum error = gl.getError())
    gx::log("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, "initWithMipmaps", __LINE__);

  int width = pixelsWide, height = pixelsHigh;
  for (int i = 0; i < mipmapsNum; ++i) {
    const ImageMipmap& level = mipmaps[i];
    // GL reads width x height pixels from the level: a shorter buffer is refused.
    if (!entry->compressed && level.address && level.len < levelBytes(width, height, entry->bitsPerPixel)) {
      gx::log("Texture2D: level %d holds %d bytes, %dx%d pixels need %lld", i, level.len, width,
              height, static_cast<long long>(levelBytes(width, height, entry->bitsPerPixel)));
      return false;
    }
    if (entry->compressed)
      gl.compressedTexImage2D(GL_TEXTURE_2D, i, entry->internalFormat, width, height, 0, level.len,
                              level.address);
    else
      gl.texImage2D(GL_TEXTURE_2D, i, static_cast<GLint>(entry->internalFormat), width, height, 0,
                    entry->format, entry->type, level.address);
    if (gl.getError() != GL_NO_ERROR) return false;
    // Each level halves the sides, rounding down but never below 1: 5 x 3 is followed by 2 x 1 and
    // 1 x 1.
    width = width > 1 ? width / 2 : 1;
    height = height > 1 ? height / 2 : 1;
  }

  // Reached only once every level is uploaded. The defaults set from here on overwrite earlier
  // values, so callers with other needs, such as initWithImage, must set theirs afterwards.
  contentSize_ = Size(float(pixelsWide), float(pixelsHigh));
  pixelsWide_ = pixelsWide;
  pixelsHigh_ = pixelsHigh;
  pixelFormat_ = pixelFormat;
  maxS_ = 1;
  maxT_ = 1;
  hasPremultipliedAlpha_ = false;
  hasMipmaps_ = mipmapsNum > 1;
  if (GLProgramCache* cache = GLProgramCache::getInstance())
    setGLProgram(cache->getGLProgram(ProgramKey::PositionTexture));
  return true;
}

bool Texture2D::initWithImage(Image* image) { return initWithImage(image, s_defaultAlphaPixelFormat); }

bool Texture2D::initWithImage(Image* image, PixelFormat) {
  if (!image) return false;
  filePath_ = image->getFilePath();
  Configuration* conf = Configuration::getInstance();
  const int maxSize = conf ? conf->getMaxTextureSize() : 0;
  // Without a configuration the limit is 0, so a picture with any positive side is refused.
  if (image->getWidth() > maxSize || image->getHeight() > maxSize) return false;

  const bool uploaded =
      image->getNumberOfMipmaps() > 1
          ? initWithMipmaps(image->getMipmaps(), image->getNumberOfMipmaps(), image->getRenderFormat(),
                            image->getWidth(), image->getHeight())
          : initWithData(image->getData(), image->getDataLen(), image->getRenderFormat(),
                         image->getWidth(), image->getHeight(), Size());
  // A texture without pixels must not pass for a loaded one.
  if (!uploaded) return false;

  // Must follow the upload, which resets this flag to false.
  hasPremultipliedAlpha_ = image->hasPremultipliedAlpha();
  appendType_ = image->getAppendType();

  // These containers are treated as premultiplied whatever the image itself reports. Only append
  // type 3 brings a separate alpha picture.
  if (image->getFileType() == Image::Format::APPEND) {
    hasPremultipliedAlpha_ = true;
    contentSize_ = Size(float(pixelsWide_), float(pixelsHigh_));
    if (appendType_ == 3) attachAppendAlpha(image);
  }
  // The picture uploaded and the size reported differ here: the pixel and content sizes become the
  // image's real size, while actualTextureRect_ keeps the uploaded width and height.
  if (image->getFileType() == Image::Format::SIZED_PVR) {
    maxS_ = 1;
    maxT_ = 1;
    hasPremultipliedAlpha_ = true;
    const Size real = image->getPTXRealSize();
    pixelsWide_ = static_cast<int>(real.width);
    pixelsHigh_ = static_cast<int>(real.height);
    contentSize_ = Size(float(pixelsWide_), float(pixelsHigh_));
    actualTextureRect_ = Rect(0, 0, float(image->getWidth()), float(image->getHeight()));
  }
  return true;
}

// Drops the old alpha texture first, so a reused texture never keeps the alpha of its former
// picture. If the new one is missing, mismatched or fails to upload, the colour texture stays
// usable without it.
void Texture2D::attachAppendAlpha(Image* image) {
  if (alphaTexture_) {
    alphaTexture_->release();
    alphaTexture_ = nullptr;
  }
  Image* alpha = image->getAlphaImage();
  if (!alpha || !alpha->getData()) return;
  // The alpha picture is uploaded with the colour picture's sides; a smaller one
  // would be read past its end.
  if (alpha->getWidth() != image->getWidth() || alpha->getHeight() != image->getHeight()) {
    gx::log("Texture2D: alpha picture of %s is %dx%d, colour picture %dx%d; alpha ignored",
            filePath_.c_str(), alpha->getWidth(), alpha->getHeight(), image->getWidth(),
            image->getHeight());
    return;
  }
  auto* texture = new (std::nothrow) Texture2D();
  if (!texture) return;
  if (texture->initWithData(alpha->getData(), alpha->getDataLen(), alpha->getRenderFormat(),
                            image->getWidth(), image->getHeight(), Size()))
    alphaTexture_ = texture;
  else
    texture->release();
  // The upload of the alpha picture left its name bound on unit 0; the colour
  // texture is what callers expect there.
  GL::bindTexture2D(name_);
}

// Replaces a rectangle of level 0 only; smaller levels keep their old pixels until generateMipmap
// is called. The data must be in the texture's own format, and compressed textures are refused.
// True means that the call was issued, as GL errors are not read here.
bool Texture2D::updateWithData(const void* data, int offsetX, int offsetY, int width, int height) {
  if (!name_) return false;
  const PixelFormatEntry* entry = pixelFormatEntry(pixelFormat_);
  if (!entry || entry->compressed) return false;
  GL::bindTexture2D(name_);
  gl::api().texSubImage2D(GL_TEXTURE_2D, 0, offsetX, offsetY, width, height, entry->format,
                          entry->type, data);
  return true;
}

// ---- parameters ----

void Texture2D::setTexParameters(const TextureParams& params) {
  // Parameters belong to the bound texture, so the binding has to come first.
  GL::bindTexture2D(name_);
  gl::Api& gl = gl::api();
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params.minFilter));
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params.magFilter));
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params.wrapS));
  gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params.wrapT));
}

void Texture2D::setAntiAliasTexParameters() {
  if (antialiasEnabled_) return;
  antialiasEnabled_ = true;
  // Without a GL object the flag alone is enough: the next upload reads it to choose the filters.
  if (!name_) return;
  // Goes through setTexParameters, so the wrap modes return to clamping too, replacing any set
  // earlier.
  setTexParameters({hasMipmaps_ ? GLuint(GL_LINEAR_MIPMAP_NEAREST) : GLuint(GL_LINEAR), GL_LINEAR,
                    GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

// Counterpart of setAntiAliasTexParameters, with nearest filtering and the same effect on the wrap
// modes.
void Texture2D::setAliasTexParameters() {
  if (!antialiasEnabled_) return;
  antialiasEnabled_ = false;
  if (!name_) return;
  setTexParameters({hasMipmaps_ ? GLuint(GL_NEAREST_MIPMAP_NEAREST) : GLuint(GL_NEAREST), GL_NEAREST,
                    GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

void Texture2D::generateMipmap() {
  if (!name_) return;  // no pixels yet
  GL::bindTexture2D(name_);
  gl::api().generateMipmap(GL_TEXTURE_2D);
  // The minification filter is not changed here. The flag makes the next switch between smooth and
  // nearest filtering choose a mipmap filter.
  hasMipmaps_ = true;
}

// Zeroing the name keeps the destructor from deleting it again and makes later updates return
// early. Size, format and the other fields keep their values.
void Texture2D::releaseGLTexture() {
  if (name_) GL::deleteTexture(name_);
  name_ = 0;
}

// ---- queries ----

Size Texture2D::getContentSize() const {
  Director* director = Director::peekInstance();
  // With a scale factor of 2, a texture 200 pixels wide is 100 points wide; without a director,
  // pixels and points are the same.
  const float scale = director ? director->getContentScaleFactor() : 1.0f;
  return Size(contentSize_.width / scale, contentSize_.height / scale);
}

void Texture2D::setGLProgram(GLProgram* program) {
  // Retains before releasing, so setting the program already held cannot drop its last reference.
  // Null clears the program, after which drawInRect draws nothing.
  if (program) program->retain();
  if (shaderProgram_) shaderProgram_->release();
  shaderProgram_ = program;
}

unsigned int Texture2D::getBitsPerPixelForFormat(PixelFormat format) {
  const PixelFormatEntry* entry = pixelFormatEntry(format);
  return entry ? static_cast<unsigned int>(entry->bitsPerPixel) : 0;
}

unsigned int Texture2D::getBitsPerPixelForFormat() const { return getBitsPerPixelForFormat(pixelFormat_); }

const char* Texture2D::getStringForFormat() const {
  // Indexed by the distance from RGBA8888, so the names must stay in the enum's order and without
  // gaps.
  static const char* const kNames[] = {
      "RGBA8888", "RGB888", "RGB565", "A8", "I8", "AI88", "RGBA4444", "RGB5A1", "PVRTC4",
      "PVRTC4A", "PVRTC2", "PVRTC2A", "ETC", "S3TC_DXT1", "S3TC_DXT3", "S3TC_DXT5", "ATC_RGB",
      "ATC_EXPLICIT_ALPHA", "ATC_INTERPOLATED_ALPHA"};
  const int value = static_cast<int>(pixelFormat_);
  if (value < static_cast<int>(PixelFormat::RGBA8888) || value > static_cast<int>(PixelFormat::ATC_INTERPOLATED_ALPHA))
    return nullptr;
  return kNames[value - static_cast<int>(PixelFormat::RGBA8888)];
}

std::string Texture2D::getDescription() const {
  return StringUtils::format("<Texture2D | Name = %u | Dimensions = %ld x %ld | Coordinates = (%.2f, %.2f)>",
                             name_, long(pixelsWide_), long(pixelsHigh_), double(maxS_), double(maxT_));
}

// ---- immediate drawing ----

void Texture2D::drawAtPoint(const Vec2& point) {
  drawInRect(Rect(point.x, point.y, pixelsWide_ * maxS_, pixelsHigh_ * maxT_));
}

void Texture2D::drawInRect(const Rect& rect) {
  if (!shaderProgram_) return;
  // The lower corners get maxT_ and the upper ones 0, because the first uploaded row lies at t = 0
  // and is shown at the top. The order, lower left, lower right, upper left, upper right, matches
  // the vertices and the triangle strip.
  const GLfloat coordinates[] = {0.0f, maxT_, maxS_, maxT_, 0.0f, 0.0f, maxS_, 0.0f};
  const GLfloat vertices[] = {rect.getMinX(), rect.getMinY(), rect.getMaxX(), rect.getMinY(),
                              rect.getMinX(), rect.getMaxY(), rect.getMaxX(), rect.getMaxY()};
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_TEX_COORD);
  shaderProgram_->use();
  // The program must be in use by now, as GL sets uniforms on the current program.
  shaderProgram_->setUniformsForBuiltins();
  GL::bindTexture2D(name_);
  gl::Api& gl = gl::api();
  // Client-memory arrays: no vertex buffer may stay bound.
  gl.bindBuffer(GL_ARRAY_BUFFER, 0);
  gl.vertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, vertices);
  gl.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
  gl.drawArrays(GL_TRIANGLE_STRIP, 0, 4);
  Renderer::countDraw(1, 4);
}

// ---- the game's additions ----

void Texture2D::setAlphaTexture(Texture2D* alphaTexture) {
  // Null is ignored, so an alpha texture cannot be removed this way.
  if (!alphaTexture) return;
  // Taken before the old one is released, in case both are the same texture.
  alphaTexture->retain();
  if (alphaTexture_) alphaTexture_->release();
  alphaTexture_ = alphaTexture;
  hasPremultipliedAlpha_ = true;
}

GLuint Texture2D::getAlphaTextureName() const { return alphaTexture_ ? alphaTexture_->getName() : 0; }

void Texture2D::setIsDefaultTexture(bool) { isDefaultTexture_ = true; }

void Texture2D::addSpriteFrameCapInset(SpriteFrame* spriteFrame, const Rect& capInsets) {
  // Created on first use, since its mere presence makes isContain9PatchInfo() return true.
  if (!ninePatchInfo_) {
    ninePatchInfo_.reset(new (std::nothrow) NinePatchInsets());
    if (!ninePatchInfo_) return;
    ninePatchInfo_->capInsetMap.max_load_factor(1.0f);
  }
  if (!spriteFrame)
    ninePatchInfo_->capInsetsForWholeTexture = capInsets;
  else
    ninePatchInfo_->capInsetMap[spriteFrame] = capInsets;
}

Rect Texture2D::getSpriteFrameCapInset(SpriteFrame* spriteFrame) const {
  if (!ninePatchInfo_) return Rect::ZERO;
  if (spriteFrame) {
    auto it = ninePatchInfo_->capInsetMap.find(spriteFrame);
    if (it != ninePatchInfo_->capInsetMap.end()) return it->second;
  }
  return ninePatchInfo_->capInsetsForWholeTexture;
}

// Erases only the frame's own entry, so lookups for it fall back to the whole texture's insets.
// Those are stored outside the map, so a null frame removes nothing, and isContain9PatchInfo()
// stays true even when the map is empty.
void Texture2D::removeSpriteFrameCapInset(SpriteFrame* spriteFrame) {
  if (ninePatchInfo_) ninePatchInfo_->capInsetMap.erase(spriteFrame);
}

}  // namespace gx
