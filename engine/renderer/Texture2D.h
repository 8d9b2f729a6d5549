#pragma once
// One OpenGL ES 2 texture with what drawing it needs: pixel format, size in
// pixels and points, largest texture coordinates, premultiplication, mipmaps and
// a default program, plus the game's additions: a separate alpha texture, the
// container's append type, the rectangle that holds the real picture, the mark of
// the substitute for a missing file and per-sprite-frame nine-patch insets.
// Main thread only.
#include <GLES2/gl2.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "renderer/PixelFormat.h"

namespace gx {

class GLProgram;
class Image;
class SpriteFrame;
struct FontDefinition;
struct ImageMipmap;

class Texture2D : public Ref {
 public:
  using PixelFormat = gx::PixelFormat;

  struct TextureParams {
    GLuint minFilter;
    GLuint magFilter;
    GLuint wrapS;
    GLuint wrapT;
  };

  Texture2D();
  ~Texture2D() override;

  // Uploads a decoded image in its own format. The format argument is not used.
  bool initWithImage(Image* image);
  bool initWithImage(Image* image, PixelFormat format);
  bool initWithMipmaps(const ImageMipmap* mipmaps, int mipmapsNum, PixelFormat pixelFormat,
                       int pixelsWide, int pixelsHigh);
  // One level of `dataLen` bytes. The content size argument is not used.
  bool initWithData(const void* data, ssize_t dataLen, PixelFormat pixelFormat, int pixelsWide,
                    int pixelsHigh, const Size& contentSize);
  bool updateWithData(const void* data, int offsetX, int offsetY, int width, int height);

  // Renders a text through the registered text renderer.
  bool initWithString(const char* text, const FontDefinition& definition);
  bool initWithString(const char* text, const std::string& fontName, float fontSize,
                      const Size& dimensions, int hAlignment, int vAlignment,
                      bool enableWrap = true, int overflow = 0);

  // Immediate drawing with the texture's program and the current model-view matrix.
  void drawAtPoint(const Vec2& point);
  void drawInRect(const Rect& rect);

  void setTexParameters(const TextureParams& params);
  void setAntiAliasTexParameters();
  void setAliasTexParameters();
  void generateMipmap();
  void releaseGLTexture();

  // Size in points (pixels over the director's content scale factor).
  Size getContentSize() const;
  const Size& getContentSizeInPixels() const { return contentSize_; }
  int getPixelsWide() const { return pixelsWide_; }
  int getPixelsHigh() const { return pixelsHigh_; }
  GLuint getName() const { return name_; }
  float getMaxS() const { return maxS_; }
  void setMaxS(float maxS) { maxS_ = maxS; }
  float getMaxT() const { return maxT_; }
  void setMaxT(float maxT) { maxT_ = maxT; }
  PixelFormat getPixelFormat() const { return pixelFormat_; }
  bool hasPremultipliedAlpha() const { return hasPremultipliedAlpha_; }
  bool hasMipmaps() const { return hasMipmaps_; }
  GLProgram* getGLProgram() const { return shaderProgram_; }
  void setGLProgram(GLProgram* program);
  const std::string& getPath() const { return filePath_; }

  unsigned int getBitsPerPixelForFormat() const;
  static unsigned int getBitsPerPixelForFormat(PixelFormat format);
  // Name of the texture's format; null for none, automatic, BGRA8888 and unknown values.
  const char* getStringForFormat() const;

  virtual std::string getDescription() const;

  // The separate alpha texture: retained; a previous one is released.
  void setAlphaTexture(Texture2D* alphaTexture);
  Texture2D* getAlphaTexture() const { return alphaTexture_; }
  GLuint getAlphaTextureName() const;

  // Marks the substitute of a missing file; the mark is never cleared.
  void setIsDefaultTexture(bool isDefault);
  bool isDefaultTexture() const { return isDefaultTexture_; }

  void setActualTextureRect(const Rect& rect) { actualTextureRect_ = rect; }
  const Rect& getActualTextureRect() const { return actualTextureRect_; }
  void setAppendType(int type) { appendType_ = type; }
  int getAppendType() const { return appendType_; }

  // Nine-patch insets: a null frame stands for the whole texture.
  void addSpriteFrameCapInset(SpriteFrame* spriteFrame, const Rect& capInsets);
  // The frame's insets, else the whole texture's; the zero rectangle without nine-patch info.
  Rect getSpriteFrameCapInset(SpriteFrame* spriteFrame) const;
  void removeSpriteFrameCapInset(SpriteFrame* spriteFrame);
  bool isContain9PatchInfo() const { return ninePatchInfo_ != nullptr; }

  // The format text images are uploaded in (0 or RGBA8888 keep RGBA8888).
  static void setDefaultAlphaPixelFormat(PixelFormat format);
  static PixelFormat getDefaultAlphaPixelFormat();

  // GL_UNPACK_ALIGNMENT for one uncompressed level of `width` pixels.
  static GLint unpackAlignment(int width, int bitsPerPixel);

 protected:
  // Subclasses that make their own GL object (cube maps) hand its name over here.
  void setName(GLuint name) { name_ = name; }

 private:
  struct NinePatchInsets {
    Rect capInsetsForWholeTexture;
    std::unordered_map<SpriteFrame*, Rect> capInsetMap;
  };

  // The separate alpha picture of an append container of type 3.
  void attachAppendAlpha(Image* image);

  PixelFormat pixelFormat_ = PixelFormat::AUTO;
  int pixelsWide_ = 0;
  int pixelsHigh_ = 0;
  GLuint name_ = 0;
  float maxS_ = 0;
  float maxT_ = 0;
  Size contentSize_;
  bool hasPremultipliedAlpha_ = false;
  bool hasMipmaps_ = false;
  GLProgram* shaderProgram_ = nullptr;
  bool antialiasEnabled_ = true;
  std::unique_ptr<NinePatchInsets> ninePatchInfo_;
  std::string filePath_;
  Texture2D* alphaTexture_ = nullptr;
  Rect actualTextureRect_;
  int appendType_ = 0;
  bool isDefaultTexture_ = false;
};

}  // namespace gx
