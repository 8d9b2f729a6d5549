/*
 * Pins the byte format of CSerializeStream by comparing what it writes, as hex text, with bytes
 * spelled out by hand. Values go to a body buffer; in bit-mark mode each value also gets one mark,
 * and a zero value is sent as a set mark alone. Marks gather separately until they fill a byte or
 * are flushed, and writeMarkedStream joins their size, the mark bytes and the body into a packet.
 * A reader calls parpareToRead first and turns marks on at the same value as the writer did. The
 * remaining tests cover short input, UTF-8 checks on reading, wide strings and clearing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "StreamTestUtil.h"
#include "framework/serialize/SerializeStream.h"
#include "framework/serialize/Transcoder.h"
#include "framework/serialize/Utf8.h"

namespace {

using cdf::CSerializeStream;
using cdf_test::hex;
using cdf_test::unhex;

// One value written to a fresh stream, with the bytes expected in both modes. The name labels
// failures, and the marks test also looks for "exception" by name, so renaming that case would
// break its skip.
struct WriteCase {
  const char* name;
  std::function<void(CSerializeStream&)> write;
  const char* bytes;  // value bytes with bit marks off
  bool zero;          // a single set mark and no bytes in bit-mark mode
};

// Numbers are little-endian: short -2 is FFFE and comes out as FE FF. A size below 255 takes one
// byte; from 255 on, FF leads and four bytes follow, so 70000 (0x00011170) gives FF 70 11 01 00.
// Strings are a size and then their bytes. Float -0 keeps its sign bit here, yet counts as zero
// once marks are on.
const WriteCase kWriteCases[] = {
    {"byte 0", [](CSerializeStream& s) { s.writeByte(0); }, "00", true},
    {"byte AB", [](CSerializeStream& s) { s.writeByte(0xAB); }, "AB", false},
    {"bool true", [](CSerializeStream& s) { s.writeBool(true); }, "01", false},
    {"bool false", [](CSerializeStream& s) { s.writeBool(false); }, "00", true},
    {"short -2", [](CSerializeStream& s) { s.writeShort(-2); }, "FE FF", false},
    {"short 0", [](CSerializeStream& s) { s.writeShort(0); }, "00 00", true},
    {"int 1", [](CSerializeStream& s) { s.writeInt(1); }, "01 00 00 00", false},
    {"int min", [](CSerializeStream& s) { s.writeInt(INT32_MIN); }, "00 00 00 80", false},
    {"long", [](CSerializeStream& s) { s.writeLong64(0x0102030405060708); }, "08 07 06 05 04 03 02 01", false},
    {"long -1", [](CSerializeStream& s) { s.writeLong64(-1); }, "FF FF FF FF FF FF FF FF", false},
    {"float 1", [](CSerializeStream& s) { s.writeFloat(1.0f); }, "00 00 80 3F", false},
    {"float -0", [](CSerializeStream& s) { s.writeFloat(-0.0f); }, "00 00 00 80", true},
    {"double -2.5", [](CSerializeStream& s) { s.writeDouble(-2.5); }, "00 00 00 00 00 00 04 C0", false},
    {"double 0", [](CSerializeStream& s) { s.writeDouble(0.0); }, "00 00 00 00 00 00 00 00", true},
    {"size 0", [](CSerializeStream& s) { s.writeSize(0); }, "00", true},
    {"size 254", [](CSerializeStream& s) { s.writeSize(254); }, "FE", false},
    {"size 255", [](CSerializeStream& s) { s.writeSize(255); }, "FF FF 00 00 00", false},
    {"size 70000", [](CSerializeStream& s) { s.writeSize(70000); }, "FF 70 11 01 00", false},
    {"string empty", [](CSerializeStream& s) { s.writeString(""); }, "00", true},
    {"string ab", [](CSerializeStream& s) { s.writeString("ab"); }, "02 61 62", false},
    {"string utf8", [](CSerializeStream& s) { s.writeString("\xE4\xB8\xAD"); }, "03 E4 B8 AD", false},
    {"wstring", [](CSerializeStream& s) { s.writeWString(L"\u00E9"); }, "02 C3 A9", false},
    {"exception", [](CSerializeStream& s) { s.writeException(cdf::CException("E", 7)); }, "01 45 07 00 00 00",
     false},
};

TEST(SerializeStream, GoldenBytesWithoutMarks) {
  for (const WriteCase& c : kWriteCases) {
    CSerializeStream s;
    c.write(s);
    EXPECT_EQ(hex(s), c.bytes) << c.name;
    // The mark buffer stays empty when the mode was never turned on.
    EXPECT_EQ(s.getMarkSize(), 0) << c.name;
  }
}

TEST(SerializeStream, GoldenBytesWithMarks) {
  for (const WriteCase& c : kWriteCases) {
    if (std::string(c.name) == "exception") continue;  // two values, below
    CSerializeStream s;
    s.setUseBitMark(true);
    c.write(s);
    EXPECT_EQ(hex(s), c.zero ? "" : c.bytes) << c.name;
    // One mark bit; a set bit shows after the flush, a clear one is dropped.
    s.flushMarks();
    // The first mark goes into the highest bit, so one zero value gives 1000 0000, or 80. One
    // nonzero value leaves a partial byte of 00, which the flush does not write.
    EXPECT_EQ(hex(s.getMarkData(), s.getMarkSize()), c.zero ? "80" : "") << c.name;
  }
  CSerializeStream s;
  s.setUseBitMark(true);
  s.writeException(cdf::CException("", 9));  // empty message: mark only; code: clear mark + bytes
  s.flushMarks();
  EXPECT_EQ(hex(s), "09 00 00 00");
  EXPECT_EQ(hex(s.getMarkData(), s.getMarkSize()), "80");
}

TEST(SerializeStream, MarkBytesFillFromTheTop) {
  CSerializeStream s;
  s.setUseBitMark(true);
  s.writeInt(0);
  s.writeInt(5);
  s.writeInt(0);
  EXPECT_EQ(hex(s), "05 00 00 00");
  EXPECT_EQ(s.getMarkSize(), 0);  // still pending
  s.flushMarks();
  // The marks are 1, 0, 1 from the top bit down: 1010 0000 is A0.
  EXPECT_EQ(hex(s.getMarkData(), s.getMarkSize()), "A0");

  CSerializeStream eight;
  eight.setUseBitMark(true);
  for (int i = 0; i < 8; ++i) eight.writeByte(1);
  // The eighth mark completes the byte, so it is there without a flush, and a complete byte is
  // kept even when it is 00.
  EXPECT_EQ(hex(eight.getMarkData(), eight.getMarkSize()), "00");
  eight.writeByte(1);
  eight.flushMarks();  // the ninth, zero partial byte is dropped
  EXPECT_EQ(eight.getMarkSize(), 1);
}

TEST(SerializeStream, PackedStreams) {
  CSerializeStream plain;
  plain.writeInt(1);
  CSerializeStream out;
  cdf::writeMarkedStream(plain, out);
  // A stream without marks still gets the mark size in front, here 00, then its body.
  EXPECT_EQ(hex(out), "00 01 00 00 00");

  // Head before the switch, marked values after it.
  CSerializeStream call;
  // Written before the switch, this zero gets no mark and takes a body byte. The three values
  // after it give marks 1, 0, 1, so the packet reads as size 01, marks A0, head byte 00, then 02
  // 68 69 for "hi".
  call.writeByte(0);
  call.setUseBitMark(true);
  call.writeInt(0);
  call.writeString("hi");
  call.writeDouble(0.0);
  CSerializeStream packet;
  cdf::writeMarkedStream(call, packet);
  EXPECT_EQ(hex(packet), "01 A0 00 02 68 69");

  // Read it back the way a receiver does.
  CSerializeStream in(packet.data(), packet.size());
  // Takes the mark size and the mark bytes off the front, so the next read starts at the body.
  // Without it the type would be read from the mark size.
  in.parpareToRead();
  cdf::byte type;
  in.read(type);
  // The switch has to come after the type byte, which has no mark. Turning it on earlier would
  // give the type the mark of the int and shift all later ones.
  in.setUseBitMark(true);
  // The nonzero start values show that a marked zero is really stored into the variable and not
  // just skipped.
  int32_t i = 7;
  std::string text;
  double d = 1;
  in.read(i);
  in.read(text);
  in.read(d);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(text, "hi");
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(in.remaining(), 0);
}

TEST(SerializeStream, ExhaustedMarksReadEveryValueFromTheBytes) {
  // One mark byte 40: the second value is zero; the other seven it covers and every
  // value after it come from the bytes.
  std::string packet = unhex("01 40");
  // Nine ints for ten reads, because the second read takes its zero from the mark 0100 0000. Reads
  // three to eight find clear marks, and the last two find no mark byte left.
  const int32_t fromBytes[] = {5, 3, 4, 5, 6, 7, 8, 9, 10};
  // Copies each int as it lies in memory, which matches the wire order only on a little-endian
  // machine.
  for (int32_t v : fromBytes) packet += std::string(reinterpret_cast<const char*>(&v), 4);
  CSerializeStream in(packet.data(), static_cast<int32_t>(packet.size()));
  in.parpareToRead();
  in.setUseBitMark(true);
  int32_t v[10];
  for (int32_t& x : v) in.read(x);
  const int32_t expected[10] = {5, 0, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(v[k], expected[k]) << k;
  EXPECT_EQ(in.remaining(), 0);
}

// A set mark says only that the value is zero, so the sign is lost. The equality check alone could
// not show this, since -0.0f == 0.0f; signbit tells the two apart.
TEST(SerializeStream, NegativeZeroReadsBackAsPositiveZero) {
  CSerializeStream s;
  s.setUseBitMark(true);
  s.writeFloat(-0.0f);
  s.writeDouble(-0.0);
  CSerializeStream packet;
  cdf::writeMarkedStream(s, packet);
  packet.parpareToRead();
  packet.setUseBitMark(true);
  float f = -1;
  double d = -1;
  packet.read(f);
  packet.read(d);
  EXPECT_EQ(f, 0.0f);
  EXPECT_FALSE(std::signbit(f));
  EXPECT_FALSE(std::signbit(d));
}

// Reading from an empty stream must throw, and the message must name the overload that was called.
// The whole text is compared, including the fixed source position at its end, so rewording the
// message or an op string breaks these cases.
TEST(SerializeStream, ReadPastTheEndNamesTheReader) {
  struct Case {
    std::function<void(CSerializeStream&)> read;
    const char* op;
  };
  const Case cases[] = {
      {[](CSerializeStream& s) { cdf::byte v; s.read(v); }, "CSerializeStream::read(byte& bt)"},
      {[](CSerializeStream& s) { int16_t v; s.read(v); }, "CSerializeStream::read(short& sl)"},
      {[](CSerializeStream& s) { int32_t v; s.read(v); }, "CSerializeStream::read(int& lv)"},
      {[](CSerializeStream& s) { int64_t v; s.read(v); }, "CSerializeStream::read(long64_t& ll)"},
      {[](CSerializeStream& s) { float v; s.read(v); }, "CSerializeStream::read(float& fl)"},
      {[](CSerializeStream& s) { double v; s.read(v); }, "CSerializeStream::read(double& fl)"},
  };
  for (const Case& c : cases) {
    CSerializeStream s;
    try {
      c.read(s);
      ADD_FAILURE() << c.op;
    } catch (const cdf::CSerializeException& e) {
      EXPECT_EQ(e.code(), 10008);
      EXPECT_EQ(e.what(), std::string("CSerializeStream::checkReadLength ") + c.op +
                              " src/framework/serialize/serializestream:867");
    }
  }
  // A size bigger than the rest fails the same way and leaves the position alone
  // where nothing was consumed.
  const std::string bytes = unhex("FF 00 00 00 10 61");
  CSerializeStream s(bytes.data(), 6);
  std::string out;
  try {
    s.read(out);
    ADD_FAILURE();
  } catch (const cdf::CSerializeException& e) {
    EXPECT_EQ(e.what(), "CSerializeStream::checkReadLength CSerializeStream::read(std::string& str) "
                        "src/framework/serialize/serializestream:867");
  }
  // Only two of the four bytes after FF are present. The position must still be 0 afterwards, so
  // the FF is not used up by the failed read.
  CSerializeStream cut(bytes.data(), 3);  // 255 with a cut-short int
  EXPECT_THROW(cut.readSize(), cdf::CSerializeException);
  EXPECT_EQ(cut.readPosition(), 0);
  // Claims five mark bytes where only one follows.
  const std::string marks = unhex("05 80");
  CSerializeStream packet(marks.data(), 2);
  try {
    packet.parpareToRead();
    ADD_FAILURE();
  } catch (const cdf::CSerializeException& e) {
    EXPECT_NE(e.what().find("CSerializeStream::parpareToRead()"), std::string::npos);
  }
  // The stream holds two bytes in all, so skipping five has to fail wherever the position now
  // stands.
  EXPECT_THROW(packet.skip(5), cdf::CSerializeException);
}

// The check on reading takes characters of one to three bytes. A character cut off by the end of
// the string passes, as E4 does, but a wrong byte inside one fails: in C3 41 the 41 is not a
// continuation byte, which would lie between 80 and BF.
TEST(SerializeStream, StringsAreCheckedAsUtf8OnReading) {
  struct Case {
    const char* bytes;
    bool accepted;
  };
  const Case cases[] = {
      {"41", true},
      {"C3 A9", true},
      {"E4 B8 AD", true},
      {"E4", true},           // lead byte cut short by the end
      {"41 E4 B8", true},
      {"F0 9F 98 80", false},  // four-byte character
      {"80", false},           // stray continuation
      {"C3 41", false},
      {"E4 41 41", false},
      {"FF", false},
  };
  for (const Case& c : cases) {
    const std::string raw = unhex(c.bytes);
    CSerializeStream s;
    s.writeString(raw);  // writing checks nothing
    std::string out;
    if (c.accepted) {
      s.read(out);
      EXPECT_EQ(out, raw) << c.bytes;
    } else {
      try {
        s.read(out);
        ADD_FAILURE() << c.bytes;
      } catch (const cdf::CSerializeException& e) {
        EXPECT_EQ(e.what(), "CSerializeStream::read(std::string& str) str not utf8");
        EXPECT_EQ(s.remaining(), 0);  // already past the string
      }
    }
  }
}

TEST(SerializeStream, WideStringsRoundTripAndRefuseBadInput) {
  CSerializeStream s;
  const std::wstring text = L"a\u00E9\u4E2D\U0001F600";
  s.writeWString(text);
  std::wstring back;
  // A second stream gets the same bytes, so the failing read does not touch the one that was
  // written.
  CSerializeStream copy;
  copy.append(s.data(), s.size());
  // The four-byte character fails the receiver's UTF-8 check.
  EXPECT_THROW(copy.read(back), cdf::CSerializeException);
  // The transcoder by itself carries the four-byte character both ways, so the refusal above comes
  // from the check in the stream's read.
  EXPECT_EQ(cdf::CTranscoder::utf8s2utf16s(cdf::CTranscoder::utf16s2utf8s(text)), text);
  CSerializeStream bmp;
  bmp.writeWString(L"a\u00E9\u4E2D");
  bmp.read(back);
  EXPECT_EQ(back, L"a\u00E9\u4E2D");
  // In order: an encoded surrogate (D800), a lead byte with nothing after it, a five-byte form,
  // and a lone continuation byte. The transcoder is stricter than the stream here, which lets a
  // cut-off last character pass.
  for (const char* bad : {"\xED\xA0\x80", "\xC3", "\xF8\x80\x80\x80\x80", "\x80"}) {
    EXPECT_THROW(cdf::CTranscoder::utf8s2utf16s(bad), cdf::CLangException) << hex(bad, 1);
  }
}

// Clears while two marks are pending and the mode is on. The int written afterwards must use plain
// bytes and be read from the start, so mode, marks, body and position all have to be back at their
// initial state.
TEST(SerializeStream, ClearResetsEverything) {
  CSerializeStream s;
  s.setUseBitMark(true);
  s.writeInt(0);
  s.writeInt(3);
  int32_t v;
  s.clear();
  EXPECT_FALSE(s.isUseBitMark());
  EXPECT_EQ(s.size(), 0);
  EXPECT_EQ(s.getMarkSize(), 0);
  s.writeInt(2);
  s.read(v);
  EXPECT_EQ(v, 2);
}

// A length of zero must return before the null pointer is read, and a negative one counts as empty
// even though the byte behind it, FF, is not valid text.
TEST(Utf8, LengthZeroOrBelowIsValid) {
  EXPECT_TRUE(cdf::isValidUtf8(nullptr, 0));
  EXPECT_TRUE(cdf::isValidUtf8(reinterpret_cast<const unsigned char*>("\xFF"), -1));
}

}  // namespace
