/*
 * Packs values into a byte buffer and reads them back, with a set mark bit standing for a zero
 * that has no bytes of its own. Marks collect in _marks while values go to the inherited buffer,
 * and writeMarkedStream or writeSizedMarkedStream then joins the two, marks in front. A reader
 * calls parpareToRead first, which finds the marks and sets _readPos on the first value. After
 * that, reads must follow the order of the writes, since nothing in the data names a value.
 */
#include "framework/serialize/SerializeStream.h"

#include <climits>

#include "framework/serialize/Transcoder.h"
#include "framework/serialize/Utf8.h"

namespace cdf {

const char* const kReadByteOp = "CSerializeStream::read(byte& bt)";
const char* const kReadShortOp = "CSerializeStream::read(short& sl)";
const char* const kReadIntOp = "CSerializeStream::read(int& lv)";
const char* const kReadLongOp = "CSerializeStream::read(long64_t& ll)";
const char* const kReadFloatOp = "CSerializeStream::read(float& fl)";
const char* const kReadDoubleOp = "CSerializeStream::read(double& fl)";
const char* const kReadStringOp = "CSerializeStream::read(std::string& str)";
const char* const kPrepareToReadOp = "CSerializeStream::parpareToRead()";

CSerializeStream::CSerializeStream(int32_t capacity) : CBytesBuffer(capacity) {}

CSerializeStream::CSerializeStream(const char* bytes, int32_t size) : CBytesBuffer(bytes, size) {}

CSerializeStream::~CSerializeStream() {
  if (!isReadOnly()) clear();
}

// Marks and positions go back to the start together with the data; a mask or read position left
// over would misplace the next packet's first bit or value.
void CSerializeStream::clear() {
  _readPos = 0;
  _marks.clear();
  _markMask = 0x80;
  _pendingMark = 0;
  _markSet = false;
  _markReadIndex = 0;
  _readMarkAt = 0;
  _readMarkCount = 0;
  _useBitMark = false;
  CBytesBuffer::clear();
}

void CSerializeStream::failReadLength(const char* operation) {
  throw CSerializeException(std::string("CSerializeStream::checkReadLength ") + operation +
                            " src/framework/serialize/serializestream:867");
}

// The cap keeps the length positive in putRaw's int32_t. It is tested before anything is written,
// so a refused string leaves the stream as it was.
void CSerializeStream::writeString(const char* s, size_t length) {
  if (length > 0x7FFFFFFFu) throw CException("ExceptionOutOffMemery", kExceptionOutOfMemory);
  writeSize(static_cast<uint32_t>(length));
  if (length > 0) putRaw(s, static_cast<int32_t>(length));
}

void CSerializeStream::writeWString(const std::wstring& s) { writeString(CTranscoder::utf16s2utf8s(s)); }

void CSerializeStream::writeException(const CException& e) {
  writeString(e.what());
  writeInt(e.code());
}

// A set mark gives 0 and leaves _readPos alone, because the value section holds no byte for it.
void CSerializeStream::read(byte& v) {
  if (readMark()) {
    v = 0;
    return;
  }
  v = takeLittle<uint8_t>(kReadByteOp);
}

void CSerializeStream::read(bool& v) {
  byte b;
  read(b);
  v = b != 0;
}

void CSerializeStream::read(float& v) {
  if (readMark()) {
    v = 0.0f;
    return;
  }
  // The bytes are gathered as an integer and copied bit for bit, so 0x3F800000 becomes 1.0f and
  // not a converted number.
  const uint32_t bits = takeLittle<uint32_t>(kReadFloatOp);
  std::memcpy(&v, &bits, 4);
}

void CSerializeStream::read(double& v) {
  if (readMark()) {
    v = 0.0;
    return;
  }
  const uint64_t bits = takeLittle<uint64_t>(kReadDoubleOp);
  std::memcpy(&v, &bits, 8);
}

// Reads a size without asking for a mark. The bytes FF 2C 01 00 00 give 300, while a lead byte
// below 255 is the size itself.
uint32_t CSerializeStream::readSizeRaw() {
  checkReadLength(1, kReadByteOp);
  if (static_cast<uint8_t>(*readPointer()) == 255) checkReadLength(5, kReadIntOp);  // all or nothing
  const uint8_t b = takeLittle<uint8_t>(kReadByteOp);
  if (b < 255) return b;
  return takeLittle<uint32_t>(kReadIntOp);
}

void CSerializeStream::readSize(uint32_t& v) { v = readMark() ? 0 : readSizeRaw(); }

void CSerializeStream::read(std::string& s) {
  const uint32_t n = readSize();
  if (n == 0) {
    s.clear();
    return;
  }
  // The length comes from the data, so it is checked before the pointer is used. _readPos moves on
  // before the UTF-8 test: a bad text throws with s unchanged and the position already behind it.
  checkReadLength(n, kReadStringOp);
  const char* p = readPointer();
  _readPos += static_cast<int32_t>(n);
  if (!isValidUtf8(reinterpret_cast<const unsigned char*>(p), n)) {
    throw CSerializeException("CSerializeStream::read(std::string& str) str not utf8");
  }
  s.assign(p, n);
}

// A text cut short inside its last character passes the check in read(std::string&) but makes the
// transcoder throw; s then keeps its old value.
void CSerializeStream::read(std::wstring& s) {
  std::string utf8;
  read(utf8);
  s = CTranscoder::utf8s2utf16s(utf8);
}

// Both parts are read into locals in the order writeException wrote them, so e changes only when
// both reads succeed.
void CSerializeStream::readException(CException& e) {
  std::string what;
  int32_t code;
  read(what);
  read(code);
  e = CException(std::move(what), code);
}

// Moves over value bytes only; the marks stay where they are. Skipping 0 or exactly the remaining
// bytes is allowed.
void CSerializeStream::skip(int32_t n) {
  // Stays inside the data: a skip past the end would let the next read run off it.
  if (n < 0 || n > remaining()) failReadLength("CSerializeStream::skip");
  _readPos += n;
}

void CSerializeStream::completeMarkByte() {
  _marks.append(&_pendingMark, 1);
  _markMask = 0x80;
  _pendingMark = 0;
}

// The index check keeps value bytes from being loaded as marks. With two mark bytes, the first
// call loads byte 1 and the second loads nothing.
void CSerializeStream::nextMarkByte() {
  _markMask = 0x80;
  ++_markReadIndex;
  if (_markReadIndex < _readMarkCount) {
    _pendingMark = static_cast<uint8_t>(data()[_readMarkAt + static_cast<int32_t>(_markReadIndex)]);
  }
}

// The section's own length has no mark, as no marks are loaded yet, hence readSizeRaw. For a
// packet at 0 that begins with 02, _readMarkAt becomes 1 and _readPos 3, the first value.
void CSerializeStream::parpareToRead() {
  const uint32_t n = readSizeRaw();
  checkReadLength(n, kPrepareToReadOp);
  // The mark section starts afresh: index 0 must be this packet's first mark byte.
  // It is read where it lies (by offset: the data may still move).
  _readMarkAt = _readPos;
  _readMarkCount = n;
  if (n > 0) {
    _pendingMark = static_cast<uint8_t>(*readPointer());
    _readPos += static_cast<int32_t>(n);
  }
  _markMask = 0x80;
  _markReadIndex = 0;
}

namespace {
// Writes a size (one byte below 255, else 255 and four bytes) where `at` points.
char* serializePutSize(char* at, uint32_t n) {
  // 255 announces the long form, so the size 255 needs it too: 254 is FE, 255 is FF FF 00 00 00.
  if (n < 255) {
    *at++ = static_cast<char>(n);
    return at;
  }
  *at++ = static_cast<char>(255);
  for (int i = 0; i < 4; ++i) *at++ = static_cast<char>(n >> (8 * i));
  return at;
}

// Must agree with serializePutSize, because writeSizedMarkedStream counts the bytes before they
// are written.
int32_t serializeSizeBytes(int64_t n) { return n < 255 ? 1 : 5; }

// Copies n bytes; a call's few bytes as two overlapping words (no library call).
void serializeCopy(char* to, const char* from, int32_t n) {
  // For n = 10 the words cover bytes 0 to 7 and 2 to 9; the shared bytes are written twice with
  // the same values.
  if (n >= 8 && n <= 16) {
    uint64_t head;
    uint64_t tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n > 0 && n < 8) {
    // Below 8 bytes a whole word would reach outside the range.
    for (int32_t i = 0; i < n; ++i) to[i] = from[i];
  } else if (n > 16) {
    std::memcpy(to, from, static_cast<size_t>(n));
  }
}
}  // namespace

void writeMarkedStream(CSerializeStream& stream, CSerializeStream& out) {
  // Flushing comes first, so that the last, partly filled mark byte is counted in the size.
  stream.flushMarks();
  const int32_t marks = stream._marks.size();
  const int32_t values = stream.size();
  // One reserve for the whole packet; calls are small, so the bytes go in directly.
  out.reserve(int64_t(5) + marks + values);
  char* at = serializePutSize(out.data() + out._size, static_cast<uint32_t>(marks));
  serializeCopy(at, stream._marks.data(), marks);
  at += marks;
  serializeCopy(at, stream.data(), values);
  at += values;
  // The bytes went in behind the buffer's back; only the new _size makes them part of out.
  out._size = static_cast<int32_t>(at - out.data());
}

// Puts one more size in front, covering the mark count, the marks and the values. Two mark bytes
// and ten value bytes give 1 + 2 + 10 = 13, written as 13, 2, marks, values. Returns false before
// out is touched when that length does not fit an int32_t.
bool writeSizedMarkedStream(CSerializeStream& stream, CSerializeStream& out) {
  stream.flushMarks();
  const int32_t marks = stream._marks.size();
  const int32_t values = stream.size();
  const int64_t length = serializeSizeBytes(marks) + int64_t(marks) + values;
  if (length > INT32_MAX) return false;
  out.reserve(int64_t(5) + length);
  char* at = serializePutSize(out.data() + out._size, static_cast<uint32_t>(length));
  at = serializePutSize(at, static_cast<uint32_t>(marks));
  serializeCopy(at, stream._marks.data(), marks);
  at += marks;
  serializeCopy(at, stream.data(), values);
  at += values;
  out._size = static_cast<int32_t>(at - out.data());
  return true;
}

}  // namespace cdf
