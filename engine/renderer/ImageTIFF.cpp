#include <tiffio.h>

#include <cstdlib>
#include <cstring>

#include "renderer/Image.h"
#include "renderer/ImageInternal.h"

namespace gx {
namespace {

// libtiff reads from this memory source: whole reads inside the buffer only, or
// straight from the buffer through the read-only mapping.
struct TiffSource {
  const unsigned char* data;
  toff_t size;
  toff_t offset;
};

tmsize_t tiffRead(thandle_t fd, void* buf, tmsize_t size) {
  TiffSource* src = static_cast<TiffSource*>(fd);
  if (size < 0 || src->offset > src->size || toff_t(size) > src->size - src->offset) return -1;
  std::memcpy(buf, src->data + src->offset, size_t(size));
  src->offset += toff_t(size);
  return size;
}
tmsize_t tiffWrite(thandle_t, void*, tmsize_t) { return 0; }
toff_t tiffSeek(thandle_t fd, toff_t off, int whence) {
  TiffSource* src = static_cast<TiffSource*>(fd);
  toff_t target = off;
  if (whence == SEEK_CUR) target = src->offset + off;
  else if (whence == SEEK_END) target = src->size + off;
  if (target >= src->size) return toff_t(-1);
  src->offset = target;
  return target;
}
int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t fd) { return static_cast<TiffSource*>(fd)->size; }
// The whole buffer is already in memory: hand it out as the file's mapping. libtiff
// only reads through a mapping, and without one it refuses uncompressed tiles.
int tiffMap(thandle_t fd, void** base, toff_t* size) {
  TiffSource* src = static_cast<TiffSource*>(fd);
  *base = const_cast<unsigned char*>(src->data);
  *size = src->size;
  return 1;
}
void tiffUnmap(thandle_t, void*, toff_t) {}
int tiffQuiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

bool Image::initWithTiffData(const unsigned char* data, ssize_t dataLen) {
  TiffSource src{data, toff_t(dataLen), 0};
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return false;
  TIFFOpenOptionsSetErrorHandlerExtR(options, tiffQuiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, tiffQuiet, nullptr);
  TIFF* tif = TIFFClientOpenExt("file.tif", "r", &src, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize,
                                tiffMap, tiffUnmap, options);
  TIFFOpenOptionsFree(options);
  if (!tif) return false;

  uint32_t w = 0, h = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
  // The raster is read straight into the image: the pixels are held once.
  bool ok = detail::sidesAcceptable(w, h) && allocData(size_t(w) * h * 4);
  ok = ok && TIFFReadRGBAImageOriented(tif, w, h, reinterpret_cast<uint32_t*>(data_), ORIENTATION_TOPLEFT, 0) == 1;
  if (ok) {
    width_ = int(w);
    height_ = int(h);
    renderFormat_ = PixelFormat::RGBA8888;
    hasPremultipliedAlpha_ = true;
  } else {
    releaseData();
  }
  TIFFClose(tif);
  return ok;
}

}  // namespace gx
