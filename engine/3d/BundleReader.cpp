// Cursor reads over a model bundle's bytes.
#include "3d/BundleReader.h"

#include <cstring>

namespace gx {

void BundleReader::init(const char* buffer, int64_t length) {
  _buffer = buffer;
  _length = length;
  _position = 0;
}

// Copies what fits and moves the cursor by the bytes copied. A position outside the buffer, or a
// size or count of zero or less, gives 0 and moves nothing.
int64_t BundleReader::read(void* destination, int64_t size, int64_t count) {
  if (_buffer == nullptr || _position < 0 || _position >= _length || size <= 0 || count <= 0)
    return 0;
  const int64_t left = _length - _position;
  char* out = static_cast<char*>(destination);
  // Dividing avoids overflow in size * count. With 10 bytes left, 3 items of 4 fail here since 4 >
  // 10 / 3, so the code below copies 2 whole items plus 2 odd bytes and returns 3.
  if (size <= left / count) {
    const int64_t bytes = size * count;
    std::memcpy(out, _buffer + _position, static_cast<size_t>(bytes));
    _position += bytes;
    return count;
  }
  const int64_t whole = left / size;
  const int64_t wholeBytes = whole * size;
  std::memcpy(out, _buffer + _position, static_cast<size_t>(wholeBytes));
  _position += wholeBytes;
  const int64_t rest = left - wholeBytes;
  if (rest >= 1) {
    std::memcpy(out + wholeBytes, _buffer + _position, static_cast<size_t>(rest));
    _position += rest;
    return whole + 1;
  }
  return whole;
}

std::string BundleReader::readString() {
  uint32_t length = 0;
  if (read(&length, 4, 1) != 1) return std::string();
  // A length cut short by the end still makes read return 1, but nothing remains then, so this
  // test gives "". On rejection the cursor stays after the length.
  if (length == 0 || static_cast<int64_t>(length) > remaining()) return std::string();
  std::string text(_buffer + _position, length);
  _position += length;
  return text;
}

bool BundleReader::readMatrix(float* matrix) { return read(matrix, sizeof(float), 16) == 16; }

bool BundleReader::seek(int64_t offset, int origin) {
  if (_buffer == nullptr) return false;
  switch (origin) {
    case 0: _position = offset; return true;
    case 1: _position += offset; return true;
    case 2: _position = _length + offset; return true;
    default: return false;
  }
}

}  // namespace gx
