#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "framework/serialize/BytesBuffer.h"
#include "framework/util/Exception.h"

namespace cdf {

using byte = uint8_t;
using long64_t = int64_t;

// Reader operation texts, reported by checkReadLength.
extern const char* const kReadByteOp;
extern const char* const kReadShortOp;
extern const char* const kReadIntOp;
extern const char* const kReadLongOp;
extern const char* const kReadFloatOp;
extern const char* const kReadDoubleOp;
extern const char* const kReadStringOp;
extern const char* const kPrepareToReadOp;

// Typed reader and writer of the RMI wire format: little-endian integers and IEEE
// floats, sizes as one byte or 255 and a 4-byte int, UTF-8 strings. In bit-mark
// mode each value takes one mark bit; zero values travel as a set bit only.
class CSerializeStream : public CBytesBuffer {
 public:
  explicit CSerializeStream(int32_t capacity = kDefaultCapacity);
  // A read-only stream over a received packet owned elsewhere.
  CSerializeStream(const char* bytes, int32_t size);
  ~CSerializeStream() override;

  void clear() override;

  void writeByte(byte v) {
    if (markZero(v == 0)) return;
    putRaw(&v, 1);
  }
  void writeBool(bool v) { writeByte(v ? 1 : 0); }
  void writeShort(int16_t v) { writeFixed(v); }
  void writeInt(int32_t v) { writeFixed(v); }
  void writeLong64(long64_t v) { writeFixed(v); }
  void writeFloat(float v) {
    if (markZero(v == 0.0f)) return;
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    putLittle(bits);
  }
  void writeDouble(double v) {
    if (markZero(v == 0.0)) return;
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    putLittle(bits);
  }
  void writeSize(uint32_t v) {
    if (markZero(v == 0)) return;
    putSizeRaw(v);
  }
  void writeString(const std::string& s) { writeString(s.data(), s.size()); }
  void writeString(const char* s, size_t length);
  void writeWString(const std::wstring& s);
  void writeException(const CException& e);

  void read(byte& v);
  void read(bool& v);
  void read(int16_t& v) { readFixed(v, kReadShortOp); }
  void read(int32_t& v) { readFixed(v, kReadIntOp); }
  void read(long64_t& v) { readFixed(v, kReadLongOp); }
  void read(float& v);
  void read(double& v);
  void read(std::string& s);
  void read(std::wstring& s);
  void readSize(uint32_t& v);
  uint32_t readSize() {
    uint32_t v;
    readSize(v);
    return v;
  }
  void readException(CException& e);

  // Throws CSerializeException unless n bytes remain to be read.
  void checkReadLength(uint64_t n, const char* operation) const {
    if (n > static_cast<uint64_t>(remaining())) failReadLength(operation);
  }

  void setUseBitMark(bool on) { _useBitMark = on; }
  bool isUseBitMark() const { return _useBitMark; }

  const char* readPointer() const { return data() + _readPos; }
  int32_t remaining() const { return _size - _readPos; }
  int32_t readPosition() const { return _readPos; }
  void skip(int32_t n);

  // Heads travel without marks whatever the mode: raw bytes, and raw little-endian
  // reads that throw as the typed reads do (with the operation's text).
  void writePlain(const void* bytes, int32_t n) { putRaw(bytes, n); }
  template <typename U>
  U readPlain(const char* operation) {
    return takeLittle<U>(operation);
  }

  const char* getMarkData() const { return _marks.data(); }
  int32_t getMarkSize() const { return _marks.size(); }

  // A read-only stream pointed at another received packet whose mark section (at
  // markAt, markCount bytes) its reader has found already: reading goes on at
  // readPos with bit marks on.
  void viewPacket(const char* bytes, int32_t size, int32_t markAt, uint32_t markCount, int32_t readPos) {
    viewBytes(bytes, size);
    _readPos = readPos;
    _useBitMark = true;
    _markMask = 0x80;
    _markReadIndex = 0;
    _readMarkAt = markAt;
    _readMarkCount = markCount;
    _pendingMark = markCount > 0 ? static_cast<uint8_t>(bytes[markAt]) : 0;
  }

  // Ends the mark section of a written stream (a zero partial byte is dropped).
  void flushMarks() {
    if (_markSet && _pendingMark != 0) _marks.append(&_pendingMark, 1);
    _pendingMark = 0;
    _markSet = false;
    _markMask = 0x80;
  }
  // Starts reading a received packet: takes its mark section.
  void parpareToRead();

  // One mark bit; a no-op outside bit-mark mode.
  void writeMark(bool set) {
    if (!_useBitMark) return;
    if (set) {
      _pendingMark |= _markMask;
      _markSet = true;
    }
    _markMask >>= 1;
    if (_markMask == 0) completeMarkByte();
  }
  // Clear outside bit-mark mode and once the mark bytes are used up.
  bool readMark() {
    if (!_useBitMark || _markReadIndex >= _readMarkCount) return false;
    const bool set = (_pendingMark & _markMask) != 0;
    _markMask >>= 1;
    if (_markMask == 0) nextMarkByte();
    return set;
  }

 private:
  // Writes the mark for a value; true when the value was zero and is done.
  bool markZero(bool zero) {
    if (!_useBitMark) return false;
    writeMark(zero);
    return zero;
  }
  template <typename T>
  void writeFixed(T v) {
    if (markZero(v == 0)) return;
    putLittle(static_cast<std::make_unsigned_t<T>>(v));
  }
  template <typename U>
  void putLittle(U u) {
    unsigned char b[sizeof(U)];
    for (size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
    putRaw(b, sizeof(U));
  }
  void putRaw(const void* bytes, int32_t n) {
    reserve(n);
    std::memcpy(data() + _size, bytes, n);
    _size += n;
  }
  void putSizeRaw(uint32_t v) {
    if (v < 255) {
      const unsigned char b = static_cast<unsigned char>(v);
      putRaw(&b, 1);
      return;
    }
    unsigned char b[5] = {255, static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    putRaw(b, 5);
  }
  template <typename U>
  U takeLittle(const char* operation) {
    checkReadLength(sizeof(U), operation);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(readPointer());
    U u = 0;
    for (size_t i = 0; i < sizeof(U); ++i) u |= static_cast<U>(p[i]) << (8 * i);
    _readPos += sizeof(U);
    return u;
  }
  template <typename T>
  void readFixed(T& v, const char* operation) {
    if (readMark()) {
      v = 0;
      return;
    }
    v = static_cast<T>(takeLittle<std::make_unsigned_t<T>>(operation));
  }
  uint32_t readSizeRaw();
  void completeMarkByte();
  void nextMarkByte();
  [[noreturn]] static void failReadLength(const char* operation);

  friend void writeMarkedStream(CSerializeStream& stream, CSerializeStream& out);
  friend bool writeSizedMarkedStream(CSerializeStream& stream, CSerializeStream& out);

  int32_t _readPos = 0;
  bool _useBitMark = false;
  CBytesBuffer _marks;  // the marks written
  uint8_t _markMask = 0x80;
  uint8_t _pendingMark = 0;
  bool _markSet = false;
  uint32_t _markReadIndex = 0;
  // The mark section of a packet being read stays where it is in the data.
  int32_t _readMarkAt = 0;
  uint32_t _readMarkCount = 0;
};

// Packs a written stream for sending: the mark-section size, the mark bytes, then
// every value byte of the stream.
void writeMarkedStream(CSerializeStream& stream, CSerializeStream& out);
// The same with the packed length in front, as a size (a batch entry); false, and
// nothing written, when that length passes the 32-bit range.
bool writeSizedMarkedStream(CSerializeStream& stream, CSerializeStream& out);

}  // namespace cdf
