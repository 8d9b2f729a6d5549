/*
 * Estimates a picture's sides and the memory a whole decode would take, from its headers and
 * without unpacking pixels. The engine's image class names the format, then a switch picks a
 * reader: libtiff over callbacks on the bytes in memory for TIFF, fixed header offsets for most
 * others. Every size found goes through measuredPicture, which holds all formats to one side
 * limit. A Measure returned as constructed means the picture could not be measured.
 */
#include "host/PictureMeasure.h"

#include <tiffio.h>

#include <cstring>
#include <new>

#include "renderer/ByteOrder.h"
#include "renderer/Image.h"
#include "renderer/TGAlib.h"

namespace tolvik::desktop {

namespace {

using Measure = WholePictureMeasure;

Measure measuredPicture(uint64_t width, uint64_t height, uint64_t bytes) {
  Measure m;
  // Compared in 64 bits, before the narrowing to int below, so a huge header value cannot wrap
  // into a plausible side.
  if (width == 0 || height == 0 || width > uint64_t(gx::kTGAMaxSide) || height > uint64_t(gx::kTGAMaxSide)) return m;
  m.measured = true;
  m.width = int(width);
  m.height = int(height);
  m.bytes = bytes;
  return m;
}

// Decoders of texture formats copy the file's levels and unpack them in
// software to RGBA (or RGB), every level a quarter of the one before.
Measure measuredTexture(uint64_t width, uint64_t height, uint64_t fileBytes) {
  // Four bytes a pixel over a full chain of levels comes to 4 x 4/3, about 5.33, so six covers it:
  // 1024 x 1024 counts 6 MiB plus the file.
  return measuredPicture(width, height, fileBytes + width * height * 6);
}

// --- TIFF: libtiff reads its first directory --------------------------------------------

struct PictureMeasureTiff {
  const std::string* bytes;
  toff_t offset;
};

// All or nothing: with 100 bytes and the offset at 90, a read of 20 returns -1 and moves nothing.
// Testing the offset against the total first keeps the subtraction from wrapping.
tmsize_t measureTiffRead(thandle_t handle, void* out, tmsize_t size) {
  auto* in = static_cast<PictureMeasureTiff*>(handle);
  const toff_t total = in->bytes->size();
  if (size < 0 || in->offset > total || toff_t(size) > total - in->offset) return -1;
  std::memcpy(out, in->bytes->data() + in->offset, size_t(size));
  in->offset += toff_t(size);
  return size;
}
tmsize_t measureTiffWrite(thandle_t, void*, tmsize_t) { return 0; }
// Offsets are unsigned, so a step back works by wrapping, and one past the start becomes huge and
// is refused. A target at the very end is refused too, leaving the offset where it was.
toff_t measureTiffSeek(thandle_t handle, toff_t offset, int whence) {
  auto* in = static_cast<PictureMeasureTiff*>(handle);
  const toff_t total = in->bytes->size();
  const toff_t target = whence == SEEK_CUR ? in->offset + offset : whence == SEEK_END ? total + offset : offset;
  if (target >= total) return toff_t(-1);
  in->offset = target;
  return target;
}
int measureTiffClose(thandle_t) { return 0; }
toff_t measureTiffSize(thandle_t handle) { return static_cast<PictureMeasureTiff*>(handle)->bytes->size(); }
int measureTiffMap(thandle_t, void**, toff_t*) { return 0; }
void measureTiffUnmap(thandle_t, void*, toff_t) {}
// Returning 1 tells libtiff the message is handled, so its global handlers stay silent.
int measureTiffQuiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// The picture in RGBA, the decoder's copy of it, and the strip or tile libtiff
// reads it through (one a plane when the planes are stored apart).
Measure measureTiff(const std::string& bytes) {
  // Lives on the stack and only points at the caller's bytes, so the TIFF handle must be closed
  // before this returns.
  PictureMeasureTiff in{&bytes, 0};
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return Measure();
  TIFFOpenOptionsSetErrorHandlerExtR(options, measureTiffQuiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, measureTiffQuiet, nullptr);
  TIFF* tif = TIFFClientOpenExt("picked.tif", "rm", &in, measureTiffRead, measureTiffWrite, measureTiffSeek,
                                measureTiffClose, measureTiffSize, measureTiffMap, measureTiffUnmap, options);
  TIFFOpenOptionsFree(options);
  if (!tif) return Measure();
  // A missing tag leaves its side at 0, which measuredPicture turns down.
  uint32_t width = 0, height = 0;
  uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  uint64_t piece = TIFFIsTiled(tif) ? TIFFTileSize64(tif) : TIFFStripSize64(tif);
  if (planar == PLANARCONFIG_SEPARATE) piece *= samples;
  TIFFClose(tif);
  // Eight is four bytes a pixel for each of the two copies: 1000 x 1000 counts 8,000,000 bytes
  // plus the piece.
  return measuredPicture(width, height, uint64_t(width) * height * 8 + piece);
}

// --- the engine's other formats, by their headers -------------------------------------

Measure measureTga(const std::string& bytes) {
  gx::TGA header;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (!gx::tgaReadHeader(data, bytes.size(), &header)) return Measure();
  const bool trueColour = (header.type == 2 || header.type == 10) && (header.pixelDepth == 24 || header.pixelDepth == 32);
  if (!trueColour) return Measure();  // grey, 16-bit, indexed or unknown: nothing the picker takes
  if (header.width <= 0 || header.height <= 0) return Measure();
  // Three or four bytes a pixel: 100 x 50 at 24 bits counts 15,000.
  return measuredPicture(uint64_t(header.width), uint64_t(header.height),
                         uint64_t(header.width) * uint64_t(header.height) * (header.pixelDepth / 8));
}

// Tells two header layouts apart by their marks; both store the height before the width. fileBytes
// is separate from size because the header may start partway into the file.
Measure measurePvr(const uint8_t* data, size_t size, uint64_t fileBytes) {
  if (size >= 52 && std::memcmp(data + 44, "PVR!", 4) == 0) {
    return measuredTexture(gx::detail::readLE32(data + 8), gx::detail::readLE32(data + 4), fileBytes);
  }
  if (size >= 52 && gx::detail::readLE32(data) == 0x03525650) {
    return measuredTexture(gx::detail::readLE32(data + 28), gx::detail::readLE32(data + 24), fileBytes);
  }
  return Measure();
}

}  // namespace

WholePictureMeasure measureWholePicture(const std::string& bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t size = bytes.size();
  gx::Image* probe = new (std::nothrow) gx::Image();
  if (!probe) return Measure();
  const gx::Image::Format format = probe->detectFormat(data, ssize_t(size));
  probe->release();
  using Format = gx::Image::Format;
  switch (format) {
    case Format::TIFF: return measureTiff(bytes);
    case Format::PVR: return measurePvr(data, size, size);
    // The PVR header starts 12 bytes in, but the whole file still counts towards the memory.
    case Format::SIZED_PVR: return measurePvr(data + 12, size - 12, size);
    case Format::S3TC:
      if (size < 128) return Measure();
      return measuredTexture(gx::detail::readLE32(data + 16), gx::detail::readLE32(data + 12), 0);
    case Format::ATITC:
      if (size < 64) return Measure();
      // Width comes first here, the reverse of the S3TC header above.
      return measuredTexture(gx::detail::readLE32(data + 36), gx::detail::readLE32(data + 40), 0);
    case Format::APPEND:
      // Only raw RGBA comes out in 32 bits; the rest is 16-bit or ETC.
      if (data[0] != 6 || size < 8) return Measure();
      // Going through uint16_t keeps a side such as 40000 from being sign-extended when widened.
      return measuredPicture(uint64_t(uint16_t(gx::detail::readLE16s(data + 4))),
                             uint64_t(uint16_t(gx::detail::readLE16s(data + 6))), size);
    case Format::ETC:   // RGB565 only
    case Format::FJPG:  // RGB565 only
      return Measure();
    // TGA has no signature at its start, so it is tried only when no other format matched.
    case Format::UNKNOWN: return measureTga(bytes);
    default: return Measure();  // PNG, JPEG and WebP are decoded a row at a time, not here
  }
}

}  // namespace tolvik::desktop
