#include "support/BigPicture.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE
#include <fstream>
#include <vector>

#include <jpeglib.h>

namespace gx::test {

namespace {

void putWord(std::string* out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<char>((value >> shift) & 0xFF));
}

void writeChunk(std::ofstream& file, const char* type, const std::string& data) {
  std::string chunk;
  putWord(&chunk, static_cast<uint32_t>(data.size()));
  chunk += type;
  chunk += data;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(chunk.size() - 4));
  putWord(&chunk, static_cast<uint32_t>(crc));
  file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

}  // namespace

bool writeTwoColourPng(const std::string& path, int width, int height, Rgb top, Rgb bottom, bool interlaced) {
  std::ofstream file(path, std::ios::binary);
  file.write("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  putWord(&header, static_cast<uint32_t>(width));
  putWord(&header, static_cast<uint32_t>(height));
  header += std::string("\x08\x02\x00\x00", 4);  // 8 bits, RGB, deflate, no filter method
  header += interlaced ? '\x01' : '\x00';
  writeChunk(file, "IHDR", header);

  z_stream z{};
  if (deflateInit(&z, 9) != Z_OK) return false;
  std::vector<unsigned char> out(1 << 20);
  std::vector<unsigned char> row;
  std::string idat;
  auto feed = [&](const unsigned char* data, size_t size, int flush) {
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, flush);
      idat.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
      if (idat.size() >= (1u << 20)) {
        writeChunk(file, "IDAT", idat);
        idat.clear();
      }
    } while (z.avail_out == 0);
  };
  // Adam7: first row and column, and their steps, of each pass (one pass plain).
  const int passes = interlaced ? 7 : 1;
  const int rowStart[7] = {0, 0, 4, 0, 2, 0, 1}, rowStep[7] = {8, 8, 8, 4, 4, 2, 2};
  const int colStart[7] = {0, 4, 0, 2, 0, 1, 0}, colStep[7] = {8, 8, 4, 4, 2, 2, 1};
  for (int pass = 0; pass < passes; ++pass) {
    const int y0 = interlaced ? rowStart[pass] : 0, dy = interlaced ? rowStep[pass] : 1;
    const int x0 = interlaced ? colStart[pass] : 0, dx = interlaced ? colStep[pass] : 1;
    const int cols = width > x0 ? (width - x0 + dx - 1) / dx : 0;
    if (cols == 0) continue;
    for (int y = y0; y < height; y += dy) {
      const Rgb c = y < height / 2 ? top : bottom;
      row.assign(size_t(cols) * 3 + 1, 0);
      for (int x = 0; x < cols; ++x) {
        row[1 + size_t(x) * 3] = c.r;
        row[2 + size_t(x) * 3] = c.g;
        row[3 + size_t(x) * 3] = c.b;
      }
      feed(row.data(), row.size(), Z_NO_FLUSH);
    }
  }
  feed(nullptr, 0, Z_FINISH);
  deflateEnd(&z);
  if (!idat.empty()) writeChunk(file, "IDAT", idat);
  writeChunk(file, "IEND", "");
  return static_cast<bool>(file);
}

bool writeTwoColourJpeg(const std::string& path, int width, int height, Rgb top, Rgb bottom, bool progressive) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> rows[2];
  for (int half = 0; half < 2; ++half) {
    const Rgb c = half == 0 ? top : bottom;
    for (int x = 0; x < width; ++x) rows[half].insert(rows[half].end(), {c.r, c.g, c.b});
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = rows[info.next_scanline < JDIMENSION(height / 2) ? 0 : 1].data();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

std::string gzipped(const std::string& bytes) {
  z_stream z{};
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "";
  std::string out(deflateBound(&z, uLong(bytes.size())) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = uInt(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(&out[0]);
  z.avail_out = uInt(out.size());
  const bool done = deflate(&z, Z_FINISH) == Z_STREAM_END;
  out.resize(z.total_out);
  deflateEnd(&z);
  return done ? out : "";
}

}  // namespace gx::test
