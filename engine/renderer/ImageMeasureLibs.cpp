// The measure of the formats whose headers their libraries read: JPEG, TIFF
// and WebP, with what those libraries hold while they decode.
#include <algorithm>
#include <cstring>

#include "renderer/DecoderMemory.h"
#include "renderer/ImageMeasureParts.h"
#include "renderer/JpegFailure.h"
#include "renderer/TiffMemory.h"

namespace gx {

uint64_t jpegCoefficientBytes(const jpeg_decompress_struct& info) {
  if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&info))) return 0;
  uint64_t bytes = 0;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    const uint64_t h = uint64_t(std::max(1, component.h_samp_factor));
    const uint64_t v = uint64_t(std::max(1, component.v_samp_factor));
    const uint64_t across = (uint64_t(component.width_in_blocks) + h - 1) / h * h;
    const uint64_t down = (uint64_t(component.height_in_blocks) + v - 1) / v * v;
    bytes += across * down * sizeof(JBLOCK);
  }
  return bytes;
}

uint64_t webpWorkingBytes(const WebPBitstreamFeatures& features) {
  const uint64_t w = uint64_t(std::max(0, features.width)), h = uint64_t(std::max(0, features.height));
  const uint64_t rows = w * 256;
  if (features.format != 1) return w * h * 4 + rows;
  return rows + (features.has_alpha ? w * h * 2 : 0);
}

namespace detail {

namespace {

// --- JPEG: libjpeg reads the header up to the first scan ----------------------------------

struct MeasureJpegHeader {
  jpeg_decompress_struct info;
  JpegFailure failure;
  bool created = false;
  ~MeasureJpegHeader() {
    if (created) jpeg_destroy_decompress(&info);
  }
};

// Kept free of C++ objects with destructors between setjmp and longjmp.
bool readJpegHeader(MeasureJpegHeader& j, const unsigned char* data, size_t size) {
  failJpegByJump(&j.info, &j.failure);
  if (setjmp(j.failure.jump)) return false;
  jpeg_create_decompress(&j.info);
  j.created = true;
  jpeg_mem_src(&j.info, data, static_cast<unsigned long>(size));
  return jpeg_read_header(&j.info, TRUE) == JPEG_HEADER_OK;
}

}  // namespace

// The picture at 1 (grey) or 3 bytes a pixel, libjpeg's rows and, read in
// several scans, its coefficients.
ImageMeasure measureJpegOf(uint64_t width, uint64_t height, uint64_t colour, uint64_t coefficients) {
  const uint64_t working = measurePlus(coefficients, width * kJpegRowBytesPerColumn + kDecoderOverheadBytes);
  return measured(width, height, measurePlus(measurePixelBytes(width, height, colour), working));
}

ImageMeasure measureJpeg(const unsigned char* data, size_t size) {
  MeasureJpegHeader j;
  if (!readJpegHeader(j, data, size)) return {};
  const uint64_t colour = j.info.jpeg_color_space == JCS_GRAYSCALE ? 1 : 3;
  return measureJpegOf(j.info.image_width, j.info.image_height, colour, jpegCoefficientBytes(j.info));
}

// The picture in RGBA, read straight into the image, through the strip or tile
// libtiff decodes at a time (one a plane when the planes are stored apart).
ImageMeasure measureTiff(const unsigned char* data, size_t size) {
  TiffMemory in{data, toff_t(size), 0};
  TIFF* tif = openTiffMemory(&in);
  if (!tif) return {};
  uint32_t width = 0, height = 0;
  uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  uint64_t piece = std::min(TIFFIsTiled(tif) ? TIFFTileSize64(tif) : TIFFStripSize64(tif), kMeasureTooLarge);
  if (planar == PLANARCONFIG_SEPARATE) piece = piece > kMeasureTooLarge / 65536 ? kMeasureTooLarge : piece * samples;
  TIFFClose(tif);
  return measured(width, height, measurePlus(measurePixelBytes(width, height, 4), piece + kDecoderOverheadBytes));
}

// The picture in RGB, or premultiplied RGBA with alpha, and libwebp's own buffers.
ImageMeasure measureWebp(const unsigned char* data, size_t size) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(data, size, &features) != VP8_STATUS_OK || features.width <= 0 || features.height <= 0) {
    return {};
  }
  const uint64_t width = uint64_t(features.width), height = uint64_t(features.height);
  const uint64_t pixels = measurePixelBytes(width, height, features.has_alpha ? 4 : 3);
  return measured(width, height, measurePlus(pixels, webpWorkingBytes(features) + kDecoderOverheadBytes));
}

}  // namespace detail

// Written in one scan, in colour.
ImageMeasure measureWrittenJpeg(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return {};
  return detail::measureJpegOf(uint64_t(width), uint64_t(height), 3, 0);
}

}  // namespace gx
