// fps_glyphs FONT OUT.png: renders the statistics overlay's character grid. One
// row of 12 x 32 cells, from "." (46) upwards, white ink with the coverage as
// alpha, in a 999 x 54 RGBA picture. Everything outside the glyphs is
// transparent, including the rows under the grid, so a character code outside
// the grid samples nothing visible.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kImageWidth = 999;
constexpr int kImageHeight = 54;
constexpr int kCellWidth = 12;
constexpr int kCellHeight = 32;
constexpr int kFirstChar = '.';
// DejaVu Sans Mono at 20 pixels advances 12 pixels a glyph; the baseline sits so
// that ascenders and descenders both stay inside the cell.
constexpr int kPixelSize = 20;
constexpr int kBaseline = 24;

bool writePng(const char* path, const std::vector<unsigned char>& rgba) {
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
  png_set_IHDR(png, info, kImageWidth, kImageHeight, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < kImageHeight; ++y) {
    png_write_row(png, const_cast<png_bytep>(&rgba[static_cast<size_t>(y) * kImageWidth * 4]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fps_glyphs FONT.ttf OUT.png\n");
    return 2;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, kPixelSize) != 0) {
    std::fprintf(stderr, "fps_glyphs: cannot use the font %s\n", argv[1]);
    if (library) FT_Done_FreeType(library);
    return 1;
  }
  std::vector<unsigned char> rgba(static_cast<size_t>(kImageWidth) * kImageHeight * 4, 0);
  const int cells = kImageWidth / kCellWidth;
  for (int cell = 0; cell < cells; ++cell) {
    const unsigned long code = static_cast<unsigned long>(kFirstChar + cell);
    if (code > 126) break;  // no printable glyphs past "~"
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int left = cell * kCellWidth + slot->bitmap_left;
    const int top = kBaseline - slot->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned column = 0; column < bitmap.width; ++column) {
        const int x = left + static_cast<int>(column);
        const int y = top + static_cast<int>(row);
        // Ink stays in its own cell.
        if (x < cell * kCellWidth || x >= (cell + 1) * kCellWidth || y < 0 || y >= kCellHeight) continue;
        const unsigned char alpha = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
        unsigned char* pixel = &rgba[(static_cast<size_t>(y) * kImageWidth + static_cast<size_t>(x)) * 4];
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = alpha;
      }
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (!writePng(argv[2], rgba)) {
    std::fprintf(stderr, "fps_glyphs: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
