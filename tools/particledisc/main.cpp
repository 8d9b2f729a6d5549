// particle_disc OUT.png: the particle presets' texture, a 32 x 32 RGBA picture
// of a white disc whose alpha falls smoothly from the centre to the rim.
// Colour is white throughout so tinting by the particle colour stays exact.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDiscSize = 32;

bool writeDiscPng(const char* path, const std::vector<unsigned char>& rgba) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kDiscSize, kDiscSize, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < kDiscSize; ++y) {
    png_write_row(png, const_cast<png_bytep>(&rgba[static_cast<size_t>(y) * kDiscSize * 4]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: particle_disc OUT.png\n");
    return 2;
  }
  std::vector<unsigned char> rgba(static_cast<size_t>(kDiscSize) * kDiscSize * 4);
  const float centre = kDiscSize / 2.0f;
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
      const float dx = x + 0.5f - centre;
      const float dy = y + 0.5f - centre;
      const float r = std::sqrt(dx * dx + dy * dy) / centre;  // 0 at the centre, 1 at the rim
      const float t = std::clamp(1.0f - r, 0.0f, 1.0f);
      const float alpha = t * t * (3.0f - 2.0f * t);  // smoothstep: no hard edge
      unsigned char* p = &rgba[(static_cast<size_t>(y) * kDiscSize + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<unsigned char>(std::lround(alpha * 255.0f));
    }
  }
  if (!writeDiscPng(argv[1], rgba)) {
    std::fprintf(stderr, "particle_disc: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
