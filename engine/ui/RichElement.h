/*
 * Holds one small record per piece of rich text, with tag, colour and opacity in a
 * reference-counted base. Each subclass constructor stamps its own `_type`; the layout switches on
 * that value and casts to the matching subclass without a runtime check, so the two must agree.
 * Fields stay public and can change after creation, but a record has no link back to the widget
 * that lists it, so changing one does not mark the widget for a new format.
 */
#pragma once
// The element records rich text is built from: styled text runs, images, custom
// nodes and line breaks. The records only carry data; RichText lays them out.
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"

namespace gx {

class Node;

namespace ui {

class RichElement : public Ref {
 public:
  enum class Type : int32_t { TEXT = 0, IMAGE = 1, CUSTOM = 2, NEWLINE = 3 };

  // Public: scripts make plain elements too.
  RichElement() = default;
  ~RichElement() override = default;

  bool init(int tag, const Color3B& color, uint8_t opacity);
  bool equalType(Type type) const { return _type == type; }
  void setColor(const Color3B& color) { _color = color; }

  Type _type = Type::TEXT;
  int _tag = 0;
  Color3B _color{0, 0, 0};
  // Layout copies this onto every label it makes, so a text element left at 0 is laid out but
  // fully transparent.
  uint8_t _opacity = 0;
};

class RichElementText : public RichElement {
 public:
  // Style bits of `_flags`.
  enum : uint32_t {
    // The bits combine with |: bold and underlined is 2 | 4 = 6.
    ITALICS_FLAG = 1 << 0,
    BOLD_FLAG = 1 << 1,
    UNDERLINE_FLAG = 1 << 2,
    STRIKETHROUGH_FLAG = 1 << 3,
    // Layout attaches the touch component to text only when this bit is set; a filled `_url` alone
    // does nothing.
    URL_FLAG = 1 << 4,
    OUTLINE_FLAG = 1 << 5,
    SHADOW_FLAG = 1 << 6,
    GLOW_FLAG = 1 << 7
  };

  static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                 const std::string& fontName, float fontSize, uint32_t flags = 0,
                                 const std::string& url = "",
                                 const Color3B& outlineColor = Color3B(255, 255, 255), int outlineSize = -1,
                                 const Color3B& shadowColor = Color3B(0, 0, 0),
                                 const Size& shadowOffset = Size(2.0f, -2.0f), int shadowBlurRadius = 0,
                                 const Color3B& glowColor = Color3B(255, 255, 255));
  bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& text, const std::string& fontName,
            float fontSize, uint32_t flags, const std::string& url,
            const Color3B& outlineColor = Color3B(255, 255, 255), int outlineSize = -1,
            const Color3B& shadowColor = Color3B(0, 0, 0), const Size& shadowOffset = Size(2.0f, -2.0f),
            int shadowBlurRadius = 0, const Color3B& glowColor = Color3B(255, 255, 255));

  void enableOutline(const Color3B& color, int size = -1);
  void enableShadow(const Color3B& color, const Size& offset);

  std::string _text;
  std::string _fontName;
  float _fontSize = 0;
  uint32_t _flags = 0;
  std::string _url;
  // The outline, shadow and glow fields are read only when their bit in `_flags` is set.
  Color3B _outlineColor{0, 0, 0};
  int _outlineSize = 0;
  Color3B _shadowColor{0, 0, 0};
  Size _shadowOffset;
  int _shadowBlurRadius = 0;
  Color3B _glowColor{0, 0, 0};

  RichElementText() { _type = Type::TEXT; }
};

class RichElementImage : public RichElement {
 public:
  static RichElementImage* create(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath,
                                  const std::string& url = "", int textureType = 0);
  bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath, const std::string& url = "",
            int textureType = 0);

  void setWidth(int width) { _width = width; }
  void setHeight(int height) { _height = height; }
  void setUrl(const std::string& url) { _url = url; }

  std::string _filePath;
  Rect _textureRect;
  int _textureType = 0;  // 0 a local image file, 1 a sprite-frame name
  // Zero counts as a real target size in fitImage; only -1 leaves the axis alone.
  int _width = 0;        // -1 keeps the image's own width
  int _height = 0;
  std::string _url;

  RichElementImage() { _type = Type::IMAGE; }
};

class RichElementCustomNode : public RichElement {
 public:
  static RichElementCustomNode* create(int tag, const Color3B& color, uint8_t opacity, Node* customNode);
  bool init(int tag, const Color3B& color, uint8_t opacity, Node* customNode);
  ~RichElementCustomNode() override;

  // Layout shows this very node, not a copy. Each format detaches it and adds it again, and the
  // reference held here keeps it alive in between.
  Node* _customNode = nullptr;  // retained

  RichElementCustomNode() { _type = Type::CUSTOM; }
};

class RichElementNewLine : public RichElement {
 public:
  static RichElementNewLine* create(int tag, const Color3B& color, uint8_t opacity);
  // A break whose blank row, right after another break, is `height` high.
  static RichElementNewLine* create(int height);

  // Of two breaks in a row only the second one's height is used: 10 followed by 20 leaves one
  // blank row 20 high.
  int _height = 0;

  RichElementNewLine() { _type = Type::NEWLINE; }
};

}  // namespace ui
}  // namespace gx
