/*
 * Checks text formatting, conversion between the UTF encodings, character classes and a string
 * edited by character position. Most tests walk a table of inputs and expected results. The
 * conversions are tried at two levels: the StringUtils calls, which either replace the output or
 * leave it as it was, and the step routines, which move the caller's pointers and return a code.
 * Ill-formed input is refused as a whole rather than repaired or skipped.
 */
#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ConvertUTF.h"
#include "base/StringUtils.h"

using namespace gx;

namespace {

// The lengths 511, 512 and 513 straddle a power of two, where a buffer sized without room for the
// terminating zero would lose the last character. Setting that character to Z makes such a loss
// visible.
TEST(StringUtilsFormat, ReturnsTheCompleteTextAtEveryLength) {
  for (std::size_t length : {0u, 1u, 511u, 512u, 513u, 1000u, 20000u}) {
    std::string text(length, 'x');
    if (length > 0) text.back() = 'Z';  // the last character must survive
    EXPECT_EQ(StringUtils::format("%s", text.c_str()), text) << "length " << length;
  }
  // Arguments are reused for the second attempt.
  const std::string tail(600, 'y');
  // The long string stands between two other arguments, so an argument list read twice without
  // being restarted would garble the 2.5 after it as well as the text.
  EXPECT_EQ(StringUtils::format("%d-%s-%.1f", 7, tail.c_str(), 2.5), "7-" + tail + "-2.5");
}

TEST(StringUtilsFormat, GivesUpOnAnEncodingErrorWithEmptyText) {
  // In the C locale a wide character above 0x7F cannot be converted: vsnprintf fails
  // on every attempt, and the retries must stop.
  std::setlocale(LC_ALL, "C");
  const wchar_t wide[] = {static_cast<wchar_t>(0xE9), 0};
  EXPECT_EQ(StringUtils::format("%ls", wide), "");
}

// One input with its outcome; expected is compared when ok is true, and otherwise the output must
// keep its earlier content.
struct Utf8To16Case {
  std::string input;
  bool ok;
  std::u16string expected;
};

TEST(StringUtilsUtf, Utf8ToUtf16IsStrictAndAllOrNothing) {
  const std::vector<Utf8To16Case> cases = {
      {"", true, u""},
      {"A", true, u"A"},
      {"\xC3\xA9", true, {0x00E9}},
      {"\xF0\x9F\x98\x80", true, {0xD83D, 0xDE00}},
      {std::string("a\0b", 3), true, {u'a', 0, u'b'}},
      {"\xC3", false, {}},                  // cut off
      {"\xC0\x80", false, {}},              // overlong NUL
      {"\xE0\x80\x80", false, {}},          // overlong 3-byte form
      {"\xF0\x80\x80\x80", false, {}},      // overlong 4-byte form
      {"\xED\xA0\x80", false, {}},          // encoded surrogate
      {"\xF4\x90\x80\x80", false, {}},      // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", false, {}},  // 5-byte form
      {"\x80", false, {}},                  // lone continuation byte
      {"ok\xC3(", false, {}},               // bad continuation after good text
  };
  for (const auto& c : cases) {
    // The preset text proves two rules at once: a failed conversion leaves the output alone, and a
    // successful one replaces it instead of appending, even when the input is empty.
    std::u16string out = u"previous";
    EXPECT_EQ(StringUtils::UTF8ToUTF16(c.input, out), c.ok) << ::testing::PrintToString(c.input);
    EXPECT_EQ(out, c.ok ? c.expected : u"previous") << ::testing::PrintToString(c.input);
  }
}

struct Utf16To8Case {
  std::u16string input;
  bool ok;
  std::string expected;
};

// The values sit on the edges of the UTF-8 lengths: 0x07FF is the last two-byte character, 0x0800
// the first three-byte one and 0xFFFF the last of those. A pair is joined before encoding: 0xD83D,
// 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes four bytes.
TEST(StringUtilsUtf, Utf16ToUtf8PairsSurrogatesAndRefusesLoneOnes) {
  const std::vector<Utf16To8Case> cases = {
      {u"", true, ""},
      {{0x00E9}, true, "\xC3\xA9"},
      {{0x07FF}, true, "\xDF\xBF"},
      {{0x0800}, true, "\xE0\xA0\x80"},
      {{0xFFFF}, true, "\xEF\xBF\xBF"},
      {{0xD83D, 0xDE00}, true, "\xF0\x9F\x98\x80"},
      {{0xDBFF, 0xDFFF}, true, "\xF4\x8F\xBF\xBF"},
      {{0xDC00}, false, ""},          // lone low surrogate
      {{0xD83D}, false, ""},          // high surrogate at the end
      {{0xD83D, 0x0041}, false, ""},  // high surrogate followed by a letter
      {{0x0041, 0xDE00}, false, ""},
  };
  for (const auto& c : cases) {
    std::string out = "previous";
    EXPECT_EQ(StringUtils::UTF16ToUTF8(c.input, out), c.ok) << ::testing::PrintToString(c.input);
    EXPECT_EQ(out, c.ok ? c.expected : "previous") << ::testing::PrintToString(c.input);
  }
}

TEST(StringUtilsUtf, Utf32ConversionsBothWays) {
  struct Case {
    std::u32string utf32;
    bool ok;
    std::string utf8;
  };
  const std::vector<Case> cases = {
      {U"", true, ""},
      {{0x41, 0x1F600}, true, "A\xF0\x9F\x98\x80"},
      {{0x10FFFF}, true, "\xF4\x8F\xBF\xBF"},
      {{0xD800}, false, ""},
      {{0xDFFF}, false, ""},
      {{0x110000}, false, ""},
  };
  for (const auto& c : cases) {
    std::string utf8 = "previous";
    EXPECT_EQ(StringUtils::UTF32ToUTF8(c.utf32, utf8), c.ok);
    EXPECT_EQ(utf8, c.ok ? c.utf8 : "previous");
    // Refused cases carry an empty utf8, which would convert back successfully to empty text and
    // not to the bad input, so they have no return trip.
    if (!c.ok) continue;
    std::u32string back = U"previous";
    EXPECT_TRUE(StringUtils::UTF8ToUTF32(c.utf8, back));
    EXPECT_EQ(back, c.utf32);
  }
  std::u32string kept = U"previous";
  EXPECT_FALSE(StringUtils::UTF8ToUTF32("\xED\xA0\x80", kept));
  EXPECT_EQ(kept, U"previous");
}

TEST(StringUtilsUtf, StepRoutinesReportCodesAndStopBeforeTheFailingCharacter) {
  // "a" then an emoji: room for two units converts "a" and stops at the pair.
  const UTF8 text[] = {'a', 0xF0, 0x9F, 0x98, 0x80};
  const UTF8* source = text;
  UTF16 target[2] = {};
  UTF16* cursor = target;
  // The letter fills one of the two units. The emoji needs a surrogate pair, so the one unit left
  // is not enough and none of the pair is written.
  EXPECT_EQ(ConvertUTF8toUTF16(&source, text + 5, &cursor, target + 2, strictConversion),
            targetExhausted);
  EXPECT_EQ(source, text + 1);
  EXPECT_EQ(cursor, target + 1);

  source = text;
  cursor = target;
  // With the end at text + 3 the four-byte emoji has just two bytes. The source pointer stays on
  // its lead byte, so a caller could go on from there once more bytes arrive.
  EXPECT_EQ(ConvertUTF8toUTF16(&source, text + 3, &cursor, target + 2, strictConversion),
            sourceExhausted);
  EXPECT_EQ(source, text + 1);

  const UTF16 lone[] = {0x41, 0xDC00};
  const UTF16* from = lone;
  UTF8 bytes[8];
  UTF8* to = bytes;
  // The letter before the lone low surrogate is already written when the error is reported; the
  // step routine does not roll back as the StringUtils calls do.
  EXPECT_EQ(ConvertUTF16toUTF8(&from, lone + 2, &to, bytes + 8, strictConversion), sourceIllegal);
  EXPECT_EQ(from, lone + 1);
  EXPECT_EQ(to, bytes + 1);
}

// The length is read from the lead byte alone and says nothing about validity: 0xC0 gives 2
// although no legal sequence starts with it, and a continuation byte such as 0x80 gives 1.
// Legality is a separate question, asked with the whole sequence and its exact length.
TEST(StringUtilsUtf, SequenceLengthsAndLegality) {
  const std::vector<std::pair<UTF8, int>> leads = {
      {0x00, 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1}, {0xC0, 2}, {0xDF, 2}, {0xE0, 3},
      {0xEF, 3}, {0xF0, 4}, {0xF7, 4}, {0xF8, 5}, {0xFB, 5}, {0xFC, 6}, {0xFF, 6}};
  for (const auto& lead : leads) {
    EXPECT_EQ(getNumBytesForUTF8(lead.first), lead.second) << int(lead.first);
  }
  const UTF8 e9[] = {0xC3, 0xA9};
  // These two bytes would decode to (1 << 6) | 0x3F = 0x7F, which fits in one byte, so the longer
  // form is illegal.
  const UTF8 overlong[] = {0xC1, 0xBF};
  const UTF8 letterPlus[] = {'A', 0x80};
  EXPECT_TRUE(isLegalUTF8Sequence(e9, 2));
  EXPECT_FALSE(isLegalUTF8Sequence(e9, 1));
  EXPECT_FALSE(isLegalUTF8Sequence(overlong, 2));
  EXPECT_FALSE(isLegalUTF8Sequence(letterPlus, 2));
  EXPECT_FALSE(isLegalUTF8Sequence(nullptr, 1));
}

TEST(StringUtilsUtf, CharacterCount) {
  // The literal is split before the b because b is a hex digit and would otherwise be taken into
  // the escape. A fault before the first zero byte makes the whole count 0, not the number of good
  // characters ahead of it.
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},
      {"a\xE4\xB8\xAD" "b", 3},
      {"a\xE4\xB8", 0},  // ends inside a sequence
      {"a\xE4", 0},
      {"\xFF", 0},
      {std::string("ab\0\xFF", 4), 2},  // counts up to the first zero byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringUtils::getCharacterCountInUTF8String(c.first), c.second)
        << ::testing::PrintToString(c.first);
  }
}

// Many entries are range edges: 0x000D is a space and 0x000E is not, 0x1F682 counts as CJK and
// 0x1F683 does not. The zero-width 0x200B is not a space.
TEST(StringUtilsUtf, SpaceAndCjkClasses) {
  const std::vector<std::pair<char32_t, bool>> spaces = {
      {0x3000, true}, {0x00A0, true}, {0x0009, true}, {0x000D, true}, {0x200A, true},
      {0x200B, false}, {0x0041, false}, {0x000E, false}};
  for (const auto& c : spaces) EXPECT_EQ(StringUtils::isUnicodeSpace(c.first), c.second) << c.first;
  const std::vector<std::pair<char32_t, bool>> cjk = {
      {0x4E00, true}, {0xAC00, true}, {0x3040, true}, {0x1F004, true}, {0x1F682, true},
      {0x0041, false}, {0x1F683, false}, {0x2FE0, false}};
  for (const auto& c : cjk) EXPECT_EQ(StringUtils::isCJKUnicode(c.first), c.second) << c.first;
}

TEST(StringUtf8, SplitsEditsAndRefusesBadPositions) {
  // The explicit size of 6 carries the zero byte and the letters after it into the string; built
  // from the literal alone, the std::string would already end at the zero.
  StringUtils::StringUTF8 text(std::string("a\xC3\xA9\0zz", 6));
  ASSERT_EQ(text.length(), 2u);  // stops at the zero byte
  EXPECT_EQ(text.getAsCharSequence(), "a\xC3\xA9");

  EXPECT_TRUE(text.insert(text.length(), "\xE4\xB8\xAD"));  // at the end appends
  EXPECT_EQ(text.getAsCharSequence(), "a\xC3\xA9\xE4\xB8\xAD");
  EXPECT_FALSE(text.insert(text.length() + 1, "x"));
  // The result reports that the position was valid, not that text went in, so the length has to be
  // checked separately.
  EXPECT_TRUE(text.insert(0, "\xC3"));  // ill-formed: nothing inserted
  EXPECT_EQ(text.length(), 3u);

  // A request for more characters than remain is cut at the end of the text.
  EXPECT_EQ(text.getAsCharSequence(1, 5), "\xC3\xA9\xE4\xB8\xAD");
  EXPECT_EQ(text.getAsCharSequence(3, 1), "");
  EXPECT_EQ(text.getAsCharSequence(4, 1), "");  // past the end: empty, no crash

  EXPECT_FALSE(text.deleteChar(text.length()));
  // Positions count characters, not bytes: deleting position 1 removes both bytes of the accented
  // letter.
  EXPECT_TRUE(text.deleteChar(1));
  EXPECT_EQ(text.getAsCharSequence(), "a\xE4\xB8\xAD");

  // Ill-formed replacement text leaves the string empty; neither the old content nor the good
  // prefix "ok" survives.
  text.replace("ok\xC0\x80");
  EXPECT_EQ(text.length(), 0u);
}

}  // namespace
