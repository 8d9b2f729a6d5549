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

#include "platform/StoredFile.h"
#include "platform/ZipUtils.h"
#include "renderer/DecoderMemory.h"
#include "renderer/Image.h"
#include "renderer/ImageMeasure.h"
#include "renderer/JpegFailure.h"

namespace tolvik::desktop {

const char* const kPictureDecodeStopped = "stopped for a later request";

namespace {

// One decode: the box, the caps, the stop flag and the refusal's reason.
struct PictureDecodeRun {
  int boxWidth;
  int boxHeight;
  int maxSide;
  const std::atomic<bool>* stop;
  std::string refusal;  // set when the budget refuses the picture
  uint64_t held = 0;     // already taken: the bytes decoded (the file, or what it unwrapped to)

  bool stopped() const { return stop && stop->load(std::memory_order_relaxed); }
  // Whether a decode needing `bytes` more fits the budget; the reason kept when not.
  bool affords(uint64_t bytes) {
    bytes += held;
    if (bytes <= kPictureDecodeBudget) return true;
    refusal = "it would take " + std::to_string((bytes + (1 << 20) - 1) >> 20) + " MiB to decode, more than the " +
              std::to_string(kPictureDecodeBudget >> 20) + " MiB a picture may";
    return false;
  }
};

// What the resampler holds: a row of the source, its column map and a row of sums.
uint64_t resamplerBytes(uint64_t sourceWidth, uint64_t outWidth) { return sourceWidth * 8 + outWidth * 36; }

uint64_t outputBytes(int width, int height) { return uint64_t(width) * uint64_t(height) * 4; }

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
  const PictureDecodeRun* run;
};

void pngRead(png_structp png, png_bytep out, png_size_t length) {
  auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
  if (length > in->size - in->offset) png_error(png, "truncated");
  std::copy_n(in->data + in->offset, length, out);
  in->offset += length;
}
void pngQuiet(png_structp, png_const_charp) {}
// After each row libpng reads on its own (a picture taken whole).
void pngRowDone(png_structp png, png_uint_32, int) {
  if (static_cast<PngInput*>(png_get_io_ptr(png))->run->stopped()) png_error(png, "stopped");
}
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
bool streamPng(PngStream& s, PngInput& in, PictureDecodeRun& run, DecodedPicture* out) {
  if (setjmp(png_jmpbuf(s.png))) return false;
  png_set_read_fn(s.png, &in, pngRead);
  png_read_info(s.png, s.info);
  const png_uint_32 w = png_get_image_width(s.png, s.info), h = png_get_image_height(s.png, s.info);
  if (w == 0 || h == 0 || w > png_uint_32(run.maxSide) || h > png_uint_32(run.maxSide)) return false;
  int fitWidth = 0, fitHeight = 0;
  sizeToFit(int(w), int(h), run.boxWidth, run.boxHeight, &fitWidth, &fitHeight);
  // The fitted picture, a row, the resampler and libpng's rows (at most 16-bit
  // RGBA, the row and the one above it, and its transformed row), and zlib.
  const uint64_t streamed = outputBytes(fitWidth, fitHeight) + uint64_t(w) * 4 + resamplerBytes(w, fitWidth) +
                            uint64_t(w) * 24 + (uint64_t(1) << 20);
  if (!run.affords(streamed)) return false;
  if (!makeOutput(int(w), int(h), run.boxWidth, run.boxHeight, out)) return false;
  // An interlaced picture comes pass by pass. One little larger than the output
  // is taken whole, when the budget has room for it; a larger one from its last
  // pass alone, the odd rows at full width: a picture of half the height, all a
  // shrink that large needs.
  const bool interlaced = png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE;
  const bool whole = interlaced && (h < 2 || uint64_t(w) * h <= 4 * uint64_t(out->width) * uint64_t(out->height)) &&
                     streamed + uint64_t(w) * h * 4 <= kPictureDecodeBudget;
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
    png_set_read_status_fn(s.png, pngRowDone);
    png_read_image(s.png, s.rowPointers);
    for (png_uint_32 y = 0; y < h; ++y) s.resampler->feed(s.rowPointers[y]);
  } else if (!interlaced) {
    for (png_uint_32 y = 0; y < h && !run.stopped(); ++y) {
      png_read_row(s.png, s.row, nullptr);
      s.resampler->feed(s.row);
    }
  } else {
    for (int pass = 0; pass < 7; ++pass) {
      const png_uint_32 passRows = PNG_PASS_ROWS(h, pass), passCols = PNG_PASS_COLS(w, pass);
      if (passRows == 0 || passCols == 0) continue;
      for (png_uint_32 y = 0; y < passRows && !run.stopped(); ++y) {
        png_read_row(s.png, s.row, nullptr);
        if (pass == 6) s.resampler->feed(s.row);
      }
    }
  }
  return !run.stopped() && s.resampler->finish();
}

bool decodePng(const std::string& bytes, PictureDecodeRun& run, DecodedPicture* out) {
  PngStream s;
  s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
  if (!s.png) return false;
  s.info = png_create_info_struct(s.png);
  if (!s.info) return false;
  png_set_user_limits(s.png, png_uint_32(run.maxSide), png_uint_32(run.maxSide));
  PngInput in{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0, &run};
  return streamPng(s, in, run, out);
}

// --- JPEG, at the nearest larger scale ------------------------------------------------

// libjpeg reports its progress while it reads every scan of a progressive
// picture before the first row comes out: a stop ends that too.
struct JpegProgress {
  jpeg_progress_mgr pub;
  const PictureDecodeRun* run;
};
void jpegProgress(j_common_ptr info) {
  if (reinterpret_cast<JpegProgress*>(info->progress)->run->stopped()) gx::jumpToJpegFailure(info);
}

struct JpegStream {
  jpeg_decompress_struct info;
  gx::JpegFailure failure;
  JpegProgress progress;
  bool created = false;
  unsigned char* row = nullptr;
  std::unique_ptr<RowResampler> resampler;
  ~JpegStream() {
    std::free(row);
    if (created) jpeg_destroy_decompress(&info);
  }
};

bool streamJpeg(JpegStream& s, const std::string& bytes, PictureDecodeRun& run, DecodedPicture* out) {
  gx::failJpegByJump(&s.info, &s.failure);
  if (setjmp(s.failure.jump)) return false;
  jpeg_create_decompress(&s.info);
  s.created = true;
  s.progress.pub.progress_monitor = jpegProgress;
  s.progress.run = &run;
  s.info.progress = &s.progress.pub;
  jpeg_mem_src(&s.info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&s.info, TRUE);
  const int w = int(s.info.image_width), h = int(s.info.image_height);
  if (w <= 0 || h <= 0 || w > run.maxSide || h > run.maxSide) return false;
  int fitWidth = 0, fitHeight = 0;
  sizeToFit(w, h, run.boxWidth, run.boxHeight, &fitWidth, &fitHeight);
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
  jpeg_calc_output_dimensions(&s.info);
  // The fitted picture and the resampler, libjpeg's rows (well within 128 bytes
  // a column of the output) and its coefficients. libjpeg itself is held to
  // what remains, so nothing it allocates for the picture passes the budget.
  const uint64_t ours = outputBytes(fitWidth, fitHeight) + resamplerBytes(s.info.output_width, fitWidth);
  const uint64_t rows = uint64_t(s.info.output_width) * gx::kJpegRowBytesPerColumn;
  if (!run.affords(ours + rows + gx::jpegCoefficientBytes(s.info) + (uint64_t(1) << 20))) return false;
  s.info.mem->max_memory_to_use = static_cast<long>(kPictureDecodeBudget - ours - run.held);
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
    if (run.stopped()) return false;
    JSAMPROW rows[1] = {s.row};
    jpeg_read_scanlines(&s.info, rows, 1);
    s.resampler->feed(s.row);
  }
  jpeg_finish_decompress(&s.info);
  return s.resampler->finish();
}

bool decodeJpeg(const std::string& bytes, PictureDecodeRun& run, DecodedPicture* out) {
  JpegStream s;
  return streamJpeg(s, bytes, run, out);
}

// --- WebP, at its decoder's scale ----------------------------------------------------

bool decodeWebp(const std::string& bytes, PictureDecodeRun& run, DecodedPicture* out) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(data, bytes.size(), &features) != VP8_STATUS_OK) return false;
  const int w = features.width, h = features.height;
  if (w <= 0 || h <= 0 || w > run.maxSide || h > run.maxSide) return false;
  int fitWidth = 0, fitHeight = 0;
  sizeToFit(w, h, run.boxWidth, run.boxHeight, &fitWidth, &fitHeight);
  const uint64_t working = gx::webpWorkingBytes(features) + (uint64_t(1) << 20);
  if (!run.affords(outputBytes(fitWidth, fitHeight) + working)) return false;
  if (!makeOutput(w, h, run.boxWidth, run.boxHeight, out)) return false;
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
  // Fed a piece at a time, so a stop is seen between pieces.
  WebPIDecoder* decoder = WebPIDecode(nullptr, 0, &config);
  if (!decoder) return false;
  constexpr size_t kWebpPiece = 64 * 1024;
  VP8StatusCode status = VP8_STATUS_SUSPENDED;
  for (size_t fed = 0; status == VP8_STATUS_SUSPENDED && fed < bytes.size() && !run.stopped();) {
    fed = std::min(bytes.size(), fed + kWebpPiece);
    status = WebPIUpdate(decoder, data, fed);
  }
  WebPIDelete(decoder);
  WebPFreeDecBuffer(&config.output);
  return status == VP8_STATUS_OK && !run.stopped();
}

// --- the rest, whole, once measured ----------------------------------------------------

bool decodeWhole(const std::string& bytes, PictureDecodeRun& run, DecodedPicture* out) {
  const gx::ImageMeasure measure =
      gx::measureImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (!measure.sized || measure.width > run.maxSide || measure.height > run.maxSide) return false;
  int fitWidth = 0, fitHeight = 0;
  sizeToFit(int(measure.width), int(measure.height), run.boxWidth, run.boxHeight, &fitWidth, &fitHeight);
  if (!run.affords(measure.bytes + outputBytes(fitWidth, fitHeight) +
                   resamplerBytes(uint64_t(measure.width), fitWidth) + uint64_t(measure.width) * 4)) {
    return false;
  }
  gx::Image* image = new (std::nothrow) gx::Image();
  if (!image) return false;
  bool decoded = image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<ssize_t>(bytes.size()));
  const gx::PixelFormat format = image->getRenderFormat();
  const int channels = format == gx::PixelFormat::RGBA8888 ? 4 : format == gx::PixelFormat::RGB888 ? 3 : 0;
  decoded = decoded && channels > 0 && image->getData() &&
            makeOutput(image->getWidth(), image->getHeight(), run.boxWidth, run.boxHeight, out);
  if (decoded) {
    RowResampler resampler(image->getWidth(), image->getHeight(), out);
    std::vector<unsigned char> row(size_t(image->getWidth()) * 4);
    for (int y = 0; y < image->getHeight() && !run.stopped(); ++y) {
      const unsigned char* from = image->getData() + size_t(y) * size_t(image->getWidth()) * size_t(channels);
      for (size_t x = 0; x < size_t(image->getWidth()); ++x) {
        std::copy_n(from + x * size_t(channels), 3, &row[x * 4]);
        row[x * 4 + 3] = channels == 4 ? from[x * 4 + 3] : 255;
      }
      resampler.feed(row.data());
    }
    decoded = !run.stopped() && resampler.finish();
  }
  image->release();
  return decoded;
}

// --- wrappings ---------------------------------------------------------------------------

bool pictureIsWrapped(const std::string& bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const ssize_t size = ssize_t(bytes.size());
  return gx::ZipUtils::isGZipBuffer(data, size) || gx::ZipUtils::isCCZBuffer(data, size) ||
         gx::ZipUtils::isFZBuffer(data, size);
}

// The picture inside a gzip stream or one of the game's containers, unwrapped
// within its bound (a container's stated size is looked at first); false, with
// the refusal kept when the bound is why, when it cannot be had.
bool unwrapPicture(const std::string& bytes, PictureDecodeRun& run, std::string* picture) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const ssize_t size = ssize_t(bytes.size());
  const std::string tooLarge = "unwrapped it would be larger than " + std::to_string(kPictureUnwrappedBytes >> 20) +
                               " MiB";
  unsigned char* out = nullptr;
  ssize_t produced = 0;
  if (gx::ZipUtils::isGZipBuffer(data, size)) {
    produced = gx::ZipUtils::inflateMemoryWithin(data, size, &out, kPictureUnwrappedBytes);
    if (produced == -1) run.refusal = tooLarge;
  } else if (gx::ZipUtils::containerPayloadSize(data, size) > int64_t(kPictureUnwrappedBytes)) {
    run.refusal = tooLarge;
  } else {
    produced = gx::ZipUtils::isCCZBuffer(data, size) ? gx::ZipUtils::inflateCCZBuffer(data, size, &out)
                                                      : gx::ZipUtils::inflateFZBuffer(data, size, &out);
  }
  if (produced <= 0 || !out) {
    std::free(out);
    return false;
  }
  picture->assign(reinterpret_cast<const char*>(out), size_t(produced));
  std::free(out);
  return true;
}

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
                        std::string* why, const std::atomic<bool>* stop) {
  std::string bytes;
  const gx::StoredFileRead read = gx::readStoredFile(path, gx::StoredFileKind::kPickedPicture, &bytes);
  if (!read.ok()) {
    *why = read.missing() ? "it is gone" : read.reason;
    return false;
  }
  PictureDecodeRun run{boxWidth, boxHeight, maxSide, stop, {}};
  // A picture in a wrapping is decoded from what it unwraps to, which the
  // budget counts; one wrapping only, as the engine's own reader takes.
  std::string unwrapped;
  const std::string* content = &bytes;
  bool decoded = false;
  if (pictureIsWrapped(bytes)) {
    if (!unwrapPicture(bytes, run, &unwrapped) || pictureIsWrapped(unwrapped)) {
      *picture = DecodedPicture();
      *why = !run.refusal.empty() ? run.refusal : "no picture the game reads";
      return false;
    }
    std::string().swap(bytes);
    content = &unwrapped;
  }
  // The bytes stay in memory while they decode: the budget counts them.
  run.held = content->size();
  const auto* data = reinterpret_cast<const unsigned char*>(content->data());
  const size_t size = content->size();
  if (size >= 8 && png_sig_cmp(data, 0, 8) == 0) {
    decoded = decodePng(*content, run, picture);
  } else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    decoded = decodeJpeg(*content, run, picture);
  } else if (size >= 12 && content->compare(0, 4, "RIFF") == 0 && content->compare(8, 4, "WEBP") == 0) {
    decoded = decodeWebp(*content, run, picture);
  } else {
    decoded = decodeWhole(*content, run, picture);
  }
  if (!decoded) {
    *picture = DecodedPicture();
    *why = run.stopped() ? kPictureDecodeStopped : !run.refusal.empty() ? run.refusal : "no picture the game reads";
  }
  return decoded;
}

}  // namespace tolvik::desktop
