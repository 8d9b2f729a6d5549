/*
 * Shows text either from a font atlas obtained through FontAtlasCache (TrueType, bitmap font or
 * character map) or, when no atlas is installed, as a sprite of the whole string. Setters store
 * values and mark the layout dirty; updateContent rebuilds it when a size, line count or letter is
 * asked for. installFontAtlas and dropAtlas exchange the atlas, to which the label holds one
 * reference, and letters must be detached from the page batches before those are released. Purge
 * and reset events make a TrueType label give up its atlas and load it again.
 */
#include "ui/Label.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <new>

#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/MissingResourceReporter.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "platform/MissingFileLog.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "ui/Font.h"
#include "ui/FontAtlas.h"
#include "ui/FontFNT.h"
#include "ui/LabelLetter.h"

namespace gx {

namespace {

// The cache gives up its own reference when it is purged; a label's reference
// to an atlas the cache no longer holds is then the label's to release.
void giveBackLabelAtlas(FontAtlas* atlas) {
  if (atlas && !FontAtlasCache::releaseFontAtlas(atlas)) atlas->release();
}

// A letter that leaves the label, or whose page batch goes away, must stop
// writing into that batch's quads; the next layout attaches the ones that stay.
void detachLabelLetters(const std::unordered_map<int, Sprite*>& letters) {
  for (const auto& entry : letters) entry.second->setTextureAtlas(nullptr);
}

// Shared by the create functions. When init returns false the label is deleted before it enters
// the autorelease pool, and its destructor unregisters the listeners its constructor added.
template <typename Init>
Label* makeLabel(TextHAlignment h, TextVAlignment v, Init init) {
  auto* label = new (std::nothrow) Label(h, v);
  if (!label) return nullptr;
  if (!init(label)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

}  // namespace

Label* Label::create() {
  return makeLabel(TextHAlignment::LEFT, TextVAlignment::TOP, [](Label*) { return true; });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  return makeLabel(hAlignment, vAlignment, [&](Label* l) { return l->initWithTTF(text, fontFilePath, fontSize, dimensions); });
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
  return makeLabel(hAlignment, TextVAlignment::TOP,
                   [&](Label* l) { return l->initWithTTF(ttfConfig, text, maxLineWidth); });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  return makeLabel(hAlignment, vAlignment, [&](Label* l) {
    l->setSystemFontName(font);
    l->setSystemFontSize(fontSize);
    l->setDimensions(dimensions.width, dimensions.height);
    l->setString(text);
    return true;
  });
}

Label* Label::createWithBMFont(const std::string& bmfontPath, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth, const Vec2& imageOffset) {
  return makeLabel(hAlignment, TextVAlignment::TOP, [&](Label* l) {
    // Size 0 selects the font's own size. On failure the label has been reset and makeLabel
    // deletes it.
    if (!l->setBMFontFilePath(bmfontPath, imageOffset, 0)) return false;
    if (l->boxWidth_ == 0) l->setMaxLineWidth(static_cast<float>(maxLineWidth));
    l->setString(text);
    return true;
  });
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
  return makeLabel(TextHAlignment::LEFT, TextVAlignment::TOP,
                   [&](Label* l) { return l->setCharMap(charMapFile, itemWidth, itemHeight, startCharMap); });
}

Label* Label::createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
  return makeLabel(TextHAlignment::LEFT, TextVAlignment::TOP,
                   [&](Label* l) { return l->setCharMap(texture, itemWidth, itemHeight, startCharMap); });
}

Label* Label::createWithCharMap(const std::string& plistFile) {
  return makeLabel(TextHAlignment::LEFT, TextVAlignment::TOP, [&](Label* l) { return l->setCharMap(plistFile); });
}

Label::Label(TextHAlignment hAlignment, TextVAlignment vAlignment) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  // Runs before the alignments are stored, because reset puts them back to left and top.
  reset();
  hAlignment_ = hAlignment;
  vAlignment_ = vAlignment;
  // Both listeners capture this, so they must be removed in the destructor; an event arriving
  // later would call into a destroyed label.
  if (EventDispatcher* dispatcher = getEventDispatcher()) {
    purgeListener_ = EventListenerCustom::create("__gx_PURGE_FONTATLAS",
                                                 [this](EventCustom* event) { onAtlasPurged(event->getUserData()); });
    dispatcher->addEventListenerWithFixedPriority(purgeListener_, 1);
    resetListener_ = EventListenerCustom::create("__gx_RESET_FONTATLAS",
                                                 [this](EventCustom* event) { onAtlasReset(event->getUserData()); });
    dispatcher->addEventListenerWithFixedPriority(resetListener_, 2);
  }
  trianglesStale_ = true;
}

Label::~Label() {
  kernings_.reset();
  // Letters refer to the quads of the page batches, so they are detached before anything is freed.
  // After that the children go, then the batches, then the atlas whose pages the batches draw.
  detachLabelLetters(letterSprites_);
  if (fontAtlas_) {
    Node::removeAllChildrenWithCleanup(true);
    letterSprites_.clear();
    if (quadBuilder_) quadBuilder_->release();
    quadBuilder_ = nullptr;
    releasePageBatches();
    giveBackLabelAtlas(fontAtlas_);
    fontAtlas_ = nullptr;
  } else if (quadBuilder_) {
    quadBuilder_->release();
  }
  if (EventDispatcher* dispatcher = getEventDispatcher()) {
    if (purgeListener_) dispatcher->removeEventListener(purgeListener_);
    if (resetListener_) dispatcher->removeEventListener(resetListener_);
  }
  if (stringSprite_) stringSprite_->release();
  if (shadowSprite_) shadowSprite_->release();
}

void Label::releasePageBatches() {
  detachLabelLetters(letterSprites_);
  for (SpriteBatchNode* batch : pageBatches_) batch->release();
  pageBatches_.clear();
}

// Gives the atlas back to the cache; the letters built on it go with it.
void Label::dropAtlas() {
  if (!fontAtlas_) return;
  // The batches go before the atlas they were built on. Letter sprites are only detached here:
  // they stay children of the label and stay in letterSprites_.
  releasePageBatches();
  giveBackLabelAtlas(fontAtlas_);
  fontAtlas_ = nullptr;
}

// Returns the label to its newly constructed state: system font, no text, no children, default
// colours and box. The font setters also call it when a font cannot be loaded, so after such a
// failure text, dimensions and added child nodes are gone and must be set again. The event
// listeners stay registered.
void Label::reset() {
  if (stringSprite_) stringSprite_->release();
  if (shadowSprite_) shadowSprite_->release();
  stringSprite_ = shadowSprite_ = nullptr;
  // Detached before the children are removed, as the removal may free the letters.
  detachLabelLetters(letterSprites_);
  Node::removeAllChildrenWithCleanup(true);
  lineDrawer_ = nullptr;  // it was a child
  if (quadBuilder_) quadBuilder_->release();
  quadBuilder_ = nullptr;
  letterSprites_.clear();
  releasePageBatches();
  placements_.clear();
  if (fontAtlas_) {
    giveBackLabelAtlas(fontAtlas_);
    fontAtlas_ = nullptr;
  }

  fontKind_ = LabelType::SYSTEM_FONT;
  activeEffect_ = LabelEffect::NORMAL;
  layoutDirty_ = false;
  lineCount_ = letterCount_ = 0;
  codepoints_.clear();
  displayText_.clear();
  ttfConfig_ = TTFConfig();
  outlineSize_ = 0;
  bitmapFontFile_.clear();
  fontKindDirty_ = false;
  systemFontName_ = "Helvetica";
  systemFontSize_ = 12;
  kernings_.reset();
  kerningCount_ = 0;
  lineHeight_ = lineSpacing_ = additionalKerning_ = 0;
  lineBreakWithoutSpace_ = false;
  maxLineWidth_ = boxWidth_ = boxHeight_ = 0;
  boxSize_ = Size::ZERO;
  hAlignment_ = TextHAlignment::LEFT;
  vAlignment_ = TextVAlignment::TOP;
  effectColor_ = Color4F(0, 0, 0, 1);
  textColor_ = Color4B(255, 255, 255, 255);
  textColorFloat_ = Color4F(1, 1, 1, 1);
  setColor(Color3B(255, 255, 255));
  effectColorLocation_ = effectTypeLocation_ = textColorLocation_ = -1;
  distanceFieldShader_ = alphaOnlyShader_ = shadowEnabled_ = shadowMatrixDirty_ = false;
  shadowBlurRadius_ = 0;
  clipMarginEnabled_ = blendFuncSet_ = false;
  blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  lastVisible_ = true;
  opacityModifyRGB_ = false;
  wrapEnabled_ = true;
  bitmapFontSize_ = -1;
  bitmapFontScale_ = 1;
  overflow_ = Overflow::NONE;
  requestedFontSize_ = 0;
  boldOn_ = false;
  strikethroughOn_ = false;
  // Undoes the slant that applyTTFConfig applies for italics.
  setRotationSkewX(0);
}

// ---- fonts ----

bool Label::initWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                        const Size& dimensions) {
  FileUtils* files = FileUtils::getInstance();
  if (!files) return false;
  if (!files->isFileExist(fontFilePath)) {
    logMissingFile("Label", fontFilePath);
    return false;
  }
  TTFConfig config;
  config.fontFilePath = fontFilePath;
  config.fontSize = fontSize;
  // A file that exists but gives no atlas leaves an empty, reset label and still returns true; the
  // overload taking a TTFConfig returns false in that case.
  if (setTTFConfig(config)) {
    setDimensions(dimensions.width, dimensions.height);
    setString(text);
  }
  return true;
}

bool Label::initWithTTF(const TTFConfig& ttfConfig, const std::string& text, int maxLineWidth) {
  FileUtils* files = FileUtils::getInstance();
  if (!files) return false;
  if (!files->isFileExist(ttfConfig.fontFilePath)) {
    logMissingFile("Label", ttfConfig.fontFilePath);
    return false;
  }
  if (!setTTFConfig(ttfConfig)) return false;
  // A fixed box width takes precedence, so the line limit applies only when no box is set.
  if (boxWidth_ == 0) setMaxLineWidth(static_cast<float>(maxLineWidth));
  setString(text);
  return true;
}

bool Label::setTTFConfig(const TTFConfig& ttfConfig) {
  // The caller's size is recorded here and not in applyTTFConfig, so a reload after an atlas reset
  // does not count as a new request.
  requestedFontSize_ = ttfConfig.fontSize;
  return applyTTFConfig(ttfConfig);
}

bool Label::applyTTFConfig(const TTFConfig& config) {
  FontAtlas* atlas = FontAtlasCache::getFontAtlasTTF(config);
  if (!atlas) {
    reset();
    return false;
  }
  // Set before installFontAtlas, which picks the shader itself for other kinds of font. For
  // TrueType that choice waits until the outline is known, at selectShaderProgram below.
  fontKind_ = LabelType::TTF;
  installFontAtlas(atlas, config.distanceFieldEnabled, true);
  ttfConfig_ = config;
  // An outline excludes the distance field and alpha-only shaders, because outlined glyphs carry
  // two values per pixel, outline and fill. Sizes below 1 count as no outline.
  if (ttfConfig_.outlineSize >= 1) {
    ttfConfig_.distanceFieldEnabled = false;
    distanceFieldShader_ = alphaOnlyShader_ = false;
    activeEffect_ = LabelEffect::OUTLINE;
  } else {
    activeEffect_ = LabelEffect::NORMAL;
  }
  selectShaderProgram();
  if (config.italics) setRotationSkewX(12);
  if (config.bold) enableBold();
  if (config.underline) enableUnderline();
  if (config.strikethrough && !strikethroughOn_) {
    enableUnderline();
    strikethroughOn_ = true;
  }
  return true;
}

void Label::installFontAtlas(FontAtlas* atlas, bool distanceFieldEnabled, bool alphaOnlyShader) {
  if (atlas) {
    fontKindDirty_ = false;
    // Installing the atlas already held takes no second reference and leaves the layout alone, so
    // there is still exactly one reference to give back.
    if (atlas == fontAtlas_) return;
    // Retained before the old atlas is dropped, so the new one is held throughout the exchange.
    atlas->retain();
  } else if (!fontAtlas_) {
    return;
  }
  if (fontAtlas_) dropAtlas();
  fontAtlas_ = atlas;
  if (!quadBuilder_) {
    quadBuilder_ = Sprite::create();
    quadBuilder_->setOpacityModifyRGB(opacityModifyRGB_);
    // The builder is not added as a child, so the label keeps it alive with its own reference,
    // released in reset and the destructor.
    quadBuilder_->retain();
    quadBuilder_->setAnchorPoint(Vec2(0, 1));
  }
  if (fontAtlas_) {
    lineHeight_ = fontAtlas_->getLineHeight();
    layoutDirty_ = true;
    fontKindDirty_ = false;
    trianglesStale_ = true;
  }
  distanceFieldShader_ = distanceFieldEnabled;
  alphaOnlyShader_ = alphaOnlyShader;
  // TrueType labels choose effect and shader in applyTTFConfig, after this returns; the other
  // kinds have no outline and settle it here.
  if (fontKind_ != LabelType::TTF) {
    activeEffect_ = LabelEffect::NORMAL;
    selectShaderProgram();
  }
}

bool Label::setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset, float fontSize) {
  MissingResourceReporter* reporter = MissingResourceReporter::get();
  if (reporter) reporter->getDefaultLoadingImage();  // a pending loading image is not ours to show
  FontAtlas* atlas = FontAtlasCache::getFontAtlasFNT(bmfontFilePath, imageOffset);
  // Without an atlas a missing file is logged, the path is handed to the reporter for download if
  // there is one, and the label is reset.
  if (!atlas) {
    if (!FileUtils::getInstance()->isFileExist(bmfontFilePath)) logMissingFile("Label", bmfontFilePath);
    if (reporter) reporter->toDownloadRes(bmfontFilePath);
    reset();
    return false;
  }
  // Zero takes the size stored in the font, converted from pixels to points: 32 at content scale 2
  // gives 16. A positive size is used as given, and a negative one leaves the current size
  // unchanged.
  if (std::fabs(fontSize) < FLT_EPSILON) {
    if (auto* font = dynamic_cast<FontFNT*>(atlas->getFont())) {
      const Director* director = Director::peekInstance();
      const float csf = director ? director->getContentScaleFactor() : 1.0f;
      bitmapFontSize_ = font->getOriginalFontSize() / csf;
    }
  } else if (fontSize > 0) {
    bitmapFontSize_ = fontSize;
  }
  bitmapFontFile_ = bmfontFilePath;
  fontKind_ = LabelType::BMFONT;
  installFontAtlas(atlas, false, false);
  return true;
}

void Label::setBMFontSize(float fontSize) {
  if (fontKind_ == LabelType::BMFONT) {
    setBMFontFilePath(bitmapFontFile_, Vec2::ZERO, fontSize);
    // The cache may return the atlas already installed, in which case installFontAtlas does not
    // mark the layout, so it is marked here.
    markLayoutDirty();
  }
  // Stored after the font is loaded, because a failed load resets the label and would clear it.
  requestedFontSize_ = fontSize;
}

bool Label::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
  FontAtlas* atlas = FontAtlasCache::getFontAtlasCharMap(charMapFile, itemWidth, itemHeight, startCharMap);
  if (!atlas) {
    reset();
    return false;
  }
  // Has to be set before installFontAtlas, which uses the kind to decide whether it selects the
  // shader.
  fontKind_ = LabelType::CHARMAP;
  installFontAtlas(atlas, false, false);
  return true;
}

bool Label::setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap) {
  FontAtlas* atlas = FontAtlasCache::getFontAtlasCharMap(texture, itemWidth, itemHeight, startCharMap);
  if (!atlas) {
    reset();
    return false;
  }
  fontKind_ = LabelType::CHARMAP;
  installFontAtlas(atlas, false, false);
  return true;
}

bool Label::setCharMap(const std::string& plistFile) {
  FontAtlas* atlas = FontAtlasCache::getFontAtlasCharMap(plistFile);
  if (!atlas) {
    reset();
    return false;
  }
  fontKind_ = LabelType::CHARMAP;
  installFontAtlas(atlas, false, false);
  return true;
}

void Label::setSystemFontName(const std::string& fontName) {
  // The name already set changes nothing, not even the kind of font.
  if (fontName == systemFontName_) return;
  systemFontName_ = fontName;
  fontKind_ = LabelType::SYSTEM_FONT;
  // The old atlas stays installed until updateContent sees this flag, so several font changes in a
  // row cost one switch.
  fontKindDirty_ = true;
}

void Label::setSystemFontSize(float fontSize) {
  if (fontSize == systemFontSize_) return;
  systemFontSize_ = requestedFontSize_ = fontSize;
  fontKind_ = LabelType::SYSTEM_FONT;
  fontKindDirty_ = true;
}

// ---- text and content ----

void Label::setString(const std::string& text) {
  if (text == displayText_) return;
  displayText_ = text;
  markLayoutDirty();
  std::u32string converted;
  // The text is stored above even if the conversion fails; codepoints_ then keeps its previous
  // characters.
  if (StringUtils::UTF8ToUTF32(text, converted)) codepoints_ = std::move(converted);
}

int Label::getStringLength() {
  // Counts code points, not bytes: a two-byte UTF-8 character counts as one.
  letterCount_ = static_cast<int>(codepoints_.size());
  return letterCount_;
}

int Label::getStringNumLines() {
  if (layoutDirty_) updateContent();
  if (fontKind_ == LabelType::SYSTEM_FONT) {
    // A line feed closing the text starts no line of its own here.
    int lines = displayText_.empty() ? 0 : 1;
    // Comparing i + 1 leaves out the last byte and is also correct for empty text, where size() -
    // 1 would wrap. "a\nb\n" counts one feed and gives 2 lines.
    for (size_t i = 0; i + 1 < displayText_.size(); ++i) lines += displayText_[i] == '\n';
    lineCount_ = lines;
  }
  return lineCount_;
}

void Label::updateContent() {
  // The pending switch to a system font happens here; with the atlas gone, the branch below builds
  // a string sprite instead.
  if (fontKindDirty_) {
    dropAtlas();
    fontKindDirty_ = false;
  }
  if (stringSprite_) stringSprite_->release();
  if (shadowSprite_) shadowSprite_->release();
  stringSprite_ = shadowSprite_ = nullptr;

  bool finished = true;
  if (fontAtlas_) {
    std::u32string converted;
    if (StringUtils::UTF8ToUTF32(displayText_, converted)) codepoints_ = std::move(converted);
    loadKernings(codepoints_);
    finished = layoutText();
  } else {
    advanceWidth_ = -1;  // measured when asked for
    createStringSprite();
  }
  if (lineDrawer_) drawTextLines();
  // A layout that reports it is not finished stays dirty, so the next query runs it again.
  if (finished) layoutDirty_ = false;
}

Sprite* Label::getLetter(int letterIndex) {
  // System font text is one sprite for the whole string, so it has no letters to hand out.
  if (fontKindDirty_ || fontKind_ == LabelType::SYSTEM_FONT) return nullptr;
  if (layoutDirty_) updateContent();
  if (stringSprite_ || letterIndex < 0 || letterIndex >= letterCount_) return nullptr;
  if (static_cast<size_t>(letterIndex) >= placements_.size()) return nullptr;
  const LetterPlacement& place = placements_[letterIndex];
  if (!place.valid || place.quadIndex < 0) return nullptr;
  // Letters are created on first request and then reused, so changes a caller made to a letter
  // survive later calls.
  auto found = letterSprites_.find(letterIndex);
  if (found != letterSprites_.end() && found->second) return found->second;

  LetterDefinition definition;
  fontAtlas_->getLetterDefinitionForChar(place.code, definition);
  LabelLetter* letter = nullptr;
  const size_t page = static_cast<size_t>(definition.textureIndex);
  // A glyph without area, or one whose page has no batch, gets a letter without texture, so the
  // caller still receives a node for that index.
  if (definition.width <= 0 || definition.height <= 0 || page >= pageBatches_.size()) {
    letter = LabelLetter::create();
  } else {
    SpriteBatchNode* batch = pageBatches_[page];
    letter = LabelLetter::createWithTexture(fontAtlas_->pageTexture(definition.textureIndex),
                                            Rect(definition.u, definition.v, definition.width, definition.height),
                                            false);
    if (letter) {
      // The letter takes over the quad the layout made for this character, so changing the letter
      // changes what the page batch draws.
      letter->setTextureAtlas(batch->getTextureAtlas());
      letter->setAtlasIndex(place.quadIndex);
      // posX and posY give the glyph's top left corner, while the letter is placed by its centre.
      // With posX 10, width 8 and a line offset of 5, x is 10 + 4 + 5 = 19; with textTop_ 40, posY
      // -3 and height 12, y is 40 - 3 - 6 = 31.
      letter->setPosition(place.posX + definition.width / 2 + lineOffsets_[place.line],
                          textTop_ + place.posY - definition.height / 2);
      letter->setOpacity(getDisplayedOpacity());
    }
  }
  if (!letter) return nullptr;
  Node::addChild(letter, 0, 0);
  letterSprites_[letterIndex] = letter;
  return letter;
}

// ---- atlas events ----

void Label::onAtlasPurged(void* atlas) {
  if (fontKind_ != LabelType::TTF || !fontAtlas_ || atlas != fontAtlas_) return;
  // Letters let go of the page texture before the label gives up its reference to the atlas.
  for (auto& entry : letterSprites_) entry.second->setTexture(nullptr);
  releasePageBatches();
  giveBackLabelAtlas(fontAtlas_);
  // The pointer stays to recognise the reset that follows; it is not used.
}

void Label::onAtlasReset(void* atlas) {
  if (fontKind_ != LabelType::TTF || !fontAtlas_ || atlas != fontAtlas_) return;
  // Cleared without a release, because onAtlasPurged has already given the reference back. Left in
  // place, it would make installFontAtlas drop it a second time, or take a new atlas at the same
  // address for the old one.
  fontAtlas_ = nullptr;
  const float savedLineHeight = lineHeight_;
  applyTTFConfig(ttfConfig_);
  // Installing the atlas sets the font's own line height, so a height chosen by the caller is
  // restored. The kind reads SYSTEM_FONT here when the reload failed and reset the label, and then
  // there is nothing to restore.
  if (fontKind_ != LabelType::SYSTEM_FONT && lineHeight_ != savedLineHeight) {
    lineHeight_ = savedLineHeight;
    markLayoutDirty();
  }
  // The indices are copied first, because getLetter can lay out the text and insert into
  // letterSprites_, which would upset iteration over the map.
  std::vector<int> indices;
  for (auto& entry : letterSprites_) indices.push_back(entry.first);
  for (int index : indices) getLetter(index);
}

// ---- colour, blending and tree ----

void Label::setTextColor(const Color4B& color) {
  // System font text has its colour drawn into the sprite and must be rebuilt. The comparison has
  // to come before the new colour is stored.
  if (fontKind_ == LabelType::SYSTEM_FONT && color != textColor_) markLayoutDirty();
  textColor_ = color;
  textColorFloat_ = Color4F(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}

void Label::setBlendFunc(const BlendFunc& blendFunc) {
  blendFunc_ = blendFunc;
  blendFuncSet_ = true;
  if (stringSprite_) {
    stringSprite_->setBlendFunc(blendFunc);
    if (shadowSprite_) shadowSprite_->setBlendFunc(blendFunc);
  }
}

void Label::setOpacityModifyRGB(bool modify) {
  if (modify == opacityModifyRGB_) return;
  opacityModifyRGB_ = modify;
  // The quads already built hold colours computed under the old setting.
  refreshQuadColors();
}

std::string Label::getDescription() const {
  char head[64];
  std::snprintf(head, sizeof head, "<Label | Tag = %d, Label = >", getTag());
  // Only the fixed part goes through the 64-byte buffer; the text is appended as a string, so long
  // text is not cut.
  return head + displayText_;
}

void Label::setGlobalZOrder(float globalZOrder) {
  Node::setGlobalZOrder(globalZOrder);
  // The string and shadow sprites are given the value by hand here, as in the camera mask, colour
  // and opacity methods below. The shadow is considered only when a string sprite exists.
  if (stringSprite_) {
    stringSprite_->setGlobalZOrder(globalZOrder);
    if (shadowSprite_) shadowSprite_->setGlobalZOrder(globalZOrder);
  }
}

void Label::setCameraMask(unsigned short mask, bool applyChildren) {
  Node::setCameraMask(mask, applyChildren);
  if (stringSprite_) stringSprite_->setCameraMask(mask, applyChildren);
  if (shadowSprite_) shadowSprite_->setCameraMask(mask, applyChildren);
}

const Size& Label::getContentSize() const {
  // The getter is const but may run a full layout, so that the size returned matches text and font
  // changes made since the last one. getBoundingBox does the same.
  auto* self = const_cast<Label*>(this);
  if (fontKindDirty_ || layoutDirty_) self->updateContent();
  return Node::getContentSize();
}

Rect Label::getBoundingBox() const {
  auto* self = const_cast<Label*>(this);
  if (fontKindDirty_ || layoutDirty_) self->updateContent();
  return Node::getBoundingBox();
}

void Label::removeChild(Node* child, bool cleanup) {
  // A removed letter leaves the map as well; otherwise getLetter would later return a node that
  // may have been freed.
  for (auto it = letterSprites_.begin(); it != letterSprites_.end(); ++it) {
    if (it->second == child) {
      it->second->setTextureAtlas(nullptr);  // before the removal may free it
      letterSprites_.erase(it);
      break;
    }
  }
  Node::removeChild(child, cleanup);
  // Only the pointer value is compared, so this is valid even if the removal freed the child.
  if (child == lineDrawer_) lineDrawer_ = nullptr;
}

void Label::removeAllChildrenWithCleanup(bool cleanup) {
  detachLabelLetters(letterSprites_);
  Node::removeAllChildrenWithCleanup(cleanup);
  // Letters and line drawer were children, so the pointers to them are dropped along with the
  // nodes.
  letterSprites_.clear();
  lineDrawer_ = nullptr;
}

void Label::updateDisplayedColor(const Color3B& parentColor) {
  Node::updateDisplayedColor(parentColor);
  const Color3B& shown = getDisplayedColor();
  if (stringSprite_) stringSprite_->updateDisplayedColor(shown);
  if (shadowSprite_) shadowSprite_->updateDisplayedColor(shown);
  for (auto& entry : letterSprites_) entry.second->updateDisplayedColor(shown);
  // Lines under or through the text are drawn again by updateContent, so a new colour reaches them
  // through a dirty layout.
  if (lineDrawer_) markLayoutDirty();
}

void Label::updateDisplayedOpacity(uint8_t parentOpacity) {
  Node::updateDisplayedOpacity(parentOpacity);
  const uint8_t shown = getDisplayedOpacity();
  if (stringSprite_) {
    // The label's displayed opacity already includes the parent's, so the string sprite takes it
    // as its own opacity.
    stringSprite_->setOpacity(shown);
    if (shadowSprite_) shadowSprite_->setOpacity(shown);
  }
  for (auto& entry : letterSprites_) entry.second->updateDisplayedOpacity(shown);
}

}  // namespace gx
