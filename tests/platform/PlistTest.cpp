/*
 * Checks that property lists become value maps and vectors and back again, from XML text, from
 * binary bytes and through files. BinaryPlist builds binary input by hand: an object gets its
 * index when added, containers refer to objects by index, and bytes() lays out the finished
 * document. Three tests share the document made by sampleBinary(). Most tests go through the file
 * service fu of the fixture, while plist::parse is called directly where the wide-integer mode or
 * the bare parse result matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileUtilsFixture.h"
#include "platform/ContentEnvelope.h"
#include "platform/Plist.h"

namespace gx::test {
namespace {

using Plist = FileUtilsTest;
using T = Value::Type;

// A tiny bplist00 writer: objects are appended as encoded bytes; references are
// one byte, offsets two bytes.
class BinaryPlist {
 public:
  int add(std::vector<uint8_t> object) {
    objects_.push_back(std::move(object));
    return static_cast<int>(objects_.size()) - 1;
  }
  // The length goes into the low four bits of the marker, so the key "i" becomes 0x51 0x69. In
  // this format 0xF there announces a separate length, so s must stay at 14 characters or fewer.
  int ascii(const std::string& s) {
    std::vector<uint8_t> o{static_cast<uint8_t>(0x50 | s.size())};
    o.insert(o.end(), s.begin(), s.end());
    return add(o);
  }
  // The count is in 16-bit units, not bytes, and each unit is stored high byte first: five units
  // give the marker 0x65 and ten bytes.
  int utf16(const std::u16string& s) {
    std::vector<uint8_t> o{static_cast<uint8_t>(0x60 | s.size())};
    for (char16_t c : s) {
      o.push_back(static_cast<uint8_t>(c >> 8));
      o.push_back(static_cast<uint8_t>(c));
    }
    return add(o);
  }
  // A dictionary takes all its key references first, then its value references, and its marker
  // counts pairs: two references give 0xD1. An array counts each reference, so three give 0xA3.
  int container(uint8_t marker, const std::vector<int>& refs) {
    std::vector<uint8_t> o{static_cast<uint8_t>(marker | (marker == 0xD0 ? refs.size() / 2 : refs.size()))};
    for (int r : refs) o.push_back(static_cast<uint8_t>(r));
    return add(o);
  }
  // An object's offset is known only once those before it are written, so the objects go out
  // first, then the table, then the 32-byte trailer. Two-byte offsets keep the document under 64
  // KB.
  std::string bytes(int top) const {
    std::string out = "bplist00";
    std::vector<size_t> offsets;
    for (const auto& o : objects_) {
      offsets.push_back(out.size());
      out.append(o.begin(), o.end());
    }
    const size_t table = out.size();
    for (size_t off : offsets) {
      out += static_cast<char>(off >> 8);
      out += static_cast<char>(off & 0xFF);
    }
    std::string trailer(32, '\0');
    // Byte 6 is the offset width and byte 7 the reference width. Object count, top index and table
    // position are eight-byte big-endian fields ending at bytes 15, 23 and 31; the count fills one
    // byte, so it must stay below 256.
    trailer[6] = 2;
    trailer[7] = 1;
    trailer[15] = static_cast<char>(objects_.size());
    trailer[23] = static_cast<char>(top);
    trailer[30] = static_cast<char>(table >> 8);
    trailer[31] = static_cast<char>(table & 0xFF);
    return out + trailer;
  }

 private:
  std::vector<std::vector<uint8_t>> objects_;
};

TEST_F(Plist, XmlValuesMapToTheirTypes) {
  const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>int</key><integer>7</integer>
  <key>wide</key><integer>4294967297</integer>
  <key>neg</key><integer>-12</integer>
  <key>real</key><real>0.5</real>
  <key>yes</key><true/>
  <key>no</key><false/>
  <key>text</key><string> a &amp; b </string>
  <key>empty</key><string/>
  <key>when</key><date>2020-01-01T00:00:00Z</date>
  <key>blob</key><data>AAEC</data>
  <key>list</key><array><integer>1</integer><dict><key>deep</key><array><string>x</string></array></dict></array>
</dict></plist>)";
  ValueMap map = fu->getValueMapFromData(xml.data(), static_cast<int64_t>(xml.size()));
  // Counted before the lookups, because map[...] can add a missing key as NONE. The date and data
  // entries are thus shown to be present without a value, not dropped.
  ASSERT_EQ(map.size(), 11u);
  EXPECT_EQ(map["int"].getType(), T::INTEGER);
  EXPECT_EQ(map["int"].asInt(), 7);
  EXPECT_EQ(map["wide"].asInt(), 1);  // low 32 bits
  EXPECT_EQ(map["neg"].asInt(), -12);
  EXPECT_EQ(map["real"].getType(), T::DOUBLE);
  EXPECT_EQ(map["real"].asDouble(), 0.5);
  EXPECT_EQ(map["yes"].getType(), T::BOOLEAN);
  EXPECT_TRUE(map["yes"].asBool());
  EXPECT_FALSE(map["no"].asBool());
  EXPECT_EQ(map["text"].asString(), " a & b ");
  EXPECT_EQ(map["empty"].getType(), T::STRING);
  EXPECT_EQ(map["when"].getType(), T::NONE);
  EXPECT_EQ(map["blob"].getType(), T::NONE);
  const ValueVector& list = map["list"].asValueVector();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].asValueMap().at("deep").asValueVector().at(0).asString(), "x");

  // Not a dictionary at the root, or not a property list at all: empty.
  for (std::string bad : {std::string("<plist><array/></plist>"), std::string("<plist><dict>"),
                          std::string("not xml"), std::string("")}) {
    EXPECT_TRUE(fu->getValueMapFromData(bad.data(), static_cast<int64_t>(bad.size())).empty()) << bad;
  }
}

std::string sampleBinary() {
  BinaryPlist b;
  std::vector<int> keys, values;
  // Keys and values are gathered apart because the dictionary wants every key reference before the
  // first value reference. A value is stored ahead of its key, as arguments are evaluated before
  // the call; references go by index, so that order does not matter.
  auto entry = [&](const std::string& key, int value) {
    keys.push_back(b.ascii(key));
    values.push_back(value);
  };
  entry("i", b.add({0x10, 7}));
  entry("big", b.add({0x13, 0, 0, 0, 1, 0, 0, 0, 2}));       // 8 bytes: low 32 bits are 2
  entry("f", b.add({0x22, 0x3F, 0xC0, 0, 0}));              // float 1.5
  entry("d", b.add({0x23, 0x3F, 0xD0, 0, 0, 0, 0, 0, 0}));  // double 0.25
  entry("t", b.add({0x09}));
  entry("u", b.utf16(u"h\u00e9llo"));
  entry("date", b.add({0x33, 0, 0, 0, 0, 0, 0, 0, 0}));
  int inner = b.container(0xD0, {b.ascii("k"), b.add({0x08})});
  entry("a", b.container(0xA0, {b.add({0x10, 1}), b.ascii("x"), inner}));
  std::vector<int> refs = keys;
  refs.insert(refs.end(), values.begin(), values.end());
  // Added last, when the indexes of all it refers to are known; 8 + 8 references give the marker
  // 0xD8.
  int top = b.container(0xD0, refs);
  return b.bytes(top);
}

TEST_F(Plist, BinaryValuesMapToTheirTypes) {
  const std::string bin = sampleBinary();
  ValueMap map = fu->getValueMapFromData(bin.data(), static_cast<int64_t>(bin.size()));
  ASSERT_EQ(map.size(), 8u);
  EXPECT_EQ(map["i"].getType(), T::INTEGER);
  EXPECT_EQ(map["i"].asInt(), 7);
  EXPECT_EQ(map["big"].asInt(), 2);
  EXPECT_EQ(map["f"].getType(), T::FLOAT);
  EXPECT_EQ(map["f"].asFloat(), 1.5f);
  EXPECT_EQ(map["d"].getType(), T::DOUBLE);
  EXPECT_EQ(map["d"].asDouble(), 0.25);
  EXPECT_TRUE(map["t"].asBool());
  EXPECT_EQ(map["u"].asString(), "h\xc3\xa9llo");
  EXPECT_EQ(map["date"].getType(), T::NONE);
  const ValueVector& a = map["a"].asValueVector();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[1].asString(), "x");
  EXPECT_EQ(a[2].asValueMap().at("k").getType(), T::BOOLEAN);

  // The same bytes through a file, wrapped in the content envelope.
  auto env = scrambleContents(reinterpret_cast<const unsigned char*>(bin.data()), bin.size(), 3, 0x6C);
  // The file read has to take off the envelope before the bplist00 header can be recognised.
  bundle.write("values.bin", std::string(env.begin(), env.end()));
  EXPECT_EQ(fu->getValueMapFromFile("values.bin").size(), 8u);
}

// A reader that checks its numbers' range asks for wide integers as their
// value: one past 32 bits is then out of any int range, not its low bits.
TEST_F(Plist, WideIntegersReadAsTheirValueWhenAskedFor) {
  // Cut to their low 32 bits, these would pass for small numbers: -4294967248 is -2^32 + 48 and
  // would read as 48, 0x100000010 as 16. The entries edge and top lie on either side of the int
  // limits: -2147483648 still fits, 2147483648 does not.
  const std::string xml = "<plist><dict><key>wide</key><integer>4294967297</integer>"
                          "<key>low</key><integer>-4294967248</integer><key>hex</key><integer>0x100000010</integer>"
                          "<key>huge</key><integer>99999999999999999999</integer>"
                          "<key>edge</key><integer>-2147483648</integer><key>top</key><integer>2147483648</integer>"
                          "</dict></plist>";
  Value root;
  ASSERT_TRUE(plist::parse(reinterpret_cast<const unsigned char*>(xml.data()), xml.size(), root,
                           plist::WideIntegers::kAsDouble));
  const ValueMap& map = root.asValueMap();
  EXPECT_EQ(map.at("wide").getType(), T::DOUBLE);
  EXPECT_EQ(map.at("wide").asDouble(), 4294967297.0);
  EXPECT_EQ(map.at("low").asDouble(), -4294967248.0);
  EXPECT_EQ(map.at("hex").asDouble(), 4294967312.0);
  // The number needs more than 64 bits; the bound admits both a parser that stops at 2^64 - 1,
  // about 1.84e19, and one that yields 1e20.
  EXPECT_GT(map.at("huge").asDouble(), 1.8e19);
  EXPECT_EQ(map.at("edge").getType(), T::INTEGER);
  EXPECT_EQ(map.at("edge").asInt(), -2147483647 - 1);
  EXPECT_EQ(map.at("top").asDouble(), 2147483648.0);

  const std::string bin = sampleBinary();
  ASSERT_TRUE(plist::parse(reinterpret_cast<const unsigned char*>(bin.data()), bin.size(), root,
                           plist::WideIntegers::kAsDouble));
  EXPECT_EQ(root.asValueMap().at("big").asDouble(), 4294967298.0);
  EXPECT_EQ(root.asValueMap().at("i").getType(), T::INTEGER);
}

// Results of the damaged parses are not checked, since some changes, such as another letter in a
// key, still leave a valid list. A crash or a hang is what fails here.
TEST_F(Plist, DamagedBinaryListsAreRefusedWithoutHarm) {
  const std::string bin = sampleBinary();
  // Every truncation and every single-byte change parses or fails cleanly.
  for (size_t n = 0; n < bin.size(); ++n) {
    Value v;
    plist::parse(reinterpret_cast<const unsigned char*>(bin.data()), n, v);
  }
  // Starts after the eight header bytes. The flips hit the lowest bit, the low half where markers
  // keep lengths and counts, the top bit, and the whole byte.
  for (size_t at = 8; at < bin.size(); ++at) {
    for (int flip : {0x01, 0x0F, 0x80, 0xFF}) {
      std::string damaged = bin;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      Value v;
      plist::parse(reinterpret_cast<const unsigned char*>(damaged.data()), damaged.size(), v);
    }
  }
  // An array that contains itself.
  BinaryPlist cyclic;
  // Object 0 is an array whose one element is reference 0, the array itself. Following it would
  // never end, so the parse must detect the loop.
  cyclic.add({0xA1, 0});
  const std::string loop = cyclic.bytes(0);
  Value v;
  EXPECT_FALSE(plist::parse(reinterpret_cast<const unsigned char*>(loop.data()), loop.size(), v));
}

TEST_F(Plist, WrittenMapsAndVectorsReadBack) {
  ValueMap inner{{"deep", Value(ValueVector{Value(1), Value("two"), Value(ValueMap{{"x", Value(false)}})})},
                 {"gone", Value()}};
  ValueMap map{{"int", Value(-42)},
               {"unsigned", Value(4000000000u)},
               {"float", Value(0.1f)},
               {"double", Value(0.1)},
               {"bool", Value(true)},
               {"text", Value("<&> \r\n\t\x01 \xc3\xa9")},
               {"empty", Value(ValueVector())},
               {"inner", Value(inner)},
               {"none", Value()},
               {"list", Value(ValueVector{Value(ValueMap{{"n", Value()}}), Value(3)})}};
  const std::string path = bundle.path() + "out.plist";
  // The write strips NONE values from the map it is given, so a caller who still needs those keys
  // must pass a copy. Of the ten entries nine reach the file.
  ASSERT_TRUE(fu->writeValueMapToFile(map, path));
  // NONE entries are gone from the caller's map too, at every depth.
  EXPECT_EQ(map.count("none"), 0u);
  EXPECT_EQ(map["inner"].asValueMap().count("gone"), 0u);
  EXPECT_TRUE(map["list"].asValueVector()[0].asValueMap().empty());

  ValueMap back = fu->getValueMapFromFile(path);
  ASSERT_EQ(back.size(), 9u);
  EXPECT_EQ(back["int"].asInt(), -42);
  EXPECT_EQ(back["unsigned"].asUnsignedInt(), 4000000000u);
  // Exact equality holds only if the file keeps enough digits: up to 9 significant ones for a
  // float and 17 for a double.
  EXPECT_EQ(back["float"].asFloat(), 0.1f);
  EXPECT_EQ(back["double"].asDouble(), 0.1);
  EXPECT_TRUE(back["bool"].asBool());
  // An unescaped carriage return is turned into a line feed by XML readers, and \x01 is not
  // allowed in XML 1.0, yet both must survive the trip.
  EXPECT_EQ(back["text"].asString(), "<&> \r\n\t\x01 \xc3\xa9");
  EXPECT_TRUE(back["empty"].asValueVector().empty());
  const ValueVector& deep = back["inner"].asValueMap().at("deep").asValueVector();
  ASSERT_EQ(deep.size(), 3u);
  EXPECT_EQ(deep[1].asString(), "two");
  EXPECT_FALSE(deep[2].asValueMap().at("x").asBool());
  EXPECT_TRUE(fu->writeToFile(back, bundle.path() + "copy.plist"));
  EXPECT_EQ(fu->getValueMapFromFile("copy.plist").size(), 9u);

  const std::string vpath = bundle.path() + "list.plist";
  ASSERT_TRUE(fu->writeValueVectorToFile(ValueVector{Value(1), Value(ValueMap{{"k", Value("v")}})}, vpath));
  ValueVector vector = fu->getValueVectorFromFile(vpath);
  ASSERT_EQ(vector.size(), 2u);
  EXPECT_EQ(vector[1].asValueMap().at("k").asString(), "v");
}

// Texts of blanks only, as values, keys and array elements, read back as
// written; a file of an earlier writer, whose blank text was lost, reads as it did.
TEST_F(Plist, BlankTextsReadBackAsWritten) {
  const std::string blanks[] = {" ", "   ", "\t", "\n", " \t\n ", "\r\n", "\n\n", "  a  "};
  ValueMap map;
  ValueVector vector;
  for (size_t i = 0; i < std::size(blanks); ++i) {
    map["value" + std::to_string(i)] = Value(blanks[i]);
    // Each text is also a key, so blank keys that collapsed into one would show in the size: 8 + 8
    // entries make 16.
    map[blanks[i]] = Value(static_cast<int>(i));
    vector.push_back(Value(blanks[i]));
  }
  const std::string path = bundle.path() + "blanks.plist";
  ASSERT_TRUE(fu->writeToFile(map, path));
  ASSERT_TRUE(fu->writeValueVectorToFile(vector, bundle.path() + "blanks-list.plist"));
  const ValueMap back = fu->getValueMapFromFile(path);
  const ValueVector list = fu->getValueVectorFromFile(bundle.path() + "blanks-list.plist");
  ASSERT_EQ(back.size(), map.size());
  ASSERT_EQ(list.size(), vector.size());
  for (size_t i = 0; i < std::size(blanks); ++i) {
    SCOPED_TRACE(::testing::PrintToString(blanks[i]));
    EXPECT_EQ(back.at("value" + std::to_string(i)).asString(), blanks[i]);
    ASSERT_EQ(back.count(blanks[i]), 1u);
    EXPECT_EQ(back.at(blanks[i]).asInt(), static_cast<int>(i));
    EXPECT_EQ(list[i].asString(), blanks[i]);
  }
  const std::string earlier = bundle.path() + "earlier.plist";
  // The temporary stream is destroyed at the end of the statement, which closes the file before it
  // is read below.
  std::ofstream(earlier) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                            "\t<key>s</key>\n\t<string>   </string>\n\t<key>t</key>\n\t<string> x </string>\n"
                            "</dict>\n</plist>\n";
  const ValueMap old = fu->getValueMapFromFile(earlier);
  // Three plain spaces between the tags read as empty, so the current writer must store blank
  // texts in another form for the loop above to pass.
  EXPECT_EQ(old.at("s").asString(), "");
  EXPECT_EQ(old.at("t").asString(), " x ");
}

TEST_F(Plist, UnwritableValuesFailAndKeepTheOldFile) {
  const std::string path = bundle.path() + "keep.plist";
  ValueMap good{{"a", Value(1)}};
  ASSERT_TRUE(fu->writeValueMapToFile(good, path));
  ValueMap badKey{{"\xff\xfe", Value(1)}};
  ValueMap intKeys{{"m", Value(ValueMapIntKey{{1, Value(2)}})}};
  EXPECT_FALSE(fu->writeValueMapToFile(badKey, path));
  EXPECT_FALSE(fu->writeValueMapToFile(intKeys, path));
  // A NONE makes a vector unwritable, whereas in a map it is dropped: leaving it out of a vector
  // would shift the elements after it.
  EXPECT_FALSE(fu->writeValueVectorToFile(ValueVector{Value(1), Value()}, path));
  // A file that cannot be written is said once; values that cannot be are not.
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(fu->writeValueMapToFile(good, bundle.path() + "no/folder/x.plist"));
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(log, "FileUtils: cannot write the property list \"" + bundle.path() +
                     "no/folder/x.plist\" (No such file or directory)\n");
  EXPECT_EQ(fu->getValueMapFromFile(path).at("a").asInt(), 1);
}

}  // namespace
}  // namespace gx::test
