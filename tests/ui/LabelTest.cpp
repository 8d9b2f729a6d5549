// Labels: creation and font choice, the letter layout (wrapping, alignment,
// overflow), letters handed out to scripts, the atlas events and the commands a
// label submits.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FontFixture.h"
#include "platform/TextBitmapSource.h"
#include "base/AutoreleasePool.h"
#include "renderer/QuadCommand.h"
#include "renderer/RenderQueue.h"
#include "renderer/Renderer.h"
#include "renderer/TextureAtlas.h"
#include "scene/SpriteBatchNode.h"
#include "ui/FontAtlas.h"
#include "ui/Label.h"
#include "ui/LabelLetter.h"

namespace gx::test {
namespace {

// Every letter is 10 x 20 with an advance of 10, except "i" (2 wide, advance 2)
// and the space (no box, advance 10); three CJK characters too.
std::string labelTestFnt() {
  // The two exceptions come first: the space (32) has an advance but no box, and "i" (105) is 2
  // pixels wide, kept apart at x = 240 in the top row of the sheet.
  std::string fnt =
      "info face=\"Grid\" size=32 bold=0 padding=0,0,0,0 spacing=1,1\n"
      "common lineHeight=20 base=16 scaleW=256 scaleH=256 pages=1\n"
      "page id=0 file=\"grid.png\"\n"
      "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0\n"
      "char id=105 x=240 y=0 width=2 height=20 xoffset=0 yoffset=0 xadvance=2 page=0\n";
  // The other characters take cells of 10 x 20, twenty to a row, starting at y = 20 below "i". The
  // last of the 14 is cell 13, at x = 130 and y = 20. The list skips "i" because it is already
  // defined above.
  int cell = 0;
  for (const char32_t code : std::u32string(U"abcdefghjkl\u4e2d\u6587\u5b57")) {
    fnt += "char id=" + std::to_string(static_cast<uint32_t>(code)) + " x=" + std::to_string((cell % 20) * 10) +
           " y=" + std::to_string((cell / 20) * 20 + 20) +
           " width=10 height=20 xoffset=0 yoffset=0 xadvance=10 page=0\n";
    ++cell;
  }
  return fnt;
}

class LabelTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    // The sheet goes under the name that the page line of the font gives.
    writePNG("grid.png", 256, 256);
    bundle.write("grid.fnt", labelTestFnt());
  }

  Label* gridLabel(const std::string& text) {
    Label* label = Label::createWithBMFont("grid.fnt", text);
    // ASSERT_NE would not compile in a function that returns a value, so a null label is reported
    // here and still handed back.
    EXPECT_NE(label, nullptr);
    return label;
  }

  // Every command the label submits on a visit, in order.
  std::vector<RenderCommand*> submitted(Label* label) {
    // Empties the queue first, so that only this visit's commands are collected. Nothing is
    // rendered: the sub-queues are read in group order, which is the order in which they would be
    // drawn.
    Renderer* renderer = director->getRenderer();
    renderer->clean();
    label->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    std::vector<RenderCommand*> out;
    const RenderQueue& queue = renderer->getRenderQueue(0);
    for (int group = 0; group < RenderQueue::QUEUE_COUNT; ++group) {
      for (RenderCommand* c : queue.getSubQueue(static_cast<RenderQueue::QUEUE_GROUP>(group))) out.push_back(c);
    }
    // The caller still reads the commands through these pointers after the queue is emptied, so
    // the label must stay alive and unvisited until it is done with them.
    renderer->clean();
    return out;
  }
};

// A quad command reports the same type as a triangles command, so only the cast tells them apart.
std::string kindOf(RenderCommand* command) {
  if (command->getType() == RenderCommand::Type::CUSTOM_COMMAND) return "custom";
  if (command->getType() != RenderCommand::Type::TRIANGLES_COMMAND) return "other";
  return dynamic_cast<QuadCommand*>(command) ? "quads" : "triangles";
}

// The expected place of one letter. The index counts characters of the text, spaces and line feeds
// included, and x and y are the letter's top left corner; drawn is false for a letter without a
// quad.
struct LetterAt {
  int index;
  float x;
  float y;
  bool drawn;
};

// One layout to check. The setUp function changes the label before it is laid out, and the number
// of line widths is also the expected number of lines.
struct LayoutCase {
  const char* name;
  std::string text;  // UTF-8
  std::function<void(Label*)> setUp;
  std::vector<float> lineWidths;
  std::vector<LetterAt> letters;
};

TEST_F(LabelTest, LayoutTable) {
  // In "ab cd" with a limit of 40, "d" would end at 50, so the whole word moves down and the first
  // line is 20 wide, its space not counted. A limit of 35 holds three letters of "abcdef", and 25
  // holds two CJK characters. After the backspace "b" sits at 10 without moving the pen, so "c"
  // lands at 10 too.
  const std::vector<LayoutCase> cases = {
      {"the word after the space moves down; the first line ends at the space", "ab cd",
       [](Label* l) { l->setMaxLineWidth(40); }, {20, 20},
       {{0, 0, 0, true}, {2, 20, 0, false}, {3, 0, -20, true}, {4, 10, -20, true}}},
      {"a word longer than the line is cut", "abcdef", [](Label* l) { l->setMaxLineWidth(35); }, {30, 30},
       {{2, 20, 0, true}, {3, 0, -20, true}, {5, 20, -20, true}}},
      {"CJK text wraps at any character", "\u4e2d\u6587\u5b57", [](Label* l) { l->setMaxLineWidth(25); }, {20, 10},
       {{1, 10, 0, true}, {2, 0, -20, true}}},
      {"a trailing line feed ends with an empty line", "ab\n", [](Label*) {}, {20, 0}, {{1, 10, 0, true}}},
      {"after a backspace the next letter takes no advance", "a\bbc", [](Label*) {}, {20},
       {{0, 0, 0, true}, {2, 10, 0, true}, {3, 10, 0, true}}},
      {"CLAMP drops a letter centred past the box", "aaaaaaaaaai",
       [](Label* l) {
         // Ten letters fill 0 to 100 and "i" covers 100 to 102. Its centre at 101 is past the box,
         // so it loses its quad, but the line still measures 102.
         l->enableWrap(false);
         l->setDimensions(100, 0);
         l->setOverflow(Label::Overflow::CLAMP);
       },
       {102}, {{9, 90, 0, true}, {10, 100, 0, false}}},
      {"NONE keeps it", "aaaaaaaaaai",
       [](Label* l) {
         // The same text and box with the overflow left alone, so the clamping is the only
         // difference from the case above.
         l->enableWrap(false);
         l->setDimensions(100, 0);
       },
       {102}, {{10, 100, 0, true}}},
      {"CENTER offsets each line by half the room left", "ab\nabcd",
       [](Label* l) {
         // The lines are 20 and 40 wide, so they begin at (100 - 20) / 2 = 40 and (100 - 40) / 2 =
         // 30. The text is 40 high in a box of 100, which puts its top at 70 and the second line
         // at 50.
         l->setDimensions(100, 100);
         l->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
       },
       {20, 40}, {{0, 40, 70, true}, {3, 30, 50, true}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Label* label = gridLabel(c.text);
    ASSERT_NE(label, nullptr);
    c.setUp(label);
    // The setters only mark the layout as out of date; this call does the work, and the placements
    // are read after it.
    label->updateContent();
    EXPECT_EQ(label->getLineWidths(), c.lineWidths);
    EXPECT_EQ(label->getStringNumLines(), static_cast<int>(c.lineWidths.size()));
    const auto& placements = label->getLetterPlacements();
    for (const LetterAt& at : c.letters) {
      SCOPED_TRACE(at.index);
      ASSERT_LT(static_cast<size_t>(at.index), placements.size());
      const auto& place = placements[at.index];
      // Placements are stored as if every line began at 0. The alignment is a separate offset for
      // each line, to be added to every letter on it.
      const float offset = label->getLineOffsets()[place.line];
      if (label->getDimensions().height > 0) {
        // Quad positions: the letter's top-left in the label.
        EXPECT_FLOAT_EQ(place.posX + offset, at.x);
        // The 70 is the top of a centred 40-high text in a box 100 high, and only the CENTER case
        // has a box height. Another case with a different height or number of lines would need a
        // value of its own.
        EXPECT_FLOAT_EQ(place.posY + 70, at.y);
      } else {
        EXPECT_FLOAT_EQ(place.posX + offset, at.x);
        EXPECT_FLOAT_EQ(place.posY, at.y);
      }
      // A negative quad index marks a letter that is not drawn, be it a space or one that was
      // clamped away.
      EXPECT_EQ(place.quadIndex >= 0, at.drawn);
    }
  }
}

TEST_F(LabelTest, ContentSizeFollowsTheTextOrTheBox) {
  Label* label = gridLabel("ab\nabc");
  ASSERT_NE(label, nullptr);
  // The longer line has three letters of 10, and two lines of 20 make the height. The getter
  // brings the layout up to date itself, as no updateContent comes before it.
  EXPECT_EQ(label->getContentSize(), Size(30, 40));
  label->setDimensions(100, 50);
  EXPECT_EQ(label->getContentSize(), Size(100, 50));
  // Clears the height of the box but keeps its width: the result is 100 wide and two lines, 40,
  // high.
  label->setOverflow(Label::Overflow::RESIZE_HEIGHT);
  EXPECT_EQ(label->getDimensions().height, 0.0f);
  EXPECT_EQ(label->getContentSize(), Size(100, 40)) << "the height follows the text";

  // No text means no lines at all, not one empty line.
  Label* empty = gridLabel("");
  EXPECT_EQ(empty->getContentSize(), Size::ZERO);
  EXPECT_EQ(empty->getStringNumLines(), 0);
}

// The advance counts the blanks that end a line; the content width stops at the
// last visible letter.
TEST_F(LabelTest, AdvanceWidthCountsBlanksThatEndALine) {
  // The advance is that of the widest line: in "ab  \ncd" two letters and two spaces make 40,
  // against 20 for the second line.
  struct Case {
    const char* text;
    float content, advance;
  } cases[] = {
      // A space is a letter without a box: only a second one moves the content's edge.
      {"ab", 20, 20}, {"ab ", 20, 30}, {" ", 0, 10}, {"ab  \ncd", 30, 40}, {"i", 2, 2}, {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label* label = gridLabel(c.text);
    EXPECT_FLOAT_EQ(label->getContentSize().width, c.content);
    EXPECT_FLOAT_EQ(label->getAdvanceWidth(), c.advance);
  }
  Label* boxed = gridLabel("ab ");
  // A label with a fixed width reports that width, not the 30 that its text would take.
  boxed->setDimensions(100, 0);
  EXPECT_FLOAT_EQ(boxed->getAdvanceWidth(), 100);

  // System fonts measure through the host: the rendered width drops ending blanks.
  installHostTextRenderer();
  Label* word = Label::createWithSystemFont("ab", "Arial", 20);
  Label* spaced = Label::createWithSystemFont("ab ", "Arial", 20);
  Label* blank = Label::createWithSystemFont(" ", "Arial", 20);
  EXPECT_FLOAT_EQ(word->getAdvanceWidth(), word->getContentSize().width);
  EXPECT_FLOAT_EQ(spaced->getContentSize().width, word->getContentSize().width);
  // Adding a blank should widen the advance by the blank's own width. The two sides come from
  // separate measurements, so they may differ by up to 1.
  EXPECT_NEAR(spaced->getAdvanceWidth() - word->getAdvanceWidth(), blank->getAdvanceWidth(), 1.0f);
  EXPECT_GT(blank->getAdvanceWidth(), 2.0f);
  // The advance was already asked for with the longer text, so a kept measurement would show up
  // here.
  spaced->setString("ab");
  EXPECT_FLOAT_EQ(spaced->getAdvanceWidth(), word->getAdvanceWidth()) << "measured anew after a change";
  // The renderer is set globally, so it is taken out again for whatever runs next.
  setTextBitmapRenderer(nullptr);
}

TEST_F(LabelTest, BitmapFontScaleUnderContentScale) {
  // The font size is in points and the font's own size in pixels: 16 x 2 / 32 = 1.
  director->setContentScaleFactor(2);
  Label* label = gridLabel("ab");
  ASSERT_NE(label, nullptr);
  label->setBMFontSize(16);
  label->updateContent();
  EXPECT_FLOAT_EQ(label->getBitmapFontScale(), 1.0f) << "16 points at scale 2 of a 32-pixel font";
  director->setContentScaleFactor(1);
}

TEST_F(LabelTest, ShrinkStepsTheTrueTypeSizeDownAndALargerBoxRestoresIt) {
  Label* label = Label::createWithTTF("Hg\nHg\nHg", kDejaVuSans, 20);
  ASSERT_NE(label, nullptr);
  const float fullHeight = label->getContentSize().height;
  const float lineHeight = fullHeight / 3;
  // Leaves room for one and a half of the three lines, so the text cannot fit at size 20 and needs
  // roughly half of it, which lies between the two limits checked below.
  label->setDimensions(200, fullHeight - 1.5f * lineHeight);
  label->setOverflow(Label::Overflow::SHRINK);
  label->updateContent();
  EXPECT_LT(label->getTTFConfig().fontSize, 20.0f);
  EXPECT_GT(label->getTTFConfig().fontSize, 5.0f);
  EXPECT_LE(label->getTextHeight(), label->getContentSize().height);
  // The size that was asked for must survive the shrinking; taking the shrunk one as the new start
  // would keep the text small in this roomier box.
  label->setDimensions(200, fullHeight * 2);
  EXPECT_EQ(label->getTTFConfig().fontSize, 20.0f);
}

TEST_F(LabelTest, ShrinkingPastTheSmallestSizeKeepsTheText) {
  Label* label = Label::createWithTTF("Hello world", kDejaVuSans, 2);
  ASSERT_NE(label, nullptr);
  // No size fits a box of 1 x 1, so the stepping has to stop by itself. It starts from 2 and must
  // neither fall below 1 nor give up the TrueType font or the text.
  label->setDimensions(1, 1);
  label->setOverflow(Label::Overflow::SHRINK);
  label->updateContent();
  EXPECT_EQ(label->getLabelType(), LabelType::TTF);
  EXPECT_EQ(label->getString(), "Hello world");
  EXPECT_GE(label->getTTFConfig().fontSize, 1.0f);
}

TEST_F(LabelTest, APageHoldsAtMostTheAtlasCapOfLetters) {
  // The last quad has index 16383, so 16384 letters fit and the remaining 116 of the 16500 are
  // laid out without a quad. No second batch is opened for them.
  Label* label = gridLabel(std::string(16500, 'a'));
  ASSERT_NE(label, nullptr);
  label->updateContent();
  ASSERT_EQ(label->getPageBatches().size(), 1u);
  EXPECT_EQ(label->getPageBatches()[0]->getTextureAtlas()->getTotalQuads(), TextureAtlas::kMaxCapacity);
  EXPECT_EQ(label->getLetterPlacements()[16383].quadIndex, 16383);
  EXPECT_EQ(label->getLetterPlacements()[16384].quadIndex, -1);
}

TEST_F(LabelTest, AlignmentOutsideTheEnumerationLaysOutAsLeftAndTop) {
  struct AlignCase {
    const char* name;
    TextHAlignment h;
    TextVAlignment v;
  };
  // The casts make values that no enumerator has, among them a negative one and one just past the
  // usual three. A table indexed by them would be read outside its bounds.
  const AlignCase cases[] = {
      {"horizontal", static_cast<TextHAlignment>(7), TextVAlignment::TOP},
      {"vertical", TextHAlignment::LEFT, static_cast<TextVAlignment>(9)},
      {"both", static_cast<TextHAlignment>(-1), static_cast<TextVAlignment>(3)},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(c.name);
    Label* label = gridLabel("ab\nabc");
    ASSERT_NE(label, nullptr);
    label->setDimensions(100, 100);
    label->setAlignment(c.h, c.v);
    label->updateContent();
    EXPECT_EQ(label->getLineOffsets(), std::vector<float>({0, 0}));
    Sprite* letter = label->getLetter(3);  // the first letter of the second line
    ASSERT_NE(letter, nullptr);
    // A letter's position is its centre. The second line covers y 60 to 80 of the box and the
    // letter x 0 to 10, which gives (5, 70).
    EXPECT_EQ(letter->getPosition(), Vec2(5, 70)) << "top-left of a 100 x 100 box, second line";
  }
}

TEST_F(LabelTest, AnEmptiedTextLeavesNoLinesLettersOrUnderline) {
  Label* label = gridLabel("ab\ncd");
  ASSERT_NE(label, nullptr);
  label->enableUnderline();
  label->updateContent();
  ASSERT_EQ(label->getStringNumLines(), 2);
  // Two commands here make the empty list below meaningful: both the letters and the line were
  // really drawn before.
  ASSERT_EQ(submitted(label).size(), 2u) << "the letters and the underline";
  // With no lines left there is nothing to recompute from, so the old size, the letters and the
  // underline all have to be cleared outright.
  label->setString("");
  label->updateContent();
  EXPECT_EQ(label->getStringNumLines(), 0);
  EXPECT_EQ(label->getLetter(0), nullptr);
  EXPECT_EQ(label->getContentSize(), Size::ZERO);
  EXPECT_TRUE(submitted(label).empty()) << "no underline under no text";
}

TEST_F(LabelTest, SystemFontLineCountIgnoresAClosingLineFeed) {
  // A line feed at the very end opens no new line, so "a\n\n" has two lines and "\n" has one.
  // Bitmap fonts count otherwise: in LayoutTable "ab\n" has a second, empty line.
  const std::pair<std::string, int> cases[] = {{"", 0}, {"ab", 1}, {"ab\n", 1}, {"a\nb", 2}, {"a\n\n", 2}, {"\n", 1}};
  for (const auto& [text, lines] : cases) {
    SCOPED_TRACE(text);
    Label* label = Label::createWithSystemFont(text, "Helvetica", 12);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringNumLines(), lines);
  }
}

TEST_F(LabelTest, LettersLeftWithoutTheirBatchWriteNoQuads) {
  // One way for a letter sprite to lose the batch it draws through. When labelLives is false the
  // cut gives up the test's own reference, so the label must not be touched afterwards.
  struct DetachCase {
    const char* name;
    std::function<void(Label*, Sprite*)> cut;
    bool labelLives;
  };
  const std::vector<DetachCase> cases = {
      {"a new TrueType size", [](Label* l, Sprite*) {
         // Changing a copy of the configuration and setting it back gives the label a font atlas
         // of another size, and with it new batches.
         TTFConfig config = l->getTTFConfig();
         config.fontSize = 30;
         EXPECT_TRUE(l->setTTFConfig(config));
       }, true},
      {"a system font", [](Label* l, Sprite*) {
         l->setSystemFontName("Marker Felt");
         l->updateContent();
       }, true},
      {"the letter removed", [](Label* l, Sprite* letter) { l->removeChild(letter); }, true},
      {"all children removed", [](Label* l, Sprite*) { l->removeAllChildrenWithCleanup(true); }, true},
      {"the label destroyed", [](Label* l, Sprite*) { l->release(); }, false},
  };
  for (const DetachCase& c : cases) {
    SCOPED_TRACE(c.name);
    Label* label = Label::createWithTTF("abc", kDejaVuSans, 18);
    ASSERT_NE(label, nullptr);
    // Two references now: this one and the pool's. In the last case the cut drops this one and
    // clearing the pool drops the other, which destroys the label.
    label->retain();
    label->updateContent();
    Sprite* letter = label->getLetter(0);
    ASSERT_NE(letter, nullptr);
    // The letter has to outlive its label and its batch, since it is used after both may be gone.
    letter->retain();
    c.cut(label, letter);
    PoolManager::getInstance()->getCurrentPool()->clear();  // old batches go now
    EXPECT_EQ(letter->getTextureAtlas(), nullptr);
    // Hiding and fading a letter normally writes into its quad in the atlas. With the atlas gone,
    // these calls must only change the sprite.
    letter->setVisible(false);
    letter->setOpacity(5);
    if (c.labelLives) {
      // The label's own opacity should reach its first quad as 100. A letter that still wrote
      // there would leave the alpha at 0 instead.
      label->setOpacity(100);
      label->updateContent();
      // The label turned to a system font has no letter batches, so there is no quad to look at.
      if (!label->getPageBatches().empty()) {
        TextureAtlas* atlas = label->getPageBatches()[0]->getTextureAtlas();
        EXPECT_EQ(atlas->getQuads()[0].tl.colors.a, 100) << "a letter gone from the label hides none of its quads";
      }
      label->release();
    }
    // Gives back the reference taken above; by now nothing else may hold the letter.
    letter->release();
  }
}

TEST_F(LabelTest, ShrinkingAFontTooLargeToStepDownEnds) {
  // Floats near 1e8 are 8 apart, so taking 1 away gives the same number again. A loop that waits
  // for the size to get smaller would never end.
  for (const float size : {1e8f, 1e30f}) {
    SCOPED_TRACE(size);
    Label* label = gridLabel("abc");
    ASSERT_NE(label, nullptr);
    label->setBMFontSize(size);
    label->setDimensions(20, 20);
    label->setOverflow(Label::Overflow::SHRINK);
    label->updateContent();
    EXPECT_EQ(label->getBMFontSize(), size) << "a one-point step cannot change it";
    EXPECT_EQ(label->getLabelType(), LabelType::BMFONT);
  }
}

TEST_F(LabelTest, CreationAndState) {
  // A label made without a font falls back to the system font at its default name and size.
  Label* plain = Label::create();
  ASSERT_NE(plain, nullptr);
  plain->setString("hello");
  EXPECT_EQ(plain->getLabelType(), LabelType::SYSTEM_FONT);
  EXPECT_EQ(plain->getSystemFontName(), "Helvetica");
  EXPECT_EQ(plain->getSystemFontSize(), 12.0f);

  EXPECT_EQ(Label::createWithTTF("x", "fonts/none.ttf", 12), nullptr);
  // A missing file gives no label at all, as above. A file that exists but is no font gives one
  // that has fallen back to the system font with an empty text.
  const std::string junk = bundle.write("junk.ttf", "not a font at all");
  Label* rejected = Label::createWithTTF("x", junk, 12);
  ASSERT_NE(rejected, nullptr) << "the file exists";
  EXPECT_EQ(rejected->getLabelType(), LabelType::SYSTEM_FONT);
  EXPECT_EQ(rejected->getString(), "");

  Label* label = gridLabel("Hi");
  label->setTag(5);
  EXPECT_EQ(label->getDescription(), "<Label | Tag = 5, Label = >Hi");
  // Brings the layout up to date first; otherwise the check below could not tell an old mark from
  // a new one.
  label->updateContent();
  label->setString("Hi");
  EXPECT_FALSE(label->isLayoutDirty()) << "the same string marks nothing";
  // The byte 0xff never occurs in UTF-8. The label keeps the raw string, but it cannot be turned
  // into characters, so the placements still belong to "Hi" and the two disagree from here on.
  label->setString("H\xff");
  EXPECT_EQ(label->getString(), "H\xff");
  label->updateContent();
  EXPECT_EQ(label->getLetterPlacements()[1].code, U'i') << "invalid UTF-8 keeps the laid-out text";

  EXPECT_EQ(Label::createWithBMFont("missing.fnt", "x"), nullptr);
}

TEST_F(LabelTest, LettersForScripts) {
  Label* label = gridLabel("a b");
  ASSERT_NE(label, nullptr);
  // Positions in the text are counted with the space: "a" is 0, the space 1 and "b" 2, so 3 is
  // just past the end.
  EXPECT_EQ(label->getLetter(1), nullptr) << "a space has no quad";
  EXPECT_EQ(label->getLetter(3), nullptr);
  EXPECT_EQ(label->getLetter(-1), nullptr);
  Sprite* b = label->getLetter(2);
  ASSERT_NE(b, nullptr);
  // Keeps the sprite valid after the label lets go of it further down.
  b->retain();
  EXPECT_EQ(label->getLetter(2), b) << "the same sprite every time";
  EXPECT_EQ(b->getParent(), label);

  // A hidden letter keeps its quad, with alpha 0.
  TextureAtlas* atlas = label->getPageBatches()[0]->getTextureAtlas();
  const ssize_t quads = atlas->getTotalQuads();
  // Hiding by alpha rather than by removing the quad leaves the quad indices of the other letters
  // as they are.
  b->setVisible(false);
  EXPECT_EQ(atlas->getTotalQuads(), quads);
  // "b" is letter 2 but quad 1, because the space takes no quad.
  EXPECT_EQ(atlas->getQuads()[1].tl.colors.a, 0);
  EXPECT_EQ(atlas->getQuads()[0].tl.colors.a, 255);
  b->setVisible(true);
  EXPECT_EQ(atlas->getQuads()[1].tl.colors.a, 255);

  label->setString("a");
  label->updateContent();
  EXPECT_EQ(b->getParent(), nullptr) << "letters past the text leave the label";
  b->release();
}

TEST_F(LabelTest, PurgedAtlasIsReplacedForTrueTypeLabels) {
  Label* label = Label::createWithTTF("Abc", kDejaVuSans, 18);
  ASSERT_NE(label, nullptr);
  label->retain();
  label->updateContent();
  Sprite* letter = label->getLetter(0);
  ASSERT_NE(letter, nullptr);
  // The purge comes while the label is alive and using its atlas. It has to end up with a fresh
  // one and stay a TrueType label, not drop to the system font.
  FontAtlasCache::purgeAllAtlases();
  ASSERT_NE(label->getFontAtlas(), nullptr);
  EXPECT_EQ(label->getLabelType(), LabelType::TTF);
  label->updateContent();
  EXPECT_EQ(label->getPageBatches().size(), 1u);
  // Three quads, not six: the old letters are replaced, not added to.
  EXPECT_EQ(label->getPageBatches()[0]->getTextureAtlas()->getTotalQuads(), 3);
  // A letter sprite already handed out stays the same object across the change of atlas.
  EXPECT_EQ(label->getLetter(0), letter);
  label->release();
}

TEST_F(LabelTest, DrawPathsByKindAndLength) {
  struct DrawCase {
    const char* name;
    std::function<Label*()> make;
    std::vector<std::string> expected;  // "triangles", "quads" or "custom"
  };
  const auto ttf = [](int letters, int outline) {
    TTFConfig config;
    config.fontFilePath = kDejaVuSans;
    config.fontSize = 14;
    config.outlineSize = outline;
    return Label::createWithTTF(config, std::string(letters, 'x'));
  };
  // The cases sit on both sides of each limit: 19 and 20 TrueType letters, 9 and 10 outlined ones,
  // which are drawn twice each, and 12 and 13 bitmap letters.
  const std::vector<DrawCase> cases = {
      {"19 TTF letters: triangles", [&] { return ttf(19, 0); }, {"triangles"}},
      {"20 TTF letters: custom", [&] { return ttf(20, 0); }, {"custom"}},
      {"9 outlined letters: outline pass first, then text",
       [&] { return ttf(9, 2); }, {"triangles", "triangles"}},
      {"10 outlined letters: custom", [&] { return ttf(10, 2); }, {"custom"}},
      {"12 bitmap letters: triangles", [&] { return gridLabel("abcdefghjkla"); }, {"triangles"}},
      {"13 bitmap letters: one quad command", [&] { return gridLabel("abcdefghjklab"); }, {"quads"}},
      {"a shadow takes the custom command", [&] {
         // Three letters are far below the limit for triangles, so the custom command can only
         // come from the shadow.
         Label* l = ttf(3, 0);
         l->enableShadow();
         return l;
       }, {"custom"}},
      {"a bitmap label with a shadow too", [&] {
         Label* l = gridLabel("ab");
         l->enableShadow();
         return l;
       }, {"custom"}},
      {"a drawn bitmap label turned outlined TrueType: both passes", [&] {
         Label* l = gridLabel("ab");
         // Visiting the label once sets up the single command of the bitmap path. The outlined
         // font then needs two, so what the first visit left must not be reused as it is.
         submitted(l);  // the bitmap path keeps one triangles command
         TTFConfig config;
         config.fontFilePath = kDejaVuSans;
         config.fontSize = 14;
         config.outlineSize = 2;
         EXPECT_TRUE(l->setTTFConfig(config));
         return l;
       }, {"triangles", "triangles"}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    Label* label = c.make();
    ASSERT_NE(label, nullptr);
    label->setPosition(200, 150);
    const std::vector<RenderCommand*> commands = submitted(label);
    // Stops at a wrong count, because the loop uses the same index for both lists.
    ASSERT_EQ(commands.size(), c.expected.size());
    for (size_t i = 0; i < commands.size(); ++i) EXPECT_EQ(kindOf(commands[i]), c.expected[i]);
  }
}

TEST_F(LabelTest, SystemFontTextThroughTheHostRenderer) {
  // Without the host's renderer there would be no bitmap to measure, so it goes in before the
  // label is created.
  installHostTextRenderer();
  Label* label = Label::createWithSystemFont("Hello", "Marker Felt", 20);
  ASSERT_NE(label, nullptr);
  const Size size = label->getContentSize();
  EXPECT_GT(size.width, 20.0f);
  EXPECT_GT(size.height, 10.0f);
  EXPECT_EQ(label->getStringNumLines(), 1);
  // The whole text is one sprite here, so there is nothing to hand out letter by letter.
  EXPECT_EQ(label->getLetter(0), nullptr) << "no letters of a system-font label";
  label->enableUnderline();
  label->updateContent();
  EXPECT_NE(label->getLineDrawer(), nullptr);
  EXPECT_EQ(submitted(label).size(), 2u) << "the text sprite and the underline";
  setTextBitmapRenderer(nullptr);
}

}  // namespace
}  // namespace gx::test
