/*
 * Reads bytes from a caller's buffer, or from another stream as big-endian values. Peeking is a
 * read followed by a relative seek, so it works on whatever read and seek the stream provides. The
 * slow readers at the end serve wrapped streams that are not memory streams and build each value
 * byte by byte.
 */
#include "fx/SPXStreams.h"

#include <algorithm>
#include <cstring>

namespace gx {

int InputStream::peek() {
  int b = read();
  // At the end nothing was consumed, so stepping back would move to an earlier byte.
  if (b >= 0) seek(-1, 1);
  return b;
}

int InputStream::peek(unsigned char* buffer, int length) {
  int n = read(buffer, length);
  if (n > 0) seek(-n, 1);
  return n;
}

bool MemoryInputStream::open(const unsigned char* buffer, int64_t size) {
  if (buffer == nullptr) return false;
  _buffer = buffer;
  _size = size < 0 ? 0 : size;
  _position = 0;
  return true;
}

int MemoryInputStream::read() {
  if (_buffer == nullptr || _position >= _size) return -1;
  return _buffer[_position++];
}

int MemoryInputStream::read(unsigned char* buffer, int length) {
  if (_buffer == nullptr || length <= 0 || _position >= _size) return 0;
  int64_t n = std::min<int64_t>(_size - _position, length);
  std::memcpy(buffer, _buffer + _position, static_cast<size_t>(n));
  _position += n;
  return static_cast<int>(n);
}

int64_t MemoryInputStream::seek(int64_t offset, int origin) {
  int64_t base = origin == 1 ? _position : origin == 2 ? _size : 0;
  // The position stays within 0 and _size: with 10 bytes and position 8, a seek of 5 from the
  // current position stops at 10.
  _position = std::clamp<int64_t>(base + offset, 0, _size);
  return _position;
}

bool DataInputStream::open(InputStream* stream) {
  if (stream == nullptr) return false;
  _stream = stream;
  _memory = dynamic_cast<MemoryInputStream*>(stream);
  return true;
}

int DataInputStream::read() { return _stream ? _stream->read() : -1; }

int DataInputStream::read(unsigned char* buffer, int length) {
  return _stream ? _stream->read(buffer, length) : -1;
}

int64_t DataInputStream::seek(int64_t offset, int origin) {
  return _stream ? _stream->seek(offset, origin) : -1;
}

int64_t DataInputStream::tell() const { return _stream ? _stream->tell() : -1; }

int64_t DataInputStream::size() const { return _stream ? _stream->size() : -1; }

int64_t DataInputStream::remainingSlow() const {
  return _stream ? std::max<int64_t>(0, _stream->size() - _stream->tell()) : 0;
}

int8_t DataInputStream::readByteSlow() {
  int b = read();
  if (b < 0) throw IO_Exception(-1);
  return static_cast<int8_t>(b);
}

int16_t DataInputStream::readShortSlow() {
  int hi = read();
  int lo = read();
  // Both bytes are taken before this check, so a lone last byte is consumed even though the read
  // throws.
  if (hi < 0 || lo < 0) throw IO_Exception(-1);
  return static_cast<int16_t>((hi << 8) | lo);
}

int32_t DataInputStream::readIntSlow() {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    int b = read();
    if (b < 0) throw IO_Exception(-1);
    // Shifting unsigned lets a high top byte reach the sign bit without signed overflow; FF FF FF
    // FE gives -2.
    v = (v << 8) | static_cast<uint32_t>(b);
  }
  return static_cast<int32_t>(v);
}

}  // namespace gx
