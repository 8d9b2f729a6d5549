/*
 * Pins the SDK's text helpers to exact results: validators, decimal money, digests, two kinds of
 * percent-escaping, order numbers and the signed query for web pages. The pure functions are
 * tested by tables of input and expected output. Those that read the clock, settings, resource
 * folder or stored user run on a host fixture with a set clock and a replaceable random source.
 */
#include <gtest/gtest.h>

#include "SdkTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/URLEncode.h"

namespace vx::test {
namespace {

TEST(URLEncodeTest, Validators) {
  using namespace vx::URLEncode;
  struct Row {
    bool (*check)(const std::string&);
    const char* name;
    std::string text;
    bool expected;
  };
  // The rows sit on the edges of each rule. A password of 5 characters fails and one of 6 passes,
  // 20 passes and 21 fails, and it needs both a letter and a digit. An address needs "://" but
  // nothing after it, and a space spoils it. An email's bracketed IP must have parts up to 255.
  const Row rows[] = {
      {isTelephone, "isTelephone", "13800138000", true},
      {isTelephone, "isTelephone", "12345678901", false},
      {isTelephone, "isTelephone", "01012345678", true},
      {isTelephone, "isTelephone", "138001380001", false},
      {isURL, "isURL", "ab://c", true},
      {isURL, "isURL", "ab://", true},
      {isURL, "isURL", "abc", false},
      {isURL, "isURL", "ab:// x", false},
      {isWeakPswd, "isWeakPswd", "abc12", false},
      {isWeakPswd, "isWeakPswd", "abc123", true},
      {isWeakPswd, "isWeakPswd", "abcdefghij1234567890", true},
      {isWeakPswd, "isWeakPswd", "abcdefghij12345678901", false},
      {isWeakPswd, "isWeakPswd", "123456", false},
      {isWeakPswd, "isWeakPswd", "abcdef", false},
      {isWeakPswd, "isWeakPswd", "密码密码1a", true},
      {isEmail, "isEmail", "Player.One@Example.COM", true},
      {isEmail, "isEmail", "a@[192.168.1.20]", true},
      {isEmail, "isEmail", "a@[256.1.1.1]", false},
      {isEmail, "isEmail", "a@b", false},
      {isEmail, "isEmail", "a b@c.d", false},
      {isEmail, "isEmail", "@c.d", false},
  };
  for (const Row& row : rows) EXPECT_EQ(row.check(row.text), row.expected) << row.name << " " << row.text;

  EXPECT_TRUE(isNumber(std::string("12.50")));
  EXPECT_FALSE(isNumber(std::string("12a")));
  EXPECT_FALSE(isNumber(std::string("")));
  EXPECT_FALSE(isNumber(std::nullopt));
  // The check looks at the characters, not the value: two points pass, so a true result does not
  // mean the text can be parsed as a number.
  EXPECT_TRUE(isNumber(std::string("1.2.3")));

  EXPECT_TRUE(isEmptyOrWhitespace(" \t "));
  EXPECT_FALSE(isEmptyOrWhitespace(" a"));
  // The newline is not trimmed here, while the next function takes it along with the carriage
  // return.
  EXPECT_EQ(trimmedWhitespaceString(" \ta b\n"), "a b\n");
  EXPECT_EQ(trimmedWhitespaceAndNewlineString(" \ta b\r\n"), "a b");
}

TEST(URLEncodeTest, MoneyIsExactDecimalRoundedDownToCents) {
  using namespace vx::URLEncode;
  struct Row {
    const char* a;
    const char* b;
    const char* way;
    const char* expected;
  };
  // Rounding goes toward minus infinity: 10 - 3.456 = 6.544 gives 6.54, but 3 - 3.456 = -0.456
  // gives -0.46. Trailing zeros are dropped, so 100.10 - 0.1 is "100". An unknown operator gives
  // "(null)"; text that is no number, or a product too large to hold, gives "NaN".
  const Row rows[] = {
      {"10", "3.456", "-", "6.54"},
      {"12.345", "0.9", "*", "11.11"},
      {"10", "3", "-", "7"},
      {"10", "3", "/", "(null)"},
      {"0.1", "0.2", "*", "0.02"},
      {"19.90", "0.80", "*", "15.92"},
      {"0.05", "0.1", "*", "0"},
      {"100.10", "0.1", "-", "100"},
      // A coupon larger than the price: the result rounds down, away from zero.
      {"3", "3.456", "-", "-0.46"},
      {"3", "3.45", "-", "-0.45"},
      {"12a", "1", "-", "NaN"},
      {"", "1", "*", "NaN"},
      {"1", ".", "*", "NaN"},
      {"99999999999999999999999999999999999999", "10", "*", "NaN"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(calculateMoney(row.a, row.b, row.way), row.expected) << row.a << " " << row.way << " " << row.b;
  }
}

TEST(URLEncodeTest, DigestsAndEncoding) {
  using namespace vx::URLEncode;
  EXPECT_EQ(md5String(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The string holds seven bytes, yet the digest equals that of "abc": hashing stops at the first
  // NUL.
  EXPECT_EQ(md5String(std::string("abc\0def", 7)), md5String("abc"));
  std::string digest = md5String("中文 text");
  EXPECT_EQ(digest.size(), 32u);
  EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
  const unsigned char bytes[] = {0x00, 0xAB, 0x7F};
  EXPECT_EQ(stringFromBytes(bytes, 3), "00ab7f");
  EXPECT_EQ(stringFromBytes(bytes, 0), "");

  // The character is escaped by its two GBK bytes, D6 D0, not the three of UTF-8.
  EXPECT_EQ(URLEncodedString("a b&中"), "a%20b%26%D6%D0");
  // Even the tilde is escaped, though RFC 3986 counts it as unreserved; only letters, digits,
  // hyphen, point and underscore pass in the next check.
  EXPECT_EQ(URLEncodedString(":/?#[]@!$&'()*+,;=\"<>%{}|\\^~`"),
            "%3A%2F%3F%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D%22%3C%3E%25%7B%7D%7C%5C%5E%7E%60");
  EXPECT_EQ(URLEncodedString("Az09-._"), "Az09-._");
  // Input that is not valid UTF-8 cannot be converted, and gives an empty string rather than a
  // partial one.
  EXPECT_EQ(URLEncodedString("\xff"), "");
}

TEST(URLEncodeTest, AddressesAreEscapedAsUtf8KeepingTheirOwnPunctuationAndEscapes) {
  struct Case {
    std::string address, escaped;
  };
  // A percent sign stays only when two hex digits follow. In "a%zz%4%" none qualifies, so each
  // becomes %25: a, %25zz, %254, %25. Existing escapes keep their case, as %2f does, and bytes
  // that are not valid UTF-8 are escaped one by one instead of being refused.
  const Case cases[] = {
      {"https://h.example/p?a=1&b=x#top", "https://h.example/p?a=1&b=x#top"},
      {"https://h.example/支付?n=a b", "https://h.example/%E6%94%AF%E4%BB%98?n=a%20b"},
      {"https://h.example/?r=https%3A%2F%2Fg%2f", "https://h.example/?r=https%3A%2F%2Fg%2f"},
      {"a%zz%4%", "a%25zz%254%25"},
      {"<\"{|}>^`\\", "%3C%22%7B%7C%7D%3E%5E%60%5C"},
      {std::string("\t\x01\x7f\xff\xc3", 5), "%09%01%7F%FF%C3"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(URLEncode::percentEscapeAddressUtf8(c.address), c.escaped) << c.address;
    // Holds because each percent sign in the output is followed by two hex digits, which makes it
    // safe to escape an address that may have been escaped before.
    EXPECT_EQ(URLEncode::percentEscapeAddressUtf8(c.escaped), c.escaped) << "escaping twice changes nothing";
  }
}

class URLEncodeHostTest : public SdkHostTest {
 protected:
  // The random source and the ShareVale instance outlive a single test, so both are cleared here
  // lest a fixed draw or a user name reach the next one.
  void TearDown() override {
    URLEncode::setRandomSource(nullptr);
    ShareVale::distroyInstance();
    SdkHostTest::TearDown();
  }
};

TEST_F(URLEncodeHostTest, OrderNumberAndTimestampFromTheClock) {
  using namespace vx::URLEncode;
  clock->setWallSeconds(1700000000.1234);
  setRandomSource([] { return 0xFFFFFFFFu; });
  // The milliseconds, 1700000000123, come first. The ending fits 1000 plus the draw read as a
  // signed 32-bit number: 0xFFFFFFFF is -1 and gives 999, while 5 gives 1005. The length therefore
  // varies between 16 and 17 digits.
  EXPECT_EQ(getOrderNumber(), "1700000000123999");
  setRandomSource([] { return 5u; });
  EXPECT_EQ(getOrderNumber(), "17000000001231005");
  clock->setWallSeconds(1700000000.6);
  // Seconds are rounded to the nearest, not cut: .6 goes up here, and the .4 in the signing test
  // goes down.
  EXPECT_EQ(getNowTimeTimestamp(), "1700000001");
}

TEST_F(URLEncodeHostTest, BundlePaths) {
  using namespace vx::URLEncode;
  EXPECT_EQ(getImagePath("VX_nav_back.png"), "VX_nav_back.png");
  EXPECT_EQ(getBundlePath(), resourceRoot);
  // Creating the file changes the answers at once, so the folder is looked at on each call. The
  // image path stays relative to the resource root, while the bundle path includes it.
  dir.write("resources/VXSDK.bundle/VX_nav_back.png", "png");
  EXPECT_EQ(getImagePath("VX_nav_back.png"), "VXSDK.bundle/VX_nav_back.png");
  EXPECT_EQ(getBundlePath(), resourceRoot + "/VXSDK.bundle");
}

TEST_F(URLEncodeHostTest, SignedWebPageArgument) {
  using namespace vx::URLEncode;
  // Without a page key nothing can be signed: there is no query at all, and the log names the
  // setting that is absent.
  EXPECT_EQ(getWebViewURLArgument(), std::nullopt);
  EXPECT_NE(log.joined().find("pageWebKey"), std::string::npos);

  const std::string pageKey = "t3st;key.";  // made up for this test
  useSettings("{\"VELMAR_GAMEID\":\"g7\",\"pageWebKey\":\"" + pageKey + "\"}");
  clock->setWallSeconds(1700000000.4);
  ShareVale::sharedInstance().setUserName("a&b c");
  ShareVale::sharedInstance().setSid("s#1");
  auto query = getWebViewURLArgument();
  ASSERT_TRUE(query);
  // The signature covers the user name as stored, "a&b c", while the query carries it escaped as
  // a%26b%20c. Signing the escaped form would give another digest.
  std::string sign = md5String("username=a&b c&appkey=" + pageKey + "&logintime=1700000000");
  EXPECT_EQ(*query, "?gid=g7&gameid=g7&sid=s%231&username=a%26b%20c&logintime=1700000000&sign=" + sign +
                        "&device=ios");
  EXPECT_TRUE(isSignWithUserName(sign, "a&b c", pageKey, "1700000000"));
  // The login time is part of the signed text, so one second's difference is enough to fail.
  EXPECT_FALSE(isSignWithUserName(sign, "a&b c", pageKey, "1700000001"));
  // The key may enter the digest but must not appear in the log.
  EXPECT_EQ(log.joined().find(pageKey), std::string::npos);
}

}  // namespace
}  // namespace vx::test
