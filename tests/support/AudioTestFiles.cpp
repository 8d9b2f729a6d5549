/*
 * Writes a small WAV byte by byte, low byte first whatever the host's order, and tells from a wave
 * file's RIFF size field whether its writer finished it.
 */
#include "support/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace gx::test {

void writeWav(const std::string& path, uint32_t frames) {
  const uint32_t rate = 22050, dataBytes = frames * 2;
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), file); };
  auto u16 = [&](uint16_t v) { std::fputc(v & 0xFF, file); std::fputc(v >> 8, file); };
  std::fputs("RIFF", file);
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of headers less 8 is 36.
  u32(36 + dataBytes);
  std::fputs("WAVEfmt ", file);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  std::fputs("data", file);
  u32(dataBytes);
  // The sign flips every 50 frames, so a period is 100 frames, a tone of 220.5 Hz.
  for (uint32_t i = 0; i < frames; ++i) u16((i / 50) % 2 ? 3000 : static_cast<uint16_t>(-3000));
  std::fclose(file);
}

bool waveFileComplete(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string wave((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (wave.size() < 12) return false;
  uint32_t riff = 0;
  for (int i = 0; i < 4; ++i) riff |= static_cast<uint32_t>(static_cast<uint8_t>(wave[4 + i])) << (8 * i);
  return riff != 0 && riff == wave.size() - 8;
}

}  // namespace gx::test
