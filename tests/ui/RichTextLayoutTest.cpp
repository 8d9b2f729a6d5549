// Rich text layout on real fonts (DejaVu Sans Mono, one measured character width
// c): word and character wrapping, images, breaks, rows and alignment, and links
// touched on a running scene.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "platform/Application.h"
#include "platform/TextBitmapSource.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Label.h"
#include "ui/RichText.h"

namespace gx::test {
namespace {

using ui::RichElementCustomNode;
using ui::RichElementImage;
using ui::RichElementNewLine;
using ui::RichElementText;
using ui::RichText;

// The application object links reach without a handler; it records instead of opening.
class RecordingLinkApp : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  // Returning true reports the link as opened, so the caller sees a success while the test reads
  // the URL from the list.
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Tests state widths in multiples of c and heights in multiples of lineHeight, both measured in
// SetUp, so the expected values follow the font instead of being fixed numbers. rows() turns a
// finished layout back into text for comparison.
class RichTextLayoutTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    // Needed for text set in system fonts, such as the Verdana cases; TearDown takes the renderer
    // out again so that it does not reach later tests.
    installHostTextRenderer();
    Label* probe = Label::createWithTTF("a", kDejaVuSansMono, kSize);
    ASSERT_NE(probe, nullptr);
    c = probe->getContentSize().width;
    lineHeight = probe->getContentSize().height;
    // A zero width would turn every wrap width computed from c into zero, so the test stops here
    // instead of failing in a confusing way later.
    ASSERT_GT(c, 0.0f);
  }
  void TearDown() override {
    // The scene stays null in tests that never call runScene().
    if (scene) scene->removeAllChildren();
    setTextBitmapRenderer(nullptr);
    FontTest::TearDown();
  }

  static constexpr float kSize = 20;

  RichElementText* text(const std::string& s, uint32_t flags = 0, const std::string& url = "") {
    return RichElementText::create(0, Color3B(255, 255, 255), 255, s, kDejaVuSansMono, kSize, flags, url);
  }
  // A widget in wrap mode `characters` wide.
  RichText* wrapped(float characters, RichText::WrapMode mode = RichText::WRAP_PER_WORD) {
    // Turning off the adapt-to-content flag is what selects wrap mode. The height of 0 is a
    // starting value that formatting replaces with the height of the rows.
    RichText* rt = RichText::create();
    rt->ignoreContentAdaptWithSize(false);
    rt->setContentSize(Size(characters * c, 0));
    rt->setWrapMode(mode);
    return rt;
  }
  // A node of known size makes row heights and positions exact numbers, free of font metrics.
  static Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
  }
  static RichElementCustomNode* custom(Node* n) { return RichElementCustomNode::create(0, Color3B(), 255, n); }

  // The renderers after a format, row by row from the top; labels show their text,
  // other nodes "[w x h]".
  std::vector<std::string> rows(RichText* rt) {
    // Formats first, so callers need no formatText() of their own. Nodes are sorted by falling y
    // and then rising x, because the order of the protected children is not relied on. No
    // renderers give an empty list, not one empty row.
    rt->formatText();
    std::vector<Node*> nodes(rt->getProtectedChildren().begin(), rt->getProtectedChildren().end());
    std::sort(nodes.begin(), nodes.end(), [](Node* a, Node* b) {
      if (a->getPositionY() != b->getPositionY()) return a->getPositionY() > b->getPositionY();
      return a->getPositionX() < b->getPositionX();
    });
    std::vector<std::string> out;
    float y = -1;
    for (Node* n : nodes) {
      // A new row starts whenever y differs from the node before, compared exactly, so nodes of
      // one row must share the very same y. The check for an empty list opens the first row
      // whatever its y is.
      if (out.empty() || n->getPositionY() != y) out.emplace_back();
      y = n->getPositionY();
      if (auto* label = dynamic_cast<Label*>(n)) {
        out.back() += label->getString();
      } else {
        out.back() += "[" + std::to_string(static_cast<int>(n->getContentSize().width)) + "x" +
                      std::to_string(static_cast<int>(n->getContentSize().height)) + "]";
      }
    }
    return out;
  }

  void runScene() {
    scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
  }
  // Touches in world points (the 480 x 320 view's y runs down).
  void touches(EventTouch::EventCode code, const std::vector<Vec2>& points) {
    // A touch's id is its index in the list, so the same position in a BEGAN and an ENDED call
    // stands for the same finger even though the Touch objects are new. Autorelease gives up the
    // reference from new, and the pool frees the objects later.
    std::vector<Touch*> list;
    for (size_t i = 0; i < points.size(); ++i) {
      auto* t = new Touch();
      t->setTouchInfo(static_cast<int>(i), points[i].x, 320 - points[i].y);
      t->autorelease();
      list.push_back(t);
    }
    EventTouch event;
    event.setEventCode(code);
    event.setTouches(list);
    director->getEventDispatcher()->dispatchEvent(&event);
  }

  // Outlives TearDown: an application's destructor takes the autorelease pools with it.
  RecordingLinkApp app;
  float c = 0;
  float lineHeight = 0;
  Scene* scene = nullptr;
};

TEST_F(RichTextLayoutTest, WordAndCharacterWrapping) {
  struct Case {
    const char* name;
    std::string text;
    // The half characters leave slack on both sides of a break, so rounding in the measured width
    // cannot decide it. In the first case "aaa bbb" needs 7 characters and 6.5 are there; in the
    // second "aaa bbb ccc" needs 11 and 9.5 are there.
    float width;  // in characters
    RichText::WrapMode mode;
    std::vector<std::string> rows;
  } cases[] = {
      {"three rows", "aaa bbb ccc", 6.5f, RichText::WRAP_PER_WORD, {"aaa ", "bbb ", "ccc"}},
      {"two rows", "aaa bbb ccc", 9.5f, RichText::WRAP_PER_WORD, {"aaa bbb ", "ccc"}},
      // Spaces take their advance: those that fit stay on the row, the rest go.
      {"spaces before a break stay on the row as far as they fit", "aa   bb", 3.5f, RichText::WRAP_PER_WORD,
       {"aa ", "bb"}},
      {"spaces at the start of a row are dropped", "aaa   bb", 3.5f, RichText::WRAP_PER_CHAR, {"aaa", "bb"}},
      {"characters", "abcdefghij", 3.5f, RichText::WRAP_PER_CHAR, {"abc", "def", "ghi", "j"}},
      {"long word whole on a fresh row", "abcdefghijkl", 5, RichText::WRAP_PER_WORD, {"abcdefghijkl"}},
      {"narrower than one character", "abc", 0.5f, RichText::WRAP_PER_CHAR, {"a", "b", "c"}},
      {"empty text", "", 5, RichText::WRAP_PER_WORD, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RichText* rt = wrapped(k.width, k.mode);
    rt->pushBackElement(text(k.text));
    // The expected rows keep their ending spaces, so this also checks which spaces survive a
    // break.
    EXPECT_EQ(rows(rt), k.rows);
  }
  // A word of 12 characters in a widget of 5 is not cut in word mode; it stays on one row and the
  // content width grows from 5c to 12c.
  RichText* rt = wrapped(5);
  rt->pushBackElement(text("abcdefghijkl"));
  rt->formatText();
  EXPECT_FLOAT_EQ(rt->getContentSize().width, 12 * c);  // widened by the overflowing word
  EXPECT_FLOAT_EQ(rt->getContentSize().height, lineHeight);
  EXPECT_FALSE(rt->isFormatDirty());
}

// The text has no spaces, so breaking at spaces alone would leave it on one row. Each character
// takes three bytes in UTF-8, and a break must fall between characters. The width unit is a
// measured ideograph instead of c, and 2.5 of them hold two per row: five characters give rows of
// 2, 2 and 1.
TEST_F(RichTextLayoutTest, IdeographsBreakAnywhereInWordMode) {
  Label* probe = Label::createWithTTF("\xE4\xB8\x80", kDejaVuSansMono, kSize);
  const float ideograph = probe->getContentSize().width;
  ASSERT_GT(ideograph, 0.0f);
  RichText* rt = RichText::create();
  rt->ignoreContentAdaptWithSize(false);
  rt->setContentSize(Size(2.5f * ideograph, 0));
  rt->pushBackElement(text("\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94"));  // 一二三四五
  EXPECT_EQ(rows(rt), (std::vector<std::string>{"\xE4\xB8\x80\xE4\xBA\x8C", "\xE4\xB8\x89\xE5\x9B\x9B",
                                                "\xE4\xBA\x94"}));
}

// A wanted side of -1 keeps the picture's own length: 40 by -1 on the 100 x 50 file gives 40 x 50,
// with no attempt to keep the proportions. The size is set on the sprite's content, so both scales
// must stay 1.
TEST_F(RichTextLayoutTest, ImagesTakeTheirWantedSize) {
  writePNG("pic.png", 100, 50);
  struct Case {
    int width, height;
    Size expected;
  } cases[] = {{40, -1, Size(40, 50)}, {40, 20, Size(40, 20)}, {-1, -1, Size(100, 50)}};
  for (bool freeMode : {false, true}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::to_string(k.width) + "," + std::to_string(k.height) + (freeMode ? " free" : " wrap"));
      RichText* rt = wrapped(30);
      rt->ignoreContentAdaptWithSize(freeMode);
      RichElementImage* image = RichElementImage::create(0, Color3B(), 255, "pic.png");
      image->setWidth(k.width);
      image->setHeight(k.height);
      rt->pushBackElement(image);
      rt->formatText();
      ASSERT_EQ(rt->getProtectedChildren().size(), 1u);
      Node* sprite = rt->getProtectedChildren().at(0);
      EXPECT_EQ(sprite->getContentSize(), k.expected);
      EXPECT_EQ(sprite->getScaleX(), 1.0f);
      EXPECT_EQ(sprite->getScaleY(), 1.0f);
    }
  }
  RichText* rt = wrapped(30);
  // An element holding a null node is accepted and adds no renderer.
  rt->pushBackElement(RichElementCustomNode::create(0, Color3B(), 255, nullptr));
  EXPECT_EQ(rows(rt), std::vector<std::string>{});
}

TEST_F(RichTextLayoutTest, BreaksBlankRowsAndVerticalSpace) {
  // Formats the elements in a widget 30 characters wide, so the breaks come from the elements and
  // line feeds and not from wrapping, and returns the total height.
  auto heightOf = [this](std::vector<ui::RichElement*> elements, float space) {
    RichText* rt = wrapped(30);
    rt->setVerticalSpace(space);
    for (auto* e : elements) rt->pushBackElement(e);
    rt->formatText();
    return rt->getContentSize().height;
  };
  const Color3B white(255, 255, 255);
  // The first break ends the row of "a" and the second ends an empty row, which gets the 30 given
  // to it. Two text rows and that blank one make 2 * lineHeight + 30.
  EXPECT_FLOAT_EQ(heightOf({text("a"), RichElementNewLine::create(0, white, 255), RichElementNewLine::create(30),
                            text("b")},
                           0),
                  2 * lineHeight + 30);
  // A zero-high blank row still takes the vertical space; an empty line of the text does not.
  EXPECT_FLOAT_EQ(heightOf({text("a"), RichElementNewLine::create(0, white, 255),
                            RichElementNewLine::create(0, white, 255), text("b")},
                           5),
                  2 * lineHeight + 10);
  // Two line feeds inside one text still leave a single gap of 5 between "a" and "b", and a line
  // feed at the end adds neither a row nor a gap.
  EXPECT_FLOAT_EQ(heightOf({text("a\n\nb")}, 5), 2 * lineHeight + 5);
  EXPECT_FLOAT_EQ(heightOf({text("a\n")}, 5), lineHeight);
  // Three rows of 12 and two gaps of 5 make 46; no gap is added above the first row or below the
  // last.
  EXPECT_FLOAT_EQ(heightOf({custom(box(10, 12)), RichElementNewLine::create(0, white, 255), custom(box(10, 12)),
                            RichElementNewLine::create(0, white, 255), custom(box(10, 12))},
                           5),
                  46);
}

TEST_F(RichTextLayoutTest, RowsAlignAndFreeModeTakesTheWidestRow) {
  struct Case {
    RichText::HorizontalAlignment alignment;
    float x;
  } cases[] = {{RichText::HorizontalAlignment::LEFT, 0}, {RichText::HorizontalAlignment::CENTER, 20},
               {RichText::HorizontalAlignment::RIGHT, 40}};
  // A 60 wide row in a 100 wide widget leaves 40 over: none of it goes to the left of the row,
  // half of it, or all of it, giving x 0, 20 and 40.
  for (const Case& k : cases) {
    RichText* rt = RichText::create();
    rt->ignoreContentAdaptWithSize(false);
    rt->setContentSize(Size(100, 0));
    rt->setHorizontalAlignment(k.alignment);
    Node* row = box(60, 10);
    rt->pushBackElement(custom(row));
    rt->formatText();
    EXPECT_EQ(row->getPosition(), Vec2(k.x, 0));
    EXPECT_EQ(rt->getContentSize(), Size(100, 10));
  }

  RichText* rt = RichText::create();  // free mode
  // Free mode ignores this size: both elements share one row, and the width becomes that of the 8
  // characters.
  rt->setContentSize(Size(300, 300));
  rt->pushBackElement(text("abc"));
  rt->pushBackElement(text("defgh"));
  EXPECT_EQ(rows(rt), std::vector<std::string>{"abcdefgh"});
  EXPECT_FLOAT_EQ(rt->getContentSize().width, 8 * c);

  // A node that fills what is left stays; the next one moves down.
  rt = RichText::create();
  rt->ignoreContentAdaptWithSize(false);
  rt->setContentSize(Size(100, 0));
  // 60 and 40 fill the 100 exactly and stay together, so the fit test must include equality. The
  // 150 box does not fit beside the 1 wide one, takes a row of its own and widens the content to
  // 150; three rows of 10 give the height.
  for (float w : {60.0f, 40.0f, 1.0f, 150.0f}) rt->pushBackElement(custom(box(w, 10)));
  EXPECT_EQ(rows(rt), (std::vector<std::string>{"[60x10][40x10]", "[1x10]", "[150x10]"}));
  EXPECT_EQ(rt->getContentSize(), Size(150, 30));
}

TEST_F(RichTextLayoutTest, TouchesEndingOnALinkOpenIt) {
  runScene();
  std::vector<std::string> opened;
  RichText* rt = RichText::create();
  // The parser turns &amp; into a plain ampersand before the handler sees the URL. The mark-up
  // names no font size, so the touch points below, computed from c at kSize, rely on the default
  // size giving about the same widths.
  ASSERT_TRUE(rt->initWithXML("<font face=\"" + kDejaVuSansMono + "\">x<a href=\"http://a.test/?q=1&amp;r\">link</a></font>",
                              ValueMap(), [&opened](const std::string& url) { opened.push_back(url); }));
  // With the anchor at the lower left corner, the widget's position plus an offset in its content
  // is directly a world point.
  rt->setAnchorPoint(Vec2(0, 0));
  rt->setPosition(Vec2(100, 100));
  scene->addChild(rt);
  director->mainLoop(1.0f / 60);
  ASSERT_EQ(rt->getProtectedChildren().size(), 2u);
  // "x" then "link": the link spans c .. 5c on the widget's bottom row.
  const Vec2 inside(100 + 3 * c, 100 + lineHeight / 2), outside(100 + c / 2, 100 + lineHeight / 2);

  // Where a touch begins does not matter: starting on "x" and ending on the link opens it, while
  // the reverse, tested last, opens nothing. Two touches ending together give two calls.
  touches(EventTouch::EventCode::BEGAN, {outside});
  touches(EventTouch::EventCode::ENDED, {inside});
  EXPECT_EQ(opened, std::vector<std::string>{"http://a.test/?q=1&r"});
  opened.clear();
  touches(EventTouch::EventCode::BEGAN, {inside, inside});
  touches(EventTouch::EventCode::ENDED, {inside, inside});
  EXPECT_EQ(opened.size(), 2u);
  opened.clear();
  touches(EventTouch::EventCode::BEGAN, {inside});
  touches(EventTouch::EventCode::ENDED, {outside});
  EXPECT_TRUE(opened.empty());

  // Without a handler the application opens the link, unchanged.
  RichText* plain = RichText::create();
  plain->setAnchorPoint(Vec2(0, 0));
  plain->setPosition(Vec2(300, 200));
  // The space in this address must arrive as it is, neither encoded nor cut off.
  plain->pushBackElement(text("go", RichElementText::URL_FLAG, "mailto:a@b.test?subject=x y"));
  scene->addChild(plain);
  director->mainLoop(1.0f / 60);
  // "go" is two characters wide, so c from its left edge is the middle of the link.
  touches(EventTouch::EventCode::BEGAN, {Vec2(300 + c, 200 + lineHeight / 2)});
  touches(EventTouch::EventCode::ENDED, {Vec2(300 + c, 200 + lineHeight / 2)});
  EXPECT_EQ(app.opened, std::vector<std::string>{"mailto:a@b.test?subject=x y"});

  // A link that closes its own widget: the second touch finds it gone.
  int calls = 0;
  RichText* closing = RichText::create();
  closing->initWithXML("<a href=\"x\">close</a>", ValueMap(), [&calls, this](const std::string&) {
    ++calls;
    scene->removeChildByTag(77);
  });
  closing->setAnchorPoint(Vec2(0, 0));
  closing->setPosition(Vec2(0, 0));
  scene->addChild(closing, 0, 77);
  director->mainLoop(1.0f / 60);
  // Without this the pool would still hold the widget, and removing it inside the handler would
  // not destroy it. Clearing first makes the handler delete the widget in the middle of the
  // dispatch, the case under test. From then on the closing pointer must not be used, so the check
  // goes through the tag.
  PoolManager::getInstance()->getCurrentPool()->clear();  // the scene is the only owner
  touches(EventTouch::EventCode::BEGAN, {Vec2(5, 5), Vec2(6, 6)});
  touches(EventTouch::EventCode::ENDED, {Vec2(5, 5), Vec2(6, 6)});
  // Both touches end on the link, yet the handler runs once, because the first call removed the
  // widget.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scene->getChildByTag(77), nullptr);

  // A reformat drops the old renderers and their links with them.
  app.opened.clear();
  // The frame after the removal does the reformat. A lone ENDED touch at the old place is enough
  // to test with, since the end of a touch is what opens a link.
  plain->removeAllElements();
  director->mainLoop(1.0f / 60);
  touches(EventTouch::EventCode::ENDED, {Vec2(300 + c, 200 + lineHeight / 2)});
  EXPECT_TRUE(app.opened.empty());
}

// A space that ends an element still parts it from the next: elements step by their
// advance, with TrueType and system fonts alike, in both modes and from mark-up.
TEST_F(RichTextLayoutTest, ElementsStepByTheirAdvanceSoEndingSpacesCount) {
  // The renderers of a format from left to right, and where the last one ends.
  auto renderers = [](RichText* rt) {
    // Sorting by x alone is enough because the texts used with this helper fit on a single row.
    rt->formatText();
    std::vector<Node*> nodes(rt->getProtectedChildren().begin(), rt->getProtectedChildren().end());
    std::sort(nodes.begin(), nodes.end(), [](Node* a, Node* b) { return a->getPositionX() < b->getPositionX(); });
    return nodes;
  };
  auto rightEdge = [](Node* n) { return n->getPositionX() + n->getContentSize().width; };
  // A font file and a system font name, which take different label creation paths; label() picks
  // between them the same way.
  for (const std::string& face : {kDejaVuSans, std::string("Verdana")}) {
    SCOPED_TRACE(face);
    auto element = [&face](const std::string& s) {
      return RichElementText::create(0, Color3B(255, 255, 255), 255, s, face, kSize, 0, "");
    };
    auto label = [&face](const std::string& s) {
      return face == kDejaVuSans ? Label::createWithTTF(s, face, kSize) : Label::createWithSystemFont(s, face, kSize);
    };
    const float space = label(" ")->getAdvanceWidth();
    // A lost space would shift the next word by more than 2 points, so the tolerance of 1 used
    // below cannot hide it.
    ASSERT_GT(space, 2.0f);
    // The gap between where one word's letters end and the next word's begin: a
    // space, less what a glyph's box reaches past its advance.
    auto gapAfter = [&label](Node* word, const std::string& letters, Node* next) {
      // Measures the letters without their ending space. If a word starts at 0, its letters are 40
      // wide and the next word starts at 46, the gap is 6.
      return next->getPositionX() - word->getPositionX() - label(letters)->getContentSize().width;
    };

    for (bool freeMode : {true, false}) {
      SCOPED_TRACE(freeMode ? "free" : "wrap");
      auto widget = [freeMode]() {
        RichText* rt = RichText::create();
        rt->ignoreContentAdaptWithSize(freeMode);
        // 400 is wide enough to keep these short texts on one row, so both modes can be compared
        // by x.
        if (!freeMode) rt->setContentSize(Size(400, 0));
        return rt;
      };
      RichText* split = widget();
      split->pushBackElement(element("Rich "));
      split->pushBackElement(element("red "));
      RichText* whole = widget();
      whole->pushBackElement(element("Rich red"));
      const std::vector<Node*> parts = renderers(split);
      const std::vector<Node*> one = renderers(whole);
      ASSERT_EQ(parts.size(), 2u);
      ASSERT_EQ(one.size(), 1u);
      // "red " ends in a space while "Rich red" does not, yet their right edges must agree: an
      // ending space moves what follows but is not part of the renderer's own width.
      EXPECT_NEAR(rightEdge(parts[1]), rightEdge(one[0]), 1.0f);
      EXPECT_GE(gapAfter(parts[0], "Rich", parts[1]), 0.5f * space);
      if (freeMode) {
        // Checked in free mode alone, since there the width follows the content; in wrap mode it
        // comes from the 400 set above.
        EXPECT_NEAR(split->getContentSize().width, whole->getContentSize().width, 1.0f);
      }
    }

    RichText* markup = RichText::create();
    ASSERT_TRUE(markup->initWithXML("<font face=\"" + face + "\" size=\"20\">XML <b>bold</b> <i>italic</i></font>"));
    const std::vector<Node*> words = renderers(markup);
    std::vector<std::string> texts;
    for (Node* n : words) texts.push_back(static_cast<Label*>(n)->getString());
    // The space between the two tags becomes an element of its own, which is why the last gap runs
    // from words[1] to words[3]. Checking the texts first also guarantees that those indexes
    // exist.
    ASSERT_EQ(texts, (std::vector<std::string>{"XML ", "bold", " ", "italic"}));
    EXPECT_GE(gapAfter(words[0], "XML", words[1]), 0.5f * space) << "the space after XML";
    EXPECT_GE(gapAfter(words[1], "bold", words[3]), 0.5f * space) << "the space between bold and italic";
  }
}

// Sizes from outside mark-up that no font can take are laid out, not fatal.
TEST_F(RichTextLayoutTest, HostileSizesFromMarkupAreLaidOut) {
  // The list has a huge number, two values that are not finite, a negative one and zero, each
  // tried with a system font and a font file. The checks ask that the mark-up is accepted and
  // formatting finishes; no resulting size is promised.
  for (const char* size : {"1e30", "nan", "inf", "-5", "0"}) {
    for (const std::string& face : {std::string("Verdana"), kDejaVuSansMono}) {
      SCOPED_TRACE(std::string(size) + " " + face);
      RichText* rt = RichText::create();
      ASSERT_TRUE(rt->initWithXML("<font face=\"" + face + "\" size=\"" + size + "\">ab cd<big>e</big></font>"
                                  "<img src=\"p.png\" width=\"99999999\" height=\"-1\"/>"));
      rt->ignoreContentAdaptWithSize(false);
      rt->setContentSize(Size(10 * c, 0));
      rt->formatText();
      EXPECT_FALSE(rt->isFormatDirty());
    }
  }
}

}  // namespace
}  // namespace gx::test
