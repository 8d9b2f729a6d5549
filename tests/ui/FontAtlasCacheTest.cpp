// The font atlas cache: keys, giving atlases back, the purge while labels use an
// atlas, and the director's purge and reset reaching the font caches.
#include <string>
#include <vector>

#include "FontFixture.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/Value.h"
#include "ui/BMFontConfiguration.h"
#include "ui/FontAtlas.h"
#include "ui/FontFreeType.h"

namespace gx::test {
namespace {

// Checks how the font atlas cache names, shares, returns and drops its atlases, using real fonts
// on a recorded GL. Most tests build a configuration with ttf, ask the cache for an atlas, then
// compare pointers, reference counts and the number of entries. The purge test puts StandInLabel
// objects between the cache and the event dispatcher, so a purge runs through their listeners and
// back into the cache. The last test reaches the same caches through the director. Entry counts
// are absolute numbers, so a test relies on the fixture having emptied the caches before it.
TTFConfig ttf(const std::string& file, float size = 20, int outline = 0, bool distanceField = false) {
  TTFConfig config;
  config.fontFilePath = file;
  config.fontSize = size;
  config.outlineSize = outline;
  config.distanceFieldEnabled = distanceField;
  return config;
}

// What a TrueType label does with its atlas when the cache purges it.
struct StandInLabel {
  TTFConfig config;
  FontAtlas* atlas = nullptr;
  std::vector<std::string> heard;

  // The cache hands out its atlas without a reference for the caller, hence the retain. Both
  // listeners capture this, so the object must not be copied or moved, and must outlive the last
  // event sent to it.
  explicit StandInLabel(const TTFConfig& c, EventDispatcher* dispatcher) : config(c) {
    atlas = FontAtlasCache::getFontAtlasTTF(config);
    atlas->retain();
    dispatcher->addCustomEventListener("__gx_PURGE_FONTATLAS", [this](EventCustom* e) {
      // The event carries the atlas being purged, and other atlases may be purged in the same
      // round, so a label has to compare before it lets go.
      if (e->getUserData() != atlas) return;
      heard.push_back("purge");
      FontAtlasCache::releaseFontAtlas(atlas);  // the pointer is kept for the next event
    });
    dispatcher->addCustomEventListener("__gx_RESET_FONTATLAS", [this](EventCustom* e) {
      if (e->getUserData() != atlas) return;
      heard.push_back("reset");
      // The kept pointer served to recognise this event. Now it is replaced by whatever the cache
      // holds for the same configuration, with a new reference to match the one given back in the
      // purge event.
      atlas = FontAtlasCache::getFontAtlasTTF(config);
      atlas->retain();
    });
  }
  void giveBack() { EXPECT_TRUE(FontAtlasCache::releaseFontAtlas(atlas)); }
};

class FontAtlasCacheTest : public FontTest {};

TEST_F(FontAtlasCacheTest, KeysOfTrueTypeConfigurations) {
  ValueMap lookup;
  // The lookup turns the short name into the full path. The expected keys hold that path, so both
  // spellings of one font lead to one entry.
  lookup["title.ttf"] = Value(kDejaVuSans);
  FileUtils::getInstance()->setFilenameLookupDictionary(lookup);
  TTFConfig styled = ttf("title.ttf");
  styled.bold = styled.italics = styled.underline = styled.strikethrough = true;
  const struct {
    const char* name;
    TTFConfig config;
    std::string key;
  } cases[] = {
      {"size 20, no outline", ttf("title.ttf"), "20.00 0 " + kDejaVuSans},
      {"distance field", ttf("title.ttf", 20, 0, true), "df 20.00 0 " + kDejaVuSans},
      {"an outline turns the distance field off", ttf("title.ttf", 20, 2, true), "20.00 2 " + kDejaVuSans},
      {"style flags are the label's", styled, "20.00 0 " + kDejaVuSans},
      {"two decimals", ttf("title.ttf", 12.004f), "12.00 0 " + kDejaVuSans},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FontAtlasCache::keyForTTF(c.config), c.key);
  }
  FontAtlas* plain = FontAtlasCache::getFontAtlasTTF(ttf("title.ttf"));
  ASSERT_NE(plain, nullptr);
  // Equal keys mean one shared atlas, so the styled request adds no entry. With the outlined atlas
  // below that makes the two entries counted at the end of this part.
  EXPECT_EQ(FontAtlasCache::getFontAtlasTTF(styled), plain);
  FontAtlas* outlined = FontAtlasCache::getFontAtlasTTF(ttf("title.ttf", 20, 2, true));
  ASSERT_NE(outlined, nullptr);
  auto* outlinedFont = static_cast<FontFreeType*>(outlined->getFont());
  EXPECT_FALSE(outlinedFont->isDistanceFieldEnabled());
  EXPECT_EQ(outlinedFont->getOutlineSize(), 2.0f);
  EXPECT_EQ(FontAtlasCache::getFontAtlasTTF(ttf("missing.ttf")), nullptr);
  EXPECT_EQ(FontAtlasCache::size(), 2u) << "nothing stored for a font that cannot be made";

  // Two long paths that differ only at their ends are two fonts.
  const std::string folder = std::string(140, 'a') + "/" + std::string(140, 'b') + "/";
  // Both files get the same bytes, so nothing but the path can tell them apart. The folder part
  // has 282 characters and the file name 12, which with the bundle's own path passes 300. A key
  // cut off before the file name would hand the second request the first atlas.
  const std::string bytes = readWholeFile(kDejaVuSans);
  const std::string one = bundle.write(folder + "font-one.ttf", bytes);
  const std::string two = bundle.write(folder + "font-two.ttf", bytes);
  ASSERT_GT(one.size(), 300u);
  FontAtlas* first = FontAtlasCache::getFontAtlasTTF(ttf(one));
  FontAtlas* second = FontAtlasCache::getFontAtlasTTF(ttf(two));
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(static_cast<FontFreeType*>(second->getFont())->getFontName(), two);
}

TEST_F(FontAtlasCacheTest, ReleaseFontAtlasCounts) {
  FontAtlas* atlas = FontAtlasCache::getFontAtlasTTF(ttf(kDejaVuSans));
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->getReferenceCount(), 1u) << "the cache's own";
  atlas->retain();  // a label
  // The count goes from 2 to 1. The entry stays, because the reference left is the cache's.
  EXPECT_TRUE(FontAtlasCache::releaseFontAtlas(atlas));
  EXPECT_EQ(atlas->getReferenceCount(), 1u);
  EXPECT_EQ(FontAtlasCache::getFontAtlasTTF(ttf(kDejaVuSans)), atlas) << "still cached";

  // This atlas was made directly and has no entry. The cache must refuse it without touching its
  // count, so the test still owns the reference it drops afterwards.
  auto* stranger = new FontAtlas(FontFreeType::create(kDejaVuSans, 30, FontFreeType::GlyphCollection::DYNAMIC, "",
                                                      false, 0));
  EXPECT_FALSE(FontAtlasCache::releaseFontAtlas(stranger));
  EXPECT_EQ(stranger->getReferenceCount(), 1u);
  stranger->release();
  EXPECT_FALSE(FontAtlasCache::releaseFontAtlas(nullptr));

  // No label holds the atlas any more, so this gives back the cache's own reference, and the entry
  // has to go along with it.
  EXPECT_TRUE(FontAtlasCache::releaseFontAtlas(atlas)) << "the last reference: entry and atlas go";
  EXPECT_EQ(FontAtlasCache::size(), 0u);
}

TEST_F(FontAtlasCacheTest, PurgeWhileLabelsHoldAnAtlas) {
  EventDispatcher* dispatcher = director->getEventDispatcher();
  StandInLabel first(ttf(kDejaVuSans, 24), dispatcher);
  StandInLabel second(ttf(kDejaVuSans, 24), dispatcher);
  ASSERT_EQ(first.atlas, second.atlas);
  FontAtlas* old = first.atlas;
  // Puts letters into the old atlas, so that an empty letter table after the purge proves the
  // labels received a new one.
  ASSERT_TRUE(old->prepareLetterDefinitions(U"Hello"));
  FontAtlas* unused = FontAtlasCache::getFontAtlasTTF(ttf(kDejaVuSans, 30));
  ASSERT_NE(unused, nullptr);
  // Newly created fonts also sit in the autorelease pool, which would keep their bytes in use.
  // Once it is cleared, the count of 2 stands for the fonts of the 24 and 30 atlases.
  PoolManager::getInstance()->getCurrentPool()->clear();  // fonts live through their atlases only
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 2);

  // Both labels drop the old atlas in the purge event and fetch a new one in the reset event. The
  // size 30 atlas has no label to ask for it again, so one entry is left.
  FontAtlasCache::purgeAllAtlases();
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(first.heard, (std::vector<std::string>{"purge", "reset"}));
  EXPECT_EQ(second.heard, (std::vector<std::string>{"purge", "reset"}));
  ASSERT_EQ(first.atlas, second.atlas);
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 1) << "the old atlas and its font are gone";
  EXPECT_EQ(first.atlas->getReferenceCount(), 3u) << "the cache and both labels";
  EXPECT_EQ(FontAtlasCache::getFontAtlasTTF(ttf(kDejaVuSans, 24)), first.atlas) << "the fresh atlas stays cached";
  EXPECT_EQ(FontAtlasCache::size(), 1u);
  EXPECT_TRUE(first.atlas->getLetterDefinitions().empty());

  // Takes the count from 3 back to 1. The entry survives this, and the next purge finds no label's
  // reference and empties the cache.
  first.giveBack();
  second.giveBack();
  EXPECT_EQ(FontAtlasCache::size(), 1u);
  FontAtlasCache::purgeAllAtlases();
  EXPECT_EQ(FontAtlasCache::size(), 0u);
}

TEST_F(FontAtlasCacheTest, DirectorPurgeAndResetReachTheFontCaches) {
  writePNG("sheet.png", 16, 16);
  bundle.write("font.fnt", "common lineHeight=20\npage id=0 file=\"sheet.png\"\nchar id=65 x=0 y=0 width=8 height=8 "
                           "xoffset=0 yoffset=0 xadvance=8\n");
  ASSERT_NE(FontAtlasCache::getFontAtlasFNT("font.fnt"), nullptr);
  ASSERT_NE(FontAtlasCache::getFontAtlasTTF(ttf(kDejaVuSans)), nullptr);
  BMFontConfiguration* configuration = loadBMFontConfiguration("font.fnt");
  // The test's own reference keeps the configuration alive through the purge, so its count can be
  // read afterwards. The pool is cleared first, or its references would be counted too.
  configuration->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();
  director->purgeCachedData();
  EXPECT_EQ(FontAtlasCache::size(), 0u);
  EXPECT_EQ(configuration->getReferenceCount(), 1u) << "the configuration cache let go";
  configuration->release();

  ASSERT_NE(FontAtlasCache::getFontAtlasTTF(ttf(kDejaVuSans)), nullptr);
  ASSERT_NE(loadBMFontConfiguration("font.fnt"), nullptr);
  ASSERT_TRUE(FreeTypeLibrary::isInitialised());
  // The caches are looked at after one pass of the main loop, so a restart that is carried out in
  // the next frame is covered as well.
  director->restart();
  director->mainLoop(1.0f / 60);
  EXPECT_EQ(FontAtlasCache::size(), 0u);
  EXPECT_FALSE(FreeTypeLibrary::isInitialised());
}

}  // namespace
}  // namespace gx::test
