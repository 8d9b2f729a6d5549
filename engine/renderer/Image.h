#pragma once

#include <sys/types.h>

#include <string>

#include "base/Ref.h"
#include "base/Size.h"
#include "renderer/ImageFormat.h"
#include "renderer/PixelFormat.h"

namespace gx {

struct TGA;

// One mipmap level: a pointer into the image's data, or an owned buffer when the
// levels were decoded in software.
struct ImageMipmap {
  unsigned char* address = nullptr;
  int len = 0;
};

// Pixels decoded from a picture file, ready for a texture to upload: unwraps
// compressed containers, recognises the format, decodes it and records size, pixel
// format, premultiplication and mipmap levels. One thread uses an image at a time.
class Image : public Ref {
 public:
  // File type codes; the numbers are fixed.
  using Format = ImageFormat;

  static constexpr int MIPMAP_MAX = 16;

  Image();
  ~Image() override;

  bool initWithImageFile(const std::string& path);
  bool initWithImageFileThreadSafe(const std::string& fullpath);
  bool initWithImageData(const unsigned char* data, ssize_t dataLen);
  // Copies width x height RGBA8888 pixels; false when dataLen holds fewer.
  bool initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height,
                       int bitsPerComponent, bool preMulti = false);

  // Writes PNG (a ".png" anywhere in the lower-cased path) or JPEG; true only when
  // the file was written. JPEG quality runs from 1 to 100 (values outside are clamped).
  bool saveToFile(const std::string& filename, bool isToRGB = true, int jpegQuality = 100);
  // The same in the format asked for (PNG or JPG), whatever the path says.
  // Pixels that cannot be encoded or written, or that would make a file the
  // engine refuses to read back, are said in one log line, with why.
  bool saveToFileAs(const std::string& filename, Format format, bool isToRGB, int jpegQuality);

  unsigned char* getData() const { return data_; }
  ssize_t getDataLen() const { return ssize_t(dataLen_); }
  Format getFileType() const { return fileType_; }
  PixelFormat getRenderFormat() const { return renderFormat_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getNumberOfMipmaps() const { return numberOfMipmaps_; }
  const ImageMipmap* getMipmaps() const { return mipmaps_; }
  bool hasPremultipliedAlpha() const { return hasPremultipliedAlpha_; }
  const std::string& getFilePath() const { return filePath_; }
  // From the pixel-format table; 0 / false for formats without an entry.
  int getBitPerPixel() const;
  bool hasAlpha() const;
  bool isCompressed() const;
  Size getPTXRealSize() const { return realSize_; }
  int getAppendType() const { return appendType_; }
  Image* getAlphaImage() const { return alphaImage_; }

  Format detectFormat(const unsigned char* data, ssize_t dataLen) const;

  static void setPVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);
  static void setLoadDecodeETC(bool decode);
  // Accepts RGB888 and RGB565 only.
  static void setDefaultJPGPixelFormat(PixelFormat format);
  static void setPNGPremultipliedAlphaEnabled(bool enabled);

 protected:
  bool initWithJpgData(const unsigned char* data, ssize_t dataLen, PixelFormat requested);
  bool initWithPngData(const unsigned char* data, ssize_t dataLen);
  bool initWithTiffData(const unsigned char* data, ssize_t dataLen);
  bool initWithWebpData(const unsigned char* data, ssize_t dataLen);
  bool initWithPVRData(const unsigned char* data, ssize_t dataLen);
  bool initWithPVRv2Data(const unsigned char* data, ssize_t dataLen);
  bool initWithPVRv3Data(const unsigned char* data, ssize_t dataLen);
  bool initWithETCData(const unsigned char* data, ssize_t dataLen);
  bool initWithS3TCData(const unsigned char* data, ssize_t dataLen);
  bool initWithATITCData(const unsigned char* data, ssize_t dataLen);
  bool initWithTGAData(TGA* tgaData);
  // The game's containers: 0 or a negative error code.
  int initWithSizedPVRData(const unsigned char* data, ssize_t dataLen);
  int initWithAppendData(const unsigned char* data, ssize_t dataLen);

 private:
  // A file's bytes: a container unwrapped here, its failure named once.
  bool initWithFileBytes(const unsigned char* bytes, ssize_t size);
  // Measures, then decodes what is no longer wrapped; `held` bytes of it were
  // unwrapped for this decode.
  bool initWithUnwrappedData(const unsigned char* bytes, ssize_t length, uint64_t held);
  // Frees the pixels and level buffers and forgets the levels.
  void releaseData();
  // Copies `size` bytes into a new data buffer; false when it cannot be allocated.
  bool copyData(const unsigned char* bytes, size_t size);
  // Allocates `size` bytes of data; false when it cannot.
  bool allocData(size_t size, bool zeroed = false);

  unsigned char* data_ = nullptr;
  int64_t dataLen_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool unpack_ = false;
  Format fileType_ = Format::UNKNOWN;
  PixelFormat renderFormat_ = PixelFormat::NONE;
  ImageMipmap mipmaps_[MIPMAP_MAX];
  int numberOfMipmaps_ = 0;
  bool hasPremultipliedAlpha_ = false;
  std::string filePath_;
  Image* alphaImage_ = nullptr;
  Size realSize_;
  int appendType_ = 0;
};

}  // namespace gx
