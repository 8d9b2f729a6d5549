/*
 * Builds in memory the byte layouts that the picture readers recognise by their first bytes. Each
 * writer starts a vector with its header, and appendImageBytes then adds the payload unchanged.
 * Payloads are not checked against the sides or type given.
 */
#include "renderer/ImageContainerWriter.h"

#include <cstring>

namespace gx::containers {
namespace {

// Appends with resize + memcpy (vector::insert on a fresh small vector trips a
// false out-of-bounds warning in GCC 12).
void appendImageBytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& tail) {
  const size_t at = out.size();
  out.resize(at + tail.size());
  if (!tail.empty()) std::memcpy(out.data() + at, tail.data(), tail.size());
}

void putLE32(std::vector<uint8_t>& out, uint32_t v) {
  // Lowest byte first whatever the host's order: 320 (0x140) becomes 40 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> makeSizedPVR(uint32_t realWidth, uint32_t realHeight, const std::vector<uint8_t>& pvr) {
  std::vector<uint8_t> out(4, 0);
  putLE32(out, realWidth);
  putLE32(out, realHeight);
  appendImageBytes(out, pvr);
  return out;
}

std::vector<uint8_t> makeAppendRaw(uint8_t type, int16_t width, int16_t height, const std::vector<uint8_t>& pixels) {
  // The tag must agree with the type, since detectImageFormat accepts only these three pairs.
  const char* tag = type == 4 ? "565" : type == 5 ? "4x4" : type == 6 ? "8x4" : nullptr;
  if (!tag) return {};
  std::vector<uint8_t> out = {type, uint8_t(tag[0]), uint8_t(tag[1]), uint8_t(tag[2]),
                              uint8_t(width), uint8_t(uint16_t(width) >> 8),
                              uint8_t(height), uint8_t(uint16_t(height) >> 8)};
  appendImageBytes(out, pixels);
  return out;
}

std::vector<uint8_t> makeAppendETC1(uint8_t type, const std::vector<uint8_t>& pkm, const std::vector<uint8_t>& alphaPkm) {
  std::vector<uint8_t> out = {type};
  appendImageBytes(out, pkm);
  // No length is stored between the two PKMs: measureAppend finds the alpha by halving what
  // follows the type byte, so unequal lengths would misplace it.
  if (type == 3) appendImageBytes(out, alphaPkm);
  return out;
}

std::vector<uint8_t> makeTaggedJPEG(const std::vector<uint8_t>& jpeg) {
  std::vector<uint8_t> out = {'F', 'J', 'P', 'G'};
  appendImageBytes(out, jpeg);
  return out;
}

}  // namespace gx::containers
