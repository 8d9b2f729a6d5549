#include "host/PictureDecoder.h"

#include <png.h>
#include <webp/decode.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <thread>

#include "platform/StoredFile.h"
#include "platform/host/ToolkitLoop.h"
#include "renderer/Image.h"

namespace tolvik::desktop {

namespace {

// Shrinks rows of RGBA fed top to bottom into the output by averaging every
// source pixel into the output pixel it falls in: memory for the output and
// one row of sums, whatever the source's size.
class RowResampler {
 public:
  RowResampler(int sourceWidth, int sourceHeight, DecodedPicture* out)
      : sourceWidth_(sourceWidth), sourceHeight_(sourceHeight), out_(out), sums_(size_t(out->width) * 4),
        columnCount_(size_t(out->width)), column_(size_t(sourceWidth)) {
    for (int x = 0; x < sourceWidth; ++x) {
      column_[size_t(x)] = int(int64_t(x) * out->width / sourceWidth);
      ++columnCount_[size_t(column_[size_t(x)])];
    }
  }

  void feed(const unsigned char* rgba) {
    const int row = int(int64_t(fed_) * out_->height / sourceHeight_);
    if (row != row_) {
      flush();
      // A source with fewer rows than the output repeats a row into the gap.
      for (int y = row_ + 1; row_ >= 0 && y < row; ++y) copyRow(row_, y);
    }
    row_ = row;
    ++rowsInRow_;
    ++fed_;
    for (int x = 0; x < sourceWidth_; ++x, rgba += 4) {
      uint64_t* sum = &sums_[size_t(column_[size_t(x)]) * 4];
      sum[0] += rgba[0];
      sum[1] += rgba[1];
      sum[2] += rgba[2];
      sum[3] += rgba[3];
    }
  }

  // Every source row fed: the last output rows are written (a short source
  // repeats its last row).
  bool finish() {
    if (fed_ == 0) return false;
    flush();
    for (int y = row_ + 1; y < out_->height; ++y) copyRow(row_, y);
    return true;
  }

 private:
  void copyRow(int from, int to) {
    const size_t bytes = size_t(out_->width) * 4;
    std::copy_n(&out_->rgba[size_t(from) * bytes], bytes, &out_->rgba[size_t(to) * bytes]);
  }

  void flush() {
    if (row_ < 0 || rowsInRow_ == 0) return;
    unsigned char* to = &out_->rgba[size_t(row_) * size_t(out_->width) * 4];
    for (size_t x = 0; x < size_t(out_->width); ++x) {
      const uint64_t count = uint64_t(columnCount_[x]) * rowsInRow_;
      for (size_t c = 0; c < 4; ++c) {
        uint64_t& sum = sums_[x * 4 + c];
        to[x * 4 + c] = count ? static_cast<unsigned char>((sum + count / 2) / count) : 0;
        sum = 0;
      }
    }
    rowsInRow_ = 0;
  }

  const int sourceWidth_;
  const int sourceHeight_;
  DecodedPicture* out_;
  std::vector<uint64_t> sums_;
  std::vector<uint32_t> columnCount_;
  std::vector<int> column_;
  int row_ = -1;
  uint32_t rowsInRow_ = 0;
  int fed_ = 0;
};

// The output sized for a source, and its pixels allocated.
bool makeOutput(int width, int height, int boxWidth, int boxHeight, DecodedPicture* out) {
  sizeToFit(width, height, boxWidth, boxHeight, &out->width, &out->height);
  try {
    out->rgba.assign(size_t(out->width) * size_t(out->height) * 4, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// --- PNG, a row at a time ---------------------------------------------------------------

struct PngInput {
  const unsigned char* data;
  size_t size;
  size_t offset;
};

void pngRead(png_structp png, png_bytep out, png_size_t length) {
  auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
  if (length > in->size - in->offset) png_error(png, "truncated");
  std::copy_n(in->data + in->offset, length, out);
  in->offset += length;
}
void pngQuiet(png_structp, png_const_charp) {}
void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

struct PngStream {
  png_structp png = nullptr;
  png_infop info = nullptr;
  unsigned char* row = nullptr;  // one row, or every row of a picture taken whole
  png_bytep* rowPointers = nullptr;
  std::unique_ptr<RowResampler> resampler;
  ~PngStream() {
    std::free(row);
    std::free(rowPointers);
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
};

// Kept free of C++ objects with destructors between setjmp and longjmp.
bool streamPng(PngStream& s, PngInput& in, int boxWidth, int boxHeight, int maxSide, DecodedPicture* out) {
  if (setjmp(png_jmpbuf(s.png))) return false;
  png_set_read_fn(s.png, &in, pngRead);
  png_read_info(s.png, s.info);
  const png_uint_32 w = png_get_image_width(s.png, s.info), h = png_get_image_height(s.png, s.info);
  if (w == 0 || h == 0 || w > png_uint_32(maxSide) || h > png_uint_32(maxSide)) return false;
  if (!makeOutput(int(w), int(h), boxWidth, boxHeight, out)) return false;
  // An interlaced picture comes pass by pass. One little larger than the output
  // is taken whole; a larger one from its last pass alone, the odd rows at full
  // width: a picture of half the height, all a shrink that large needs.
  const bool interlaced = png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE;
  const bool whole = interlaced && (h < 2 || uint64_t(w) * h <= 4 * uint64_t(out->width) * uint64_t(out->height));
  if (whole) png_set_interlace_handling(s.png);
  // Every kind of PNG as 8-bit RGBA rows.
  const int type = png_get_color_type(s.png, s.info);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(s.png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(s.png);
  if (png_get_bit_depth(s.png, s.info) < 8) png_set_expand(s.png);
  if (png_get_valid(s.png, s.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(s.png);
  png_set_strip_16(s.png);
  png_set_filler(s.png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(s.png, s.info);
  if (png_get_rowbytes(s.png, s.info) != size_t(w) * 4) return false;
  const size_t rows = whole ? h : 1;
  s.row = static_cast<unsigned char*>(std::malloc(size_t(w) * 4 * rows));
  if (!s.row) return false;
  const int sourceHeight = interlaced && !whole ? int(PNG_PASS_ROWS(h, 6)) : int(h);
  s.resampler.reset(new (std::nothrow) RowResampler(int(w), sourceHeight, out));
  if (!s.resampler) return false;
  if (whole) {
    s.rowPointers = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (!s.rowPointers) return false;
    for (png_uint_32 y = 0; y < h; ++y) s.rowPointers[y] = s.row + size_t(y) * w * 4;
    png_read_image(s.png, s.rowPointers);
    for (png_uint_32 y = 0; y < h; ++y) s.resampler->feed(s.rowPointers[y]);
  } else if (!interlaced) {
    for (png_uint_32 y = 0; y < h; ++y) {
      png_read_row(s.png, s.row, nullptr);
      s.resampler->feed(s.row);
    }
  } else {
    for (int pass = 0; pass < 7; ++pass) {
      const png_uint_32 passRows = PNG_PASS_ROWS(h, pass), passCols = PNG_PASS_COLS(w, pass);
      if (passRows == 0 || passCols == 0) continue;
      for (png_uint_32 y = 0; y < passRows; ++y) {
        png_read_row(s.png, s.row, nullptr);
        if (pass == 6) s.resampler->feed(s.row);
      }
    }
  }
  return s.resampler->finish();
}

bool decodePng(const std::string& bytes, int boxWidth, int boxHeight, int maxSide, DecodedPicture* out) {
  PngStream s;
  s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
  if (!s.png) return false;
  s.info = png_create_info_struct(s.png);
  if (!s.info) return false;
  png_set_user_limits(s.png, png_uint_32(maxSide), png_uint_32(maxSide));
  PngInput in{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
  return streamPng(s, in, boxWidth, boxHeight, maxSide, out);
}

// --- JPEG, at the nearest larger scale ------------------------------------------------

struct JpegFailure {
  jpeg_error_mgr pub;
  jmp_buf jump;
};
void jpegFail(j_common_ptr info) { longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1); }
void jpegQuiet(j_common_ptr) {}

struct JpegStream {
  jpeg_decompress_struct info;
  JpegFailure failure;
  bool created = false;
  unsigned char* row = nullptr;
  std::unique_ptr<RowResampler> resampler;
  ~JpegStream() {
    std::free(row);
    if (created) jpeg_destroy_decompress(&info);
  }
};

bool streamJpeg(JpegStream& s, const std::string& bytes, int boxWidth, int boxHeight, int maxSide,
                DecodedPicture* out) {
  s.info.err = jpeg_std_error(&s.failure.pub);
  s.failure.pub.error_exit = jpegFail;
  s.failure.pub.output_message = jpegQuiet;
  if (setjmp(s.failure.jump)) return false;
  jpeg_create_decompress(&s.info);
  s.created = true;
  jpeg_mem_src(&s.info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&s.info, TRUE);
  const int w = int(s.info.image_width), h = int(s.info.image_height);
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return false;
  int fitWidth = 0, fitHeight = 0;
  sizeToFit(w, h, boxWidth, boxHeight, &fitWidth, &fitHeight);
  // The smallest scale libjpeg offers that is still no smaller than the fit.
  s.info.scale_num = 1;
  s.info.scale_denom = 1;
  for (unsigned denom : {8u, 4u, 2u}) {
    if ((unsigned(w) + denom - 1) / denom >= unsigned(fitWidth) && (unsigned(h) + denom - 1) / denom >= unsigned(fitHeight)) {
      s.info.scale_denom = denom;
      break;
    }
  }
  s.info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&s.info);
  const int sourceWidth = int(s.info.output_width), sourceHeight = int(s.info.output_height);
  out->width = fitWidth;
  out->height = fitHeight;
  try {
    out->rgba.assign(size_t(fitWidth) * size_t(fitHeight) * 4, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  s.row = static_cast<unsigned char*>(std::malloc(size_t(sourceWidth) * 4));
  s.resampler.reset(new (std::nothrow) RowResampler(sourceWidth, sourceHeight, out));
  if (!s.row || !s.resampler) return false;
  while (s.info.output_scanline < s.info.output_height) {
    JSAMPROW rows[1] = {s.row};
    jpeg_read_scanlines(&s.info, rows, 1);
    s.resampler->feed(s.row);
  }
  jpeg_finish_decompress(&s.info);
  return s.resampler->finish();
}

bool decodeJpeg(const std::string& bytes, int boxWidth, int boxHeight, int maxSide, DecodedPicture* out) {
  JpegStream s;
  return streamJpeg(s, bytes, boxWidth, boxHeight, maxSide, out);
}

// --- WebP, at its decoder's scale ----------------------------------------------------

bool decodeWebp(const std::string& bytes, int boxWidth, int boxHeight, int maxSide, DecodedPicture* out) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  int w = 0, h = 0;
  if (!WebPGetInfo(data, bytes.size(), &w, &h) || w <= 0 || h <= 0 || w > maxSide || h > maxSide) return false;
  if (!makeOutput(w, h, boxWidth, boxHeight, out)) return false;
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return false;
  config.options.use_scaling = 1;
  config.options.scaled_width = out->width;
  config.options.scaled_height = out->height;
  config.output.colorspace = MODE_RGBA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = out->rgba.data();
  config.output.u.RGBA.stride = out->width * 4;
  config.output.u.RGBA.size = out->rgba.size();
  const bool decoded = WebPDecode(data, bytes.size(), &config) == VP8_STATUS_OK;
  WebPFreeDecBuffer(&config.output);
  return decoded;
}

// --- the rest, whole -------------------------------------------------------------------

bool decodeWhole(const std::string& bytes, int boxWidth, int boxHeight, DecodedPicture* out) {
  gx::Image* image = new (std::nothrow) gx::Image();
  if (!image) return false;
  bool decoded = image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<ssize_t>(bytes.size()));
  const gx::PixelFormat format = image->getRenderFormat();
  const int channels = format == gx::PixelFormat::RGBA8888 ? 4 : format == gx::PixelFormat::RGB888 ? 3 : 0;
  decoded = decoded && channels > 0 && image->getData() &&
            makeOutput(image->getWidth(), image->getHeight(), boxWidth, boxHeight, out);
  if (decoded) {
    RowResampler resampler(image->getWidth(), image->getHeight(), out);
    std::vector<unsigned char> row(size_t(image->getWidth()) * 4);
    for (int y = 0; y < image->getHeight(); ++y) {
      const unsigned char* from = image->getData() + size_t(y) * size_t(image->getWidth()) * size_t(channels);
      for (size_t x = 0; x < size_t(image->getWidth()); ++x) {
        std::copy_n(from + x * size_t(channels), 3, &row[x * 4]);
        row[x * 4 + 3] = channels == 4 ? from[x * 4 + 3] : 255;
      }
      resampler.feed(row.data());
    }
    decoded = resampler.finish();
  }
  image->release();
  return decoded;
}

struct Later {
  std::function<void(bool, DecodedPicture&, const std::string&)> done;
  bool decoded = false;
  DecodedPicture picture;
  std::string why;
};

}  // namespace

void sizeToFit(int width, int height, int boxWidth, int boxHeight, int* fitWidth, int* fitHeight) {
  boxWidth = std::max(1, boxWidth);
  boxHeight = std::max(1, boxHeight);
  if (width <= boxWidth && height <= boxHeight) {
    *fitWidth = width;
    *fitHeight = height;
    return;
  }
  const double scale = std::min(double(boxWidth) / width, double(boxHeight) / height);
  *fitWidth = std::clamp(int(std::lround(width * scale)), 1, boxWidth);
  *fitHeight = std::clamp(int(std::lround(height * scale)), 1, boxHeight);
}

bool decodePictureToFit(const std::string& path, int boxWidth, int boxHeight, int maxSide, DecodedPicture* picture,
                        std::string* why) {
  std::string bytes;
  const gx::StoredFileRead read = gx::readStoredFile(path, gx::StoredFileKind::kPickedPicture, &bytes);
  if (!read.ok()) {
    *why = read.missing() ? "it is gone" : read.reason;
    return false;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  bool decoded = false;
  if (bytes.size() >= 8 && png_sig_cmp(data, 0, 8) == 0) {
    decoded = decodePng(bytes, boxWidth, boxHeight, maxSide, picture);
  } else if (bytes.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    decoded = decodeJpeg(bytes, boxWidth, boxHeight, maxSide, picture);
  } else if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WEBP") == 0) {
    decoded = decodeWebp(bytes, boxWidth, boxHeight, maxSide, picture);
  } else {
    decoded = decodeWhole(bytes, boxWidth, boxHeight, picture);
  }
  if (!decoded) {
    *picture = DecodedPicture();
    *why = "no picture the game reads";
  }
  return decoded;
}

void decodePictureLater(const std::string& path, int boxWidth, int boxHeight, int maxSide,
                        std::function<void(bool decoded, DecodedPicture& picture, const std::string& why)> done) {
  auto later = std::make_shared<Later>(Later{std::move(done), false, {}, {}});
  std::thread([later, path, boxWidth, boxHeight, maxSide] {
    later->decoded = decodePictureToFit(path, boxWidth, boxHeight, maxSide, &later->picture, &later->why);
    gx::host::postToMainThread([later] { later->done(later->decoded, later->picture, later->why); });
  }).detach();
}

}  // namespace tolvik::desktop
