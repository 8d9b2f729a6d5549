// Binary property lists ("bplist00"). Every offset, count and reference is checked
// against the buffer; reference cycles and oversized expansions are refused.
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/StringUtils.h"
#include "platform/Plist.h"

namespace gx::plist {

namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kTrailerSize = 32;
// Bounds the recursion of object(), since a long chain of nested containers without any cycle
// would otherwise exhaust the stack.
constexpr int kMaxDepth = 256;
// Shared objects are copied into each place that refers to them; this bounds how far
// a small file can expand.
constexpr std::size_t kMaxValues = 1u << 22;

// Walks the object graph from the top object, decoding straight from the caller's buffer, which
// must outlive the reader. Meant for one read() per instance: the counters and visiting marks are
// not reset after a failure.
class BinaryReader {
 public:
  BinaryReader(const unsigned char* bytes, std::size_t size, WideIntegers wide)
      : _bytes(bytes), _size(size), _wide(wide) {}

  // Validates the trailer before any object is touched; the later unchecked reads of the offset
  // table rely on the limits set here.
  bool read(Value& root) {
    if (_size < kHeaderSize + kTrailerSize || std::memcmp(_bytes, "bplist00", 8) != 0) return false;
    const unsigned char* trailer = _bytes + _size - kTrailerSize;
    _offsetSize = trailer[6];
    _refSize = trailer[7];
    const uint64_t count = be(trailer + 8, 8);
    const uint64_t top = be(trailer + 16, 8);
    const uint64_t tableOffset = be(trailer + 24, 8);
    if (_offsetSize < 1 || _offsetSize > 8 || _refSize < 1 || _refSize > 8) return false;
    const uint64_t tableEnd = _size - kTrailerSize;
    if (count == 0 || top >= count || tableOffset < kHeaderSize || tableOffset > tableEnd) return false;
    // Dividing the room left instead of multiplying the count keeps a huge count from wrapping
    // around. With 100 bytes of table and 2-byte offsets, at most 50 objects pass.
    if (count > (tableEnd - tableOffset) / _offsetSize) return false;
    _count = count;
    _table = _bytes + tableOffset;
    // Objects must lie before the offset table, so the table's start is the end limit for their
    // contents.
    _objectsEnd = tableOffset;
    // The count is already bounded by the table's size, so a forged count cannot force a large
    // allocation here.
    _visiting.assign(count, false);
    return object(top, root, 0);
  }

 private:
  static uint64_t be(const unsigned char* p, std::size_t n) {
    uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
  }

  // Object header at `offset`: the marker and, for sized objects, the element count
  // and where the contents start.
  bool sized(uint64_t offset, uint64_t& length, uint64_t& start) {
    // The low four bits hold the count itself, up to 14; 15 means an integer object with the real
    // count follows. For bytes 5F 10 14, the width is 1, the length is 20 and the contents start
    // at offset + 3.
    const unsigned info = _bytes[offset] & 0x0F;
    start = offset + 1;
    if (info != 0x0F) {
      length = info;
      return true;
    }
    if (start >= _objectsEnd || (_bytes[start] & 0xF0) != 0x10) return false;
    const std::size_t width = std::size_t{1} << (_bytes[start] & 0x0F);
    if (width > 8 || start + 1 + width > _objectsEnd) return false;
    length = be(_bytes + start + 1, width);
    start += 1 + width;
    return true;
  }

  // True when `length` items of `unit` bytes fit between `start` and the offset table. Written as
  // a division because length * unit could overflow with a 64-bit length from the file.
  bool contentFits(uint64_t start, uint64_t length, uint64_t unit) const {
    return start <= _objectsEnd && unit != 0 && length <= (_objectsEnd - start) / unit;
  }

  // Decodes object `index` into `out`, calling itself for the members of containers. A false
  // result abandons the whole read, so error paths leave `out` half filled and the visiting marks
  // set.
  bool object(uint64_t index, Value& out, int depth) {
    // The index test comes first because it guards the access to _visiting. A set mark means the
    // object is its own ancestor, which is a cycle.
    if (index >= _count || depth > kMaxDepth || _visiting[index] || ++_produced > kMaxValues) return false;
    const uint64_t offset = be(_table + index * _offsetSize, _offsetSize);
    if (offset < kHeaderSize || offset >= _objectsEnd) return false;
    const unsigned char marker = _bytes[offset];
    const unsigned info = marker & 0x0F;
    switch (marker >> 4) {
      case 0x0:
        out = (marker == 0x08 || marker == 0x09) ? Value(marker == 0x09) : Value();
        return true;
      case 0x1: {  // integers: 1, 2, 4 bytes unsigned, 8 signed, 16 (low 8 bytes used)
        const std::size_t width = std::size_t{1} << (info & 0x7);
        if (info > 4 || !contentFits(offset + 1, width, 1)) return false;
        // For 16 bytes the low half starts 8 bytes into the contents, hence offset + 9.
        const uint64_t bits = width == 16 ? be(_bytes + offset + 9, 8) : be(_bytes + offset + 1, width);
        // Keeps the low 32 bits: a 4-byte FFFFFFFF becomes -1 here, and 4294967295.0 below when
        // kAsDouble is asked for.
        out = Value(static_cast<int>(static_cast<uint32_t>(bits)));
        if (_wide == WideIntegers::kAsDouble && width >= 4) {
          // 1 and 2 bytes are unsigned, 4 too; 8 bytes signed, 16 signed with the high half first.
          const double value = width == 16 ? static_cast<double>(static_cast<int64_t>(be(_bytes + offset + 1, 8))) *
                                                     18446744073709551616.0 +
                                                 static_cast<double>(bits)
                               : width == 8 ? static_cast<double>(static_cast<int64_t>(bits))
                                            : static_cast<double>(bits);
          // Values within the signed 32-bit range stay INTEGER even in kAsDouble mode, so only the
          // ones that would be cut change type.
          if (value < -2147483648.0 || value > 2147483647.0) out = Value(value);
        }
        return true;
      }
      case 0x2: {  // reals: 4 bytes float, 8 bytes double
        if ((info != 2 && info != 3) || !contentFits(offset + 1, std::size_t{1} << info, 1)) return false;
        if (info == 2) {
          // The bytes are assembled into an integer first and then copied into the float, which
          // handles both the byte order and alignment.
          const auto bits = static_cast<uint32_t>(be(_bytes + offset + 1, 4));
          float f;
          std::memcpy(&f, &bits, sizeof f);
          out = Value(f);
        } else {
          const uint64_t bits = be(_bytes + offset + 1, 8);
          double d;
          std::memcpy(&d, &bits, sizeof d);
          out = Value(d);
        }
        return true;
      }
      case 0x5:    // ASCII string
      case 0x7: {  // UTF-8 string
        uint64_t length, start;
        if (!sized(offset, length, start) || !contentFits(start, length, 1)) return false;
        out = Value(std::string(reinterpret_cast<const char*>(_bytes + start), length));
        return true;
      }
      case 0x6: {  // UTF-16 big-endian string
        uint64_t length, start;
        // The length counts 16-bit units, not bytes, so the unit is 2.
        if (!sized(offset, length, start) || !contentFits(start, length, 2)) return false;
        std::u16string utf16(length, u'\0');
        for (uint64_t i = 0; i < length; ++i) utf16[i] = static_cast<char16_t>(be(_bytes + start + 2 * i, 2));
        std::string utf8;
        if (!StringUtils::UTF16ToUTF8(utf16, utf8)) return false;
        out = Value(utf8);
        return true;
      }
      case 0xA: {  // array
        uint64_t length, start;
        if (!sized(offset, length, start) || !contentFits(start, length, _refSize)) return false;
        // Marked only while its members are being read. Clearing the mark afterwards lets siblings
        // share one array, while a reference back to an ancestor is refused.
        _visiting[index] = true;
        out = Value(ValueVector());
        ValueVector& vector = out.asValueVector();
        // Cannot reserve more than the file could describe, because contentFits has already
        // matched the length against the references present.
        vector.reserve(length);
        for (uint64_t i = 0; i < length; ++i) {
          vector.emplace_back();
          if (!object(be(_bytes + start + i * _refSize, _refSize), vector.back(), depth + 1)) return false;
        }
        _visiting[index] = false;
        return true;
      }
      case 0xD: {  // dictionary: all key references, then all value references
        uint64_t length, start;
        // A pair takes two references, one in each half of the contents; with 3 pairs, key 0 is at
        // slot 0 and its value at slot 3.
        if (!sized(offset, length, start) || !contentFits(start, length, 2u * _refSize)) return false;
        _visiting[index] = true;
        out = Value(ValueMap());
        ValueMap& map = out.asValueMap();
        for (uint64_t i = 0; i < length; ++i) {
          Value key, value;
          if (!object(be(_bytes + start + i * _refSize, _refSize), key, depth + 1)) return false;
          if (!object(be(_bytes + start + (length + i) * _refSize, _refSize), value, depth + 1)) return false;
          // A pair whose key is not a string is dropped, though its value was still decoded and
          // can fail the read. For a repeated key the later value wins.
          if (key.getType() == Value::Type::STRING) map[key.asString()] = std::move(value);
        }
        _visiting[index] = false;
        return true;
      }
      default:  // date, data, UID, set and the rest
        out = Value();
        return true;
    }
  }

  const unsigned char* _bytes;
  std::size_t _size;
  std::size_t _offsetSize = 0, _refSize = 0;
  uint64_t _count = 0, _objectsEnd = 0;
  const unsigned char* _table = nullptr;
  std::vector<bool> _visiting;
  std::size_t _produced = 0;
  const WideIntegers _wide;
};

}  // namespace

// Decodes into a local value so that `root` is left untouched on failure.
bool parseBinary(const unsigned char* bytes, std::size_t size, Value& root, WideIntegers wide) {
  if (!bytes) return false;
  Value value;
  if (!BinaryReader(bytes, size, wide).read(value)) return false;
  root = std::move(value);
  return true;
}

}  // namespace gx::plist
