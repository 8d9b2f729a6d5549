// The application's and the device's host answers: language from the locale,
// link checks, density, accelerometer rotation, text bitmaps.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerAcceleration.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/FileUtils.h"
#include "platform/FontDefinition.h"
#include "platform/host/AccelerometerDispatcher.h"
#include "platform/host/SystemFontFaces.h"
#include "platform/host/TextPenFreeType.h"
#include "platform/host/TextTypesetter.h"
#include "base/StringUtils.h"
#include "platform/TextBitmapSource.h"
#include "support/FileServiceReset.h"

namespace gx {
namespace {

TEST(HostApplication, LanguageComesFromTheFirstLocaleOfTheEnvironment) {
  // LANGUAGE is a colon-separated list whose first entry wins over LANG: zh_CN:en beats en_US.
  // Region, script and encoding are cut off for the code, so zh-Hans-CN gives zh. A language
  // without a number of its own, such as sv, reports 0 like English but keeps its code, while C
  // and an empty environment count as en.
  const struct {
    const char* language;  // LANGUAGE
    const char* lang;      // LANG
    int result;
    const char* code;
  } cases[] = {
      {"zh_CN:en", "en_US.UTF-8", 1, "zh"}, {"", "zh-Hans-CN", 1, "zh"},
      {"", "sv_SE.UTF-8", 0, "sv"},         {"", "en_GB.UTF-8", 0, "en"},
      {"", "nb_NO.UTF-8", 13, "nb"},        {"", "bg_BG", 18, "bg"},
      {"", "C.UTF-8", 0, "en"},             {"", "", 0, "en"},
      {"pt_BR", "", 11, "pt"},
  };
  // Both rank above LANG in the locale rules, so a value from the machine running the test would
  // override the table.
  for (const char* name : {"LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  // Inside this test the plain name means the local class, which is why the base has to be written
  // with its namespace.
  struct Application : gx::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
  } app;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " / " + c.lang);
    setenv("LANGUAGE", c.language, 1);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(app.getCurrentLanguage(), c.result);
    EXPECT_STREQ(app.getCurrentLanguageCode(), c.code);
  }
  unsetenv("LANGUAGE");
  EXPECT_EQ(app.getTargetPlatform(), 4);  // the phone profile
}

TEST(HostApplication, OnlyWebAndMailLinksWithoutControlCharactersAreOpened) {
  EXPECT_TRUE(Application::isOpenableURL("https://example.org/a?b=c"));
  EXPECT_TRUE(Application::isOpenableURL("HTTP://example.org"));
  EXPECT_TRUE(Application::isOpenableURL("mailto:someone@example.org"));
  // Each entry breaks a different rule: a scheme other than web or mail, nothing after the scheme,
  // a blank, a newline, the DEL character, a leading dash that a command could take for an option,
  // and no text at all.
  for (const char* url : {"file:///etc/passwd", "javascript:x", "https://", "http://a b",
                          "https://a\nb", "https://a\x7f", "-e http://x", ""}) {
    EXPECT_FALSE(Application::isOpenableURL(url)) << url;
  }
}

TEST(HostDevice, DensityFollowsScaleAndIdiom) {
  // Density is a base per idiom times the scale: 163 * 2 = 326 and 163 * 3 = 489 for idiom 0, 132
  // * 2 = 264 for idiom 1, and 160 for an idiom it doesn't know.
  EXPECT_EQ(Device::computeDPI(2.0f, 0), 326);
  EXPECT_EQ(Device::computeDPI(2.0f, 1), 264);
  EXPECT_EQ(Device::computeDPI(3.0f, 0), 489);
  EXPECT_EQ(Device::computeDPI(1.0f, 7), 160);
  EXPECT_EQ(Device::getDPI(), Device::getDPI());
}

TEST(HostDevice, AccelerationIsRotatedByTheInterfaceOrientation) {
  Director* director = Director::getInstance();
  director->getEventDispatcher()->setEnabled(true);
  struct Sample {
    double x, y, z, timestamp;
  };
  std::vector<Sample> seen;
  auto* listener = EventListenerAcceleration::create(
      [&seen](Acceleration* a, Event*) { seen.push_back({a->x, a->y, a->z, a->timestamp}); });
  director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

  auto* dispatcher = AccelerometerDispatcher::sharedAccelerometerDispatcher();
  dispatcher->postSample(0.1, 0.2, 0.9, 1.0);  // disabled: nothing
  EXPECT_TRUE(seen.empty());
  Device::setAccelerometerEnabled(true);
  const struct {
    int orientation;
    double x, y;
  } cases[] = {{1, 0.1, 0.2}, {2, -0.2, -0.1}, {3, -0.2, 0.1}, {4, 0.2, -0.1}, {9, 0.1, 0.2}};
  for (const auto& c : cases) {
    seen.clear();
    dispatcher->setInterfaceOrientation(c.orientation);
    dispatcher->postSample(0.1, 0.2, 0.9, 2.5);
    // The sample arrives before postSample returns; nothing is pumped in between.
    ASSERT_EQ(seen.size(), 1u) << c.orientation;
    EXPECT_DOUBLE_EQ(seen[0].x, c.x) << c.orientation;
    EXPECT_DOUBLE_EQ(seen[0].y, c.y) << c.orientation;
    EXPECT_DOUBLE_EQ(seen[0].z, 0.9);
    EXPECT_DOUBLE_EQ(seen[0].timestamp, 2.5);
  }
  // This shared dispatcher was enabled and turned above, so it is dropped here to keep that state
  // out of later tests.
  AccelerometerDispatcher::destroyInstance();
  director->release();
}

// Text bitmaps: sizes and offsets, and ink only inside the text box.
// Finding the font goes through the file service.
class TextBitmapTest : public test::FileServiceResetTest {
 protected:
  // Rendering looks fonts up through the file utilities, which it creates.
  void TearDown() override { FileUtils::destroyInstance(); }

  struct Bitmap {
    Data data;
    // The -1 is a marker: it is still there after a call that failed without touching its outputs.
    int width = -1, height = -1;
    bool premultiplied = false;
    // Columns and rows that hold any ink: [minX, maxX] x [minY, maxY]; -1 when none.
    int minX = -1, maxX = -1, minY = -1, maxY = -1;
  };

  // Renders the text and then finds the ink by scanning the alpha byte of each 4-byte pixel. A
  // null result comes back at once, with the ink bounds still at -1.
  static Bitmap render(const char* text, FontDefinition definition, Device::TextAlign align) {
    Bitmap b;
    b.data = Device::getTextureDataForText(text, definition, align, b.width, b.height,
                                           b.premultiplied);
    if (b.data.isNull()) return b;
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        // Rows are packed without padding: in a bitmap 40 wide, pixel (3, 2) starts at byte (2 *
        // 40 + 3) * 4 = 332.
        const unsigned char* p = b.data.getBytes() + (static_cast<size_t>(y) * b.width + x) * 4;
        if (p[3] == 0) continue;
        if (b.minX < 0 || x < b.minX) b.minX = x;
        if (x > b.maxX) b.maxX = x;
        // Rows are visited from the top, so the first one with ink is the minimum and the latest
        // is the maximum. Columns start again at 0 in each row and need the comparisons above.
        if (b.minY < 0) b.minY = y;
        b.maxY = y;
      }
    }
    return b;
  }

  // A width and height of 0 leave the box unbounded, so the bitmap takes its size from the text.
  static FontDefinition font(float w = 0, float h = 0) {
    FontDefinition d;
    d.fontName = "fonts/NoSuchFont.ttf";  // falls back to DejaVu Sans
    d.fontSize = 20;
    d.dimensions = Size(w, h);
    return d;
  }
};

TEST_F(TextBitmapTest, AnUnboundedBoxTakesTheSizeOfTheText) {
  Bitmap b = render("Hello", font(), Device::TextAlign::CENTER);
  ASSERT_FALSE(b.data.isNull());
  EXPECT_TRUE(b.premultiplied);
  EXPECT_GT(b.width, 30);
  EXPECT_LT(b.width, 80);
  EXPECT_GE(b.height, 20);
  EXPECT_LT(b.height, 30);
  EXPECT_EQ(b.data.getSize(), static_cast<int64_t>(b.width) * b.height * 4);
  EXPECT_LE(b.minX, 3);            // ink reaches both ends
  // The last column is width - 1, so this allows three blank columns on the right, as the line
  // before does on the left.
  EXPECT_GE(b.maxX, b.width - 4);
  // Premultiplied white: no channel above alpha.
  for (int64_t i = 0; i < b.data.getSize(); i += 4) {
    ASSERT_LE(b.data.getBytes()[i], b.data.getBytes()[i + 3]);
  }
  // Two lines are taller than one; wrapping at a narrow width makes more lines.
  Bitmap two = render("Hello\nHello", font(), Device::TextAlign::CENTER);
  EXPECT_GT(two.height, b.height * 3 / 2);
  // The box is as wide as its widest line, and both lines are the same word.
  EXPECT_EQ(two.width, b.width);
}

TEST_F(TextBitmapTest, HorizontalAlignmentPlacesTheTextInItsBox) {
  // The unbounded rendering is the yardstick: its width gives the expected offsets, and
  // subtracting its minX removes the blank the first glyph carries on its left. For a text 20 wide
  // in the box of 100, RIGHT moves the ink by 80 and CENTER by 40.
  const Bitmap natural = render("Hi", font(), Device::TextAlign::LEFT);
  ASSERT_FALSE(natural.data.isNull());
  const int tw = natural.width;
  const struct {
    Device::TextAlign align;
    int offset;
  } cases[] = {{Device::TextAlign::LEFT, 0},
               {Device::TextAlign::RIGHT, 100 - tw},
               {Device::TextAlign::CENTER, (100 - tw) / 2},
               {Device::TextAlign::TOP_RIGHT, 100 - tw}};
  for (const auto& c : cases) {
    Bitmap b = render("Hi", font(100, 60), c.align);
    ASSERT_EQ(b.width, 100);
    ASSERT_EQ(b.height, 60);
    EXPECT_NEAR(b.minX - natural.minX, c.offset, 1) << static_cast<int>(c.align);
  }
  // Bottom and centre vertical alignment move the ink down.
  const Bitmap top = render("Hi", font(100, 60), Device::TextAlign::TOP);
  const Bitmap bottom = render("Hi", font(100, 60), Device::TextAlign::BOTTOM);
  const Bitmap middle = render("Hi", font(100, 60), Device::TextAlign::CENTER);
  // The free height is the box less the text: with a text 24 high, BOTTOM moves the ink down by 36
  // and CENTER by 18, give or take a pixel of rounding.
  EXPECT_NEAR(bottom.minY - top.minY, 60 - natural.height, 1);
  EXPECT_NEAR(middle.minY - top.minY, (60 - natural.height) / 2, 1);
}

TEST_F(TextBitmapTest, ShrinkFitsTheTextIntoATooSmallBox) {
  FontDefinition shrink = font(40, 16);
  shrink.fontSize = 40;
  // Overflow 2 lowers the font size until the text fits. With wrapping off the line can't be
  // broken instead, so size 40 has to come down for a box only 16 high.
  shrink.overflow = 2;
  shrink.wrapEnabled = false;
  Bitmap b = render("Shrink me", shrink, Device::TextAlign::TOP_LEFT);
  ASSERT_FALSE(b.data.isNull());
  EXPECT_EQ(b.width, 40);
  EXPECT_EQ(b.height, 16);
  // This also fails for a bitmap without ink, whose minX would be -1.
  EXPECT_GE(b.minX, 0);
  EXPECT_LE(b.maxX, 39);
  // A box no size fits gives nothing, and the outputs are left alone.
  FontDefinition hopeless = font(1, 1);
  hopeless.overflow = 2;
  Bitmap none = render("Shrink me", hopeless, Device::TextAlign::CENTER);
  EXPECT_TRUE(none.data.isNull());
  EXPECT_EQ(none.width, -1);
}

TEST_F(TextBitmapTest, ClampKeepsOneLineAndInkStaysInsideTheBox) {
  FontDefinition clamp = font(30, 24);
  // Overflow 1 keeps the font size and cuts the text at the box; the stroke widens the ink but
  // must not widen the bitmap.
  clamp.overflow = 1;
  clamp.wrapEnabled = false;
  clamp.strokeEnabled = true;
  clamp.strokeSize = 2;
  Bitmap b = render("A long line of text", clamp, Device::TextAlign::TOP_LEFT);
  ASSERT_FALSE(b.data.isNull());
  EXPECT_EQ(b.width, 30);
  EXPECT_EQ(b.height, 24);
  EXPECT_GE(b.maxX, 25);  // the line runs past the box edge, cut off there
}

TEST_F(TextBitmapTest, BadInputGivesAnEmptyResult) {
  int w = -1, h = -1;
  bool premultiplied = false;
  EXPECT_TRUE(Device::getTextureDataForText(nullptr, font(), Device::TextAlign::CENTER, w, h,
                                            premultiplied).isNull());
  // The bytes 0xff and 0xfe never occur in UTF-8, so the text can't be decoded.
  EXPECT_TRUE(Device::getTextureDataForText("\xff\xfe", font(), Device::TextAlign::CENTER, w, h,
                                            premultiplied).isNull());
  EXPECT_TRUE(Device::getTextureDataForText("", font(), Device::TextAlign::CENTER, w, h,
                                            premultiplied).isNull());
  // All three calls share these variables, so one check at the end shows that none of them wrote a
  // size.
  EXPECT_EQ(w, -1);
  EXPECT_EQ(h, -1);
}

// Lines break after blanks and on either side of a Chinese character: text
// after a word fills the line's rest instead of starting the next.
TEST_F(TextBitmapTest, LinesBreakBetweenWordsAndInsideChineseText) {
  const std::u32string text = U"hello 你好世界你好世界 world";
  std::unique_ptr<SystemFontFaces> faces = SystemFontFaces::resolve("DejaVu Sans", text);
  ASSERT_NE(faces, nullptr);
  TextTypesetter setter(*faces);
  ASSERT_TRUE(setter.setSize(20));
  // Room for exactly this much of the text, plus one unit so that rounding can't push the last
  // character to the next line.
  const float width = setter.advanceOf(U"hello 你好") + 1;
  std::vector<std::u32string> lines;
  for (const TextTypesetter::Line& line : setter.layout(text, width).lines) lines.push_back(line.text);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], U"hello 你好");
  EXPECT_EQ(lines.back(), U"world") << "a word stays whole";
  // A blank at the end of a line may hang over the edge, hence the allowance of one blank.
  for (const std::u32string& line : lines) EXPECT_LE(setter.advanceOf(line), width + setter.advanceOf(U" "));
}

// The pen steps as the renderer sets a line, kerning included, and keeps its
// size when the renderer has drawn another size since with the same faces.
TEST_F(TextBitmapTest, ThePenStepsAsTheRendererSetsTheLine) {
  FontDefinition definition = font();
  definition.fontSize = 30;
  // Picked for its steps: AV and VA are kerned pairs, the Chinese characters are not in DejaVu
  // Sans, and the last character lies above U+FFFF yet is one char32_t.
  const std::u32string text = U"AVAToday, 你好 \U0001F600";
  std::unique_ptr<TextPen> pen = makeFreeTypeTextPen(definition, text);
  ASSERT_NE(pen, nullptr);
  // Starts from 0 with no previous character on each call, so totals taken at different moments
  // can be compared.
  auto penWidth = [&] {
    float x = 0;
    char32_t previous = 0;
    for (char32_t c : text) {
      x += pen->advance(c, previous);
      previous = c;
    }
    return x;
  };
  std::string utf8;
  ASSERT_TRUE(StringUtils::UTF32ToUTF8(text, utf8));
  // measureTextAdvance goes through the installed renderer, which is taken out again right after
  // the measurement.
  installHostTextRenderer();
  const float rendered = measureTextAdvance(utf8.c_str(), definition);
  setTextBitmapRenderer(nullptr);
  EXPECT_FLOAT_EQ(penWidth(), rendered);
  EXPECT_GT(pen->lineHeight(), 30);
  // Another size drawn since: a character and a pair the pen has not met yet.
  FontDefinition small = definition;
  small.fontSize = 12;
  render("AVA small", small, Device::TextAlign::LEFT);
  std::unique_ptr<TextPen> fresh = makeFreeTypeTextPen(definition, text);
  // Q doesn't occur in the text, so the pen can't answer from a step it has already worked out; it
  // has to measure at 30 although the faces were last drawn at 12.
  EXPECT_FLOAT_EQ(pen->advance(U'Q', 0), fresh->advance(U'Q', 0));
  // Drawn small again because the measuring just done may have put the faces back to 30, which
  // would hide a mistake in the pair check.
  render("AVA small", small, Device::TextAlign::LEFT);
  // The second argument is the character before: o after V, a pair the text doesn't contain.
  EXPECT_FLOAT_EQ(pen->advance(U'o', U'V'), fresh->advance(U'o', U'V'));
  EXPECT_FLOAT_EQ(penWidth(), rendered);
}

}  // namespace
}  // namespace gx
