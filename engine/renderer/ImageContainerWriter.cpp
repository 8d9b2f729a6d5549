#include "renderer/ImageContainerWriter.h"

namespace gx::containers {
namespace {

void putLE32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> makeSizedPVR(uint32_t realWidth, uint32_t realHeight, const std::vector<uint8_t>& pvr) {
  std::vector<uint8_t> out(4, 0);
  putLE32(out, realWidth);
  putLE32(out, realHeight);
  out.insert(out.end(), pvr.begin(), pvr.end());
  return out;
}

std::vector<uint8_t> makeAppendRaw(uint8_t type, int16_t width, int16_t height, const std::vector<uint8_t>& pixels) {
  const char* tag = type == 4 ? "565" : type == 5 ? "4x4" : type == 6 ? "8x4" : nullptr;
  if (!tag) return {};
  std::vector<uint8_t> out = {type, uint8_t(tag[0]), uint8_t(tag[1]), uint8_t(tag[2]),
                              uint8_t(width), uint8_t(uint16_t(width) >> 8),
                              uint8_t(height), uint8_t(uint16_t(height) >> 8)};
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

std::vector<uint8_t> makeAppendETC1(uint8_t type, const std::vector<uint8_t>& pkm, const std::vector<uint8_t>& alphaPkm) {
  std::vector<uint8_t> out = {type};
  out.insert(out.end(), pkm.begin(), pkm.end());
  if (type == 3) out.insert(out.end(), alphaPkm.begin(), alphaPkm.end());
  return out;
}

std::vector<uint8_t> makeTaggedJPEG(const std::vector<uint8_t>& jpeg) {
  std::vector<uint8_t> out = {'F', 'J', 'P', 'G'};
  out.insert(out.end(), jpeg.begin(), jpeg.end());
  return out;
}

}  // namespace gx::containers
