// Digests, the two AES forms, URL coding, the globals' argument rules and the
// object tracker's HTML difference.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "CryptoLuaGlobals.h"
#include "CryptoUtils.h"
#include "GameFixture.h"
#include "RefTracker.h"
#include "scripting/LuaHeaders.h"

namespace gx::test {

namespace {

// The test's own AES-128-CBC with a zero IV and no padding; `blocks` is whole blocks.
std::string evpForCryptoTest(const std::string& blocks, const std::string& key16, bool encrypt) {
  // Stands apart from the code under test, so a mistake shared by KXAesEncrypt's encrypt and
  // decrypt paths still shows up as a difference from this result.
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  const unsigned char iv[16] = {};
  // The cipher reads 16 bytes from the key pointer without knowing the string's length, so key16
  // must hold at least 16 bytes.
  EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key16.data()), iv,
                    encrypt ? 1 : 0);
  // With padding on, encrypting whole blocks would append one more block and decrypting would
  // check pad bytes. Off, the output is exactly as long as the input.
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  // The spare block covers the room EVP_CipherUpdate may use beyond the input length; the resize
  // below cuts the string to the n + tail bytes really written.
  std::string out(blocks.size() + 16, '\0');
  int n = 0;
  int tail = 0;
  auto* o = reinterpret_cast<unsigned char*>(&out[0]);
  EVP_CipherUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(blocks.data()), static_cast<int>(blocks.size()));
  EVP_CipherFinal_ex(ctx, o + n, &tail);
  EVP_CIPHER_CTX_free(ctx);
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

// Takes ints so that 0 and 0xFF can be listed directly; a plain C literal would end at its first
// zero byte when turned into a string.
std::string bytesForCryptoTest(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

const char kEmptyMd5[] = "D41D8CD98F00B204E9800998ECF8427E";
const char kAbcMd5[] = "900150983CD24FB0D6963F7D28E17F72";

}  // namespace

using CryptoUtilsTest = GameFixture;

TEST_F(CryptoUtilsTest, StringDigestClampsItsLengthAndFileDigestIsTheLowerCaseOfTheSameBytes) {
  EXPECT_EQ(KXMD5("anything", 0), kEmptyMd5);
  EXPECT_EQ(KXMD5("abcdef", 3), kAbcMd5);
  EXPECT_EQ(KXMD5("abc", 1000), kAbcMd5);  // never reads past the text
  EXPECT_EQ(KXMD5("abc", -5), kEmptyMd5);
  // The length 99 is cut to the string's own size of 3, which counts the zero byte in the middle.
  EXPECT_EQ(KXMD5(std::string("a\0b", 3), 3), KXMD5(std::string("a\0b", 3), 99));

  // The zero and 0xFF bytes would expose a file digest that reads the file as text or stops at a
  // terminator.
  const std::string bytes = bytesForCryptoTest({'a', 0, 'b', 0xFF, 'c'});
  const std::string path = data.write("digest.bin", bytes);
  std::string lower = KXMD5(bytes, 5);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(KXFileMD5(path), lower);
  // A file that cannot be read gives an empty string, which a caller can tell apart from
  // kEmptyMd5, the digest of no bytes.
  EXPECT_EQ(KXFileMD5(data.path() + "/missing.bin"), "");
  EXPECT_EQ(KXFileMD5(""), "");
}

TEST_F(CryptoUtilsTest, AesFormsMatchAnIndependentCipherWithTheKeyCutOrPaddedTo16) {
  const std::string key20 = "0123456789abcdefWXYZ";
  const std::string key16 = key20.substr(0, 16);
  // The lengths 5, 16, 33 and 3 cover a part block, exactly one block, one byte over two blocks,
  // and a text with a zero byte inside.
  for (const std::string& text : {std::string("hello"), std::string(16, 'x'), std::string(33, 'q'),
                                  bytesForCryptoTest({'a', 0, 'b'})}) {
    SCOPED_TRACE(text.size());
    std::string blocks = text;
    // Rounds up to whole blocks: 33 becomes 48 / 16 * 16 = 48, while 16 becomes 31 / 16 * 16 = 16,
    // so a full block gains no padding.
    blocks.resize((text.size() + 15) / 16 * 16, '\0');
    const std::string expected = evpForCryptoTest(blocks, key16, true);
    EXPECT_EQ(KXAesEncrypt(text, key20, true), expected);  // whole ciphertext, zero bytes and all
    EXPECT_EQ(KXAesEncrypt(text, key16, true), expected);
    EXPECT_EQ(KXAesEncrypt2(text, key20, true), urlEncode(expected));
    // Decryption ends the text at its first zero byte because padding is zeros too, so "a\0b"
    // comes back as "a". Where there is no zero byte, find gives npos and the whole text is
    // expected.
    EXPECT_EQ(KXAesEncrypt(expected, key20, false), text.substr(0, text.find('\0')));
  }
  // A short key is zero-padded; the key ends at its first zero byte.
  const std::string padded = std::string("short") + std::string(11, '\0');
  EXPECT_EQ(KXAesEncrypt("hello", "short", true), evpForCryptoTest(bytesForCryptoTest({'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), padded, true));
  EXPECT_EQ(KXAesEncrypt("hello", std::string("short\0tail", 10), true), KXAesEncrypt("hello", "short", true));
  // Long inputs are sized from the input, not a fixed buffer.
  const std::string longText(5000, 'L');
  // 5000 bytes round up to 313 blocks of 16, which is 5008.
  EXPECT_EQ(KXAesEncrypt(longText, key16, true).size(), 5008u);
  EXPECT_EQ(KXAesEncrypt2(KXAesEncrypt2(longText, key16, true), key16, false), longText);
}

TEST_F(CryptoUtilsTest, AesBadInputsGiveTheEmptyResult) {
  EXPECT_EQ(KXAesEncrypt("", "k", true), "");
  EXPECT_EQ(KXAesEncrypt("", "k", false), "");
  // Ciphertext must be whole blocks; 15 bytes are refused instead of being padded as plaintext
  // would be.
  EXPECT_EQ(KXAesEncrypt(std::string(15, 'x'), "k", false), "");
  // Whether the escapes are decoded (2 bytes) or left alone (6 bytes), the length is no multiple
  // of 16.
  EXPECT_EQ(KXAesEncrypt2("%41%42", "k", false), "");
  EXPECT_EQ(KXAesEncrypt2(std::string(17, 'x'), "k", false), "");
}

TEST_F(CryptoUtilsTest, UrlSafeFormRoundTripsEvenWhenTheCiphertextEndsInAZeroByte) {
  const std::string key = "server-key";
  std::string endsInZero;
  // About one ciphertext in 256 ends in a zero byte, so 100000 tries are ample; the loop stops at
  // the first text that does.
  for (int i = 0; i < 100000 && endsInZero.empty(); ++i) {
    const std::string text = "plain-" + std::to_string(i);
    if (KXAesEncrypt(text, key, true).back() == '\0') endsInZero = text;
  }
  ASSERT_FALSE(endsInZero.empty());
  const std::string sealed = KXAesEncrypt2(endsInZero, key, true);
  // The text is at most 11 characters long, so it fills a single block, and the trailing zero must
  // survive decoding for the size to be 16.
  EXPECT_EQ(urlDecode(sealed).size(), 16u);
  EXPECT_EQ(sealed.substr(sealed.size() - 3), "%00");
  EXPECT_EQ(KXAesEncrypt2(sealed, key, false), endsInZero);

  for (const std::string& text : {std::string("a"), std::string("with spaces + symbols ~!"), std::string(31, 'z'),
                                  std::string("\xC3\xA9t\xC3\xA9")}) {
    EXPECT_EQ(KXAesEncrypt2(KXAesEncrypt2(text, key, true), key, false), text);
  }
}

TEST_F(CryptoUtilsTest, UrlCodingEncodesAllButTheSafeSetAndDecodesOnlyWhatItWouldEncode) {
  struct Case {
    std::string bytes;
    std::string encoded;
  } cases[] = {
      {" ", "+"}, {"+", "%2B"}, {"~", "%7E"}, {"aZ09*-._", "aZ09*-._"}, {bytesForCryptoTest({0, 0xFF}), "%00%FF"},
  };
  // A space becomes "+" and a real plus "%2B", so decoding can tell the two apart.
  for (const Case& c : cases) {
    EXPECT_EQ(urlEncode(c.bytes), c.encoded);
    EXPECT_EQ(urlDecode(c.encoded), c.bytes);
  }
  // "A" is in the safe set and a space is written as "+", so the encoder produces neither "%41"
  // nor "%20", and both stay as they are.
  EXPECT_EQ(urlDecode("%41"), "%41");
  EXPECT_EQ(urlDecode("%20"), "%20");
  // Lower-case hex is accepted; an escape with non-hex digits or cut short by the end of the text
  // passes through unchanged.
  EXPECT_EQ(urlDecode("%2b%zz%4"), "+%zz%4");
  EXPECT_EQ(urlDecode("%"), "%");

  // The fixed seed repeats the same 500 strings on each run, with lengths from 0 to 39 and byte
  // values from the full range.
  std::mt19937 random(41);
  for (int round = 0; round < 500; ++round) {
    std::string bytes(random() % 40, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    ASSERT_EQ(urlDecode(urlEncode(bytes)), bytes);
  }
}

TEST_F(CryptoUtilsTest, GlobalsKeepTheirArgumentCountRules) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  registerCryptoGlobals(L);
  // select('#', ...) counts returned values, which tells a call that returns nothing from one that
  // returns nil.
  const char* script =
      "local r = {}\n"
      "r.md5 = KXMD5('abcdef', 3)\n"
      "r.md5Count = select('#', KXMD5('abc'))\n"
      "r.aesTwo = select('#', KXAesEncrypt('t', 'k'))\n"
      "local sealed, text, key = KXAesEncrypt2('t', 'k')\n"
      "r.aes2Text, r.aes2Key = text, key\n"
      "r.aes2Back = KXAesEncrypt2(sealed, 'k', false)\n"
      "r.aes2Four = select('#', KXAesEncrypt2('t', 'k', true, 1))\n"
      "r.aesNil = #KXAesEncrypt(nil, 'k', true)\n"
      "local digest, path = KXFileMD5(nil)\n"
      "r.fileDigest, r.filePath = digest, path\n"
      "r.fileNone = select('#', KXFileMD5())\n"
      "return r\n";
  ASSERT_EQ(luaL_dostring(L, script), 0) << lua_tostring(L, -1);
  auto field = [L](const char* name) {
    // Expects the script's result table on top of the stack and leaves it there. Nil is tested
    // first because lua_tostring would give a null pointer, which std::string cannot take.
    lua_getfield(L, -1, name);
    std::string value = lua_isnil(L, -1) ? "nil" : lua_tostring(L, -1);
    lua_pop(L, 1);
    return value;
  };
  EXPECT_EQ(field("md5"), kAbcMd5);
  EXPECT_EQ(field("md5Count"), "0");
  EXPECT_EQ(field("aesTwo"), "0");
  // The second form returns its text and key arguments after the result.
  EXPECT_EQ(field("aes2Text"), "t");
  EXPECT_EQ(field("aes2Key"), "k");
  EXPECT_EQ(field("aes2Back"), "t");
  EXPECT_EQ(field("aes2Four"), "0");
  EXPECT_EQ(field("aesNil"), "0");
  EXPECT_EQ(field("fileDigest"), "");
  EXPECT_EQ(field("filePath"), "");
  EXPECT_EQ(field("fileNone"), "0");
  lua_close(L);
}

TEST_F(CryptoUtilsTest, DiffHtmlRecordsThenShowsWhatIsNewAndRefusesOtherKinds) {
  RefTracker* tracker = RefTracker::getInstance();
  // The tracker is shared by the whole process, so its kind1 is kept here and put back before the
  // test ends.
  const auto saved1 = tracker->kind1;
  std::string html;
  tracker->renderDiffHtml(3, html);
  EXPECT_EQ(html, "<br/> begin ... <br/><br/> Oh no <br/>");

  tracker->kind1 = {"a"};
  html.clear();
  tracker->renderDiffHtml(1, html);  // records
  tracker->kind1 = {"a", "b"};
  tracker->renderDiffHtml(1, html);  // shows the new one
  // The first call adds only the opening text. The second adds it again, followed by "b", the one
  // entry absent from the recorded set.
  EXPECT_EQ(html, "<br/> begin ... <br/><br/> begin ... <br/><br/>b");
  tracker->kind1 = saved1;
  html.clear();
  tracker->renderDiffHtml(0, html);  // leaves the difference state as a fresh process has it
}

}  // namespace gx::test
