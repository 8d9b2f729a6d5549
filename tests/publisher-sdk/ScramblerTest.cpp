/*
 * Pins the format of scrambled bodies and the gzip helpers beneath it. The encoder writes JSON,
 * turns it into Base64 in lines of 64, adds a key entry to the code of each character, frames the
 * sums as numbers joined by underscores and gzips that text; the decoder goes the other way. The
 * fixture installs a known key table through the settings, and framedOf exposes the text between
 * scrambling and gzip. Expected numbers are worked out apart from the encoder, so an error made
 * alike in both directions still shows.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <thread>
#include <vector>

#include "SdkTestSupport.h"
#include "publisher-sdk/net/Base64.h"
#include "publisher-sdk/net/DecodeGzipBase64.h"
#include "publisher-sdk/net/GzipUtility.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::test {
namespace {

// Entry i of the test key table is the i-th Base64 letter.
const char kScramblerAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// extra follows the key array directly, so it must bring its own leading comma.
std::string scramblerSettings(const std::string& extra = "") {
  std::string json = "{\"scrambleKeys\":[";
  for (int i = 0; i < 64; ++i) json += std::string(i ? "," : "") + "\"" + kScramblerAlphabet[i] + "\"";
  return json + "]" + extra + "}";
}

// An object {"k": "aaa..."} whose JSON text is exactly `bytes` long.
JsonValue scramblerObjectOfSize(std::size_t bytes) {
  // The text around the value, {"k":""}, takes 8 bytes. A smaller size would wrap around in the
  // subtraction.
  JsonValue v = JsonValue::object();
  v.set("k", std::string(bytes - 8, 'a'));
  return v;
}

std::string scramblerJson(const JsonValue& v) {
  std::string out, error;
  EXPECT_TRUE(writeJson(v, &out, &error)) << error;
  return out;
}

// Drops the first and last characters unread and splits the rest at the underscores: x166_117y
// gives 166 and 117. An empty text would make substr throw.
std::vector<std::string> scramblerNumbers(const std::string& framed) {
  std::vector<std::string> parts;
  std::string inner = framed.substr(1, framed.size() - 2);
  std::size_t at = 0;
  for (;;) {
    std::size_t bar = inner.find('_', at);
    // For the last number bar is npos, and substr cuts the huge length down to what is left.
    parts.push_back(inner.substr(at, bar - at));
    if (bar == std::string::npos) break;
    at = bar + 1;
  }
  return parts;
}

// windowBits chooses the wrapper in zlib's way: 15 writes a zlib header and trailer, -15 a raw
// deflate stream.
std::string scramblerDeflate(const std::string& bytes, int windowBits) {
  z_stream s{};
  deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives an upper limit for the output, so a single deflate call with Z_FINISH
  // reaches the end; the text is then cut to what was written.
  std::string out(deflateBound(&s, bytes.size()), '\0');
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  s.avail_in = static_cast<uInt>(bytes.size());
  s.next_out = reinterpret_cast<Bytef*>(out.data());
  s.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// The generator is fixed by the C++ standard, so a seed gives the same bytes on each run.
std::string scramblerRandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(gen() & 0xFF);
  return out;
}

class ScramblerTest : public SdkHostTest {
 protected:
  void SetUp() override {
    SdkHostTest::SetUp();
    useSettings(scramblerSettings());
  }
  // The framed text inside a body the encoder wrote.
  std::string framedOf(const JsonValue& v) {
    auto body = DecodeGzipBase64::codingJSON(v);
    EXPECT_TRUE(body);
    // The limit of 1 GiB is passed here directly, so a small replyCapBytes in a test's settings
    // does not stop this helper.
    auto framed = zqtLFCGzipUtillity::uncompressZippedData(body.value_or(""), 1u << 30);
    EXPECT_TRUE(framed);
    return framed.value_or("");
  }
};

TEST_F(ScramblerTest, GoldenVectors) {
  EXPECT_EQ(base64Encode("{}"), "e30=");
  // The letters of e30= are 101, 51, 48 and 61, and the entries A to D are 65 to 68, which gives
  // 166, 117, 115 and 129.
  EXPECT_EQ(framedOf(JsonValue::object()), "x166_117_115_129y");

  // 49 JSON bytes take 68 Base64 characters: CR and LF follow the 64th and are
  // shifted by entries 0 and 1 ('A' 65, 'B' 66).
  JsonValue v49 = scramblerObjectOfSize(49);
  ASSERT_EQ(scramblerJson(v49).size(), 49u);
  auto numbers = scramblerNumbers(framedOf(v49));
  ASSERT_EQ(numbers.size(), 70u);
  // CR is 13 and 13 + 65 = 78; LF is 10 and 10 + 66 = 76.
  EXPECT_EQ(numbers[64], "78");
  EXPECT_EQ(numbers[65], "76");

  // Character 128 (line breaks counted) pairs with entry 0 again.
  JsonValue v120 = scramblerObjectOfSize(120);
  std::string lines = base64Encode(scramblerJson(v120), 64);
  numbers = scramblerNumbers(framedOf(v120));
  ASSERT_GT(numbers.size(), 128u);
  // 128 is twice 64, so this place falls on entry 0, the letter A. Place 127 falls on entry 63,
  // the slash.
  EXPECT_EQ(numbers[128], std::to_string(static_cast<unsigned char>(lines[128]) + 'A'));
  EXPECT_EQ(numbers[127], std::to_string(static_cast<unsigned char>(lines[127]) + '/'));
}

TEST_F(ScramblerTest, RoundTrips) {
  JsonValue big = JsonValue::object();
  // set returns a reference to the stored array, so pushing into rows grows big itself.
  JsonValue& rows = big.set("rows", JsonValue::array());
  // The size is measured at multiples of 100 rows, because writing the whole text after each row
  // would cost far more. The loop ends at the first such multiple with at least 64 KiB.
  for (int i = 0; i % 100 != 0 || scramblerJson(big).size() < 64 * 1024; ++i) {
    JsonValue row = JsonValue::object();
    row.set("名字", "玩家" + std::to_string(i) + "：测试");
    row.set("n", i);
    JsonValue nested = JsonValue::array();
    nested.push(JsonValue::array()).push(i * 0.5);
    nested.push("礼包");
    row.set("list", std::move(nested));
    rows.push(std::move(row));
  }
  // 48 bytes fill exactly one line of 64 Base64 characters and 49 start a second one, so these two
  // cases sit on both sides of the first line break.
  const std::pair<const char*, JsonValue> cases[] = {
      {"empty object", JsonValue::object()},
      {"48 bytes", scramblerObjectOfSize(48)},
      {"49 bytes", scramblerObjectOfSize(49)},
      {"1 KiB", scramblerObjectOfSize(1024)},
      {"64 KiB of CJK texts and nested lists", big},
  };
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(name);
    auto body = DecodeGzipBase64::codingJSON(value);
    ASSERT_TRUE(body);
    auto back = DecodeGzipBase64::decodingJSON(*body);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == value);
  }
  EXPECT_TRUE(log.lines().empty()) << log.joined();
}

TEST_F(ScramblerTest, DecoderTable) {
  JsonValue v = JsonValue::object();
  v.set("z", 1).set("b", "ok");
  JsonValue expected = v;
  std::string framed = framedOf(v);
  std::string gz = *zqtLFCGzipUtillity::gzipData(framed);
  std::string wrapped = framed;
  wrapped.front() = '#';
  wrapped.back() = '!';
  std::string wrapping = framed;
  ASSERT_EQ(wrapping.substr(0, 4), "x166");  // 'e' + 'A'
  // 65702 is 65536 + 166, so in 16 bits it is the same number and must decode to the same
  // character.
  wrapping.replace(1, 3, "65702");
  std::string nonNumeric = framed;
  nonNumeric.replace(1, 3, "abc");

  struct Row {
    const char* name;
    std::string body;
    bool decodes;
  };
  // Gzip and zlib wrappers unpack, raw deflate does not, and what follows the first gzip member is
  // ignored. In x1_2_3_4y the sums minus their entries, 1 - 65 up to 4 - 68, all give -64, which
  // is no Base64 character.
  const Row rows[] = {
      {"zlib framing", scramblerDeflate(framed, 15), true},
      {"raw deflate", scramblerDeflate(framed, -15), false},
      {"bytes after the first gzip member", gz + *zqtLFCGzipUtillity::gzipData("xjunky") + "trailing", true},
      {"any first and last character", *zqtLFCGzipUtillity::gzipData(wrapped), true},
      {"65702 in place of 166", *zqtLFCGzipUtillity::gzipData(wrapping), true},
      {"a non-numeric component", *zqtLFCGzipUtillity::gzipData(nonNumeric), false},
      {"an empty body", "", false},
      {"one character", *zqtLFCGzipUtillity::gzipData("x"), false},
      {"not Base64 once shifted back", *zqtLFCGzipUtillity::gzipData("x1_2_3_4y"), false},
      {"truncated gzip", gz.substr(0, gz.size() / 2), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    log.clear();
    auto result = DecodeGzipBase64::decodingJSON(row.body);
    EXPECT_EQ(result.has_value(), row.decodes);
    if (row.decodes && result) {
      EXPECT_TRUE(*result == expected);
    }
    // Both outcomes are silent: a body that does not decode gives an empty result and no log line.
    EXPECT_TRUE(log.lines().empty()) << log.joined();
  }

  // Base64 bytes that are not UTF-8: nothing, without a log line.
  std::string notUtf8 = base64Encode("\xff\xfe{}");
  // Scrambled by hand, because the encoder refuses text that is not UTF-8. Four bytes make 8
  // Base64 characters, so i stays below 64 and the key index need not wrap.
  std::string shifted = "x";
  for (std::size_t i = 0; i < notUtf8.size(); ++i) {
    shifted += (i ? "_" : "") + std::to_string(static_cast<unsigned char>(notUtf8[i]) + kScramblerAlphabet[i]);
  }
  EXPECT_FALSE(DecodeGzipBase64::decodingJSON(*zqtLFCGzipUtillity::gzipData(shifted + "y")));
  EXPECT_TRUE(log.lines().empty()) << log.joined();
}

TEST_F(ScramblerTest, ReplyPastTheCapGivesNothing) {
  useSettings(scramblerSettings(",\"replyCapBytes\":4096"));
  // A Base64 character becomes up to three digits and an underscore, so a JSON text below the cap
  // can still exceed it once framed.
  std::string framed = framedOf(scramblerObjectOfSize(2048));  // about 11 KiB of numbers
  ASSERT_GT(framed.size(), 4096u);
  EXPECT_FALSE(DecodeGzipBase64::decodingJSON(*zqtLFCGzipUtillity::gzipData(framed)));

  // A small hostile body that unpacks to far more than the cap.
  std::string bomb = *zqtLFCGzipUtillity::gzipData(std::string(17u << 20, 'x'));
  EXPECT_FALSE(zqtLFCGzipUtillity::uncompressZippedData(bomb, 16u << 20));
  std::string exact(4096, 'y');
  // The limit is inclusive: 4096 bytes pass under a limit of 4096 and 4097 do not.
  EXPECT_EQ(zqtLFCGzipUtillity::uncompressZippedData(*zqtLFCGzipUtillity::gzipData(exact), 4096), exact);
  EXPECT_FALSE(zqtLFCGzipUtillity::uncompressZippedData(*zqtLFCGzipUtillity::gzipData(exact + "y"), 4096));
}

TEST_F(ScramblerTest, PlainGzipJsonReader) {
  auto value = DecodeGzipBase64::zqt_decodingJSON(*zqtLFCGzipUtillity::gzipData("{\"a\":[1,\"二\"]}"));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->find("a")->at(1).asString(), "二");
  EXPECT_TRUE(log.lines().empty());
  // Unlike decodingJSON, this reader logs a line when the unpacked text is not JSON.
  EXPECT_FALSE(DecodeGzipBase64::zqt_decodingJSON(*zqtLFCGzipUtillity::gzipData("<html>")));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].rfind("JSON序列化失败----", 0), 0u) << log.lines()[0];
}

TEST_F(ScramblerTest, EncoderFailures) {
  JsonValue bad = JsonValue::object();
  // 0xC3 opens a two-byte UTF-8 sequence and 0x28 cannot continue it, so the JSON writer refuses
  // the text.
  bad.set("name", std::string("\xc3\x28"));
  EXPECT_FALSE(DecodeGzipBase64::codingJSON(bad));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].rfind("JSON序列化失败----", 0), 0u) << log.lines()[0];

  log.clear();
  // Empty input is an error when compressing, while unpacking an empty text, further down, gives
  // an empty text.
  EXPECT_FALSE(zqtLFCGzipUtillity::gzipData(""));
  EXPECT_EQ(log.lines(), std::vector<std::string>{
                             "+[zqtLFCGzipUtillity gzipData:]: Error: Can't compress an empty or nil NSData object"});

  // Incompressible input needs more than a 1% allowance.
  for (std::size_t n : {std::size_t{100}, std::size_t{64 * 1024}}) {
    std::string bytes = scramblerRandomBytes(n, static_cast<unsigned>(n));
    auto gz = zqtLFCGzipUtillity::gzipData(bytes);
    ASSERT_TRUE(gz) << n;
    EXPECT_EQ(gz->substr(0, 2), "\x1f\x8b");
    EXPECT_EQ(zqtLFCGzipUtillity::uncompressZippedData(*gz), bytes);
  }
  EXPECT_EQ(zqtLFCGzipUtillity::uncompressZippedData(""), "");

  // Without a key table nothing is encoded or decoded, and the log names the setting.
  log.clear();
  Host::get().setSettings(Settings());
  EXPECT_FALSE(DecodeGzipBase64::codingJSON(JsonValue::object()));
  // This body decodes to {} under the test key table, so the missing table is what stops it.
  EXPECT_FALSE(DecodeGzipBase64::decodingJSON(*zqtLFCGzipUtillity::gzipData("x166_117_115_129y")));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("scrambleKeys"), std::string::npos);
}

// What a stream made for this one input writes, as the reference for reused ones.
std::string scramblerFreshGzip(const std::string& bytes) {
  z_stream stream{};
  // 31 is 15 plus 16, which asks zlib for a gzip wrapper with the largest window. Level, memory
  // and strategy matter as well, since the outputs are compared byte for byte.
  EXPECT_EQ(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

TEST(GzipReuseTest, EachCallWritesWhatAFreshStreamWrites) {
  // Text, then incompressible bytes larger than the window, then text again:
  // nothing of an earlier input carries over into the next.
  const std::vector<std::string> inputs = {
      "{\"a\":1}", scramblerRandomBytes(100 * 1024, 3), std::string(70 * 1024, 'q') + "tail", "{\"a\":1}", "x"};
  std::vector<std::string> expected;
  for (const auto& in : inputs) expected.push_back(scramblerFreshGzip(in));
  auto compressAll = [&](std::vector<std::string>* out) {
    // A missing result becomes a text that no gzip output equals, so the comparison fails instead
    // of throwing.
    for (const auto& in : inputs) out->push_back(zqtLFCGzipUtillity::gzipData(in).value_or("<none>"));
  };
  std::vector<std::string> here, there;
  compressAll(&here);
  // Runs the same inputs on a second thread once the first has finished, and joins before its
  // results are read. State that gzipData may keep between calls, per thread or shared, must not
  // change the bytes.
  std::thread other([&] { compressAll(&there); });
  other.join();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(here[i], expected[i]) << "input " << i;
    EXPECT_EQ(there[i], expected[i]) << "input " << i << " on another thread";
    EXPECT_EQ(zqtLFCGzipUtillity::uncompressZippedData(here[i], 1u << 20), inputs[i]) << "input " << i;
  }
}

TEST(ScramblerKeysTest, EntriesGiveTheirFirstUtf16Unit) {
  // The emoji lies outside the basic plane and gives both halves of its surrogate pair, so three
  // characters make four units.
  EXPECT_EQ(DecodeGzipBase64::getArrayFromStr("a中😀"), std::u16string(u"a中\xD83D\xDE00"));
  EXPECT_EQ(DecodeGzipBase64::getArrayFromStr(""), u"");
  std::u16string keys(64, u'A');
  keys[0] = u'中';
  // The keys are passed in directly, so this test needs neither the settings nor the fixture.
  auto body = DecodeGzipBase64::codingJSON(JsonValue::object(), keys);
  ASSERT_TRUE(body);
  auto framed = zqtLFCGzipUtillity::uncompressZippedData(*body, 1 << 20);
  // e is 101 and 0x4E2D is 20013, so the first number is 20114; with the leading x that makes six
  // characters. Key entries may thus exceed one byte.
  EXPECT_EQ(framed->substr(0, 6), "x" + std::to_string('e' + 0x4E2D));
  auto back = DecodeGzipBase64::decodingJSON(*body, keys);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isObject());
}

}  // namespace
}  // namespace vx::test
