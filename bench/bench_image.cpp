// Decoding through gx::Image (which measures each picture from its header
// first) against calling libpng / libjpeg directly, at 1024 x 1024 and at an
// icon's 64 x 64 where the measure weighs most, and the software block
// decoders in megapixels per second.
#include <benchmark/benchmark.h>
#include <png.h>
#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "renderer/Image.h"
#include "renderer/ImageFixtures.h"
#include "renderer/TextureETC1.h"
#include "renderer/TextureS3TC.h"

namespace {

// Side of the block decoders' pictures; a multiple of 4, so the 4 x 4 blocks cover it exactly.
constexpr int kSide = 1024;

// Smooth gradients with a little noise in red, so the encoders get neither a flat picture nor pure
// noise. The seed is fixed, so every run decodes the same pixels.
std::vector<uint8_t> testPixels(int side) {
  std::vector<uint8_t> rgb(size_t(side) * side * 3);
  uint32_t noise = 1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      noise = noise * 1664525u + 1013904223u;
      uint8_t* p = &rgb[(size_t(y) * side + x) * 3];
      // The top three bits of the noise add 0 to 7. At x = 1023 the sum can reach 255 + 7 = 262,
      // which the cast wraps to 6.
      p[0] = uint8_t(x / 4 + (noise >> 29));
      p[1] = uint8_t(y / 4);
      p[2] = uint8_t((x + y) / 8);
    }
  }
  return rgb;
}

// Encodes once per side and keeps the result, so only the first call pays. The returned reference
// stays valid when other sides are added, since a std::map does not move its elements.
const std::vector<uint8_t>& pngFile(int side) {
  static std::map<int, std::vector<uint8_t>> files;
  std::vector<uint8_t>& out = files[side];
  if (out.empty()) out = gx::test::encodePNG(side, side, 2, 8, testPixels(side));
  return out;
}

// The same cache for JPEG, in a map of its own, so a side can be present in both formats.
const std::vector<uint8_t>& jpegFile(int side) {
  static std::map<int, std::vector<uint8_t>> files;
  std::vector<uint8_t>& out = files[side];
  if (out.empty()) out = gx::test::encodeJPEG(side, side, 3, testPixels(side), 90);
  return out;
}

// A new Image is made and released in every iteration, so allocation and freeing are part of the
// time, as they are in the direct versions.
void decodeThroughImage(benchmark::State& state, const std::vector<uint8_t>& file) {
  const int64_t side = state.range(0);
  for (auto _ : state) {
    gx::Image* image = new gx::Image();
    bool ok = image->initWithImageData(file.data(), ssize_t(file.size()));
    benchmark::DoNotOptimize(ok);
    image->release();
  }
  // Items are pixels: 1,048,576 per iteration at side 1024 and 4,096 at side 64, so the rates of
  // both sizes compare directly.
  state.SetItemsProcessed(state.iterations() * side * side);
}

// The file is encoded while the argument is evaluated, before the timed loop is entered.
void BM_ImagePNG(benchmark::State& state) { decodeThroughImage(state, pngFile(int(state.range(0)))); }
void BM_ImageJPEG(benchmark::State& state) { decodeThroughImage(state, jpegFile(int(state.range(0)))); }

// A read position in a file that it only points to; the vector must outlive the decode.
struct PngReader {
  const std::vector<uint8_t>* file;
  size_t offset;
};
// libpng expects exactly len bytes from each call, and the advanced offset makes the next call go
// on where this one stopped.
void pngRead(png_structp png, png_bytep out, png_size_t len) {
  auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
  std::memcpy(out, r->file->data() + r->offset, len);
  r->offset += len;
}

// The same work done with libpng alone: read into one malloc'd buffer.
void BM_DirectPNG(benchmark::State& state) {
  const int64_t side = state.range(0);
  const std::vector<uint8_t>& file = pngFile(int(side));
  for (auto _ : state) {
    // Made anew in each iteration so that reading starts again at offset 0.
    PngReader reader{&file, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &reader, pngRead);
    png_read_info(png, info);
    // No transformations were requested, so the rows keep the file's own format, and rowBytes
    // below is their size.
    png_read_update_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    auto* pixels = static_cast<unsigned char*>(std::malloc(rowBytes * h));
    std::vector<png_bytep> rows(h);
    // libpng wants one pointer per row; all of them point into the single buffer, so the rows lie
    // one after another.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels + y * rowBytes;
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    benchmark::DoNotOptimize(pixels);
    std::free(pixels);
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}

void BM_DirectJPEG(benchmark::State& state) {
  const int64_t side = state.range(0);
  const std::vector<uint8_t>& file = jpegFile(int(side));
  for (auto _ : state) {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager must be in place before jpeg_create_decompress, which may already report
    // through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), file.size());
    jpeg_read_header(&cinfo, TRUE);
    // Must stand between the header, whose reading sets a default colour space, and the start of
    // decompression, which fixes the output format.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const size_t stride = size_t(cinfo.output_width) * 3;
    auto* pixels = static_cast<unsigned char*>(std::malloc(stride * cinfo.output_height));
    // jpeg_read_scanlines advances output_scanline itself, which both picks the next row's address
    // and ends the loop. All rows have to be read before jpeg_finish_decompress.
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW row[1] = {pixels + cinfo.output_scanline * stride};
      jpeg_read_scanlines(&cinfo, row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    benchmark::DoNotOptimize(pixels);
    std::free(pixels);
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}

std::vector<uint8_t> randomBlocks(size_t bytes) {
  std::vector<uint8_t> b(bytes);
  uint32_t x = 7;
  for (auto& v : b) {
    x = x * 1103515245u + 12345u;
    // Takes the top byte because the low bits of such a generator repeat after short periods. From
    // the seed 7 the first byte is 204.
    v = uint8_t(x >> 24);
  }
  return b;
}

void BM_ETC1Decode(benchmark::State& state) {
  // 256 x 256 blocks of 8 bytes make 524,288 bytes of input, decoded to 3 bytes per pixel with
  // rows of 3,072 bytes.
  const std::vector<uint8_t> blocks = randomBlocks(size_t(kSide / 4) * (kSide / 4) * 8);
  std::vector<uint8_t> out(size_t(kSide) * kSide * 3);
  for (auto _ : state) {
    gx::decodeEtc1Image(blocks.data(), out.data(), kSide, kSide, 3, kSide * 3);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void BM_S3TCDecode(benchmark::State& state) {
  const int variant = int(state.range(0));
  // Variant 1 has 8 bytes per block and the others 16, so the input is 524,288 or 1,048,576 bytes,
  // while the output is 4 bytes per pixel either way.
  const std::vector<uint8_t> blocks = randomBlocks(size_t(kSide / 4) * (kSide / 4) * (variant == 1 ? 8 : 16));
  std::vector<uint8_t> out(size_t(kSide) * kSide * 4);
  for (auto _ : state) {
    gx::decodeS3TCImage(blocks.data(), out.data(), kSide, kSide, variant);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

}  // namespace

BENCHMARK(BM_ImagePNG)->Arg(1024)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectPNG)->Arg(1024)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImageJPEG)->Arg(1024)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectJPEG)->Arg(1024)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ETC1Decode)->Unit(benchmark::kMillisecond);
// The arguments are variants, not sides: 1 takes the 8-byte blocks and 5 the 16-byte ones.
BENCHMARK(BM_S3TCDecode)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
