/*
 * Loads six pictures, checks that each has an uploadable format and the size of the first, and
 * turns them into one GL cube map. All faces are decoded before init issues its first GL call, so
 * a bad face leaves the current texture as it was. The paths are stored on each attempt, even a
 * failed one, and a rebuild runs the same load again from them, ending with a new GL name in place
 * of the old.
 */
#include "renderer/TextureCube.h"

#include <new>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/Image.h"

namespace gx {

namespace {

constexpr int kFaces = 6;

// The face's image, or null (with a log line) when it cannot be uploaded.
Image* loadFace(const std::string& path) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  if (full.empty()) {
    gx::log("TextureCube: face %s not found", path.c_str());
    return nullptr;
  }
  auto* image = new (std::nothrow) Image();
  if (!image) return nullptr;
  if (!image->initWithImageFile(full)) {
    gx::log("TextureCube: face %s does not decode", path.c_str());
    image->release();
    return nullptr;
  }
  const PixelFormat format = image->getRenderFormat();
  if (format != PixelFormat::RGBA8888 && format != PixelFormat::RGB888) {
    gx::log("TextureCube: face %s is neither RGBA8888 nor RGB888", path.c_str());
    image->release();
    return nullptr;
  }
  // The caller receives the reference from new and has to release it; the failure paths above
  // release it themselves.
  return image;
}

}  // namespace

TextureCube* TextureCube::create(const std::string& positiveX, const std::string& negativeX,
                                 const std::string& positiveY, const std::string& negativeY,
                                 const std::string& positiveZ, const std::string& negativeZ) {
  auto* cube = new (std::nothrow) TextureCube();
  if (!cube) return nullptr;
  if (!cube->init(positiveX, negativeX, positiveY, negativeY, positiveZ, negativeZ)) {
    cube->release();
    return nullptr;
  }
  cube->autorelease();
  return cube;
}

// Six entries from the start keep the fixed indices in reloadTexture valid even before init has
// run.
TextureCube::TextureCube() : imagePaths_(kFaces) {}

TextureCube::~TextureCube() = default;

bool TextureCube::init(const std::string& positiveX, const std::string& negativeX,
                       const std::string& positiveY, const std::string& negativeY,
                       const std::string& positiveZ, const std::string& negativeZ) {
  // The braced list copies all six strings before the vector is assigned, which matters when
  // reloadTexture passes references into this same vector.
  imagePaths_ = {positiveX, negativeX, positiveY, negativeY, positiveZ, negativeZ};

  // Null entries let the release loop at the end run after a partial load: if face 2 fails, only
  // faces 0 and 1 are released.
  Image* images[kFaces] = {};
  bool ok = true;
  for (int i = 0; i < kFaces && ok; ++i) {
    images[i] = loadFace(imagePaths_[i]);
    ok = images[i] != nullptr;
    if (ok && i > 0 &&
        (images[i]->getWidth() != images[0]->getWidth() || images[i]->getHeight() != images[0]->getHeight())) {
      gx::log("TextureCube: face %s differs in size from the first face", imagePaths_[i].c_str());
      ok = false;
    }
  }

  if (ok) {
    gl::Api& gl = gl::api();
    GLuint handle = 0;
    gl.genTextures(1, &handle);
    GL::bindTextureN(0, handle, GL_TEXTURE_CUBE_MAP);
    // Alignment 1 reads rows without padding: an RGB888 face 5 pixels wide has 15-byte rows, where
    // GL's default alignment of 4 would expect 16.
    gl.pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < kFaces; ++i) {
      Image* image = images[i];
      const GLenum format = image->getRenderFormat() == PixelFormat::RGBA8888 ? GL_RGBA : GL_RGB;
      gl.texImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, static_cast<GLint>(format), image->getWidth(),
                    image->getHeight(), 0, format, GL_UNSIGNED_BYTE, image->getData());
    }
    // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's default
    // would leave the texture incomplete.
    gl.texParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.texParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.texParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.texParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A rebuild replaces the previous cube map.
    releaseGLTexture();
    setName(handle);
    GL::bindTextureN(0, 0, GL_TEXTURE_CUBE_MAP);
  }
  for (Image* image : images)
    if (image) image->release();
  return ok;
}

// Acts on the current GL object only; a later init sets linear filters and edge clamping on the
// new one it makes.
void TextureCube::setTexParameters(const TextureParams& params) {
  GL::bindTextureN(0, getName(), GL_TEXTURE_CUBE_MAP);
  gl::Api& gl = gl::api();
  gl.texParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params.minFilter));
  gl.texParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params.magFilter));
  gl.texParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, static_cast<GLint>(params.wrapS));
  gl.texParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, static_cast<GLint>(params.wrapT));
  GL::bindTextureN(0, 0, GL_TEXTURE_CUBE_MAP);
}

bool TextureCube::reloadTexture() {
  return init(imagePaths_[0], imagePaths_[1], imagePaths_[2], imagePaths_[3], imagePaths_[4],
              imagePaths_[5]);
}

}  // namespace gx
