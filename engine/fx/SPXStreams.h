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
class MemoryInputStream : public InputStream {
 public:
  bool open(const unsigned char* buffer, int64_t size);
  int read() override;
  int read(unsigned char* buffer, int length) override;
  int64_t seek(int64_t offset, int origin) override;
  int64_t tell() const override { return _position; }
  int64_t size() const override { return _size; }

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
  int8_t readByte();
  int16_t readShort();
  int32_t readInt();
  // Bytes not yet read (0 without a stream).
  int64_t remaining() const;

 private:
  InputStream* _stream = nullptr;
};

}  // namespace gx
