// The faces of system-font text: the named face first (the game's own file,
// else fontconfig's match), each character missing from it taken from the first
// of fontconfig's sorted fallbacks that has it.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "FontFixture.h"
#include "platform/host/SystemFontFaces.h"

namespace gx::test {
namespace {

using SystemFontFacesTest = FontTest;

constexpr char32_t kUnassigned = 0x0378;  // unassigned: no font has it

// A null face or one without a family name gives an empty string, so the result can go straight
// into a failure message.
std::string familyOf(FT_Face face) { return face && face->family_name ? face->family_name : ""; }

TEST_F(SystemFontFacesTest, TheTextsScriptChoosesTheLanguageFallbacksAreSortedFor) {
  // Kana decides for Japanese even beside ideographs, and Hangul gives Korean. Ideographs or CJK
  // brackets alone count as Chinese, and Latin text or no text names no language. The last case
  // lies above U+FFFF, so the check must handle whole code points.
  const struct {
    std::u32string text;
    const char* language;
  } cases[] = {
      {U"Score 100", ""},      {U"金币 x100", "zh-cn"}, {U"「」", "zh-cn"}, {U"ひらがなと漢字", "ja"},
      {U"漢字とカナ", "ja"},   {U"한국어", "ko"},       {U"", ""},         {U"\U00020000", "zh-cn"},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemFontFaces::languageOf(c.text), c.language) << c.language;
}

TEST_F(SystemFontFacesTest, ChineseLatinAndDigitsEachFindAFaceThatHasThem) {
  std::unique_ptr<SystemFontFaces> faces = SystemFontFaces::resolve("Helvetica", U"金币x100");
  ASSERT_NE(faces, nullptr);
  ASSERT_TRUE(faces->setSize(24));
  // Read before faceFor is asked for anything, because faces opened later may raise it.
  const float latinAscender = faces->ascender();
  // The last three characters were not in the text given to resolve, so faceFor must also find
  // faces for characters it meets later.
  for (char32_t c : std::u32string(U"金币x100你好，")) {
    FT_Face face = faces->faceFor(c);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << "U+" << std::hex << static_cast<unsigned>(c) << " in "
                                               << familyOf(face);
  }
  EXPECT_EQ(faces->faceFor(U'x'), faces->primary()) << "Latin keeps the named face";
  EXPECT_EQ(faces->faceFor(U'1'), faces->primary());
  EXPECT_EQ(faces->faceFor(kUnassigned), faces->primary()) << "a character no face has draws the missing glyph";
  EXPECT_GE(faces->ascender(), latinAscender) << "lines make room for the fallback faces";
  // Faces opened later take the size too.
  EXPECT_EQ(faces->faceFor(U'金')->size->metrics.x_ppem, 24);
}

TEST_F(SystemFontFacesTest, TheGamesOwnFontFileComesFirst) {
  bundle.write("fonts/Title.ttf", readWholeFile(kDejaVuSansMono));
  std::unique_ptr<SystemFontFaces> faces = SystemFontFaces::resolve("fonts/Title.ttf", U"a金");
  ASSERT_NE(faces, nullptr);
  // The file is a copy of DejaVu Sans Mono under another name, so the family shows that its
  // contents were loaded and not a system match for "Title".
  EXPECT_EQ(familyOf(faces->primary()), "DejaVu Sans Mono");
  ASSERT_FALSE(faces->openedFiles().empty());
  EXPECT_NE(faces->openedFiles().front().find("fonts/Title.ttf"), std::string::npos);
  ASSERT_TRUE(faces->setSize(20));
  // A game font does not end the search: the ideograph must still get a face that has it.
  EXPECT_NE(FT_Get_Char_Index(faces->faceFor(U'金'), U'金'), 0u);
}

TEST_F(SystemFontFacesTest, AFileThatIsNoFontGivesWayToTheSystemsFace) {
  bundle.write("fonts/Broken.ttf", "not a font at all");
  std::unique_ptr<SystemFontFaces> faces = SystemFontFaces::resolve("Broken", U"ok");
  ASSERT_NE(faces, nullptr);
  // The file that failed to load must not be listed as the first face; the primary has to be a
  // working system font, as the glyph lookup below confirms.
  EXPECT_EQ(faces->openedFiles().front().find("Broken"), std::string::npos);
  EXPECT_NE(FT_Get_Char_Index(faces->primary(), U'o'), 0u);
}

}  // namespace
}  // namespace gx::test
