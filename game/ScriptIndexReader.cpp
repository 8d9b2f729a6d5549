/*
 * Parses a bundle's index from a byte buffer with a moving read position. The reads build on one
 * another: a byte and an integer make a size, a size and its bytes make a string, and the module
 * table is a count followed by pairs of name and content. A reader method that fails leaves the
 * position where it was.
 */
#include "ScriptIndexReader.h"

#include <cstring>

bool ScriptIndexReader::readByte(uint8_t* out) {
  if (remaining() < 1) return false;
  *out = static_cast<uint8_t>(data_[position_++]);
  return true;
}

bool ScriptIndexReader::readInt(int32_t* out) {
  if (remaining() < 4) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + position_);
  // Assembled byte by byte, so host byte order and alignment do not matter: 01 02 00 00 gives 513.
  const uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  std::memcpy(out, &v, 4);
  position_ += 4;
  return true;
}

bool ScriptIndexReader::readSize(uint32_t* out) {
  const size_t start = position_;
  uint8_t first = 0;
  if (!readByte(&first)) return false;
  // Sizes 0 to 254 fit in this byte; 255 announces four more, so FF 2C 01 00 00 is 300.
  if (first < 255) {
    *out = first;
    return true;
  }
  int32_t wide = 0;
  if (!readInt(&wide) || wide < 0) {
    position_ = start;
    return false;
  }
  *out = static_cast<uint32_t>(wide);
  return true;
}

bool ScriptIndexReader::readBytes(std::string* out) {
  const size_t start = position_;
  uint32_t size = 0;
  if (!readSize(&size)) return false;
  if (remaining() < size) {
    position_ = start;
    return false;
  }
  out->assign(data_.data() + position_, size);
  position_ += size;
  return true;
}

bool readModuleTable(ScriptIndexReader& reader, std::vector<ScriptModule>& target, bool fromResourceRoot) {
  uint32_t count = 0;
  if (!reader.readSize(&count)) return false;
  // Each record takes at least two bytes (two empty sizes).
  if (count > reader.remaining() / 2) return false;
  // The check above bounds this allocation: with 10 bytes left, a count over 5 is refused.
  std::vector<ScriptModule> modules(count);
  for (ScriptModule& module : modules) {
    if (!reader.readText(&module.name) || !reader.readBytes(&module.content)) return false;
    module.fromResourceRoot = fromResourceRoot;
  }
  // Swapped in only after the last record was read, so a failure halfway leaves the target alone.
  target.swap(modules);
  return true;
}
