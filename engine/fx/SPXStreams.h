#pragma once
// Byte streams the SPX reader parses a file buffer with.
#include <cstdint>

namespace gx {

// Thrown by the streams (code -1) when a value runs past the end of the data.
struct IO_Exception {
  explicit IO_Exception(int c) : code(c) {}
  int code;
};

class InputStream {
 public:
  virtual ~InputStream() = default;
  // One byte 0..255, or -1 at the end.
  virtual int read() = 0;
  // Copies up to `length` bytes; the number copied.
  virtual int read(unsigned char* buffer, int length) = 0;
  virtual int peek();
  virtual int peek(unsigned char* buffer, int length);
  // origin 0 from the start, 1 from the current position, 2 from the end.
  virtual int64_t seek(int64_t offset, int origin) = 0;
  virtual int64_t tell() const = 0;
  virtual int64_t size() const = 0;
  virtual int64_t skip(int64_t count) { return seek(count, 1); }
};

// Over a buffer it does not own.
class MemoryInputStream final : public InputStream {
 public:
  bool open(const unsigned char* buffer, int64_t size);
  int read() override;
  int read(unsigned char* buffer, int length) override;
  int64_t seek(int64_t offset, int origin) override;
  int64_t tell() const override { return _position; }
  int64_t size() const override { return _size; }
  // The next `count` bytes in place, stepping past them; null (no step) when fewer remain.
  const unsigned char* take(int64_t count) {
    if (_buffer == nullptr || count > _size - _position) return nullptr;
    const unsigned char* at = _buffer + _position;
    _position += count;
    return at;
  }

 private:
  const unsigned char* _buffer = nullptr;
  int64_t _size = 0;
  int64_t _position = 0;
};

// Big-endian values over another stream it does not own.
class DataInputStream : public InputStream {
 public:
  bool open(InputStream* stream);
  int read() override;
  int read(unsigned char* buffer, int length) override;
  int64_t seek(int64_t offset, int origin) override;
  int64_t tell() const override;
  int64_t size() const override;
  // Each throws IO_Exception(-1) when any of its bytes is missing.
  // Inline for a memory stream: the reader's hot path.
  int8_t readByte() {
    if (!_memory) return readByteSlow();
    const unsigned char* p = _memory->take(1);
    if (!p) throw IO_Exception(-1);
    return static_cast<int8_t>(p[0]);
  }
  int16_t readShort() {
    if (!_memory) return readShortSlow();
    const unsigned char* p = _memory->take(2);
    if (!p) throw IO_Exception(-1);
    return static_cast<int16_t>((p[0] << 8) | p[1]);
  }
  int32_t readInt() {
    if (!_memory) return readIntSlow();
    const unsigned char* p = _memory->take(4);
    if (!p) throw IO_Exception(-1);
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]);
  }
  // Bytes not yet read (0 without a stream).
  int64_t remaining() const {
    if (_memory) return _memory->size() - _memory->tell();
    return remainingSlow();
  }

 private:
  int64_t remainingSlow() const;
  int8_t readByteSlow();
  int16_t readShortSlow();
  int32_t readIntSlow();

  InputStream* _stream = nullptr;
  // The wrapped stream when it is a memory stream: values are read in place.
  MemoryInputStream* _memory = nullptr;
};

}  // namespace gx
