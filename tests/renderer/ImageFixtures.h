#pragma once
// Tiny picture files built in the tests: encoded with the libraries' writers or with
// hand-made headers.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gx::test {

using Bytes = std::vector<uint8_t>;

// libpng colour types: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA. `pixels` holds
// packed rows at the given bit depth (16-bit samples big-endian).
Bytes encodePNG(int w, int h, int colorType, int bitDepth, const Bytes& pixels, const Bytes& paletteRGB = {},
                const Bytes& trns = {});
Bytes encodeJPEG(int w, int h, int components, const Bytes& pixels, int quality = 100);
// RGBA TIFF (grey with samplesPerPixel 1); 2 makes an RGB file the RGBA reader
// refuses. Tiled files are written uncompressed in 16 x 16 tiles (edge tiles padded).
Bytes encodeTIFF(int w, int h, const Bytes& rgba, int samplesPerPixel = 4, bool tiled = false);
Bytes encodeWebP(int w, int h, bool alpha, const Bytes& pixels);

// PVR version 2 file: `levels` concatenated after the 52-byte header.
Bytes pvr2(uint32_t w, uint32_t h, uint32_t pixelType, const Bytes& levels, uint32_t declaredLength = UINT32_MAX);
// PVR version 3 file.
Bytes pvr3(uint32_t w, uint32_t h, uint64_t pixelFormat, uint32_t mipmaps, const Bytes& levels, uint32_t flags = 0,
           const Bytes& metadata = {});
// PKM header + blocks.
Bytes pkm(uint16_t w, uint16_t h, const Bytes& blocks);
// A flat-colour ETC1 block in individual mode (4-bit channels, table 0, index 0).
Bytes etc1Flat(int r4, int g4, int b4);
// DDS header + data.
Bytes dds(uint32_t w, uint32_t h, const char* fourcc, uint32_t mipmaps, const Bytes& data);
// KTX header (internal format, sides, mipmaps) + per-level (size word, data).
Bytes ktx(uint32_t internalFormat, uint32_t w, uint32_t h, const std::vector<Bytes>& levels);
// Block-format files whose headers promise more than they hold or name no
// variant (the 108-byte 4096 x 4096 KTX among them); each must fail to load.
// Named for the tests and the image fuzzer's seeds.
std::vector<std::pair<std::string, Bytes>> hostileBlockFiles();

// TGA header (+ image ID) + data.
Bytes tga(uint8_t type, int16_t w, int16_t h, uint8_t depth, const Bytes& data, uint8_t descriptor = 0);

// Little-endian word writers.
void putLE16(Bytes& b, uint16_t v);
void putLE32(Bytes& b, uint32_t v);
Bytes operator+(Bytes a, const Bytes& b);

}  // namespace gx::test
