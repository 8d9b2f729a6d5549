/*
 * Recognises, unwraps and builds the envelope around resource contents. Both decoders first pass
 * the block to isEnvelope, which rejects a foreign block before anything is changed or allocated,
 * and then decode each payload byte by its index, the parameter and the mode. The encoder lays out
 * the same fields and sums the scrambled bytes, so a block can be checked without decoding it.
 */
#include "platform/ContentEnvelope.h"

#include <cstring>

#include "platform/ScrambleFormat.h"

namespace gx {

namespace {

// Checks everything but the payload decoding; true when the block is an envelope.
bool isEnvelope(const unsigned char* bytes, std::size_t n) {
  // The size test comes first because the values counted back from n are unsigned and would wrap
  // on a shorter block.
  if (!bytes || n < scramble::kEnvelopeMinSize) return false;
  const std::size_t length = n - scramble::kEnvelopeOverhead;
  const std::uint8_t param = bytes[n - 2];
  const std::uint8_t mode = bytes[n - 1];
  if (bytes[n - 3] != scramble::checkByte(param, mode)) return false;
  if (bytes[0] != scramble::expectedTag(length, param, mode)) return false;
  std::uint16_t sum = 0;
  // The sum wraps at 65536: 300 payload bytes of 0xFF add up to 76500 and give 10964.
  for (std::size_t i = 0; i < length; ++i) sum = static_cast<std::uint16_t>(sum + bytes[1 + i]);
  const std::uint16_t stored = static_cast<std::uint16_t>((bytes[n - 5] << 8) | bytes[n - 4]);
  return sum == stored;
}

}  // namespace

// The bytes from the returned length up to n keep their old values, so callers must use the
// returned length.
std::size_t descrambleContentsInPlace(unsigned char* bytes, std::size_t n) {
  if (!isEnvelope(bytes, n)) return 0;
  const std::size_t length = n - scramble::kEnvelopeOverhead;
  const std::uint8_t param = bytes[n - 2];
  const std::uint8_t mode = bytes[n - 1];
  // Output byte i comes from input byte i + 1, so a forward pass never reads a
  // byte it already overwrote.
  for (std::size_t i = 0; i < length; ++i) bytes[i] = scramble::decodeByte(bytes[i + 1], i, param, mode);
  return length;
}

std::unique_ptr<unsigned char[]> descrambleContents(const unsigned char* bytes, std::size_t n,
                                                    std::size_t* outLength) {
  if (!isEnvelope(bytes, n)) return nullptr;
  const std::size_t length = n - scramble::kEnvelopeOverhead;
  const std::uint8_t param = bytes[n - 2];
  const std::uint8_t mode = bytes[n - 1];
  std::unique_ptr<unsigned char[]> out(new unsigned char[length]);
  for (std::size_t i = 0; i < length; ++i) out[i] = scramble::decodeByte(bytes[i + 1], i, param, mode);
  if (outLength) *outLength = length;
  return out;
}

std::vector<unsigned char> scrambleContents(const unsigned char* payload, std::size_t n, std::uint8_t param,
                                            std::uint8_t mode) {
  if (!payload || n == 0) return {};
  std::vector<unsigned char> out(n + scramble::kEnvelopeOverhead);
  out[0] = scramble::expectedTag(n, param, mode);
  std::uint16_t sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    out[1 + i] = scramble::encodeByte(payload[i], i, param, mode);
    sum = static_cast<std::uint16_t>(sum + out[1 + i]);
  }
  const std::size_t end = out.size();
  // High byte first, as isEnvelope reads it: a sum of 0x1234 is stored as 0x12, 0x34.
  out[end - 5] = static_cast<unsigned char>(sum >> 8);
  out[end - 4] = static_cast<unsigned char>(sum & 0xFF);
  out[end - 3] = scramble::checkByte(param, mode);
  out[end - 2] = param;
  out[end - 1] = mode;
  return out;
}

}  // namespace gx
