/*
 * Makes picture and gzip data for tests. The two write functions put a real two-colour picture on
 * disk row by row, while other functions build a file's bytes in memory, some with a header size
 * that the data behind it does not match. The claim functions patch the size fields of a file the
 * caller already has. PNG fields go through putWord, high byte first; WebP and TIFF fields go
 * through appendLittle, low byte first.
 */
#include "support/BigPicture.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <cstdio>  // jpeglib.h needs FILE
#include <fstream>
#include <iterator>
#include <vector>

#include <jpeglib.h>

namespace gx::test {

namespace {

void putWord(std::string* out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length field counts the data alone, while the check sum covers the type and the data, so the
// crc starts 4 bytes in, past the length.
std::string pngChunk(const char* type, const std::string& data) {
  std::string chunk;
  putWord(&chunk, static_cast<uint32_t>(data.size()));
  chunk += type;
  chunk += data;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(chunk.size() - 4));
  putWord(&chunk, static_cast<uint32_t>(crc));
  return chunk;
}

void writeChunk(std::ofstream& file, const char* type, const std::string& data) {
  const std::string chunk = pngChunk(type, data);
  file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

// A 32-bit TGA's header of that type (2 raw, 10 run-length), the top row first.
std::string tgaHeader(char type, int width, int height) {
  std::string file(18, '\0');
  file[2] = type;
  // TGA sizes are 16 bits, low byte first: a width of 300 is stored as 44, 1. A side above 65535
  // does not fit.
  file[12] = char(width & 0xFF);
  file[13] = char(width >> 8);
  file[14] = char(height & 0xFF);
  file[15] = char(height >> 8);
  file[16] = 32;
  file[17] = 0x28;  // the first row is the top one; 8 bits of alpha
  return file;
}

}  // namespace

bool writeTwoColourPng(const std::string& path, int width, int height, Rgb top, Rgb bottom, bool interlaced,
                       bool alpha) {
  std::ofstream file(path, std::ios::binary);
  file.write("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  putWord(&header, static_cast<uint32_t>(width));
  putWord(&header, static_cast<uint32_t>(height));
  // The explicit length keeps the zero bytes, at which a plain literal would end. With the
  // interlace byte added below, the header has the 13 bytes IHDR needs.
  header += alpha ? std::string("\x08\x06\x00\x00", 4)   // 8 bits, RGBA, deflate, no filter method
                  : std::string("\x08\x02\x00\x00", 4);  // 8 bits, RGB
  header += interlaced ? '\x01' : '\x00';
  writeChunk(file, "IHDR", header);

  z_stream z{};
  if (deflateInit(&z, 9) != Z_OK) return false;
  std::vector<unsigned char> out(1 << 20);
  std::vector<unsigned char> row;
  std::string idat;
  // Compresses one piece and collects the output. A completely filled output buffer means deflate
  // may hold more, so the loop goes on until some room is left over.
  auto feed = [&](const unsigned char* data, size_t size, int flush) {
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, flush);
      idat.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
      // Sending the data out in chunks of about 1 MiB or more keeps memory small for a huge
      // picture. A PNG reader joins consecutive IDAT chunks into one zlib stream, so a cut may
      // fall anywhere.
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
    // Columns in this pass, rounded up: for width 10, the second pass starts at 4 with step 8, and
    // (10 - 4 + 7) / 8 gives 1.
    const int cols = width > x0 ? (width - x0 + dx - 1) / dx : 0;
    // A pass without columns has no bytes in the stream, not even filter bytes. A picture 4 wide
    // has none in the second pass, which starts at column 4.
    if (cols == 0) continue;
    for (int y = y0; y < height; y += dy) {
      const Rgb c = y < height / 2 ? top : bottom;
      const size_t channels = alpha ? 4 : 3;
      // The 0xFF fill makes the alpha bytes opaque, as the loop below sets just the three colours.
      row.assign(size_t(cols) * channels + 1, 0xFF);
      row[0] = 0;  // no filter
      for (int x = 0; x < cols; ++x) {
        row[1 + size_t(x) * channels] = c.r;
        row[2 + size_t(x) * channels] = c.g;
        row[3 + size_t(x) * channels] = c.b;
      }
      feed(row.data(), row.size(), Z_NO_FLUSH);
    }
  }
  // Finishing drains what deflate still holds and ends the zlib stream, so it has to come before
  // the last IDAT chunk is written.
  feed(nullptr, 0, Z_FINISH);
  deflateEnd(&z);
  if (!idat.empty()) writeChunk(file, "IDAT", idat);
  writeChunk(file, "IEND", "");
  // A stream that failed to open or failed in an earlier write stays failed, so this one test
  // reports it.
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
  // The defaults depend on the input colour space, so that is set first. They also reset the
  // quality and scan settings, so those calls must follow.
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
    // Two prepared rows serve the whole picture. With an odd height the middle row goes to the
    // bottom colour: height 5 has rows 0 and 1 on top.
    JSAMPROW row = rows[info.next_scanline < JDIMENSION(height / 2) ? 0 : 1].data();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Closing flushes the last buffered bytes, so a full disk may show up only here.
  return std::fclose(file) == 0;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Takes 1 to 4 bytes, the lowest first: 300 in 2 bytes becomes 0x2C, 0x01.
void appendLittle(std::string* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string claimJpegSize(std::string jpeg, int width, int height) {
  // Starts past the 2-byte start marker and looks for a baseline (0xC0) or progressive (0xC2)
  // frame header.
  for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
    const unsigned char marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (static_cast<unsigned char>(jpeg[at]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
      // After the marker come a 2-byte length and 1 byte of precision, then the height before the
      // width, each high byte first.
      jpeg[at + 5] = static_cast<char>(height >> 8);
      jpeg[at + 6] = static_cast<char>(height & 0xFF);
      jpeg[at + 7] = static_cast<char>(width >> 8);
      jpeg[at + 8] = static_cast<char>(width & 0xFF);
      return jpeg;
    }
  }
  return "";
}

std::string claimPngSize(std::string png, uint32_t width, uint32_t height) {
  // 33 bytes are the 8-byte signature and the whole IHDR chunk: 4 of length, 4 of type, 13 of
  // data, 4 of check sum. The type is thus at 12 and the sizes at 16.
  if (png.size() < 33 || png.compare(12, 4, "IHDR") != 0) return "";
  std::string size;
  putWord(&size, width);
  putWord(&size, height);
  png.replace(16, 8, size);
  return png;
}

std::string webpClaiming(bool lossless, int width, int height) {
  std::string chunk;
  if (lossless) {
    chunk.push_back('\x2F');
    // Lossless WebP stores each side less one in 14 bits, so sides run from 1 to 16384, and a side
    // of 0 would spill into the other bits.
    appendLittle(&chunk, uint32_t(width - 1) | (uint32_t(height - 1) << 14), 4);  // no alpha, version 0
  } else {
    chunk += std::string("\x10\x02\x00\x9d\x01\x2a", 6);  // a key frame's tag and start code
    appendLittle(&chunk, uint32_t(width), 2);
    appendLittle(&chunk, uint32_t(height), 2);
  }
  chunk += std::string(4096, '\x55');
  std::string file = "RIFF";
  // The RIFF size counts the WEBP tag (4), the chunk's own header (8) and its data.
  appendLittle(&file, uint32_t(4 + 8 + chunk.size()), 4);
  file += lossless ? "WEBPVP8L" : "WEBPVP8 ";
  appendLittle(&file, uint32_t(chunk.size()), 4);
  return file + chunk;
}

std::string runLengthTga(int width, int height, Rgb colour) {
  std::string file = tgaHeader(10, width, height);
  // In the packet byte the top bit marks a run and the low 7 bits hold its length less one: 0xFF
  // is 127 + 1 = 128 pixels. Blue comes first.
  const std::string run = {char(0xFF), char(colour.b), char(colour.g), char(colour.r), char(0xFF)};
  const uint64_t pixels = uint64_t(width) * height;
  file.reserve(file.size() + (pixels + 127) / 128 * run.size());
  // The last run may go past the picture's end: 300 pixels take 3 runs, which cover 384.
  for (uint64_t done = 0; done < pixels; done += 128) file += run;
  return file;
}

std::string pngClaiming(uint32_t width, uint32_t height) {
  std::string header;
  putWord(&header, width);
  putWord(&header, height);
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, not interlaced
  std::string png = "\x89PNG\r\n\x1a\n";
  png += pngChunk("IHDR", header);
  const Bytef zeros[4] = {};
  std::string pixels(64, '\0');  // the first row's filter byte and a pixel, in zlib
  // Holds the room available on the way in and the compressed size on the way out.
  uLongf packed = uLongf(pixels.size());
  if (compress(reinterpret_cast<Bytef*>(&pixels[0]), &packed, zeros, sizeof zeros) != Z_OK) return "";
  pixels.resize(packed);
  png += pngChunk("IDAT", pixels);
  return png + pngChunk("IEND", "");
}

std::string rawTga(int width, int height, Rgb colour) {
  std::string file = tgaHeader(2, width, height);
  const char pixel[4] = {char(colour.b), char(colour.g), char(colour.r), char(0xFF)};
  file.resize(18 + size_t(width) * size_t(height) * 4);
  for (size_t at = 18; at < file.size(); at += 4) std::memcpy(&file[at], pixel, 4);
  return file;
}

std::string tiffClaiming(int side) {
  std::string file = std::string("II*\0", 4);
  appendLittle(&file, 8, 4);
  const struct {
    uint16_t tag, type;
    uint32_t value;
  } entries[] = {{256, 4, uint32_t(side)}, {257, 4, uint32_t(side)}, {258, 3, 8},   {259, 3, 1}, {262, 3, 2},
                 {273, 4, 200},            {277, 3, 3},              {278, 4, uint32_t(side)}, {279, 4, 4096}};
  // Nine entries of 12 bytes, in ascending tag order as TIFF asks. With the count and the closing
  // offset the directory ends at 8 + 2 + 108 + 4 = 122, and the padding then brings the strip to
  // offset 200, where entry 273 points.
  appendLittle(&file, 9, 2);
  for (const auto& e : entries) {
    appendLittle(&file, e.tag, 2);
    appendLittle(&file, e.type, 2);
    appendLittle(&file, 1, 4);
    // A 16-bit value belongs in the first bytes of this field, which low byte first order gives
    // without a special case.
    appendLittle(&file, e.value, 4);
  }
  appendLittle(&file, 0, 4);
  file.resize(200, '\0');
  return file + std::string(4096, '\x40');
}

std::string gzipped(const std::string& bytes) {
  z_stream z{};
  // Adding 16 to the window bits asks zlib for a gzip wrapper instead of its own.
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "";
  // Room for the worst case, so that a single deflate call can finish the stream.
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

std::string gzippedZeros(size_t bytes) {
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "";
  const std::vector<unsigned char> zeros(1 << 20, 0);
  std::vector<unsigned char> out(1 << 16);
  std::string stream;
  // The test is at the end so that zero bytes still make a complete stream. For 2.5 MiB the pieces
  // are 1, 1 and 0.5 MiB, and the last one carries Z_FINISH.
  for (size_t left = bytes;;) {
    const size_t piece = left < zeros.size() ? left : zeros.size();
    left -= piece;
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = uInt(piece);
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = out.data();
      z.avail_out = uInt(out.size());
      deflate(&z, flush);
      stream.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0);
    if (left == 0) break;
  }
  deflateEnd(&z);
  return stream;
}

}  // namespace gx::test
