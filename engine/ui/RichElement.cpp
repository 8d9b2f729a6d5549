// The rich text element records: construction and the small setters scripts call.
#include "ui/RichElement.h"

#include <new>
#include <utility>

#include "scene/Node.h"

namespace gx {
namespace ui {

namespace {

// new, init, autorelease; null when either step fails.
template <typename Element, typename... Args>
Element* makeRichElement(Args&&... args) {
  // The nothrow form yields null when memory runs out. The test below then skips init(), and
  // deleting null does nothing.
  auto* element = new (std::nothrow) Element();
  // The arguments are passed on unchanged, so each element type needs an init() whose parameters
  // match what its create() hands over.
  if (element && element->init(std::forward<Args>(args)...)) {
    element->autorelease();
    return element;
  }
  delete element;
  return nullptr;
}

}  // namespace

bool RichElement::init(int tag, const Color3B& color, uint8_t opacity) {
  _tag = tag;
  _color = color;
  _opacity = opacity;
  return true;
}

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize, uint32_t flags,
                                         const std::string& url, const Color3B& outlineColor, int outlineSize,
                                         const Color3B& shadowColor, const Size& shadowOffset,
                                         int shadowBlurRadius, const Color3B& glowColor) {
  return makeRichElement<RichElementText>(tag, color, opacity, text, fontName, fontSize, flags, url, outlineColor,
                                          outlineSize, shadowColor, shadowOffset, shadowBlurRadius, glowColor);
}

bool RichElementText::init(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                           const std::string& fontName, float fontSize, uint32_t flags, const std::string& url,
                           const Color3B& outlineColor, int outlineSize, const Color3B& shadowColor,
                           const Size& shadowOffset, int shadowBlurRadius, const Color3B& glowColor) {
  // The shared fields are set by the base first; should that fail, the text fields stay untouched
  // and the factory deletes the element.
  if (!RichElement::init(tag, color, opacity)) return false;
  _text = text;
  _fontName = fontName;
  _fontSize = fontSize;
  // Taken as given: the outline, shadow and glow values below are stored whether or not a flag
  // turns the effect on.
  _flags = flags;
  _url = url;
  _outlineColor = outlineColor;
  _outlineSize = outlineSize;
  _shadowColor = shadowColor;
  _shadowOffset = shadowOffset;
  _shadowBlurRadius = shadowBlurRadius;
  _glowColor = glowColor;
  return true;
}

void RichElementText::enableOutline(const Color3B& color, int size) {
  _outlineColor = color;
  _outlineSize = size;
  // The bit is added with OR, so effects enabled earlier stay on: calling enableOutline() and then
  // enableShadow() leaves both flags set.
  _flags |= OUTLINE_FLAG;
}

// Sets colour and offset but keeps the blur radius given to init().
void RichElementText::enableShadow(const Color3B& color, const Size& offset) {
  _shadowColor = color;
  _shadowOffset = offset;
  _flags |= SHADOW_FLAG;
}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, uint8_t opacity,
                                           const std::string& filePath, const std::string& url, int textureType) {
  return makeRichElement<RichElementImage>(tag, color, opacity, filePath, url, textureType);
}

bool RichElementImage::init(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath,
                            const std::string& url, int textureType) {
  if (!RichElement::init(tag, color, opacity)) return false;
  _filePath = filePath;
  // The size is not a parameter here. Width and height start at -1, a value that no real size has.
  _width = -1;
  _height = -1;
  _url = url;
  _textureType = textureType;
  return true;
}

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color, uint8_t opacity,
                                                     Node* customNode) {
  return makeRichElement<RichElementCustomNode>(tag, color, opacity, customNode);
}

bool RichElementCustomNode::init(int tag, const Color3B& color, uint8_t opacity, Node* customNode) {
  if (!RichElement::init(tag, color, opacity)) return false;
  // The new node is retained before the old one is released. If both are the same node, the
  // opposite order could destroy it in between.
  if (customNode) customNode->retain();
  if (_customNode) _customNode->release();
  _customNode = customNode;
  return true;
}

// Balances the retain in init(). The pointer is null when the element was created without a node.
RichElementCustomNode::~RichElementCustomNode() {
  if (_customNode) _customNode->release();
}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, uint8_t opacity) {
  return makeRichElement<RichElementNewLine>(tag, color, opacity);
}

RichElementNewLine* RichElementNewLine::create(int height) {
  // This short form fills in tag -1, black and full opacity. The braces give the argument the type
  // that init() expects for opacity, since the factory deduces its types from the call.
  RichElementNewLine* element = makeRichElement<RichElementNewLine>(-1, Color3B(0, 0, 0), uint8_t{255});
  // init() does not take a height, so it is set afterwards, once the factory is known to have
  // returned an element.
  if (element) element->_height = height;
  return element;
}

}  // namespace ui
}  // namespace gx
