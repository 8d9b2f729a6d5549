// Letter-by-letter layout of atlas labels: line breaking, alignment, clipping
// to a fixed box and shrinking the font until the text fits.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/Director.h"
#include "base/Log.h"
#include "base/StringUtils.h"
#include "platform/TextBitmapSource.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "ui/Font.h"
#include "ui/FontAtlas.h"
#include "ui/FontFNT.h"
#include "ui/Label.h"

namespace gx {

namespace {

// Places letters and fills the page batches with their quads. layoutText drives the work: it asks
// the font atlas for glyphs, adds batches for new pages, breaks and aligns the lines, then builds
// the quads, updates the letter sprites and colours the result. The pen moves in pixels while
// stored positions and sizes are in points, the content scale factor being the ratio. In SHRINK
// mode a text that does not fit goes to shrinkToFit, which tries smaller sizes and then applies
// one through applyFontSize. Setters mark the layout dirty, and some also bring back the requested
// font size.
float labelLayoutContentScale() {
  const Director* director = Director::peekInstance();
  return director ? director->getContentScaleFactor() : 1.0f;
}

// Whether a line of the text ends with a blank, which a rendered width leaves out.
bool labelLineEndsWithBlank(const std::string& text) {
  // True for "ab " and for "ab \ncd", false for "a b", where the blank is followed by a letter.
  for (size_t i = 0; i < text.size(); ++i) {
    if ((text[i] == ' ' || text[i] == '\t') && (i + 1 == text.size() || text[i + 1] == '\n')) return true;
  }
  return false;
}

}  // namespace

float Label::getAdvanceWidth() {
  const float contentWidth = getContentSize().width;  // lays the text out when that is due
  if (boxWidth_ > 0) return contentWidth;
  // Atlas fonts had their advance stored by wrapText. For system fonts a negative advanceWidth_
  // means it has not been measured yet, and the measured value is then kept.
  if (fontKind_ != LabelType::SYSTEM_FONT) return std::max(advanceWidth_, 0.0f);
  if (advanceWidth_ < 0) {
    // A text that rendered nothing (all blanks) keeps no width of its own.
    advanceWidth_ = stringSprite_ ? contentWidth : 0.0f;
    if (labelLineEndsWithBlank(displayText_)) {
      const float csf = labelLayoutContentScale();
      FontDefinition definition = systemFontDefinition();
      // Measured at the scaled size and without a box, then scaled back: at a content scale of 2 a
      // measured 90 counts as 45. The larger of this and the sprite's width is kept.
      definition.fontSize = fontSizeInPixels(systemFontSize_ * csf);
      definition.dimensions = Size::ZERO;
      const float measured = measureTextAdvance(displayText_.c_str(), definition);
      if (measured > 0) advanceWidth_ = std::max(advanceWidth_, measured / csf);
    }
  }
  return advanceWidth_;
}

// ---- settings ----

void Label::setDimensions(float width, float height) {
  // In RESIZE_HEIGHT mode the height follows from the text, so a given height is dropped before
  // the comparison.
  if (overflow_ == Overflow::RESIZE_HEIGHT) height = 0;
  if (width == boxWidth_ && height == boxHeight_) return;
  boxWidth_ = width;
  boxHeight_ = height;
  boxSize_ = Size(width, height);
  maxLineWidth_ = width;
  markLayoutDirty();
  // An earlier shrink may have left a smaller font. The requested size comes back so that the new
  // box is fitted from there.
  if (overflow_ == Overflow::SHRINK && requestedFontSize_ > 0) restoreRequestedFontSize();
}

void Label::setMaxLineWidth(float maxLineWidth) {
  // A box width takes precedence, as setDimensions has already made it the line limit.
  if (boxWidth_ != 0 || maxLineWidth == maxLineWidth_) return;
  maxLineWidth_ = maxLineWidth;
  markLayoutDirty();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
  if (hAlignment == hAlignment_ && vAlignment == vAlignment_) return;
  hAlignment_ = hAlignment;
  vAlignment_ = vAlignment;
  markLayoutDirty();
}

void Label::setLineHeight(float height) {
  if (fontKind_ == LabelType::SYSTEM_FONT || height == lineHeight_) return;
  lineHeight_ = height;
  markLayoutDirty();
}

float Label::getLineHeight() const { return stringSprite_ ? 0.0f : lineHeight_ * bitmapFontScale_; }

void Label::setLineSpacing(float spacing) {
  if (spacing == lineSpacing_) return;
  lineSpacing_ = spacing;
  markLayoutDirty();
}

void Label::setAdditionalKerning(float space) {
  if (fontKind_ == LabelType::SYSTEM_FONT || space == additionalKerning_) return;
  additionalKerning_ = space;
  markLayoutDirty();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
  if (breakWithoutSpace == lineBreakWithoutSpace_) return;
  lineBreakWithoutSpace_ = breakWithoutSpace;
  markLayoutDirty();
}

void Label::enableWrap(bool enable) {
  // RESIZE_HEIGHT relies on wrapping, so wrapping cannot be changed in that mode.
  if (enable == wrapEnabled_ || overflow_ == Overflow::RESIZE_HEIGHT) return;
  wrapEnabled_ = enable;
  markLayoutDirty();
  // Wrapping changes what fits, so a font that was shrunk starts again from the requested size.
  rescaleToRequestedFontSize();
}

void Label::setOverflow(Overflow overflow) {
  if (overflow == overflow_) return;
  // applyFontSize has nothing to change for a character map, so shrinking is refused.
  if (fontKind_ == LabelType::CHARMAP && overflow == Overflow::SHRINK) return;
  if (overflow == Overflow::RESIZE_HEIGHT) {
    // Called while overflow_ still holds the earlier mode, so leaving SHRINK with a box height set
    // also restores the requested font size.
    setDimensions(boxSize_.width, 0);
    if (!wrapEnabled_) {
      wrapEnabled_ = true;
      rescaleToRequestedFontSize();
    }
  }
  overflow_ = overflow;
  markLayoutDirty();
  rescaleToRequestedFontSize();
}

// ---- layout ----

bool Label::layoutText() {
  // A false result comes only from SHRINK mode, when buildLetterQuads stopped at a letter beyond
  // the box. The quads of this round are then incomplete and shrinkToFit has been asked for a
  // smaller size.
  advanceWidth_ = 0;
  if (!fontAtlas_ || codepoints_.empty()) {
    setContentSize(Size::ZERO);
    // Nothing is laid out: no lines to count or underline, no letters to hand out.
    letterCount_ = lineCount_ = 0;
    textHeight_ = 0;
    lineWidths_.clear();
    lineOffsets_.clear();
    return true;
  }
  fontAtlas_->prepareLetterDefinitions(codepoints_);
  const size_t pages = fontAtlas_->getPageCount();
  // Only pages without a batch get one. Batch and page index must match, because textureIndex
  // picks the batch, so a missing texture ends the loop instead of skipping a page.
  for (size_t page = pageBatches_.size(); page < pages; ++page) {
    Texture2D* texture = fontAtlas_->pageTexture(static_cast<int64_t>(page));
    if (!texture) break;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture, 29);
    if (!batch) break;
    // Each new page sets this and the blend function for the whole label, so the pages have to
    // agree on premultiplied alpha.
    opacityModifyRGB_ = texture->hasPremultipliedAlpha();
    blendFunc_ = batch->getBlendFunc();
    batch->setAnchorPoint(Vec2(0, 1));
    batch->setPosition(Vec2::ZERO);
    batch->retain();
    pageBatches_.push_back(batch);
  }
  if (pageBatches_.empty()) return true;
  if (pageBatches_.size() == 1) {
    // A letter needs at most one quad, so the text length is enough capacity when there is a
    // single page.
    const auto wanted = static_cast<ssize_t>(codepoints_.size());
    pageBatches_[0]->reserveCapacity(std::min(wanted, TextureAtlas::kMaxCapacity));
  }
  quadBuilder_->setBatchNode(pageBatches_[0]);
  letterCount_ = 0;
  textHeight_ = 0;
  // wrapText appends to lineWidths_, so the widths of the earlier layout have to go first.
  lineWidths_.clear();
  wrapForSettings();
  computeLineOffsets();
  // Height is settled before width. shrinkToFit may lay the text out again in a nested call, and
  // the quads below are then built from what that call left.
  if (overflow_ == Overflow::SHRINK && currentFontSize() > 0 && textTooTall()) {
    shrinkToFit([this] { return textTooTall(); });
  }
  if (buildLetterQuads()) {
    repositionLetterSprites();
    refreshQuadColors();
    return true;
  }
  if (overflow_ == Overflow::SHRINK) shrinkToFit([this] { return letterOutsideWidth(); });
  return false;
}

bool Label::wrapForSettings() {
  // Breaking by word needs a line limit; breaking by character also serves text without one.
  return maxLineWidth_ > 0 && !lineBreakWithoutSpace_ ? wrapTextByWord() : wrapTextByChar();
}

bool Label::loadKernings(const std::u32string& text) {
  // Cleared first, so that a failure leaves no array and a count of 0. wrapText tests both before
  // it reads a kerning.
  kernings_.reset();
  kerningCount_ = 0;
  if (!fontAtlas_ || !fontAtlas_->getFont()) return false;
  kernings_ = fontAtlas_->getFont()->getHorizontalKernings(text, kerningCount_);
  if (!kernings_) kerningCount_ = 0;
  return kernings_ != nullptr;
}

void Label::computeBitmapFontScale() {
  bitmapFontScale_ = 1;
  if (fontKind_ != LabelType::BMFONT || !fontAtlas_) return;
  if (auto* font = dynamic_cast<FontFNT*>(fontAtlas_->getFont())) {
    const int original = font->getOriginalFontSize();
    // A sheet made at 32 with a size of 24 and a content scale of 2 gives 24 * 2 / 32 = 1.5.
    if (original != 0) bitmapFontScale_ = bitmapFontSize_ * labelLayoutContentScale() / original;
  }
}

// placements_ grows here but does not shrink, so entries beyond the current text can be left over
// and readers must stop at letterCount_. A quadIndex of -1 means no quad until buildLetterQuads
// assigns one.
void Label::recordLetter(int index, char32_t code, bool valid, float x, float y, int line) {
  if (static_cast<size_t>(index) >= placements_.size()) placements_.resize(index + 1);
  LetterPlacement& place = placements_[index];
  place.code = code;
  place.valid = valid;
  place.posX = x;
  place.posY = y;
  place.quadIndex = -1;
  place.line = line;
}

// Keeps an entry for a character that is not drawn, so that an index into the text is also an
// index into placements_.
void Label::recordPlaceholder(int index, char32_t code) {
  if (static_cast<size_t>(index) >= placements_.size()) placements_.resize(index + 1);
  placements_[index].code = code;
  placements_[index].valid = false;
  placements_[index].quadIndex = -1;
}

bool Label::wrapText(TokenLengthFn tokenLengthOf) {
  // Works token by token, with tokenLengthOf deciding how many characters stay together. lineX,
  // tokenX and lineY are pen positions in pixels; recorded positions and line widths are in
  // points. lineY starts at 0 and falls, and textTop_ is added only when quads are built.
  const int length = getStringLength();
  const float csf = labelLayoutContentScale();
  computeBitmapFontScale();
  const float scale = bitmapFontScale_;
  const float lineStep = lineHeight_ * scale + csf * lineSpacing_;

  int line = 0;
  float lineX = 0, lineY = 0, lineRight = 0, widestLine = 0, topMost = 0, bottomMost = 0;
  float widestAdvance = 0;  // pixels
  bool advanceNext = true;
  int index = 0;
  LetterDefinition def;
  while (index < length) {
    const char32_t first = codepoints_[index];
    if (first == U'\n') {
      lineWidths_.push_back(lineRight);
      widestAdvance = std::max(widestAdvance, lineX);
      recordPlaceholder(index, first);
      lineY -= lineStep;
      ++line;
      ++index;
      lineRight = lineX = 0;
      continue;
    }
    const int tokenLength = (this->*tokenLengthOf)(codepoints_, index, length);
    // The token advances a pen of its own, and the width before it is saved, so a token that moves
    // down leaves the finished line as it was.
    float tokenX = lineX;
    const float widthBeforeToken = lineRight;
    float tokenTop = topMost, tokenBottom = bottomMost;
    bool movedDown = false;
    for (int i = index; i < index + tokenLength; ++i) {
      const char32_t ch = codepoints_[i];
      // Code 8 keeps the pen still for the next letter, so the letter after that one starts at the
      // same place. The unmoving letter cannot cause a line break either.
      if (ch == 8) {
        recordPlaceholder(i, ch);
        advanceNext = false;
        continue;
      }
      // Carriage returns and characters without a glyph keep their entry but take no width.
      if (ch == 13 || !fontAtlas_->getLetterDefinitionForChar(ch, def)) {
        recordPlaceholder(i, ch);
        continue;
      }
      const float glyphX = (tokenX + def.offsetX * scale) / csf;
      // With a limit of 100 and a three-letter word at 80 whose letters are 10 wide, the third
      // would end at 110, so the whole word moves down. The test lineX > 0 lets a token at the
      // start of a line stay there; without it a letter wider than the limit would open new lines
      // for ever.
      if (wrapEnabled_ && maxLineWidth_ > 0 && lineX > 0 && glyphX + def.width * scale > maxLineWidth_ &&
          !StringUtils::isUnicodeSpace(ch) && advanceNext) {
        lineWidths_.push_back(widthBeforeToken);
        widestAdvance = std::max(widestAdvance, lineX);
        ++line;
        lineY -= lineStep;
        lineRight = lineX = 0;
        movedDown = true;
        break;
      }
      const float glyphY = (lineY - def.offsetY * scale) / csf;
      recordLetter(i, ch, def.valid, glyphX, glyphY, line);
      if (advanceNext) {
        // The entry at i + 1 is the adjustment before the next letter, hence the tests against the
        // end of the text and of the array.
        if (kernings_ && i < length - 1 && i + 1 < kerningCount_) tokenX += kernings_[i + 1];
        tokenX += def.xAdvance * scale + additionalKerning_;
        lineRight = glyphX + def.width;
      }
      tokenTop = std::max(tokenTop, glyphY);
      tokenBottom = std::min(tokenBottom, glyphY - def.height * scale);
      advanceNext = true;
    }
    if (movedDown) continue;  // the whole token starts again on the new line
    topMost = std::max(topMost, tokenTop);
    bottomMost = std::min(bottomMost, tokenBottom);
    widestLine = std::max(widestLine, lineRight);
    index += tokenLength;
    lineX = tokenX;
  }
  // The last line has no newline to close it, so its width is added here.
  lineWidths_.push_back(lineRight);
  widestAdvance = std::max(widestAdvance, lineX);
  advanceWidth_ = widestAdvance / csf;
  lineCount_ = line + 1;
  textHeight_ = lineCount_ * lineHeight_ * scale / csf;
  // Spacing counts only between lines: three lines of 20 with a spacing of 5 give 60 + 2 * 5 = 70
  // at scale 1.
  if (line >= 1) textHeight_ += line * lineSpacing_;

  // A box side of 0 takes its size from the text.
  const Size content(boxWidth_ > 0 ? boxWidth_ : widestLine, boxHeight_ > 0 ? boxHeight_ : textHeight_);
  setContentSize(content);
  // Letters may rise above the first line or hang below the last without being cut: with a
  // textHeight_ of 70 and a bottomMost of -75 the lower edge lies at -5.
  clipTop_ = content.height + (topMost > 0 ? topMost : 0);
  clipBottom_ = bottomMost < -textHeight_ ? textHeight_ + bottomMost : 0;
  return true;
}

int Label::wordTokenLength(const std::u32string& text, int start, int length) {
  const float csf = labelLayoutContentScale();
  const float scale = bitmapFontScale_;
  LetterDefinition def;
  const char32_t first = text[start];
  // CJK characters and blanks are tokens of their own, so a line can break next to them. The
  // result is at least 1, which keeps wrapText moving forward.
  if (StringUtils::isCJKUnicode(first) || StringUtils::isUnicodeSpace(first) || first == U'\n' ||
      !fontAtlas_->getLetterDefinitionForChar(first, def) || start == length - 1) {
    return 1;
  }
  float wordX = def.xAdvance * scale + additionalKerning_;
  int len = 1;
  for (int index = start + 1; index < length; ++index) {
    const char32_t ch = text[index];
    if (!fontAtlas_->getLetterDefinitionForChar(ch, def)) return len;
    const bool space = StringUtils::isUnicodeSpace(ch);
    // A word wider than a line is cut where it stops fitting, because wrapText does not break at
    // the start of a line. With a limit of 50 and letters 20 wide the third would end at 60, so 2
    // is returned.
    if (maxLineWidth_ > 0 && (wordX + def.offsetX * scale) / csf + def.width * scale > maxLineWidth_ && !space) {
      return len;
    }
    if (ch == U'\n' || space || StringUtils::isCJKUnicode(ch)) return len;
    wordX += def.xAdvance * scale + additionalKerning_;
    ++len;
  }
  return length - start;
}

void Label::computeLineOffsets() {
  // The label's own getContentSize lays the text out when that is due, which would enter the
  // layout again from inside it; the Node version only reads the size.
  const Size& content = Node::getContentSize();
  lineOffsets_.clear();
  for (int line = 0; line < lineCount_; ++line) {
    const float width = static_cast<size_t>(line) < lineWidths_.size() ? lineWidths_[line] : 0.0f;
    switch (hAlignment_) {
      // In content 100 wide a line of 60 starts at 20 when centred and at 40 on the right. A line
      // wider than the content gets a negative offset.
      case TextHAlignment::CENTER: lineOffsets_.push_back((content.width - width) * 0.5f); break;
      case TextHAlignment::RIGHT: lineOffsets_.push_back(content.width - width); break;
      default: lineOffsets_.push_back(0); break;  // LEFT, and a value outside the enumeration
    }
  }
  switch (vAlignment_) {
    // textTop_ is added to letter positions, which fall from 0. In a box 100 high, text 40 high
    // gets 70 when centred, 40 at the bottom and 100 at the top.
    case TextVAlignment::CENTER: textTop_ = (content.height + textHeight_) * 0.5f; break;
    case TextVAlignment::BOTTOM: textTop_ = textHeight_; break;
    default: textTop_ = content.height; break;  // TOP, and a value outside the enumeration
  }
}

bool Label::buildLetterQuads() {
  // Emptied first, because every quad below is appended at the atlas's current count.
  for (SpriteBatchNode* batch : pageBatches_) batch->getTextureAtlas()->removeAllQuads();
  const Size& content = Node::getContentSize();
  const float scale = bitmapFontScale_;
  bool capLogged = false;
  LetterDefinition def;
  const int count = std::min(letterCount_, static_cast<int>(placements_.size()));
  for (int index = 0; index < count; ++index) {
    LetterPlacement& place = placements_[index];
    if (!place.valid || !fontAtlas_->getLetterDefinitionForChar(place.code, def)) continue;
    quadRect_ = Rect(def.u, def.v, def.width, def.height);
    float py = place.posY + textTop_;
    if (boxHeight_ > 0) {
      // A letter above the upper edge loses its top: py 105 with clipTop_ 100 moves the texture
      // rectangle down by 5, shortens it by 5 and brings py to 100.
      if (py > clipTop_) {
        const float cut = py - clipTop_;
        quadRect_.origin.y += cut;
        quadRect_.size.height -= cut;
        py -= cut;
      }
      // At the lower edge only the height changes: py 10, height 20 and clipBottom_ 0 leave the
      // upper 10. A letter wholly below gets height 0 and is skipped later.
      if (py - def.height * scale < clipBottom_) quadRect_.size.height = py < clipBottom_ ? 0 : py - clipBottom_;
    }
    const float lineOffset = static_cast<size_t>(place.line) < lineOffsets_.size() ? lineOffsets_[place.line] : 0;
    if (boxWidth_ > 0) {
      // The letter's centre decides, so one that sticks out by less than half its width still
      // counts as inside.
      const float px = place.posX + def.width * 0.5f * scale + lineOffset;
      bool out = px > content.width || px < 0;
      if (wrapEnabled_) {
        const float lineWidth = static_cast<size_t>(place.line) < lineWidths_.size() ? lineWidths_[place.line] : 0;
        // With wrapping on, a letter is out only if its line is itself wider than the box.
        out = out && lineWidth > content.width;
      }
      if (out) {
        if (overflow_ == Overflow::CLAMP) {
          quadRect_.size.width = 0;
        } else if (overflow_ == Overflow::SHRINK) {
          // Returning here makes layoutText shrink the font. A letter at least as wide as the box
          // is hidden instead of asking for a smaller size.
          if (content.width > def.width) return false;
          quadRect_.size.width = 0;
        }
      }
    }
    // Letters clipped to nothing get no quad and keep the quadIndex of -1 set while wrapping.
    if (quadRect_.size.width <= 0 || quadRect_.size.height <= 0) continue;
    const size_t page = static_cast<size_t>(def.textureIndex);
    if (page >= pageBatches_.size()) continue;
    SpriteBatchNode* batch = pageBatches_[page];
    TextureAtlas* atlas = batch->getTextureAtlas();
    const ssize_t quadIndex = atlas->getTotalQuads();
    if (quadIndex >= TextureAtlas::kMaxCapacity) {
      if (!capLogged) log("Label: only %zd letters fit one page; the rest of the text is not drawn", quadIndex);
      capLogged = true;
      continue;
    }
    quadBuilder_->setBatchNode(batch);
    quadBuilder_->setTextureRect(quadRect_, false, quadRect_.size);
    quadBuilder_->setPosition(place.posX + lineOffset, py);
    // repositionLetterSprites hands this index to the letter's sprite, so it must be the one the
    // quad is inserted at.
    place.quadIndex = static_cast<int>(quadIndex);
    applyLetterScale(quadBuilder_);
    batch->insertQuadFromSprite(quadBuilder_, quadIndex);
  }
  return true;
}

void Label::applyLetterScale(Sprite* sprite) const {
  if (fontKind_ == LabelType::BMFONT && bitmapFontSize_ > 0) {
    sprite->setScale(bitmapFontScale_);
  } else {
    // A size of practically 0 hides the letters through a scale of 0.
    sprite->setScale(std::fabs(bitmapFontSize_) < FLT_EPSILON ? 0.0f : 1.0f);
  }
}

void Label::repositionLetterSprites() {
  LetterDefinition def;
  for (auto it = letterSprites_.begin(); it != letterSprites_.end();) {
    const int index = it->first;
    Sprite* sprite = it->second;
    // The text has become too short for this sprite. erase returns the next entry, so this branch
    // must not also advance the iterator.
    if (index >= letterCount_ || static_cast<size_t>(index) >= placements_.size()) {
      sprite->setTextureAtlas(nullptr);  // it no longer writes into the batch
      Node::removeChild(sprite, true);
      it = letterSprites_.erase(it);
      continue;
    }
    const LetterPlacement& place = placements_[index];
    fontAtlas_->getLetterDefinitionForChar(place.code, def);
    const size_t page = static_cast<size_t>(def.textureIndex);
    TextureAtlas* atlas = page < pageBatches_.size() ? pageBatches_[page]->getTextureAtlas() : nullptr;
    sprite->setTexture(fontAtlas_->pageTexture(def.textureIndex));
    if (def.width > 0 && def.height > 0 && atlas) {
      sprite->setTextureRect(Rect(def.u, def.v, def.width, def.height), false, Size(def.width, def.height));
      sprite->setTextureAtlas(atlas);
      // The sprite takes over the letter's quad in the page atlas. A glyph without a size, or one
      // whose page has no batch, is detached from the atlas instead.
      sprite->setAtlasIndex(place.quadIndex);
    } else {
      sprite->setTextureAtlas(nullptr);
    }
    const float lineOffset = static_cast<size_t>(place.line) < lineOffsets_.size() ? lineOffsets_[place.line] : 0;
    sprite->setPosition(place.posX + def.width * 0.5f + lineOffset, textTop_ + place.posY - def.height * 0.5f);
    applyLetterScale(sprite);
    ++it;
  }
}

// ---- fitting ----

bool Label::textTooTall() const { return textHeight_ > Node::getContentSize().height; }

// Judges from the recorded positions alone, so shrinkToFit can ask again after each trial size
// without building quads.
bool Label::letterOutsideWidth() const {
  if (boxWidth_ <= 0) return false;
  const Size& content = Node::getContentSize();
  LetterDefinition def;
  const int count = std::min(letterCount_, static_cast<int>(placements_.size()));
  for (int index = 0; index < count; ++index) {
    const LetterPlacement& place = placements_[index];
    if (!place.valid || !fontAtlas_->getLetterDefinitionForChar(place.code, def)) continue;
    const float px = place.posX + def.width * 0.5f * bitmapFontScale_;
    if (px <= content.width) continue;
    if (!wrapEnabled_) return true;
    if (static_cast<size_t>(place.line) < lineWidths_.size() && lineWidths_[place.line] > content.width) return true;
  }
  return false;
}

float Label::currentFontSize() const {
  switch (fontKind_) {
    case LabelType::TTF: return ttfConfig_.fontSize;
    case LabelType::SYSTEM_FONT: return systemFontSize_;
    case LabelType::BMFONT: return bitmapFontSize_;
    // A character map has no font size, so its scaled line height stands in for one.
    case LabelType::CHARMAP: return stringSprite_ ? 0.0f : lineHeight_ * bitmapFontScale_;
  }
  return 0;
}

// Steps the size down a point at a time on scaled copies of the definitions,
// then loads the font once at the size found.
template <typename Fits>
void Label::shrinkToFit(Fits stillTooBig) {
  const float fontSize = currentFontSize();
  auto& definitions = fontAtlas_->getLetterDefinitions();
  // Each trial scales from this copy and not from the trial before, so rounding does not pile up:
  // 24 after three steps uses 21 / 24 = 0.875.
  const auto backup = definitions;
  const float savedLineHeight = lineHeight_;
  int step = 0;
  bool everTooBig = false;
  while (stillTooBig()) {
    everTooBig = true;
    ++step;
    const float newSize = fontSize - step;
    // A size too large for a one-point step to change it cannot shrink.
    if (!(newSize > 0) || newSize >= fontSize) break;
    definitions = backup;
    fontAtlas_->scaleDefinitions(newSize / fontSize);
    // wrapText takes the line step and the text height from the line height, so it has to shrink
    // by the same factor as the glyphs.
    setLineHeight(savedLineHeight * newSize / fontSize);
    wrapForSettings();
    computeLineOffsets();
  }
  // The scaled values served only for trying; both are put back before the font is set to the size
  // found.
  setLineHeight(savedLineHeight);
  definitions = backup;
  const float found = fontSize - step;
  // Nothing is loaded if the text fitted at once. A fractional size that ran out, such as 10.5
  // after 11 steps, gives -0.5 and is not applied.
  if (everTooBig && found >= 0 && found < fontSize) applyFontSize(found);
}

void Label::applyFontSize(float size) {
  switch (fontKind_) {
    case LabelType::SYSTEM_FONT: setSystemFontSize(size); break;
    case LabelType::BMFONT: {
      // shrinkToFit can arrive at exactly 0. The sheet is then set to 0.1, and the layout is left
      // to the dirty mark instead of the updateContent call at the end.
      const bool replaced = std::fabs(size) < FLT_EPSILON;
      if (replaced) size = 0.1f;
      setBMFontFilePath(bitmapFontFile_, Vec2::ZERO, size);
      markLayoutDirty();
      if (replaced) return;
      break;
    }
    case LabelType::TTF: {
      // No font loads below one point; losing the font would lose the text.
      // The label keeps its size and is laid out again at the next visit.
      if (size < 1) return;
      TTFConfig config = ttfConfig_;
      config.fontSize = size;
      applyTTFConfig(config);
      break;
    }
    case LabelType::CHARMAP: break;
  }
  updateContent();
}

void Label::restoreRequestedFontSize() {
  // Unlike applyFontSize, this does not call updateContent itself, so setters can use it without
  // laying the text out at once.
  switch (fontKind_) {
    case LabelType::SYSTEM_FONT: setSystemFontSize(requestedFontSize_); break;
    case LabelType::BMFONT:
      setBMFontFilePath(bitmapFontFile_, Vec2::ZERO, requestedFontSize_);
      markLayoutDirty();
      break;
    case LabelType::TTF: {
      TTFConfig config = ttfConfig_;
      config.fontSize = requestedFontSize_;
      applyTTFConfig(config);
      break;
    }
    case LabelType::CHARMAP: break;
  }
}

void Label::rescaleToRequestedFontSize() {
  // Only makes the font larger, and only by a full point or more: 20 with 24 requested goes back
  // to 24, while 23.5 stays. In SHRINK mode the layout that follows may reduce it again.
  if (requestedFontSize_ - currentFontSize() >= 1) applyFontSize(requestedFontSize_);
}

}  // namespace gx
