// Rich text records, the widget's defaults and element list, colour strings and
// the mark-up reader, hostile mark-up included.
#include <functional>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "scene/Node.h"
#include "ui/RichText.h"

namespace gx::test {
namespace {

using ui::RichElement;
using ui::RichElementImage;
using ui::RichElementNewLine;
using ui::RichElementText;
using ui::RichText;

// Widgets take the director and the file service; the font fixture puts them back.
class RichTextTest : public FontTest {};

// The flags are bits that add up: the record starts with the 0x81 passed to create, and the two
// enable calls must add their own bit without clearing what is there.
TEST_F(RichTextTest, RecordsKeepTheirFieldsAndDefaults) {
  RichElementText* text = RichElementText::create(3, Color3B(1, 2, 3), 200, "hi", "face", 14, 0x81, "u");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->_flags, 0x81u);
  EXPECT_EQ(text->_outlineColor, Color3B(255, 255, 255));
  EXPECT_EQ(text->_outlineSize, -1);
  EXPECT_EQ(text->_shadowOffset, Size(2.0f, -2.0f));
  EXPECT_EQ(text->_glowColor, Color3B(255, 255, 255));
  text->enableOutline(Color3B(9, 9, 9), 4);
  // enableOutline adds 0x20, so 0x81 becomes 0xA1; enableShadow below adds 0x40, which gives 0xE1.
  EXPECT_EQ(text->_flags, 0xA1u);
  EXPECT_EQ(text->_outlineSize, 4);
  // Set to 7 by hand so that a reset inside enableShadow would show; the call passes a colour and
  // an offset but no radius.
  text->_shadowBlurRadius = 7;
  text->enableShadow(Color3B(5, 5, 5), Size(1, 1));
  EXPECT_EQ(text->_flags, 0xE1u);
  EXPECT_EQ(text->_shadowBlurRadius, 7);  // left as it was

  RichElementText plain;  // what a script's "new" shows
  // A default-constructed record does not match one from create: its shadow offset is (0, 0)
  // instead of (2, -2) and its glow is black instead of white. Changing one set of defaults does
  // not change the other.
  EXPECT_EQ(plain._color, Color3B(0, 0, 0));
  EXPECT_EQ(plain._shadowOffset, Size(0, 0));
  EXPECT_EQ(plain._glowColor, Color3B(0, 0, 0));

  RichElementImage* image = RichElementImage::create(0, Color3B(), 255, "a.png");
  ASSERT_NE(image, nullptr);
  // -1 stands for a dimension that was not given. setWidth replaces the width alone, so the height
  // still reads -1 afterwards.
  EXPECT_EQ(image->_width, -1);
  EXPECT_EQ(image->_height, -1);
  image->setWidth(40);
  EXPECT_EQ(image->_width, 40);
  EXPECT_EQ(image->_height, -1);
  EXPECT_TRUE(image->equalType(RichElement::Type::IMAGE));
  EXPECT_FALSE(text->equalType(RichElement::Type::IMAGE));

  // The single argument is the height; tag, colour and opacity are filled in as -1, black and 255.
  RichElementNewLine* br = RichElementNewLine::create(30);
  EXPECT_EQ(br->_tag, -1);
  EXPECT_EQ(br->_color, Color3B(0, 0, 0));
  EXPECT_EQ(br->_opacity, 255);
  EXPECT_EQ(br->_height, 30);

  Node* node = Node::create();
  // Taken as a baseline, so the checks below measure the change made by the element and do not
  // depend on the count a new node starts with.
  const unsigned before = node->getReferenceCount();
  {
    // Made with new and not handed to the pool, so the release below destroys it at once. That is
    // what lets the test see the element take one reference in init and give it back when it dies.
    auto* custom = new ui::RichElementCustomNode();
    custom->init(0, Color3B(), 255, node);
    EXPECT_EQ(node->getReferenceCount(), before + 1);
    custom->release();
  }
  EXPECT_EQ(node->getReferenceCount(), before);
}

TEST_F(RichTextTest, NewWidgetDefaultsAndColourStrings) {
  RichText* rt = RichText::create();
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->getDescription(), "RichText");
  // Colours are kept as strings and come back exactly as stored, letter case included: the text
  // default is in lower case and the link default in upper case.
  EXPECT_EQ(rt->getFontColor(), "#ffffff");
  EXPECT_EQ(rt->getFontSize(), 12.0f);
  EXPECT_EQ(rt->getFontFace(), "Verdana");
  EXPECT_EQ(rt->getAnchorFontColor(), "#0000FF");
  EXPECT_EQ(rt->getWrapMode(), RichText::WRAP_PER_WORD);
  EXPECT_EQ(rt->getHorizontalAlignment(), RichText::HorizontalAlignment::LEFT);
  EXPECT_EQ(rt->getAnchorTextShadowOffset(), Size(2, -2));
  EXPECT_EQ(rt->getAnchorTextOutlineSize(), -1);
  EXPECT_EQ(RichText::KEY_VERTICAL_SPACE, "KEY_VERTICAL_SPACE");

  // Three digits are doubled, so #f0a reads as ff, 00, aa, which is (255, 0, 170). Eight digits
  // lose the last pair, the alpha. A string without the leading # gives white, as the empty one
  // does, while a # followed by letters that are not hexadecimal gives black here.
  struct Case {
    const char* text;
    Color3B color;
  } cases[] = {{"#f0a", {255, 0, 170}},     {"#102030", {16, 32, 48}}, {"#10203040", {16, 32, 48}},
               {"102030", {255, 255, 255}}, {"", {255, 255, 255}},     {"#zz0000", {0, 0, 0}}};
  for (const Case& c : cases) EXPECT_EQ(RichText::color3BWithString(c.text), c.color) << c.text;
  // The way back writes two lower-case digits per channel with leading zeros: 170 becomes aa, and
  // 4 becomes 04 in the four-channel form.
  EXPECT_EQ(RichText::stringWithColor3B(Color3B(255, 0, 170)), "#ff00aa");
  EXPECT_EQ(RichText::stringWithColor4B(Color4B(1, 2, 3, 4)), "#01020304");
}

TEST_F(RichTextTest, LinkStylesShareOneLineKeyAndOneEffectKey) {
  RichText* rt = RichText::create();
  rt->setAnchorTextUnderline(true);
  // Switching off a style that is not the current one must leave the current one alone, because
  // underline and strike-through share one stored value. Clearing it blindly here would lose the
  // underline.
  rt->setAnchorTextDel(false);
  EXPECT_TRUE(rt->isAnchorTextUnderlineEnabled());
  rt->setAnchorTextDel(true);
  EXPECT_TRUE(rt->isAnchorTextDelEnabled());
  EXPECT_FALSE(rt->isAnchorTextUnderlineEnabled());

  rt->setAnchorTextGlow(true, Color3B(1, 2, 3));
  // A disabled shadow still stores its colour, offset and blur radius, and it leaves the glow in
  // force. The getters below read those stored values although the shadow is off.
  rt->setAnchorTextShadow(false, Color3B(4, 5, 6), Size(7, 8), 9);
  EXPECT_TRUE(rt->isAnchorTextGlowEnabled());
  EXPECT_FALSE(rt->isAnchorTextShadowEnabled());
  EXPECT_EQ(rt->getAnchorTextShadowColor3B(), Color3B(4, 5, 6));
  EXPECT_EQ(rt->getAnchorTextShadowOffset(), Size(7, 8));
  EXPECT_EQ(rt->getAnchorTextShadowBlurRadius(), 9);
  // Enabling an effect does replace the current one: the outline takes the shared value and the
  // glow reads as off.
  rt->setAnchorTextOutline(true, Color3B(10, 11, 12), 3);
  EXPECT_TRUE(rt->isAnchorTextOutlineEnabled());
  EXPECT_FALSE(rt->isAnchorTextGlowEnabled());
  EXPECT_EQ(rt->getAnchorTextOutlineColor3B(), Color3B(10, 11, 12));
  EXPECT_EQ(rt->getAnchorTextOutlineSize(), 3);
}

TEST_F(RichTextTest, SetDefaultsCopiesOnlyItsKeys) {
  RichText* rt = RichText::create();
  // Held by value, so the setDefaults call below cannot change it and it stays usable for
  // comparison.
  const ValueMap before = rt->getDefaults();
  ValueMap given;
  given[RichText::KEY_FONT_SIZE] = 20;
  given["KEY_SOMETHING_ELSE"] = "x";
  given[RichText::KEY_TEXT_BOLD] = true;  // mark-up only: never copied
  rt->setDefaults(given);
  ValueMap after = rt->getDefaults();
  // Neither the unknown key nor the bold key may add an entry. The font size went in as the
  // integer 20 and must come out as a float, whatever number type the caller used.
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after[RichText::KEY_FONT_SIZE].getType(), Value::Type::FLOAT);
  EXPECT_EQ(rt->getFontSize(), 20.0f);
  // Puts the one changed entry back to its default of 12, so the loop can compare the whole map
  // with the earlier copy.
  after[RichText::KEY_FONT_SIZE] = 12.0f;
  for (const auto& entry : before) EXPECT_EQ(after[entry.first].asString(), entry.second.asString()) << entry.first;
}

TEST_F(RichTextTest, ElementListMarksDirtyAndRefusesBadArguments) {
  RichText* rt = RichText::create();
  rt->formatText();
  EXPECT_FALSE(rt->isFormatDirty());
  // Setting the wrap mode and alignment to the values they already have does not ask for a new
  // layout. The vertical space and the font size do not either, even though 30 differs from the
  // default of 12.
  rt->setWrapMode(RichText::WRAP_PER_WORD);
  rt->setHorizontalAlignment(RichText::HorizontalAlignment::LEFT);
  rt->setVerticalSpace(4);
  rt->setFontSize(30);
  EXPECT_FALSE(rt->isFormatDirty());
  rt->setWrapMode(RichText::WRAP_PER_CHAR);
  EXPECT_TRUE(rt->isFormatDirty());
  rt->formatText();

  RichElementText* a = RichElementText::create(1, Color3B(), 255, "a", "f", 12);
  RichElementText* b = RichElementText::create(2, Color3B(), 255, "b", "f", 12);
  RichElementText* absent = RichElementText::create(3, Color3B(), 255, "c", "f", 12);
  rt->pushBackElement(a);
  rt->insertElement(b, 0);
  EXPECT_EQ(a->getReferenceCount(), 2u);  // the pool's and the widget's
  rt->formatText();
  // Removing an element that is not in the list changes nothing in it but still marks the text
  // dirty.
  rt->removeElement(absent);
  EXPECT_TRUE(rt->isFormatDirty());
  EXPECT_EQ(rt->getElements(), (std::vector<RichElement*>{b, a}));

  rt->formatText();
  // The list holds two elements, so index 3 lies past the end and -1 before the start. These calls
  // and the null ones must leave the list at b, a.
  rt->insertElement(absent, 3);
  rt->insertElement(absent, -1);
  rt->insertElement(nullptr, 0);
  rt->pushBackElement(nullptr);
  rt->removeElement(2);
  rt->removeElement(-1);
  EXPECT_EQ(rt->getElements(), (std::vector<RichElement*>{b, a}));
  // One reference, the pool's, shows that the refused insertions did not retain the element; a
  // retain before the index check would leak here.
  EXPECT_EQ(absent->getReferenceCount(), 1u);
  rt->removeElement(0);
  EXPECT_EQ(rt->getElements(), (std::vector<RichElement*>{a}));
  rt->removeAllElements();
  EXPECT_TRUE(rt->getElements().empty());
  // The widget gave its reference back when the list was emptied, so a is down from two references
  // to the pool's one.
  EXPECT_EQ(a->getReferenceCount(), 1u);
}

// ---- mark-up ----

struct Expected {
  RichElement::Type type;
  std::string text;  // the text, or the image's file
  std::string face;
  float size;
  Color3B color;
  // Bits as the cases below use them: 1 for i, 2 for b, 4 for u, 8 for del, 16 for a link, 32 for
  // outline, 64 for shadow and 128 for glow. Nested tags add up, so b around i gives 3.
  uint32_t flags;
  std::string url;
};

// Flattens the element list into plain values that can be compared with a table. The list holds
// base pointers, so the type is checked before each cast; a new line keeps the empty text and zero
// size it starts with.
std::vector<Expected> describe(RichText* rt) {
  std::vector<Expected> out;
  for (RichElement* e : rt->getElements()) {
    Expected x{e->_type, "", "", 0, e->_color, 0, ""};
    if (e->equalType(RichElement::Type::TEXT)) {
      auto* t = static_cast<RichElementText*>(e);
      x.text = t->_text;
      x.face = t->_fontName;
      x.size = t->_fontSize;
      x.flags = t->_flags;
      x.url = t->_url;
    } else if (e->equalType(RichElement::Type::IMAGE)) {
      auto* i = static_cast<RichElementImage*>(e);
      x.text = i->_filePath;
      x.url = i->_url;
    }
    out.push_back(x);
  }
  return out;
}

void expectElements(RichText* rt, const std::vector<Expected>& expected) {
  const std::vector<Expected> got = describe(rt);
  // Guards the indexing below. A failed ASSERT returns from this helper but not from the calling
  // test, so the caller goes on to its next case.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].type, expected[i].type);
    EXPECT_EQ(got[i].text, expected[i].text);
    // describe fills in face, size and flags for text alone, so comparing them for images and new
    // lines would say nothing.
    if (got[i].type == RichElement::Type::TEXT) {
      EXPECT_EQ(got[i].face, expected[i].face);
      EXPECT_FLOAT_EQ(got[i].size, expected[i].size);
      EXPECT_EQ(got[i].flags, expected[i].flags);
    }
    EXPECT_EQ(got[i].color, expected[i].color);
    EXPECT_EQ(got[i].url, expected[i].url);
  }
}

constexpr auto kRichRun = RichElement::Type::TEXT;
const Color3B kRichWhite(255, 255, 255);
const Color3B kRichBlue(0, 0, 255);

TEST_F(RichTextTest, MarkupBecomesElements) {
  struct Case {
    const char* name;
    std::string markup;
    std::vector<Expected> elements;
    // Runs on the new widget before the mark-up is read, because the widget's font and link
    // settings are taken up while reading. nullptr means the defaults are used.
    std::function<void(RichText*)> prepare;
  };
  // small multiplies the size by 0.8 and big by 1.25, so 20 becomes 16 and 25. An img without a
  // file name yields no element, and one inside a link takes the link's colour and address. The
  // text behaves as if wrapped in a font element built from the defaults: in the last case the
  // stray closing tag ends that wrapper and the bare font opens another, whose text falls back to
  // a different face.
  const std::vector<Case> cases = {
      {"plain", "Hello", {{kRichRun, "Hello", "Verdana", 12, kRichWhite, 0, ""}}, nullptr},
      {"nested b and i",
       "<b>x<i>y</i></b>z",
       {{kRichRun, "x", "Verdana", 12, kRichWhite, 2, ""}, {kRichRun, "y", "Verdana", 12, kRichWhite, 3, ""},
        {kRichRun, "z", "Verdana", 12, kRichWhite, 0, ""}},
       nullptr},
      {"small and big",
       "<font size=\"20\" face=\"F\" color=\"#102030\"><small>a</small><big>b</big></font>",
       {{kRichRun, "a", "F", 16, {16, 32, 48}, 0, ""}, {kRichRun, "b", "F", 25, {16, 32, 48}, 0, ""}},
       nullptr},
      {"link", "<a href=\"u\">link</a>", {{kRichRun, "link", "Verdana", 12, kRichBlue, 16, "u"}}, nullptr},
      {"link with the widget's styles",
       "<a href=\"u\">link</a>",
       {{kRichRun, "link", "Verdana", 12, kRichBlue, 22, "u"}},
       [](RichText* rt) {
         // 16 for the link, 4 for the underline and 2 for bold make the 22 expected above.
         rt->setAnchorTextUnderline(true);
         rt->setAnchorTextBold(true);
       }},
      {"del inside u", "<u><del>x</del></u>", {{kRichRun, "x", "Verdana", 12, kRichWhite, 12, ""}}, nullptr},
      {"images",
       "<img src=\"a.png\" width=\"40\"/><img src=\"b.png\" type=\"1\"/><img/><img src=\"\"/>"
       "<a href=\"v\"><img src=\"c.png\"/></a>",
       {{RichElement::Type::IMAGE, "a.png", "", 0, kRichWhite, 0, ""},
        {RichElement::Type::IMAGE, "b.png", "", 0, kRichWhite, 0, ""},
        {RichElement::Type::IMAGE, "c.png", "", 0, kRichBlue, 0, "v"}},
       nullptr},
      {"br takes the current colour",
       "a<font color=\"#f00\"><br/></font>b",
       {{kRichRun, "a", "Verdana", 12, kRichWhite, 0, ""},
        {RichElement::Type::NEWLINE, "", "", 0, {255, 0, 0}, 0, ""},
        {kRichRun, "b", "Verdana", 12, kRichWhite, 0, ""}},
       nullptr},
      {"unknown tag passes its text", "<b><blink x=\"1\">t</blink></b>", {{kRichRun, "t", "Verdana", 12, kRichWhite, 2, ""}},
       nullptr},
      {"effects combine across nesting",
       "<outline color=\"#ff0000\" size=\"2\"><shadow><glow>g</glow></shadow></outline>",
       {{kRichRun, "g", "Verdana", 12, kRichWhite, 32 + 64 + 128, ""}},
       nullptr},
      {"the opening font from the defaults",
       "x",
       {{kRichRun, "x", "fonts/x.ttf", 12.5f, {0, 0, 255}, 0, ""}},
       [](RichText* rt) {
         // A fractional size has to come through unrounded, and the short colour #00f has to read
         // as (0, 0, 255).
         rt->setFontSize(12.5f);
         rt->setFontFace("fonts/x.ttf");
         rt->setFontColor("#00f");
       }},
      {"a tag outside every font falls back", "a</font><font>b",
       {{kRichRun, "a", "Verdana", 12, kRichWhite, 0, ""}, {kRichRun, "b", "fonts/Marker Felt.ttf", 12, kRichWhite, 0, ""}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new widget for each case, so neither elements nor changed defaults carry over.
    RichText* rt = RichText::create();
    // Calling an empty std::function would throw, and most cases have nothing to prepare.
    if (c.prepare) c.prepare(rt);
    ASSERT_TRUE(rt->initWithXML(c.markup, ValueMap(), nullptr));
    expectElements(rt, c.elements);
  }
}

TEST_F(RichTextTest, MarkupStyleDetails) {
  RichText* rt = RichText::create();
  // The five elements are s, t, o, a.png and b.png, in that order; the indexes below rely on it.
  ASSERT_TRUE(rt->initWithXML(
      "<shadow offsetWidth=\"3\">s</shadow><shadow offsetWidth=\"3\" offsetHeight=\"-4\" blurRadius=\"2\" "
      "color=\"#010203\">t</shadow><outline>o</outline><img src=\"a.png\" width=\"40\" height=\"-3\"/>"
      "<img src=\"b.png\" type=\"2\" height=\"x\"/>"));
  const auto& e = rt->getElements();
  ASSERT_EQ(e.size(), 5u);
  auto* framed = static_cast<RichElementImage*>(e[4]);
  // The mark-up said type 2, which is stored as 1.
  EXPECT_EQ(framed->_textureType, 1);
  EXPECT_EQ(framed->_height, 0);  // no digits read as 0
  auto* s = static_cast<RichElementText*>(e[0]);
  EXPECT_EQ(s->_flags, 64u);
  // The offset needs both halves: s gives a width of 3 alone and ends at (0, 0), while t gives
  // both and gets (3, -4).
  EXPECT_EQ(s->_shadowOffset, Size(0, 0));
  auto* t = static_cast<RichElementText*>(e[1]);
  EXPECT_EQ(t->_shadowOffset, Size(3, -4));
  EXPECT_EQ(t->_shadowBlurRadius, 2);
  EXPECT_EQ(t->_shadowColor, Color3B(1, 2, 3));
  EXPECT_EQ(static_cast<RichElementText*>(e[2])->_outlineSize, -1);
  auto* img = static_cast<RichElementImage*>(e[3]);
  EXPECT_EQ(img->_width, 40);
  // A negative height is ignored and leaves -1, unlike the text without digits above, which is
  // stored as 0.
  EXPECT_EQ(img->_height, -1);
  EXPECT_EQ(img->_textureType, 0);

  // The handler given to initWithXML is what links call.
  std::vector<std::string> opened;
  // The handler holds opened by reference, so opened must outlive the calls made through the
  // widget.
  RichText* linked = RichText::createWithXML("x", ValueMap(), [&opened](const std::string& url) {
    opened.push_back(url);
  });
  ASSERT_NE(linked, nullptr);
  linked->openUrl("http://a");
  EXPECT_EQ(opened, std::vector<std::string>{"http://a"});
}

// Broken or hostile mark-up fails cleanly and keeps what was read before the damage.
TEST_F(RichTextTest, MalformedMarkupFailsAndKeepsEarlierElements) {
  struct Case {
    const char* name;
    std::string markup;
    // Elements in the list after the failure. For a<b>x that is 2, since both texts were read
    // before the missing end was noticed. The unquoted attribute fails inside the first tag,
    // before its text, so it keeps none. The case with a NUL passes its length of 9, because a
    // string built from the literal alone would stop at the NUL.
    size_t kept;
  } cases[] = {
      {"unclosed element", "a<b>x", 2},
      {"mismatched closing tag", "a<b>x</i>y", 2},
      {"stray closing tag", "a</b>y", 1},
      {"two stray closing tags", "a</b></i></u>y", 1},
      {"closing the wrapper early", "a</font>b", 1},
      {"empty closing tag", "a<b>x</>", 2},
      {"unquoted attribute", "<font size=20>x</font>", 0},
      {"bare less-than", "a < b", 1},
      {"truncated tag", "a<img src=\"x", 1},
      {"NUL inside", std::string("a<b>\0</b>", 9), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichText* rt = RichText::create();
    EXPECT_FALSE(rt->initWithXML(c.markup));
    // A false result does not mean an empty widget: a caller that keeps the widget after a failure
    // has to expect these leftovers.
    EXPECT_EQ(rt->getElements().size(), c.kept);
    // The creating form reports the same failure as nullptr, so it does not hand out a half-filled
    // widget.
    EXPECT_EQ(RichText::createWithXML(c.markup), nullptr);
  }
}

}  // namespace
}  // namespace gx::test
