// Label effects (outline, glow, shadow, bold, italics, underline,
// strikethrough) and the text of system-font labels, rendered by the host into
// one texture.
#include <new>

#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "ui/FontAtlas.h"
#include "ui/Label.h"

namespace gx {

namespace {

// Switches label effects on and off and renders system-font text into sprites. Setters record
// state and, where letters must be laid out again, mark the layout dirty; outline and glow of TTF
// text go through a changed TTFConfig, and shader changes through selectShaderProgram. System-font
// text becomes one texture described by systemFontDefinition, with its shadow as a second sprite
// that is moved or rebuilt when the shadow changes. Underline and strikethrough share one
// DrawNode, which drawTextLines fills from the line widths and offsets of the layout.
Color4F labelEffectColor(const Color4B& c) { return Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }

bool sameLabelColor(const Color4F& a, const Color4F& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// High enough to draw the lines after children with a lower local z order.
constexpr int kLabelLineDrawerZ = 100000;

}  // namespace

void Label::enableOutline(const Color4B& outlineColor, int outlineSize) {
  // A size of 0 only matters while an outline is on. It then passes, and for system-font text
  // systemFontDefinition adds no stroke once outlineSize_ is 0.
  if (outlineSize <= 0 && activeEffect_ != LabelEffect::OUTLINE) return;
  const Color4F color = labelEffectColor(outlineColor);
  if (fontKind_ == LabelType::TTF) {
    effectColor_ = color;
    // Only a changed thickness needs a new font configuration; the colour reaches TTF text as a
    // uniform.
    if (outlineSize >= 1 && outlineSize != ttfConfig_.outlineSize) {
      TTFConfig config = ttfConfig_;
      config.outlineSize = outlineSize;
      setTTFConfig(config);
    }
  } else if (!sameLabelColor(effectColor_, color) || outlineSize_ != static_cast<float>(outlineSize)) {
    effectColor_ = color;
    activeEffect_ = LabelEffect::OUTLINE;
    markLayoutDirty();
  }
  // Stored last, because the comparison above needs the earlier size.
  outlineSize_ = static_cast<float>(outlineSize);
}

void Label::enableGlow(const Color4B& glowColor) {
  if (fontKind_ != LabelType::TTF) return;
  // selectShaderProgram has a glow program only for distance fields, so the font is switched to
  // one first, without an outline.
  if (!ttfConfig_.distanceFieldEnabled) {
    TTFConfig config = ttfConfig_;
    config.distanceFieldEnabled = true;
    config.outlineSize = 0;
    setTTFConfig(config);
    markLayoutDirty();
  }
  activeEffect_ = LabelEffect::GLOW;
  effectColor_ = labelEffectColor(glowColor);
  selectShaderProgram();
}

// Records the shadow and updates the sprite that already exists. The colour is baked into a
// system-font shadow's texture, so a new colour needs a new sprite, while a new offset only moves
// the old one. When content is still waiting to be refreshed no sprite is made here;
// createStringSprite does it then.
void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int /*blurRadius: not drawn*/) {
  shadowMatrixDirty_ = shadowEnabled_ = true;
  shadowOffset_ = offset;
  // Compared before the new value is stored, and stored before createShadowSprite, which reads
  // shadowColorBytes_.
  const bool colourChanged = shadowColorBytes_ != shadowColor;
  shadowColorBytes_ = shadowColor;
  if (!fontKindDirty_ && !layoutDirty_ && stringSprite_) {
    if (shadowSprite_ && colourChanged) {
      shadowSprite_->release();
      // Cleared at once: createShadowSprite can return without making a sprite, which would leave
      // a released pointer behind.
      shadowSprite_ = nullptr;
      createShadowSprite(systemFontDefinition());
    } else if (shadowSprite_) {
      shadowSprite_->setPosition(Vec2(offset.width, offset.height));
    } else {
      createShadowSprite(systemFontDefinition());
    }
  }
  shadowColor_ = labelEffectColor(shadowColor);
  // drawAllPasses gives shadowed bitmap and character-map labels their matrix as a uniform, so
  // they change to the program that uses it.
  if ((fontKind_ == LabelType::BMFONT || fontKind_ == LabelType::CHARMAP) && fontAtlas_) {
    if (Texture2D* page = fontAtlas_->pageTexture(0)) {
      if (GLProgramState* state = GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColor, page)) {
        setGLProgramState(state);
      }
    }
  }
}

void Label::enableBold() {
  // Bold is a second copy of the text shifted by 0.9; for atlas fonts drawAllPasses draws it in
  // the text colour instead of the white given here. The early return keeps a second call from
  // widening the kerning again.
  if (boldOn_) return;
  enableShadow(Color4B(255, 255, 255, 255), Size(0.9f, 0), 0);
  if (fontKind_ != LabelType::SYSTEM_FONT) {
    additionalKerning_ += 1;
    markLayoutDirty();
  }
  boldOn_ = true;
}

void Label::enableUnderline() {
  if (lineDrawer_) return;
  lineDrawer_ = DrawNode::create(2);
  if (!lineDrawer_) return;
  // The child list keeps the drawer alive; lineDrawer_ is a plain pointer to it.
  Node::addChild(lineDrawer_, kLabelLineDrawerZ, 0);
  markLayoutDirty();
}

void Label::enableStrikethrough() {
  if (strikethroughOn_) return;
  enableUnderline();
  // The flag only moves the line: drawTextLines puts it at the foot of each row or, with this set,
  // halfway up.
  strikethroughOn_ = true;
}

void Label::disableEffect(LabelEffect effect) {
  switch (effect) {
    case LabelEffect::NORMAL: break;
    case LabelEffect::OUTLINE:
      if (activeEffect_ != LabelEffect::OUTLINE) break;
      if (fontKind_ == LabelType::TTF) {
        TTFConfig config = ttfConfig_;
        config.outlineSize = 0;
        setTTFConfig(config);
      }
      activeEffect_ = LabelEffect::NORMAL;
      markLayoutDirty();
      break;
    case LabelEffect::SHADOW:
      if (!shadowEnabled_) break;
      shadowEnabled_ = false;
      if (shadowSprite_) shadowSprite_->release();
      shadowSprite_ = nullptr;
      // The choice of program depends on shadowEnabled_, so it is made again.
      selectShaderProgram();
      break;
    case LabelEffect::GLOW:
      if (activeEffect_ != LabelEffect::GLOW) break;
      activeEffect_ = LabelEffect::NORMAL;
      selectShaderProgram();
      break;
    case LabelEffect::ITALICS: setRotationSkewX(0); break;
    case LabelEffect::BOLD:
      if (!boldOn_) break;
      boldOn_ = false;
      additionalKerning_ -= 1;
      disableEffect(LabelEffect::SHADOW);
      break;
    case LabelEffect::UNDERLINE:
      if (lineDrawer_) {
        DrawNode* drawer = lineDrawer_;
        // Cleared before the child goes, so the member does not point at a removed node while
        // removeChild runs.
        lineDrawer_ = nullptr;
        Node::removeChild(drawer, true);
      }
      break;
    case LabelEffect::STRIKETHROUGH:
      strikethroughOn_ = false;
      disableEffect(LabelEffect::UNDERLINE);
      break;
    case LabelEffect::ALL:
      for (LabelEffect each : {LabelEffect::SHADOW, LabelEffect::GLOW, LabelEffect::OUTLINE, LabelEffect::ITALICS,
                               LabelEffect::BOLD, LabelEffect::UNDERLINE, LabelEffect::STRIKETHROUGH}) {
        disableEffect(each);
      }
      break;
  }
}

// ---- system font ----

FontDefinition Label::systemFontDefinition() const {
  FontDefinition definition;
  definition.fontName = systemFontName_;
  definition.fontSize = fontSizeInPixels(systemFontSize_);
  definition.hAlignment = hAlignment_;
  definition.vAlignment = vAlignment_;
  definition.dimensions = Size(boxWidth_, boxHeight_);
  definition.fontFillColor = Color3B(textColor_.r, textColor_.g, textColor_.b);
  definition.fontAlpha = textColor_.a;
  // The shadow stays off because createShadowSprite renders it as a sprite of its own.
  definition.shadowEnabled = false;
  definition.wrapEnabled = wrapEnabled_;
  definition.overflow = static_cast<int32_t>(overflow_);
  if (activeEffect_ == LabelEffect::OUTLINE && outlineSize_ > 0) {
    definition.strokeEnabled = true;
    definition.strokeColor = Color3B(static_cast<uint8_t>(effectColor_.r * 255), static_cast<uint8_t>(effectColor_.g * 255),
                                     static_cast<uint8_t>(effectColor_.b * 255));
    // Floats from 0 to 1 go back to bytes by truncation: an alpha of 0.5 becomes 127.
    definition.strokeAlpha = static_cast<uint8_t>(effectColor_.a * 255);
    definition.strokeSize = outlineSize_;
  }
  return definition;
}

void Label::applyFontDefinition(const FontDefinition& definition) {
  systemFontName_ = definition.fontName;
  systemFontSize_ = static_cast<float>(definition.fontSize);
  hAlignment_ = definition.hAlignment;
  vAlignment_ = definition.vAlignment;
  setDimensions(definition.dimensions.width, definition.dimensions.height);
  setTextColor(Color4B(definition.fontFillColor.r, definition.fontFillColor.g, definition.fontFillColor.b,
                       definition.fontAlpha));
  if (definition.strokeEnabled && definition.strokeSize > 0) {
    enableOutline(Color4B(definition.strokeColor.r, definition.strokeColor.g, definition.strokeColor.b,
                          definition.strokeAlpha),
                  static_cast<int>(definition.strokeSize));
  }
  if (definition.shadowEnabled) {
    // A shadow taken from a definition is black; an opacity of 0.5 becomes alpha 127.
    enableShadow(Color4B(0, 0, 0, static_cast<uint8_t>(definition.shadowOpacity * 255)), definition.shadowOffset,
                 static_cast<int>(definition.shadowBlur));
  }
}

// Stores the new sprite without releasing an earlier one, so the caller must have dropped that
// before. If the texture or the sprite cannot be made, the content size stays as it was.
void Label::createStringSprite() {
  fontKind_ = LabelType::SYSTEM_FONT;
  if (displayText_.empty()) {
    setContentSize(Size::ZERO);
    return;
  }
  const FontDefinition definition = systemFontDefinition();
  auto* texture = new (std::nothrow) Texture2D();
  if (!texture) return;
  if (!texture->initWithString(displayText_.c_str(), definition)) {
    texture->release();
    return;
  }
  stringSprite_ = Sprite::createWithTexture(texture);
  // The sprite holds its own reference to the texture; this gives up the one from new.
  texture->release();
  if (!stringSprite_) return;
  stringSprite_->setCameraMask(getCameraMask(), true);
  stringSprite_->setGlobalZOrder(getGlobalZOrder());
  stringSprite_->setAnchorPoint(Vec2::ZERO);
  setContentSize(stringSprite_->getContentSize());
  if (blendFuncSet_) stringSprite_->setBlendFunc(blendFunc_);
  // The sprite is not added as a child; visit calls it directly. The label therefore holds its own
  // reference and hands camera mask, z order, colour and opacity on by hand.
  stringSprite_->retain();
  stringSprite_->updateDisplayedColor(getDisplayedColor());
  stringSprite_->updateDisplayedOpacity(getDisplayedOpacity());
  if (shadowEnabled_) createShadowSprite(definition);
}

void Label::createShadowSprite(const FontDefinition& definition) {
  if (!stringSprite_) return;
  // Text without a stroke that already has the shadow's colour and alpha can share its texture
  // with the shadow; otherwise the text is rendered a second time.
  const bool sameLook = !definition.strokeEnabled &&
                        definition.fontFillColor == Color3B(shadowColorBytes_.r, shadowColorBytes_.g, shadowColorBytes_.b) &&
                        definition.fontAlpha == shadowColorBytes_.a;
  if (sameLook) {
    shadowSprite_ = Sprite::createWithTexture(stringSprite_->getTexture());
  } else {
    FontDefinition shadowLook = definition;
    // Fill and stroke both take the shadow colour, so outlined text casts one flat shape.
    shadowLook.fontFillColor = shadowLook.strokeColor =
        Color3B(shadowColorBytes_.r, shadowColorBytes_.g, shadowColorBytes_.b);
    shadowLook.fontAlpha = shadowLook.strokeAlpha = shadowColorBytes_.a;
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture) return;
    if (texture->initWithString(displayText_.c_str(), shadowLook)) shadowSprite_ = Sprite::createWithTexture(texture);
    texture->release();
  }
  if (!shadowSprite_) return;
  if (blendFuncSet_) shadowSprite_->setBlendFunc(blendFunc_);
  shadowSprite_->setCameraMask(getCameraMask(), true);
  shadowSprite_->setGlobalZOrder(getGlobalZOrder());
  shadowSprite_->setAnchorPoint(Vec2::ZERO);
  shadowSprite_->setPosition(Vec2(shadowOffset_.width, shadowOffset_.height));
  shadowSprite_->retain();
  shadowSprite_->updateDisplayedColor(getDisplayedColor());
  shadowSprite_->updateDisplayedOpacity(getDisplayedOpacity());
}

// ---- underline and strikethrough ----

void Label::drawTextLines() {
  // Needs lineDrawer_ to be set. Clearing first keeps lines of an earlier layout from piling up.
  lineDrawer_->clear();
  const Color3B& shownColor = getDisplayedColor();
  if (lineCount_ > 0 && fontAtlas_) {
    // Three lines with a textHeight_ of 60 give h = 20 and a line about 3.3 thick, at y 40, 20 and
    // 0, or at 50, 30 and 10 for strikethrough.
    const float h = textHeight_ / lineCount_;
    lineDrawer_->setLineWidth(h / 6);
    const Color4F color(shownColor.r / 255.0f, shownColor.g / 255.0f, shownColor.b / 255.0f, 1);
    for (int i = 0; i < lineCount_ && static_cast<size_t>(i) < lineOffsets_.size() &&
                    static_cast<size_t>(i) < lineWidths_.size();
         ++i) {
      float y = h * (lineCount_ - 1 - i);
      if (strikethroughOn_) y += h / 2;
      lineDrawer_->drawLine(Vec2(lineOffsets_[i], y), Vec2(lineOffsets_[i] + lineWidths_[i], y), color);
    }
  } else if (stringSprite_) {
    // A system-font sprite has no line widths or offsets, so a single line spans its width.
    const Size size = stringSprite_->getContentSize();
    lineDrawer_->setLineWidth(size.height / 6);
    const float y = strikethroughOn_ ? size.height / 2 : 0;
    const Color3B& spriteColor = stringSprite_->getDisplayedColor();
    lineDrawer_->drawLine(Vec2(0, y), Vec2(size.width, y),
                          Color4F(spriteColor.r / 255.0f, spriteColor.g / 255.0f, spriteColor.b / 255.0f, 1));
  }
}

}  // namespace gx
