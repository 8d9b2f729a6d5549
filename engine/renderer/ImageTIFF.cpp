/*
 * Decodes a TIFF from memory into RGBA8888 through libtiff's RGBA reader, closing the handle on
 * success and failure alike.
 */
#include "renderer/Image.h"
#include "renderer/ImageInternal.h"
#include "renderer/TiffMemory.h"

namespace gx {

bool Image::initWithTiffData(const unsigned char* data, ssize_t dataLen) {
  TiffMemory src{data, toff_t(dataLen), 0};
  TIFF* tif = openTiffMemory(&src);
  if (!tif) return false;

  // A missing tag leaves its side at zero.
  uint32_t w = 0, h = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
  // The raster is read straight into the image: the pixels are held once.
  bool ok = detail::sidesAcceptable(w, h) && allocData(size_t(w) * h * 4);
  // Short-circuiting keeps this from running without a buffer; rows arrive top first.
  ok = ok && TIFFReadRGBAImageOriented(tif, w, h, reinterpret_cast<uint32_t*>(data_), ORIENTATION_TOPLEFT, 0) == 1;
  if (ok) {
    width_ = int(w);
    height_ = int(h);
    renderFormat_ = PixelFormat::RGBA8888;
    // libtiff's RGBA reader delivers colours already multiplied by alpha.
    hasPremultipliedAlpha_ = true;
  } else {
    releaseData();
  }
  TIFFClose(tif);
  return ok;
}

}  // namespace gx
