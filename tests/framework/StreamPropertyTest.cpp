// Random value sequences through the stream, checked against an encoder and a
// decoder written here from the wire format alone, so a fault shared by the
// stream's writer and reader cannot hide.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "StreamTestUtil.h"
#include "framework/serialize/SerializeStream.h"

namespace {

using cdf::CSerializeStream;

// randomSequence picks a kind by casting a number from 0 to 8, so a new kind needs that bound
// raised. The default branches in isZero and width would also take it in without a warning.
enum class Kind { Byte, Bool, Short, Int, Long, Float, Double, Size, String };

// One value in a form that all encoders and decoders here share: raw bits for numbers, text for
// strings. Floats are kept as bit patterns so that comparisons see the sign of a zero.
struct Value {
  Kind kind;
  uint64_t bits = 0;  // integers, sizes and float bit patterns
  std::string text;

  // Decides whether a marked value is sent as a mark alone. Floats are compared as numbers,
  // because -0.0f has the bits 0x80000000 and would not count as zero otherwise.
  bool isZero() const {
    switch (kind) {
      case Kind::Float: {
        float f;
        uint32_t b = static_cast<uint32_t>(bits);
        std::memcpy(&f, &b, 4);
        return f == 0.0f;
      }
      case Kind::Double: {
        double d;
        std::memcpy(&d, &bits, 8);
        return d == 0.0;
      }
      case Kind::String:
        return text.empty();
      default:
        return bits == 0;
    }
  }
  // Bytes on the wire for kinds of fixed width. Size and String would fall into the default 8, but
  // the encoder and decoder handle both before they ask for a width.
  int width() const {
    switch (kind) {
      case Kind::Byte:
      case Kind::Bool:
        return 1;
      case Kind::Short:
        return 2;
      case Kind::Int:
      case Kind::Float:
        return 4;
      default:
        return 8;
    }
  }
};

// A packet: values [0, head) without marks, the rest with marks when marked is set.
struct Sequence {
  std::vector<Value> values;
  size_t head = 0;
  bool marked = false;
  // When head equals the number of values, no value is in marks even if marked is set.
  bool inMarks(size_t i) const { return marked && i >= head; }
};

// Draws code points from 1 to FFFF, so no character takes four bytes, which the stream refuses on
// reading. Surrogates are skipped, not redrawn, and the result can have fewer characters than
// asked for. For example E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
std::string randomUtf8(std::mt19937& rng, size_t chars) {
  std::string s;
  for (size_t i = 0; i < chars; ++i) {
    const uint32_t c = std::uniform_int_distribution<uint32_t>(1, 0xFFFF)(rng);
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (c < 0x80) {
      s.push_back(char(c));
    } else if (c < 0x800) {
      s.push_back(char(0xC0 | (c >> 6)));
      s.push_back(char(0x80 | (c & 0x3F)));
    } else {
      s.push_back(char(0xE0 | (c >> 12)));
      s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      s.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return s;
}

// Builds up to 40 values of random kinds, then chooses whether marks are used and after how many
// values they start. All randomness comes from the rng passed in, so the order of the draws is
// part of what a seed reproduces.
Sequence randomSequence(std::mt19937& rng) {
  Sequence seq;
  const size_t count = std::uniform_int_distribution<size_t>(0, 40)(rng);
  auto coin = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
  for (size_t i = 0; i < count; ++i) {
    Value v{static_cast<Kind>(std::uniform_int_distribution<int>(0, 8)(rng)), 0, {}};
    const uint64_t r = (uint64_t(rng()) << 32) | rng();
    // Forces a zero in about a third of the values, because random bits alone would hardly ever
    // set a mark for the wide kinds.
    const bool zero = coin(30);
    switch (v.kind) {
      case Kind::Byte: v.bits = zero ? 0 : r & 0xFF; break;
      case Kind::Bool: v.bits = zero ? 0 : 1; break;
      case Kind::Short: v.bits = zero ? 0 : r & 0xFFFF; break;
      case Kind::Int: v.bits = zero ? 0 : r & 0xFFFFFFFF; break;
      case Kind::Long: v.bits = zero ? 0 : r; break;
      case Kind::Float: {
        // Half of the zeros are negative, which covers both the sign kept without marks and the
        // sign lost with them.
        float f = zero ? (coin(50) ? -0.0f : 0.0f) : std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng);
        uint32_t b;
        std::memcpy(&b, &f, 4);
        v.bits = b;
        break;
      }
      case Kind::Double: {
        double d = zero ? (coin(50) ? -0.0 : 0.0) : std::uniform_real_distribution<double>(-1e12, 1e12)(rng);
        std::memcpy(&v.bits, &d, 8);
        break;
      }
      case Kind::Size: {
        // Sizes around 255, where the coding changes from one byte to five, and the largest one.
        // Plain random bits would rarely land there.
        static const uint32_t edges[] = {1, 254, 255, 256, 65535, 0xFFFFFFFF};
        v.bits = zero ? 0 : coin(50) ? edges[r % 6] : r & 0xFFFFFFFF;
        break;
      }
      case Kind::String:
        // One string in five has 100 to 299 drawn characters, enough to need the long size form
        // often. The others have 0 to 11, so a string can be empty without the zero flag; isZero
        // therefore looks at the text itself.
        v.text = zero ? "" : randomUtf8(rng, coin(20) ? 100 + r % 200 : r % 12);
        break;
    }
    seq.values.push_back(v);
  }
  seq.marked = coin(70);
  seq.head = std::uniform_int_distribution<size_t>(0, std::min<size_t>(count, 3))(rng);
  return seq;
}

// ---- reference encoder ----------------------------------------------------

void putLittle(std::string& out, uint64_t v, int width) {
  // Lowest byte first: 0xFFFE with width 2 gives FE FF.
  for (int i = 0; i < width; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

void putSize(std::string& out, uint32_t n) {
  // FF is reserved as the sign of the long form, so 255 itself already needs five bytes.
  if (n < 255) {
    out.push_back(char(n));
  } else {
    out.push_back(char(0xFF));
    putLittle(out, n, 4);
  }
}

// Collects marks and body separately, since the mark size at the front is known only after the
// last value. A marked zero adds its mark and nothing to the body.
std::string referenceEncode(const Sequence& seq) {
  std::vector<bool> marks;
  std::string body;
  for (size_t i = 0; i < seq.values.size(); ++i) {
    const Value& v = seq.values[i];
    if (seq.inMarks(i)) {
      marks.push_back(v.isZero());
      if (v.isZero()) continue;
    }
    if (v.kind == Kind::Size) {
      putSize(body, uint32_t(v.bits));
    } else if (v.kind == Kind::String) {
      putSize(body, uint32_t(v.text.size()));
      body += v.text;
    } else {
      putLittle(body, v.bits, v.width());
    }
  }
  std::string markBytes;
  for (size_t i = 0; i < marks.size(); i += 8) {
    uint8_t b = 0;
    for (size_t k = 0; k < 8 && i + k < marks.size(); ++k) {
      if (marks[i + k]) b |= uint8_t(0x80 >> k);
    }
    // With nine marks the second byte starts at i = 8, and 16 > 9 makes it partial. Dropping it
    // when it is zero loses nothing, because a decoder takes a missing mark as clear.
    const bool complete = i + 8 <= marks.size();
    if (complete || b != 0) markBytes.push_back(char(b));  // a zero partial byte is dropped
  }
  std::string packet;
  putSize(packet, uint32_t(markBytes.size()));
  return packet + markBytes + body;
}

// ---- reference decoder ----------------------------------------------------

struct Reader {
  // Only a reference, so the packet must outlive the reader.
  const std::string& bytes;
  size_t pos = 0;
  bool ok = true;
  // On short input it clears ok, returns 0 and stays where it is. Nothing sets ok again, so a
  // caller can decode to the end and check once.
  uint64_t little(int width) {
    if (pos + width > bytes.size()) {
      ok = false;
      return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v |= uint64_t(uint8_t(bytes[pos + i])) << (8 * i);
    pos += width;
    return v;
  }
  uint32_t size() {
    const uint32_t b = uint32_t(little(1));
    return b < 255 ? b : uint32_t(little(4));
  }
};

// Takes only the kinds, the head and the marked flag from shape; the values come from the packet.
// A wrong packet does not stop the loop but shows in ok at the end.
std::vector<Value> referenceDecode(const std::string& packet, const Sequence& shape, bool& ok) {
  Reader r{packet};
  const uint32_t markCount = r.size();
  const std::string marks = packet.substr(r.pos, markCount);
  r.pos += markCount;
  size_t markIndex = 0;
  std::vector<Value> out;
  for (size_t i = 0; i < shape.values.size(); ++i) {
    Value v{shape.values[i].kind, 0, {}};
    if (shape.inMarks(i)) {
      const size_t byte = markIndex / 8;
      // Mark 9 is bit 0x40 of byte 1. Past the last mark byte the value counts as unmarked and is
      // read from the body.
      const bool set = byte < marks.size() && (uint8_t(marks[byte]) & (0x80 >> (markIndex % 8)));
      ++markIndex;
      if (set) {
        out.push_back(v);  // zero
        continue;
      }
    }
    if (v.kind == Kind::Size) {
      v.bits = r.size();
    } else if (v.kind == Kind::String) {
      const uint32_t n = r.size();
      // The position can lie past the end after a string that was too long, and substr would throw
      // there. The min avoids that; the position still moves by the full n, so the final check
      // fails.
      v.text = packet.substr(std::min(r.pos, packet.size()), n);
      r.pos += n;
    } else {
      v.bits = r.little(v.width());
      if (v.kind == Kind::Bool) v.bits = v.bits != 0;
    }
    out.push_back(v);
  }
  // Bytes left over are as wrong as bytes missing, so the position must be exactly at the end.
  ok = r.ok && r.pos == packet.size();
  return out;
}

// ---- the stream under test --------------------------------------------------

std::string streamEncode(const Sequence& seq) {
  CSerializeStream s;
  for (size_t i = 0; i < seq.values.size(); ++i) {
    // The mode is switched just before the first value after the head, at the same index where
    // streamDecode does it. If head equals the count this never runs, and there is no value left
    // to mark.
    if (seq.marked && i == seq.head) s.setUseBitMark(true);
    const Value& v = seq.values[i];
    switch (v.kind) {
      case Kind::Byte: s.writeByte(uint8_t(v.bits)); break;
      case Kind::Bool: s.writeBool(v.bits != 0); break;
      case Kind::Short: s.writeShort(int16_t(v.bits)); break;
      case Kind::Int: s.writeInt(int32_t(v.bits)); break;
      case Kind::Long: s.writeLong64(int64_t(v.bits)); break;
      case Kind::Float: {
        float f;
        uint32_t b = uint32_t(v.bits);
        std::memcpy(&f, &b, 4);
        s.writeFloat(f);
        break;
      }
      case Kind::Double: {
        double d;
        std::memcpy(&d, &v.bits, 8);
        s.writeDouble(d);
        break;
      }
      case Kind::Size: s.writeSize(uint32_t(v.bits)); break;
      case Kind::String: s.writeString(v.text); break;
    }
  }
  CSerializeStream packet;
  cdf::writeMarkedStream(s, packet);
  return std::string(packet.data(), packet.size());
}

std::vector<Value> streamDecode(const std::string& packet, const Sequence& shape) {
  CSerializeStream s(packet.data(), int32_t(packet.size()));
  s.parpareToRead();
  std::vector<Value> out;
  for (size_t i = 0; i < shape.values.size(); ++i) {
    if (shape.marked && i == shape.head) s.setUseBitMark(true);
    Value v{shape.values[i].kind, 0, {}};
    switch (v.kind) {
      case Kind::Byte: { uint8_t x; s.read(x); v.bits = x; break; }
      case Kind::Bool: { bool x; s.read(x); v.bits = x; break; }
      // The cast to uint16_t keeps a negative value from being sign-extended: -2 must be stored as
      // 0xFFFE to equal the bits that were generated.
      case Kind::Short: { int16_t x; s.read(x); v.bits = uint16_t(x); break; }
      case Kind::Int: { int32_t x; s.read(x); v.bits = uint32_t(x); break; }
      case Kind::Long: { int64_t x; s.read(x); v.bits = uint64_t(x); break; }
      case Kind::Float: { float x; s.read(x); uint32_t b; std::memcpy(&b, &x, 4); v.bits = b; break; }
      case Kind::Double: { double x; s.read(x); std::memcpy(&v.bits, &x, 8); break; }
      case Kind::Size: v.bits = s.readSize(); break;
      case Kind::String: s.read(v.text); break;
    }
    out.push_back(v);
  }
  EXPECT_EQ(s.remaining(), 0);
  return out;
}

// What a value reads back as: marked zeros come back as plain zeros (+0.0).
Value expectedBack(const Sequence& seq, size_t i) {
  Value v = seq.values[i];
  // Outside the marks a -0.0 travels as bytes and keeps its sign bit, so only marked values are
  // changed.
  if (seq.inMarks(i) && v.isZero()) {
    v.bits = 0;
    v.text.clear();
  }
  return v;
}

void expectSame(const std::vector<Value>& got, const Sequence& seq, const char* what) {
  // A fatal assertion leaves only this function, not the test. The HasFailure check at the end of
  // each round is what stops the run.
  ASSERT_EQ(got.size(), seq.values.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    const Value want = expectedBack(seq, i);
    EXPECT_EQ(got[i].bits, want.bits) << what << " value " << i << " kind " << int(want.kind);
    EXPECT_EQ(got[i].text, want.text) << what << " value " << i;
  }
}

// Both encoders must give the same packet. Then each decoder reads the packet from the other
// side's encoder, and both must return the generated values.
TEST(StreamProperty, RandomSequencesMatchTheReferenceCoding) {
  // A fixed seed makes a failing round repeatable with the same standard library; the
  // distributions may draw differently in another one.
  std::mt19937 rng(20240611);
  for (int round = 0; round < 600; ++round) {
    const Sequence seq = randomSequence(rng);
    const std::string ours = streamEncode(seq);
    const std::string reference = referenceEncode(seq);
    // Compared as hex so that a failure prints readable bytes.
    ASSERT_EQ(cdf_test::hex(ours.data(), int(ours.size())), cdf_test::hex(reference.data(), int(reference.size())))
        << "round " << round;
    bool ok = false;
    expectSame(referenceDecode(ours, seq, ok), seq, "reference decoder");
    EXPECT_TRUE(ok) << "round " << round;
    expectSame(streamDecode(reference, seq), seq, "stream decoder");
    if (HasFailure()) FAIL() << "round " << round;
  }
}

}  // namespace
