#pragma once
// Mixed content (styled text, images, custom nodes, line breaks) wrapped into rows
// within the widget's width. The element list is built by hand or read from a
// small mark-up; link text and link images open their URL when touched.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Value.h"
#include "scene/Component.h"
#include "ui/RichElement.h"
#include "ui/Widget.h"

namespace gx {

class EventDispatcher;
class EventListenerTouchAllAtOnce;
class Label;

namespace ui {

class RichText : public Widget {
 public:
  using OpenUrlHandler = std::function<void(const std::string& url)>;

  enum WrapMode : int32_t { WRAP_PER_WORD = 0, WRAP_PER_CHAR = 1 };
  enum class HorizontalAlignment : int32_t { LEFT = 0, CENTER = 1, RIGHT = 2 };

  // Keys of the defaults dictionary and of the mark-up's style maps; each equals its name.
  static const std::string KEY_VERTICAL_SPACE;
  static const std::string KEY_WRAP_MODE;
  static const std::string KEY_HORIZONTAL_ALIGNMENT;
  static const std::string KEY_FONT_COLOR_STRING;
  static const std::string KEY_FONT_SIZE;
  static const std::string KEY_FONT_SMALL;
  static const std::string KEY_FONT_BIG;
  static const std::string KEY_FONT_FACE;
  static const std::string KEY_TEXT_BOLD;
  static const std::string KEY_TEXT_ITALIC;
  static const std::string KEY_TEXT_LINE;
  static const std::string VALUE_TEXT_LINE_NONE;
  static const std::string VALUE_TEXT_LINE_DEL;
  static const std::string VALUE_TEXT_LINE_UNDER;
  static const std::string KEY_TEXT_STYLE;
  static const std::string VALUE_TEXT_STYLE_NONE;
  static const std::string VALUE_TEXT_STYLE_OUTLINE;
  static const std::string VALUE_TEXT_STYLE_SHADOW;
  static const std::string VALUE_TEXT_STYLE_GLOW;
  static const std::string KEY_TEXT_OUTLINE_COLOR;
  static const std::string KEY_TEXT_OUTLINE_SIZE;
  static const std::string KEY_TEXT_SHADOW_COLOR;
  static const std::string KEY_TEXT_SHADOW_OFFSET_WIDTH;
  static const std::string KEY_TEXT_SHADOW_OFFSET_HEIGHT;
  static const std::string KEY_TEXT_SHADOW_BLUR_RADIUS;
  static const std::string KEY_TEXT_GLOW_COLOR;
  static const std::string KEY_URL;
  static const std::string KEY_ANCHOR_FONT_COLOR_STRING;
  static const std::string KEY_ANCHOR_TEXT_BOLD;
  static const std::string KEY_ANCHOR_TEXT_ITALIC;
  static const std::string KEY_ANCHOR_TEXT_LINE;
  static const std::string KEY_ANCHOR_TEXT_STYLE;
  static const std::string KEY_ANCHOR_TEXT_OUTLINE_COLOR;
  static const std::string KEY_ANCHOR_TEXT_OUTLINE_SIZE;
  static const std::string KEY_ANCHOR_TEXT_SHADOW_COLOR;
  static const std::string KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH;
  static const std::string KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT;
  static const std::string KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS;
  static const std::string KEY_ANCHOR_TEXT_GLOW_COLOR;

  static RichText* create();
  // Null when the mark-up does not parse.
  static RichText* createWithXML(const std::string& xml, const ValueMap& defaults = ValueMap(),
                                 const OpenUrlHandler& handleOpenUrl = nullptr);
  ~RichText() override;

  // False when the mark-up is not well-formed; elements read before the damage stay.
  bool initWithXML(const std::string& xml, const ValueMap& defaults = ValueMap(),
                   const OpenUrlHandler& handleOpenUrl = nullptr);

  // ---- element list ----
  void insertElement(RichElement* element, int index);
  void pushBackElement(RichElement* element);
  void removeElement(int index);
  void removeElement(RichElement* element);
  void removeAllElements();
  const std::vector<RichElement*>& getElements() const { return richElements_; }

  // ---- layout settings ----
  void setWrapMode(WrapMode wrapMode);
  WrapMode getWrapMode() const;
  void setHorizontalAlignment(HorizontalAlignment alignment);
  HorizontalAlignment getHorizontalAlignment() const;
  void setVerticalSpace(float space);

  // ---- styles of the mark-up's outermost element ----
  void setFontColor(const std::string& color);
  std::string getFontColor();
  Color3B getFontColor3B();
  void setFontSize(float size);
  float getFontSize();
  void setFontFace(const std::string& face);
  std::string getFontFace();

  // ---- link styles the mark-up reader applies to "a" ----
  void setAnchorFontColor(const std::string& color);
  std::string getAnchorFontColor();
  Color3B getAnchorFontColor3B();
  void setAnchorTextBold(bool enable);
  bool isAnchorTextBoldEnabled();
  void setAnchorTextItalic(bool enable);
  bool isAnchorTextItalicEnabled();
  void setAnchorTextDel(bool enable);
  bool isAnchorTextDelEnabled();
  void setAnchorTextUnderline(bool enable);
  bool isAnchorTextUnderlineEnabled();
  void setAnchorTextOutline(bool enable, const Color3B& outlineColor = Color3B(255, 255, 255), int outlineSize = -1);
  bool isAnchorTextOutlineEnabled();
  Color3B getAnchorTextOutlineColor3B();
  int getAnchorTextOutlineSize();
  void setAnchorTextShadow(bool enable, const Color3B& shadowColor = Color3B(0, 0, 0),
                           const Size& offset = Size(2.0f, -2.0f), int blurRadius = 0);
  bool isAnchorTextShadowEnabled();
  Color3B getAnchorTextShadowColor3B();
  Size getAnchorTextShadowOffset();
  int getAnchorTextShadowBlurRadius();
  void setAnchorTextGlow(bool enable, const Color3B& glowColor = Color3B(255, 255, 255));
  bool isAnchorTextGlowEnabled();
  Color3B getAnchorTextGlowColor3B();

  void setDefaults(const ValueMap& defaults);
  // A copy of the defaults dictionary.
  ValueMap getDefaults() const { return defaults_; }

  // "#rgb", "#rrggbb" or "#rrggbbaa" (alpha dropped); any other length is white.
  static Color3B color3BWithString(const std::string& color);
  static std::string stringWithColor3B(const Color3B& color);
  static std::string stringWithColor4B(const Color4B& color);

  // The handler when one is set, otherwise the platform's opener.
  void openUrl(const std::string& url);
  // Rebuilds the renderers when something changed since the last format.
  void formatText();
  bool isFormatDirty() const { return formatTextDirty_; }

  std::string getDescription() const override;
  void setContentSize(const Size& contentSize) override;
  bool init() override;
  void ignoreContentAdaptWithSize(bool ignore) override;
  Node* getVirtualRenderer() override { return this; }

  RichText();

 protected:
  void adaptRenderers() override { formatText(); }

 private:
  friend class RichTextLayoutPass;

  bool formatTextDirty_ = true;
  std::vector<RichElement*> richElements_;
  std::vector<std::vector<Node*>> elementRenders_;
  float leftSpaceWidth_ = 0;
  ValueMap defaults_;
  OpenUrlHandler handleOpenUrl_;
  // Expires with the widget; link components hold it weakly.
  std::shared_ptr<char> aliveToken_ = std::make_shared<char>(0);
};

// Calls `handler` with `url` for every touch that ends inside its owner node.
class ListenerComponent : public Component {
 public:
  static const std::string COMPONENT_NAME;  // "gx_ui_UIRichText_ListenerComponent"

  static ListenerComponent* create(Node* parent, const std::string& url,
                                   const RichText::OpenUrlHandler& handler);
  ~ListenerComponent() override;

  const std::string& getUrl() const { return url_; }

 private:
  ListenerComponent(Node* parent, const std::string& url, const RichText::OpenUrlHandler& handler);
  void onTouchesEnded(const std::vector<Touch*>& touches);

  Node* parent_ = nullptr;  // not retained: the parent owns this component
  std::string url_;
  RichText::OpenUrlHandler handleOpenUrl_;
  EventListenerTouchAllAtOnce* touchListener_ = nullptr;  // retained
  EventDispatcher* dispatcher_ = nullptr;                 // retained
};

}  // namespace ui
}  // namespace gx
