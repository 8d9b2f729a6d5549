/*
 * Builds small picture files in memory for the tests. PNG, JPEG, TIFF and WebP go through the
 * libraries' own encoders, while the PVR, PKM, DDS, KTX and TGA headers are put together byte by
 * byte. Those hand-made builders return header plus payload and do not compare the two, which lets
 * a test declare sides, levels or lengths that the data does not back up. hostileBlockFiles relies
 * on this and also patches finished files at fixed offsets, so a change to a header's layout must
 * be carried over to those offsets.
 */
#include "renderer/ImageFixtures.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "support/TempDir.h"

namespace gx::test {

void putLE16(Bytes& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
// Lowest byte first whatever the host's byte order: 0x03525650 is stored as 50 56 52 03.
void putLE32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
// The left side is taken by value, so it can be extended and returned while the caller's vector
// stays as it was.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// libpng hands over its output in pieces. The io pointer is the vector given to png_set_write_fn,
// so that vector has to live until png_write_end is done.
static void pngWrite(png_structp png, png_bytep data, png_size_t len) {
  Bytes* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + len);
}
// Must be passed although it does nothing: with a null flush function libpng falls back to its
// default, which treats the io pointer as a FILE.
static void pngFlush(png_structp) {}

Bytes encodePNG(int w, int h, int colorType, int bitDepth, const Bytes& pixels, const Bytes& paletteRGB,
                const Bytes& trns) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, pngWrite, pngFlush);
  png_set_IHDR(png, info, w, h, bitDepth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  // Testing i + 2 drops an incomplete last triple and avoids a size underflow on an empty palette.
  // Six bytes give two entries.
  for (size_t i = 0; i + 2 < paletteRGB.size(); i += 3) palette.push_back({paletteRGB[i], paletteRGB[i + 1], paletteRGB[i + 2]});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
  // For a palette picture each byte is the alpha of the entry with the same index, and entries
  // beyond the list stay opaque. So {128} with two colours makes only the first translucent.
  if (!trns.empty()) png_set_tRNS(png, info, trns.data(), int(trns.size()), nullptr);
  png_write_info(png, info);
  const int channels = colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1;
  // Bits are rounded up to whole bytes, as each row starts on a byte: two 2-bit palette pixels
  // take (4 + 7) / 8 = 1 byte, one 16-bit RGBA pixel takes 8.
  const size_t rowBytes = (size_t(w) * channels * bitDepth + 7) / 8;
  for (int y = 0; y < h; ++y) png_write_row(png, const_cast<png_bytep>(pixels.data() + y * rowBytes));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

Bytes encodeJPEG(int w, int h, int components, const Bytes& pixels, int quality) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  // Starting from null and zero makes jpeg_mem_dest allocate the buffer itself with malloc. Both
  // variables are final only after jpeg_finish_compress, and the buffer is ours to free.
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &mem, &size);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = components;
  cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // Needs in_color_space to be set already, and resets the quantisation tables, so the quality has
  // to be chosen after it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // jpeg_write_scanlines advances next_scanline, which makes it both the loop counter and the row
  // index into the pixels.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row[1] = {const_cast<JSAMPROW>(pixels.data() + size_t(cinfo.next_scanline) * w * components)};
    jpeg_write_scanlines(&cinfo, row, 1);
  }
  jpeg_finish_compress(&cinfo);
  Bytes out(mem, mem + size);
  jpeg_destroy_compress(&cinfo);
  free(mem);
  return out;
}

Bytes encodeTIFF(int w, int h, const Bytes& rgba, int samplesPerPixel, bool tiled) {
  TempDir dir;
  const std::string path = dir.path() + "f.tif";
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samplesPerPixel);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, samplesPerPixel == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
  // Declares the alpha as not yet multiplied into the colours, so a reader that wants
  // premultiplied pixels has to do that itself.
  const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
  if (samplesPerPixel == 4) TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
  if (tiled) {
    constexpr int kTile = 16;
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, kTile);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, kTile);
    Bytes tile(size_t(kTile) * kTile * samplesPerPixel);
    for (int ty = 0; ty < h; ty += kTile) {
      for (int tx = 0; tx < w; tx += kTile) {
        // The buffer is reused, so without clearing it an edge tile would carry pixels of the tile
        // before. In a 20 x 18 picture the second tile across copies only 4 of its 16 columns.
        std::fill(tile.begin(), tile.end(), 0);
        const size_t across = size_t(std::min(kTile, w - tx)) * samplesPerPixel;
        for (int y = ty; y < h && y < ty + kTile; ++y) {
          std::memcpy(&tile[size_t(y - ty) * kTile * samplesPerPixel], &rgba[(size_t(y) * w + tx) * samplesPerPixel],
                      across);
        }
        TIFFWriteTile(tif, tile.data(), tx, ty, 0, 0);
      }
    }
  } else {
    // The whole picture is one strip, filled row by row from the top.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, h);
    for (int y = 0; y < h; ++y) TIFFWriteScanline(tif, const_cast<uint8_t*>(rgba.data() + y * w * samplesPerPixel), y, 0);
  }
  // Closing flushes the pixels and writes the directory, so the file can be read back only after
  // this.
  TIFFClose(tif);
  // Opened at its end, so tellg gives the file's size; the seek back to 0 is needed before
  // reading.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  Bytes file(size_t(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(file.data()), std::streamsize(file.size()));
  return file;
}

Bytes encodeWebP(int w, int h, bool alpha, const Bytes& pixels) {
  uint8_t* out = nullptr;
  // Lossless, so a test can compare colours closely. The stride is in bytes, and the output
  // belongs to the library's allocator, hence WebPFree.
  const size_t size = alpha ? WebPEncodeLosslessRGBA(pixels.data(), w, h, w * 4, &out)
                            : WebPEncodeLosslessRGB(pixels.data(), w, h, w * 3, &out);
  Bytes b(out, out + size);
  WebPFree(out);
  return b;
}

Bytes pvr2(uint32_t w, uint32_t h, uint32_t pixelType, const Bytes& levels, uint32_t declaredLength) {
  Bytes b;
  putLE32(b, 52);
  putLE32(b, h);
  putLE32(b, w);
  putLE32(b, 0);  // mipmaps (not read)
  putLE32(b, pixelType);
  // UINT32_MAX stands for the real size of the levels. Other values go in as given, 0 included,
  // which is how a test declares a wrong length.
  putLE32(b, declaredLength == UINT32_MAX ? uint32_t(levels.size()) : declaredLength);
  for (int i = 0; i < 5; ++i) putLE32(b, 0);
  b.insert(b.end(), {'P', 'V', 'R', '!'});
  putLE32(b, 1);
  return b + levels;
}

Bytes pvr3(uint32_t w, uint32_t h, uint64_t pixelFormat, uint32_t mipmaps, const Bytes& levels, uint32_t flags,
           const Bytes& metadata) {
  Bytes b;
  putLE32(b, 0x03525650);
  putLE32(b, flags);
  // The 64-bit format goes out low word first. Height comes before width here, and the metadata
  // size ends up at offset 48.
  putLE32(b, uint32_t(pixelFormat));
  putLE32(b, uint32_t(pixelFormat >> 32));
  putLE32(b, 0);  // colour space
  putLE32(b, 0);  // channel type
  putLE32(b, h);
  putLE32(b, w);
  putLE32(b, 1);  // depth
  putLE32(b, 1);  // surfaces
  putLE32(b, 1);  // faces
  putLE32(b, mipmaps);
  putLE32(b, uint32_t(metadata.size()));
  return b + metadata + levels;
}

Bytes pkm(uint16_t w, uint16_t h, const Bytes& blocks) {
  // Sides are rounded up to whole 4 x 4 blocks: 6 becomes (6 + 3) & ~3 = 8. The header holds the
  // padded pair first, then the real one, high byte first.
  const uint16_t pw = uint16_t((w + 3) & ~3), ph = uint16_t((h + 3) & ~3);
  Bytes b = {'P', 'K', 'M', ' ', '1', '0', 0, 0, uint8_t(pw >> 8), uint8_t(pw), uint8_t(ph >> 8), uint8_t(ph),
             uint8_t(w >> 8), uint8_t(w), uint8_t(h >> 8), uint8_t(h)};
  return b + blocks;
}

Bytes etc1Flat(int r4, int g4, int b4) {
  // Each channel is written twice, once for either half of the block, so both halves get one
  // colour. (8, 4, 2) gives the bytes 88 44 22 00.
  const uint32_t high = uint32_t(r4 << 28 | r4 << 24 | g4 << 20 | g4 << 16 | b4 << 12 | b4 << 8);
  return {uint8_t(high >> 24), uint8_t(high >> 16), uint8_t(high >> 8), uint8_t(high), 0, 0, 0, 0};
}

Bytes dds(uint32_t w, uint32_t h, const char* fourcc, uint32_t mipmaps, const Bytes& data) {
  // Four bytes of magic and a 124-byte header; fields not set below stay zero.
  Bytes b(128, 0);
  std::memcpy(b.data(), "DDS ", 4);
  auto put = [&b](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i)); };
  put(4, 124);
  put(12, h);
  put(16, w);
  put(28, mipmaps);
  std::memcpy(b.data() + 84, fourcc, 4);
  return b + data;
}

Bytes ktx(uint32_t internalFormat, uint32_t w, uint32_t h, const std::vector<Bytes>& levels) {
  // Twelve identifier bytes and thirteen words make a 64-byte header. The internal format is at
  // offset 28, the level count at 56 and the key-value size at 60.
  Bytes b = {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
  putLE32(b, 0x04030201);
  putLE32(b, 0);  // type
  putLE32(b, 1);  // type size
  putLE32(b, 0);  // format
  putLE32(b, internalFormat);
  putLE32(b, 0);  // base internal format
  putLE32(b, w);
  putLE32(b, h);
  putLE32(b, 0);  // depth
  putLE32(b, 0);  // array elements
  putLE32(b, 1);  // faces
  putLE32(b, uint32_t(levels.size()));
  putLE32(b, 0);  // key-value bytes
  for (const Bytes& level : levels) {
    putLE32(b, uint32_t(level.size()));
    b = b + level;
  }
  return b;
}

std::vector<std::pair<std::string, Bytes>> hostileBlockFiles() {
  const uint64_t kRGBA8888 = 0x0808080861626772ULL;
  // 4096 x 4096, 13 levels declared, an internal format that names nothing and
  // no level data: 108 bytes.
  Bytes bigKtx = ktx(0x1234, 4096, 4096, {});
  // Low byte of the level count, which ktx wrote as 0 for an empty list.
  bigKtx[56] = 13;
  bigKtx.resize(108, 0);
  Bytes knownKtx = bigKtx;
  knownKtx[28] = 0x92;  // 0x8C92, ATC RGB
  knownKtx[29] = 0x8C;
  // The short files miss by a known amount. A 64 x 64 DXT5 level needs 256 blocks of 16 bytes and
  // gets one; the DXT1 chain has its 8 x 8 and 4 x 4 levels but not the last two; the cut PVR has
  // 10 of the 16 bytes of its 2 x 2 level.
  return {
      {"ktx-unknown-format-4096.ktx", bigKtx},
      {"ktx-atc-4096-no-levels.ktx", knownKtx},
      {"ktx-second-level-missing.ktx", [] {
         Bytes k = ktx(0x8C92, 8, 8, {Bytes(32, 0)});
         // The 32 bytes are a complete 8 x 8 level of four blocks, so only the second declared
         // level is absent.
         k[56] = 2;
         return k;
       }()},
      {"ktx-key-value-past-end.ktx", [] {
         Bytes k = ktx(0x8C92, 4, 4, {Bytes(8, 0)});
         // Bytes 60 to 63 now read 0x7F0000FF, far past the end yet still positive as a signed
         // 32-bit number.
         k[60] = 0xFF;
         k[63] = 0x7F;
         return k;
       }()},
      {"dds-unknown-code.dds", dds(4, 4, "ABCD", 1, Bytes(16, 0xFF))},
      {"dds-dxt5-level-short.dds", dds(64, 64, "DXT5", 1, Bytes(16, 0))},
      {"dds-dxt1-chain-short.dds", dds(8, 8, "DXT1", 4, Bytes(32 + 8, 0))},
      {"pvr2-length-past-data.pvr", pvr2(4, 4, 0x12, Bytes(64, 0), 1u << 30)},
      {"pvr2-level-cut.pvr", pvr2(4, 4, 0x12, Bytes(64 + 10, 0))},
      {"pvr3-second-level-missing.pvr", pvr3(4, 4, kRGBA8888, 2, Bytes(64, 0))},
      {"pvr3-metadata-past-data.pvr", [=] {
         // Only 8 + 64 = 72 bytes follow the header, while the patched size claims 255 bytes of
         // metadata.
         Bytes p = pvr3(4, 4, kRGBA8888, 1, Bytes(64, 0), 0, Bytes(8, 0));
         p[48] = 0xFF;
         return p;
       }()},
      {"pkm-larger-than-blocks.pkm", pkm(1024, 1024, Bytes(8, 0))},
  };
}

Bytes tga(uint8_t type, int16_t w, int16_t h, uint8_t depth, const Bytes& data, uint8_t descriptor) {
  // Byte 0 stays zero, so there is no image ID and the data starts right at offset 18.
  Bytes b(18, 0);
  b[2] = type;
  // The sides are signed, so a test can write negative ones: -5 is stored as FB FF.
  b[12] = uint8_t(w); b[13] = uint8_t(uint16_t(w) >> 8);
  b[14] = uint8_t(h); b[15] = uint8_t(uint16_t(h) >> 8);
  b[16] = depth;
  b[17] = descriptor;
  return b + data;
}

}  // namespace gx::test
