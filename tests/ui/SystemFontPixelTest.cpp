// System-font text drawn on llvmpipe with the host's text renderer: Chinese,
// Chinese mixed with Latin and digits, and a text field's Chinese placeholder.
// Each glyph's box (the advance of its prefix) holds ink, and no glyph is the
// face's missing-glyph box.
#include <algorithm>
#include <string>
#include <vector>

#include "LabelPixelFixture.h"
#include "base/StringUtils.h"
#include "ui/Label.h"
#include "ui/TextFieldTTF.h"

namespace gx::test {
namespace {

constexpr float kSize = 32;
const Vec2 kOrigin(8, 60);  // where the text's box starts, bottom left

// Ink as a mask cropped to its own bounding box.
struct InkShape {
  int width = 0, height = 0, count = 0;
  std::vector<bool> ink;
};

class SystemFontPixelTest : public LabelPixelTest {
 protected:
  void SetUp() override {
    LabelPixelTest::SetUp();
    installHostTextRenderer();
  }

  Label* place(Label* label) {
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(kOrigin);
    return label;
  }
  float widthOf(const std::u32string& text) {
    std::string utf8;
    StringUtils::UTF32ToUTF8(text, utf8);
    Label* label = Label::createWithSystemFont(utf8, "Helvetica", kSize);
    return label ? label->getContentSize().width : 0;
  }
  // The box of each glyph: from the width of the text before it to the width
  // with it, over the text's height.
  std::vector<Rect> glyphBoxes(const std::u32string& text, float height) {
    std::vector<Rect> boxes;
    float left = 0;
    for (size_t i = 1; i <= text.size(); ++i) {
      const float right = widthOf(text.substr(0, i));
      boxes.emplace_back(kOrigin.x + left, kOrigin.y, right - left, height);
      left = right;
    }
    return boxes;
  }
  // The ink inside the box (bright pixels on the black target).
  InkShape inkIn(const Rect& box) {
    const std::vector<Vec2> all = inkedPixels();
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    std::vector<Vec2> inside;
    for (const Vec2& p : all) {
      if (p.x < box.getMinX() || p.x >= box.getMaxX() || p.y < box.getMinY() || p.y >= box.getMaxY()) continue;
      inside.push_back(p);
      minX = std::min(minX, int(p.x));
      minY = std::min(minY, int(p.y));
      maxX = std::max(maxX, int(p.x));
      maxY = std::max(maxY, int(p.y));
    }
    InkShape shape;
    if (inside.empty()) return shape;
    shape.width = maxX - minX + 1;
    shape.height = maxY - minY + 1;
    shape.ink.assign(size_t(shape.width) * shape.height, false);
    for (const Vec2& p : inside) shape.ink[size_t(int(p.y) - minY) * shape.width + size_t(int(p.x) - minX)] = true;
    shape.count = static_cast<int>(inside.size());
    return shape;
  }
  // What the named face draws for a character no face has: a box in some faces,
  // nothing in others.
  InkShape tofu() {
    Label* label = place(Label::createWithSystemFont("\u0378", "Helvetica", kSize));
    render(label);
    return inkIn(Rect(0, 0, kTargetWidth, kTargetHeight));
  }

  // Every glyph of the rendered text has ink in its box, and none is the tofu.
  void expectEveryGlyphDrawn(const std::u32string& text, Node* drawn, float height) {
    const InkShape missing = tofu();
    const std::vector<Rect> boxes = glyphBoxes(text, height);
    render(drawn);
    for (size_t i = 0; i < boxes.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "glyph " << i << " (U+" << std::hex << unsigned(text[i]) << ")");
      const InkShape glyph = inkIn(boxes[i]);
      EXPECT_GT(glyph.count, 15);
      EXPECT_GE(glyph.height, 8) << "a glyph, not a dot or a dash";
      EXPECT_FALSE(looksLike(glyph, missing)) << "drawn as the missing-glyph box";
    }
    // No ink outside the text's boxes.
    const Rect whole(kOrigin.x - 1, kOrigin.y - 1, boxes.back().getMaxX() - kOrigin.x + 2, height + 2);
    for (const Vec2& p : inkedPixels()) ASSERT_TRUE(whole.containsPoint(p)) << p.x << ", " << p.y;
  }

  static bool looksLike(const InkShape& a, const InkShape& b) {
    if (a.count == 0 || b.count == 0) return a.count == b.count;
    if (std::abs(a.width - b.width) > 1 || std::abs(a.height - b.height) > 1) return false;
    int same = 0, total = 0;
    for (int y = 0; y < std::min(a.height, b.height); ++y)
      for (int x = 0; x < std::min(a.width, b.width); ++x) {
        same += a.ink[size_t(y) * a.width + x] == b.ink[size_t(y) * b.width + x];
        ++total;
      }
    return total > 0 && same * 10 >= total * 9;
  }
};

TEST_F(SystemFontPixelTest, AChineseLabelDrawsEveryCharacter) {
  const std::u32string text = U"你好世界";
  Label* label = place(Label::createWithSystemFont("你好世界", "Helvetica", kSize));
  ASSERT_NE(label, nullptr);
  expectEveryGlyphDrawn(text, label, label->getContentSize().height);
}

TEST_F(SystemFontPixelTest, ChineseLatinAndDigitsMixInOneLabel) {
  const std::u32string text = U"金币x10";
  Label* label = place(Label::createWithSystemFont("金币x10", "Helvetica", kSize));
  ASSERT_NE(label, nullptr);
  expectEveryGlyphDrawn(text, label, label->getContentSize().height);
  // The digits keep the named face: narrower than the full-width Chinese.
  const std::vector<Rect> boxes = glyphBoxes(text, 1);
  EXPECT_LT(boxes[3].size.width, boxes[0].size.width * 0.8f);
}

TEST_F(SystemFontPixelTest, ATextFieldShowsItsChinesePlaceholder) {
  TextFieldTTF* field = TextFieldTTF::create("请输入名字", "Helvetica", kSize);
  ASSERT_NE(field, nullptr);
  field->setColorSpaceHolder(Color4B(255, 255, 255, 255));
  place(field);
  expectEveryGlyphDrawn(U"请输入名字", field, field->getContentSize().height);
}

}  // namespace
}  // namespace gx::test
