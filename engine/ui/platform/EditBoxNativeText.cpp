/*
 * Draws an editing view's text and caret inside the box, with one label per shown line under a
 * stencil of the box's size. show does the main work: it makes the nodes once, gives layout_ its
 * pen and room, lets it follow the text and caret, then places labels and caret from the result.
 * It also sets this object as the view's text layout, and the caret and edit methods at the end
 * work on that same layout_. shownAtRest uses the same pen and room to cut a text to the part that
 * shows.
 */
#include "ui/platform/EditBoxNativeText.h"

#include <cmath>

#include "base/Director.h"
#include "base/StringUtils.h"
#include "platform/FontDefinition.h"
#include "platform/TextBitmapSource.h"
#include "scene/ClippingNode.h"
#include "scene/DrawNode.h"
#include "ui/EditBox.h"
#include "ui/EditBoxImpl.h"
#include "ui/Label.h"

namespace gx {
namespace ui {

namespace {

constexpr int kNativeTextZ = 10000;
constexpr float kNativeTextInset = 5;  // the room's distance from the box's sides
// Used for measuring only. The drawn mask comes from EditBoxImplCommon::passwordMask, which has to
// use this same character for the caret to line up with the dots.
constexpr char32_t kSecureDotNativeText = 0x25CF;
// A text's start is enough to tell its script, which picks the fallback faces.
constexpr size_t kPenSampleUnits = 4096;

// UTF-8 of a piece of text; a lone surrogate shows as U+FFFD instead of
// failing the whole piece.
std::string shownUTF8NativeText(const std::u16string& units) {
  std::string utf8;
  if (StringUtils::UTF16ToUTF8(units, utf8)) return utf8;
  std::u16string mended = units;
  for (size_t i = 0; i < mended.size(); ++i) {
    const char16_t u = mended[i];
    const bool lead = u >= 0xD800 && u <= 0xDBFF, trail = u >= 0xDC00 && u <= 0xDFFF;
    // A lead followed by a trail is a whole character and both are stepped over: D83D DE00 stays,
    // while D83D 0041 becomes FFFD 0041.
    const bool paired = lead && i + 1 < mended.size() && mended[i + 1] >= 0xDC00 && mended[i + 1] <= 0xDFFF;
    if (paired) {
      ++i;
    } else if (lead || trail) {
      mended[i] = 0xFFFD;
    }
  }
  utf8.clear();
  StringUtils::UTF16ToUTF8(mended, utf8);
  return utf8;
}

}  // namespace

const Color4F EditBoxNativeText::kCaretColour(0, 122 / 255.0f, 1, 1);

EditBoxNativeText::EditBoxNativeText(EditBox* box) : box_(box) {}

// The nodes are the box's children and go with it; the view this lays out is
// ended before this (its owner is).
EditBoxNativeText::~EditBoxNativeText() = default;

bool EditBoxNativeText::makeNodes() {
  if (clip_) return true;
  // A stencil, not a scissor: a box inside a clipping container is cut by both.
  stencil_ = DrawNode::create();
  ClippingNode* clip = stencil_ ? ClippingNode::create(stencil_) : nullptr;
  caret_ = DrawNode::create();
  if (!clip || !caret_) {
    stencil_ = nullptr;
    caret_ = nullptr;
    return false;
  }
  // Set only once all nodes exist, since a non-null clip_ means they are ready; after a failure
  // the next call tries again.
  clip_ = clip;
  clip_->addChild(caret_, 1);
  box_->addChild(clip_, kNativeTextZ);
  return true;
}

void EditBoxNativeText::hide() {
  if (clip_) clip_->setVisible(false);
}

void EditBoxNativeText::usePen(const Label* font, bool secure, const std::u16string& sample) {
  Director* director = Director::peekInstance();
  const float scale = director && director->getContentScaleFactor() > 0 ? director->getContentScaleFactor() : 1;
  const std::string name = font ? font->getSystemFontName() : std::string();
  const float size = font ? font->getSystemFontSize() : 0;
  // As the font's labels render it.
  const int pixels = fontSizeInPixels(fontSizeInPixels(size) * scale);
  // Show runs at each change of text or caret, so the pen is rebuilt only when the font, size,
  // scale or secrecy differs.
  if (penReady_ && name == penFont_ && pixels == penPixels_ && secure == penSecure_ &&
      scale == contentScale_ && fontSize_ == size) {
    return;
  }
  penReady_ = true;
  penFont_ = name;
  penPixels_ = pixels;
  penSecure_ = secure;
  contentScale_ = scale;
  fontSize_ = size;
  FontDefinition definition;
  definition.fontName = name;
  definition.fontSize = pixels;
  std::u32string sampled;
  StringUtils::UTF8ToUTF32(shownUTF8NativeText(sample.substr(0, kPenSampleUnits)), sampled);
  pen_ = makeTextPen(definition, sampled);
  // The step below keeps this raw pointer while pen_ owns the object, so a new pen_ must be
  // followed by setPen before layout_ measures again. Advances come in pixels and are divided by
  // the scale: 24 pixels at scale 2 are 12 units.
  TextPen* pen = pen_.get();
  TextViewLayout::Pen step = [pen, scale, pixels](char32_t c, char32_t previous) {
    if (pen) return pen->advance(c, previous) / scale;
    // Without the host's renderer nothing is drawn: an even estimate.
    return (StringUtils::isCJKUnicode(c) ? 1.0f : 0.6f) * pixels / scale;
  };
  if (secure) {
    // Dots stand for the characters.
    step = [inner = std::move(step)](char32_t, char32_t previous) {
      // A previous character of 0 stays 0; any other becomes a dot, so spacing is measured between
      // dots and does not depend on the hidden text.
      return inner(kSecureDotNativeText, previous ? kSecureDotNativeText : 0);
    };
  }
  const float lineHeight = (pen ? pen->lineHeight() : pixels * 1.2f) / scale;
  layout_.setPen(std::move(step), lineHeight > 0 ? lineHeight : 1);
}

// Sides are inset in both modes, top and bottom only for several lines: a 200x40 box gives 190x40
// for one line and 190x30 for several.
void EditBoxNativeText::setRoom(bool multiLine, int alignment) {
  const Size size = box_->getContentSize();
  layout_.setRoom(size.width - 2 * kNativeTextInset, multiLine ? size.height - 2 * kNativeTextInset : size.height,
                  multiLine, alignment);
}

void EditBoxNativeText::show(TextInputView* view, const Label* font, const Color4B& colour) {
  if (!view || view->isHidden()) {
    hide();
    return;
  }
  if (!makeNodes()) return;
  const Size size = box_->getContentSize();
  if (!size.equals(stencilSize_)) {
    stencil_->clear();
    stencil_->drawSolidRect(Vec2(0, 0), Vec2(size.width, size.height), Color4F(1, 1, 1, 1));
    stencilSize_ = size;
  }
  const std::u16string& text = view->ccui_text();
  const bool multiLine = view->getKind() == TextInputView::Kind::MultiLine;
  const bool secure = view->ccui_secureTextEntry();
  usePen(font, secure, text);
  setRoom(multiLine, view->ccui_alignment());
  // A view seen for the first time starts from a reset layout, so nothing kept from another view
  // carries over.
  if (view->getTextLayout() != this) {
    view->setTextLayout(this);
    layout_.reset();
  }
  layout_.follow(text, view->getCaret(), view->isCaretAtLineEnd());

  // One line's top in the middle of the box, or the first at the room's top.
  const float top = multiLine ? size.height - kNativeTextInset : (size.height + layout_.lineHeight()) / 2;
  const std::vector<TextViewLayout::Run>& runs = layout_.runs();
  for (size_t i = 0; i < runs.size(); ++i) {
    // Labels are reused from one call to the next and created only when there are more lines than
    // before.
    if (i == lines_.size()) {
      Label* line = Label::create();
      if (!line) break;
      line->setAnchorPoint(Vec2(0, 1));
      clip_->addChild(line);
      lines_.push_back(line);
    }
    const TextViewLayout::Run& run = runs[i];
    const std::string utf8 = shownUTF8NativeText(text.substr(run.begin, run.end - run.begin));
    Label* line = lines_[i];
    line->setSystemFontName(penFont_);
    line->setSystemFontSize(fontSize_);
    line->setTextColor(colour);
    line->setString(secure ? EditBoxImplCommon::passwordMask(utf8) : utf8);
    // The label's anchor is its top left corner, and run.top counts downwards from top. In a box
    // 40 high with a line height of 20, a single line has its top at 30 and ends at 10.
    line->setPosition(Vec2(kNativeTextInset + run.x, top - run.top));
    line->setVisible(true);
  }
  // Lines no longer shown let their pictures go.
  for (size_t i = runs.size(); i < lines_.size(); ++i) {
    lines_[i]->setString("");
    lines_[i]->setVisible(false);
  }
  drawCaret(kNativeTextInset + layout_.caretX(), top - layout_.caretTop());
  clip_->setVisible(true);
}

void EditBoxNativeText::drawCaret(float x, float top) {
  const float height = layout_.lineHeight();
  caret_->clear();
  caret_->drawSolidRect(Vec2(x - 1, top - height * 0.9f), Vec2(x + 1, top - height * 0.1f), kCaretColour);
  caret_->setVisible(true);
  // Restarts the blink, so the caret stays visible for half a second after each change.
  blinkTime_ = 0;
}

void EditBoxNativeText::blink(float dt) {
  if (!clip_ || !clip_->isVisible()) return;
  blinkTime_ += dt;
  // Shown in the first half of each second: at 1.2 s the remainder 0.2 shows it, at 0.7 s it is
  // hidden.
  caret_->setVisible(std::fmod(blinkTime_, 1.0f) < 0.5f);
}

std::string EditBoxNativeText::shownAtRest(const std::string& utf8, const Label* font, bool multiLine, bool secure,
                                           int alignment) {
  std::u16string text;
  if (utf8.empty() || !StringUtils::UTF8ToUTF16(utf8, text)) return utf8;
  usePen(font, secure, text);
  setRoom(multiLine, alignment);
  // An index in UTF-16 units, not bytes, so the cut is made on the UTF-16 text; a text that fits
  // whole is returned as it came.
  const size_t end = layout_.shownFromStart(text);
  return end >= text.size() ? utf8 : shownUTF8NativeText(text.substr(0, end));
}

std::optional<TextInputLayout::Place> EditBoxNativeText::caretMovedBy(const TextInputView& view, CaretMove move) {
  return layout_.moved(view.ccui_text(), view.getCaret(), view.isCaretAtLineEnd(), move);
}

// Takes fx and fy as fractions of the box and turns them into room coordinates, with the same
// insets as setRoom: on a 200x80 box with several lines, (0.5, 0.25) becomes (95, 15).
TextInputLayout::Place EditBoxNativeText::caretNear(const TextInputView& view, float fx, float fy) {
  const Size size = box_->getContentSize();
  const bool multiLine = view.getKind() == TextInputView::Kind::MultiLine;
  return layout_.placeNear(view.ccui_text(), fx * size.width - kNativeTextInset,
                           fy * size.height - (multiLine ? kNativeTextInset : 0));
}

void EditBoxNativeText::textEdited(const TextInputView& view, size_t location, size_t removed, size_t inserted) {
  layout_.edited(view.ccui_text(), location, removed, inserted);
}

}  // namespace ui
}  // namespace gx
