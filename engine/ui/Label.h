/*
 * Declares the node that turns a string into drawn text, for four kinds of font. Setters store
 * what the text should look like, and the private half holds the state derived from it: letter
 * placements, line widths and offsets, page batches and triangles. Two flags, layoutDirty_ and
 * trianglesStale_, tell which of that derived state is out of date, and markLayoutDirty raises
 * both. Line breaking is one routine, wrapText, steered by a function that measures the next
 * token. Setters for one axis of the box or the alignment forward to the one taking both.
 */
#pragma once
// The engine's text node. Atlas labels (TrueType, bitmap font, character map)
// lay their UTF-8 text out letter by letter and draw the letters as quads of one
// sprite batch per atlas page; system-font labels show the whole text rendered by
// the host into one texture.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Color.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "platform/FontDefinition.h"
#include "renderer/CustomCommand.h"
#include "renderer/QuadCommand.h"
#include "renderer/TextureProtocol.h"
#include "renderer/TrianglesCommand.h"
#include "scene/Node.h"
#include "ui/FontAtlasCache.h"

namespace gx {

class DrawNode;
class EventListenerCustom;
class FontAtlas;
class Sprite;
class SpriteBatchNode;
class Texture2D;

// What a text widget offers its owners.
class LabelProtocol {
 public:
  virtual ~LabelProtocol() = default;
  virtual void setString(const std::string& text) = 0;
  virtual const std::string& getString() const = 0;
};

enum class LabelType : int32_t { TTF = 0, BMFONT = 1, CHARMAP = 2, SYSTEM_FONT = 3 };
// Counted up from 0, so ALL is 8. These are plain numbers and not bits: joining OUTLINE (1) and
// SHADOW (2) bitwise would give 3, which is GLOW, so one value cannot carry two effects.
enum class LabelEffect : int32_t {
  NORMAL = 0, OUTLINE, SHADOW, GLOW, ITALICS, BOLD, UNDERLINE, STRIKETHROUGH, ALL
};

// With three bases, a label's address as a LabelProtocol or BlendProtocol can differ from its
// address as a Node. Convert with static_cast or dynamic_cast; passing one through void* and
// reading it back as another breaks.
class Label : public Node, public LabelProtocol, public BlendProtocol {
 public:
  enum class Overflow : int32_t { NONE = 0, CLAMP = 1, SHRINK = 2, RESIZE_HEIGHT = 3 };

  // One laid-out character; positions in points, y negative below the text top.
  struct LetterPlacement {
    char32_t code = 0;
    bool valid = false;
    float posX = 0;
    float posY = 0;
    // -1 means no quad, as 0 is already the index of the first one.
    int quadIndex = -1;
    int line = 0;
  };

  static Label* create();
  static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                              const Size& dimensions = Size::ZERO,
                              TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                              TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* createWithBMFont(const std::string& bmfontPath, const std::string& text,
                                 TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                 const Vec2& imageOffset = Vec2::ZERO);
  static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
  static Label* createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
  static Label* createWithCharMap(const std::string& plistFile);

  explicit Label(TextHAlignment hAlignment = TextHAlignment::LEFT, TextVAlignment vAlignment = TextVAlignment::TOP);
  ~Label() override;

  bool initWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                   const Size& dimensions = Size::ZERO);
  bool initWithTTF(const TTFConfig& ttfConfig, const std::string& text, int maxLineWidth = 0);

  // Fonts.
  virtual bool setTTFConfig(const TTFConfig& ttfConfig);
  virtual const TTFConfig& getTTFConfig() const { return ttfConfig_; }
  virtual bool setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset = Vec2::ZERO,
                                 float fontSize = 0);
  const std::string& getBMFontFilePath() const { return bitmapFontFile_; }
  void setBMFontSize(float fontSize);
  float getBMFontSize() const { return bitmapFontSize_; }
  virtual bool setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
  virtual bool setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startCharMap);
  virtual bool setCharMap(const std::string& plistFile);
  virtual void setSystemFontName(const std::string& fontName);
  virtual const std::string& getSystemFontName() const { return systemFontName_; }
  virtual void setSystemFontSize(float fontSize);
  virtual float getSystemFontSize() const { return systemFontSize_; }
  // Raises a flag and does no work itself, so several requests in a row cost no more than one.
  virtual void requestSystemFontRefresh() { fontKindDirty_ = true; }
  virtual void installFontAtlas(FontAtlas* atlas, bool distanceFieldEnabled = false, bool alphaOnlyShader = false);
  FontAtlas* getFontAtlas() const { return fontAtlas_; }
  LabelType getLabelType() const { return fontKind_; }

  // Text and content.
  void setString(const std::string& text) override;
  // UTF-8, so size() counts bytes and not letters: a lone é has size 2 here but is one element in
  // codepoints_.
  const std::string& getString() const override { return displayText_; }
  int getStringLength();
  int getStringNumLines();
  virtual void updateContent();
  virtual Sprite* getLetter(int letterIndex);
  // While this is true, the placements, line widths and text height may still describe an earlier
  // text or setting: their getters return what is stored and start no layout.
  bool isLayoutDirty() const { return layoutDirty_; }

  // Layout settings.
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return boxSize_; }
  // Passes the current height along so that only the width changes: on a 100 by 40 box,
  // setWidth(150) becomes setDimensions(150, 40).
  void setWidth(float width) { setDimensions(width, boxHeight_); }
  float getWidth() const { return boxWidth_; }
  void setHeight(float height) { setDimensions(boxWidth_, height); }
  float getHeight() const { return boxHeight_; }
  void setMaxLineWidth(float maxLineWidth);
  float getMaxLineWidth() const { return maxLineWidth_; }
  void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
  // The one-axis forms fill in the other axis from the stored value, so whatever the two-argument
  // form does on a change holds for them too.
  void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }
  void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }
  void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(hAlignment_, vAlignment); }
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }
  TextHAlignment getTextAlignment() const { return hAlignment_; }
  void setLineHeight(float height);
  float getLineHeight() const;
  void setLineSpacing(float spacing);
  float getLineSpacing() const { return lineSpacing_; }
  void setAdditionalKerning(float space);
  float getAdditionalKerning() const { return additionalKerning_; }
  void setLineBreakWithoutSpace(bool breakWithoutSpace);
  void enableWrap(bool enable);
  bool isWrapEnabled() const { return wrapEnabled_; }
  void setOverflow(Overflow overflow);
  Overflow getOverflow() const { return overflow_; }
  void setClipMarginEnabled(bool enabled) { clipMarginEnabled_ = enabled; }
  bool isClipMarginEnabled() const { return clipMarginEnabled_; }

  // Layout results (for the host and tests).
  const std::vector<LetterPlacement>& getLetterPlacements() const { return placements_; }
  const std::vector<float>& getLineWidths() const { return lineWidths_; }
  const std::vector<float>& getLineOffsets() const { return lineOffsets_; }
  float getTextHeight() const { return textHeight_; }
  // How far the text moves the pen: the widest line's advance in points, counting
  // the blanks that end a line, which the content width (ending at the last visible
  // character) leaves out. Runs of text set one after another step by it. A label
  // with a fixed width answers that width.
  float getAdvanceWidth();
  float getBitmapFontScale() const { return bitmapFontScale_; }
  const std::vector<SpriteBatchNode*>& getPageBatches() const { return pageBatches_; }

  // Colour.
  virtual void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return textColor_; }
  LabelEffect getLabelEffectType() const { return activeEffect_; }
  virtual void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
  virtual void enableGlow(const Color4B& glowColor);
  virtual void enableShadow(const Color4B& shadowColor = Color4B(0, 0, 0, 255), const Size& offset = Size(2, -2),
                            int blurRadius = 0);
  // Italics is no font feature here: it sets the node's own X skew to 12. That replaces a skew the
  // caller had set, and a later setRotationSkewX replaces the slant in turn.
  void enableItalics() { setRotationSkewX(12); }
  void enableBold();
  void enableUnderline();
  void enableStrikethrough();
  // Goes through the virtual overload, so a subclass overriding that one handles both calls. Such
  // a subclass also needs a using-declaration to keep this form callable on its own type, because
  // overriding one overload hides the other by name.
  virtual void disableEffect() { disableEffect(LabelEffect::ALL); }
  virtual void disableEffect(LabelEffect effect);
  Color4F getEffectColor() const { return effectColor_; }
  float getOutlineSize() const { return outlineSize_; }
  bool isShadowEnabled() const { return shadowEnabled_; }
  Size getShadowOffset() const { return shadowOffset_; }
  Color4F getShadowColor() const { return shadowColor_; }
  float getShadowBlurRadius() const { return shadowBlurRadius_; }
  bool isBold() const { return boldOn_; }
  bool isStrikethrough() const { return strikethroughOn_; }
  DrawNode* getLineDrawer() const { return lineDrawer_; }
  virtual void applyFontDefinition(const FontDefinition& definition);

  // Blending.
  const BlendFunc& getBlendFunc() const override { return blendFunc_; }
  void setBlendFunc(const BlendFunc& blendFunc) override;
  void setOpacityModifyRGB(bool modify) override;
  bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }

  // Node.
  std::string getDescription() const override;
  void setGlobalZOrder(float globalZOrder) override;
  const Size& getContentSize() const override;
  Rect getBoundingBox() const override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void updateDisplayedOpacity(uint8_t parentOpacity) override;
  void updateDisplayedColor(const Color3B& parentColor) override;
  void setCameraMask(unsigned short mask, bool applyChildren = true) override;
  void refreshQuadColors();
  void applyDisplayedColor() override { refreshQuadColors(); }

  virtual bool layoutText();
  virtual void selectShaderProgram();

 private:
  // Triangles of one batch together with an index array it owns. The unique_ptr makes a batch
  // movable but not copyable, and a move leaves the array at its address. Unsigned short indices
  // reach vertices 0 to 65535, which at four corners per quad is 16384 quads.
  struct TriangleBatch {
    TrianglesCommand::Triangles triangles;
    std::unique_ptr<unsigned short[]> indices;
  };
  using TokenLengthFn = int (Label::*)(const std::u32string&, int, int);

  void reset();
  bool applyTTFConfig(const TTFConfig& ttfConfig);
  void dropAtlas();
  void releasePageBatches();
  void onAtlasPurged(void* atlas);
  void onAtlasReset(void* atlas);
  void createStringSprite();
  FontDefinition systemFontDefinition() const;
  void createShadowSprite(const FontDefinition& definition);
  void drawTextLines();
  void drawShadowPass(const Color4F& color);

  // Layout.
  bool loadKernings(const std::u32string& text);
  void computeBitmapFontScale();
  // Shared by both wrapping modes: the member function passed in says how long the token starting
  // at a given position is, and so decides where a line may break. A new mode needs only another
  // function of this signature.
  bool wrapText(TokenLengthFn tokenLengthOf);
  bool wrapTextByWord() { return wrapText(&Label::wordTokenLength); }
  bool wrapTextByChar() { return wrapText(&Label::charTokenLength); }
  bool wrapForSettings();
  int wordTokenLength(const std::u32string& text, int start, int length);
  // One character is one token, so a line may break inside a word. The unused parameters are there
  // to match TokenLengthFn; without them the function could not be passed to wrapText.
  int charTokenLength(const std::u32string&, int, int) { return 1; }
  void recordLetter(int index, char32_t code, bool valid, float x, float y, int line);
  void recordPlaceholder(int index, char32_t code);
  void computeLineOffsets();
  bool buildLetterQuads();
  void repositionLetterSprites();
  void applyLetterScale(Sprite* sprite) const;
  bool textTooTall() const;
  bool letterOutsideWidth() const;
  float currentFontSize() const;
  template <typename Fits>
  void shrinkToFit(Fits stillTooBig);
  void applyFontSize(float size);
  void restoreRequestedFontSize();
  void rescaleToRequestedFontSize();
  // A new layout can move the letters, so triangles built from the old one go stale with it.
  // Setting layoutDirty_ alone would leave trianglesStale_ claiming that they still match.
  void markLayoutDirty() { layoutDirty_ = trianglesStale_ = true; }

  // Drawing.
  void drawWithTriangles(Renderer* renderer, const Mat4& transform, uint32_t flags);
  void drawAllPasses(const Mat4& transform);
  void buildTriangleBatch(size_t page);
  void updateLetterSprites();
  size_t quadsInUse() const;

  // A label with no font set counts as a system-font label, and with the defaults below that means
  // Helvetica at size 12.
  LabelType fontKind_ = LabelType::SYSTEM_FONT;
  // Starts clean, as there is no text to place yet, while trianglesStale_ starts true because no
  // triangles have been built.
  bool layoutDirty_ = false;
  // The text in two forms: one element per code point here, and UTF-8 in displayText_ for
  // getString. Code that changes one has to bring the other along, or letter indices and the
  // reported string drift apart.
  std::u32string codepoints_;
  std::string displayText_;
  int lineCount_ = 0;
  std::string bitmapFontFile_;
  TTFConfig ttfConfig_;
  float outlineSize_ = 0;
  bool fontKindDirty_ = false;
  std::string systemFontName_ = "Helvetica";
  float systemFontSize_ = 12;
  Sprite* stringSprite_ = nullptr;
  Sprite* shadowSprite_ = nullptr;
  FontAtlas* fontAtlas_ = nullptr;
  std::vector<SpriteBatchNode*> pageBatches_;
  std::vector<LetterPlacement> placements_;
  Sprite* quadBuilder_ = nullptr;
  Rect quadRect_;
  int letterCount_ = 0;
  float lineHeight_ = 0;
  float lineSpacing_ = 0;
  float additionalKerning_ = 0;
  // The pointer carries no array length, so kerningCount_ has to change together with it.
  std::unique_ptr<int[]> kernings_;
  int kerningCount_ = 0;
  bool lineBreakWithoutSpace_ = false;
  float maxLineWidth_ = 0;
  // The box is held twice: getDimensions reads this member, getWidth and getHeight read the two
  // floats after it. Update all three together, or the getters disagree.
  Size boxSize_;
  float boxWidth_ = 0;
  float boxHeight_ = 0;
  TextHAlignment hAlignment_ = TextHAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
  float textHeight_ = 0;
  float advanceWidth_ = 0;  // negative: a system-font text not measured yet
  std::vector<float> lineWidths_;
  std::vector<float> lineOffsets_;
  float textTop_ = 0;
  float clipTop_ = 0;
  float clipBottom_ = 0;
  LabelEffect activeEffect_ = LabelEffect::NORMAL;
  Color4F effectColor_ = Color4F(0, 0, 0, 1);
  Color4B textColor_ = Color4B(255, 255, 255, 255);
  // textColor_ as floats, where 255 becomes 1. Both forms have to be set in one go; the same holds
  // for shadowColor_ and shadowColorBytes_, which start as opaque black.
  Color4F textColorFloat_ = Color4F(1, 1, 1, 1);
  QuadCommand pageQuadCommand_;
  CustomCommand drawCommand_;
  int effectColorLocation_ = -1;
  int effectTypeLocation_ = -1;
  int textColorLocation_ = -1;
  bool distanceFieldShader_ = false;
  bool alphaOnlyShader_ = false;
  bool shadowEnabled_ = false;
  bool shadowMatrixDirty_ = false;
  Mat4 shadowMatrix_;
  Size shadowOffset_;
  Color4F shadowColor_ = Color4F(0, 0, 0, 1);
  Color4B shadowColorBytes_ = Color4B(0, 0, 0, 255);
  float shadowBlurRadius_ = 0;
  bool clipMarginEnabled_ = false;
  bool blendFuncSet_ = false;
  BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  bool lastVisible_ = true;
  bool opacityModifyRGB_ = false;
  std::unordered_map<int, Sprite*> letterSprites_;
  EventListenerCustom* purgeListener_ = nullptr;
  EventListenerCustom* resetListener_ = nullptr;
  bool wrapEnabled_ = true;
  float bitmapFontSize_ = -1;
  float bitmapFontScale_ = 1;
  Overflow overflow_ = Overflow::NONE;
  float requestedFontSize_ = 0;
  bool boldOn_ = false;
  DrawNode* lineDrawer_ = nullptr;
  bool strikethroughOn_ = false;
  // Held by pointer, so a command keeps its address when the vector grows. The batches below sit
  // in their vector directly and may move, though their index arrays do not.
  std::vector<std::unique_ptr<TrianglesCommand>> pageTriangleCommands_;
  std::vector<TriangleBatch> pageTriangles_;
  bool trianglesStale_ = true;
};

}  // namespace gx
