// Rich text layout: elements become labels, sprites and nodes, text is split into
// rows by word or by character, rows are stacked and aligned; link renderers get
// a touch component that opens their URL. Text steps by its advance, so a space
// that ends one element still parts it from the next.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouch.h"
#include "base/StringUtils.h"
#include "base/Touch.h"
#include "platform/FileUtils.h"
#include "platform/FontDefinition.h"
#include "scene/Sprite.h"
#include "ui/Label.h"
#include "ui/RichText.h"

namespace gx {
namespace ui {

// ---- link component ----

const std::string ListenerComponent::COMPONENT_NAME = "gx_ui_UIRichText_ListenerComponent";

ListenerComponent::ListenerComponent(Node* parent, const std::string& url, const RichText::OpenUrlHandler& handler)
    : parent_(parent), url_(url), handleOpenUrl_(handler) {}

ListenerComponent* ListenerComponent::create(Node* parent, const std::string& url,
                                             const RichText::OpenUrlHandler& handler) {
  // onTouchesEnded uses the parent unchecked, so a component without one is refused here.
  if (!parent) return nullptr;
  auto* component = new (std::nothrow) ListenerComponent(parent, url, handler);
  if (!component) return nullptr;
  component->setName(COMPONENT_NAME);
  component->touchListener_ = EventListenerTouchAllAtOnce::create();
  if (!component->touchListener_) {
    // The destructor copes with this half-built state, because both the listener and the
    // dispatcher are still null.
    delete component;
    return nullptr;
  }
  component->touchListener_->retain();
  // The callback holds a bare pointer and no reference, which avoids a cycle. It stays valid
  // because the destructor unregisters the listener before the component goes away.
  component->touchListener_->onTouchesEnded = [component](const std::vector<Touch*>& touches, Event*) {
    component->onTouchesEnded(touches);
  };
  // The dispatcher is kept and retained so that the destructor unregisters from the same one the
  // listener was added to.
  component->dispatcher_ = parent->getEventDispatcher();
  if (component->dispatcher_) {
    component->dispatcher_->retain();
    component->dispatcher_->addEventListenerWithSceneGraphPriority(component->touchListener_, parent);
  }
  component->autorelease();
  return component;
}

ListenerComponent::~ListenerComponent() {
  // Unregistering comes before both releases, since the listener's callback points at this object.
  if (dispatcher_) {
    dispatcher_->removeEventListener(touchListener_);
    dispatcher_->release();
  }
  if (touchListener_) touchListener_->release();
}

void ListenerComponent::onTouchesEnded(const std::vector<Touch*>& touches) {
  if (!handleOpenUrl_) return;
  // Every hit is decided first: opening a link may tear down the label and this
  // component with it, so nothing of ours is touched once the handler runs.
  const Size& size = parent_->getContentSize();
  // Counts touches rather than noting a single hit: two fingers that end inside the node in one
  // event call the handler twice.
  int hits = 0;
  for (Touch* touch : touches) {
    // Converting to the node's own space lets a plain rectangle test work when the node is moved,
    // scaled or rotated. All four edges count as inside.
    const Vec2 point = parent_->convertToNodeSpace(touch->getLocation());
    if (point.x >= 0 && point.x <= size.width && point.y >= 0 && point.y <= size.height) ++hits;
  }
  if (hits == 0) return;
  // Local copies, because the first call may destroy this component along with its members while
  // the loop is still running.
  const RichText::OpenUrlHandler handler = handleOpenUrl_;
  const std::string url = url_;
  for (int i = 0; i < hits; ++i) handler(url);
}

// ---- format ----

class RichTextLayoutPass {
 public:
  // One object serves one format. It keeps a plain reference to the widget and must not outlive
  // formatText.
  explicit RichTextLayoutPass(RichText& richText) : rt_(richText) {}
  void run();

 private:
  using Chars = std::vector<std::string>;

  void addNewLine();
  void pushToRow(Node* node);
  // A text renderer; it steps the row by its advance rather than its content width.
  void pushTextToRow(Label* label, float advance);
  // Gives the distance to the next node in the row: the stored advance for text, the content width
  // for anything else.
  float advanceOf(Node* node) const;
  void clearRows();
  float customWidth() const { return rt_.customSize_.width; }
  // Links call the widget only while it lives, and keep it alive during the call.
  RichText::OpenUrlHandler linkHandler() {
    RichText* widget = &rt_;
    // The token is a member of the widget, so once it has expired the raw pointer must not be
    // used.
    std::weak_ptr<char> alive = rt_.aliveToken_;
    return [widget, alive](const std::string& url) {
      if (alive.expired()) return;
      // The handler may drop the last outside reference, so one is held across the call. The
      // release may destroy the widget, which is why nothing follows it.
      widget->retain();
      widget->openUrl(url);
      widget->release();
    };
  }

  Label* makeLabel(const RichElementText& element, const std::string& text, bool fontFileExists);
  Sprite* makeSprite(const RichElementImage& element, bool byTextureType);
  static void fitImage(Sprite* sprite, const RichElementImage& element);
  void addBlankRowIfDoubleBreak(size_t index, const RichElementNewLine& element);

  void handleTextRenderer(const RichElementText& element);
  void handleLine(const RichElementText& element, const std::string& line, bool fontFileExists, int wrapMode);
  size_t wordWrapCount(Label* label, const Chars& chars, size_t estimate, float left, bool freshRow);
  size_t charWrapCount(Label* label, const Chars& chars, size_t estimate, float left, bool freshRow);
  void placeNode(Node* node);
  void layoutRows();

  RichText& rt_;
  std::unordered_map<const Node*, float> textAdvances_;
};

namespace {

bool richTextIsBreakable(const std::string& ch) {
  // Only ASCII letters and digits hold together. Spaces, punctuation and every multi-byte
  // character allow a break, so "don't" can split at the apostrophe and Chinese text between
  // characters.
  return !(ch.size() == 1 && std::isalnum(static_cast<unsigned char>(ch[0])));
}

std::string richTextJoin(const std::vector<std::string>& chars, size_t count) {
  std::string text;
  for (size_t i = 0; i < count && i < chars.size(); ++i) text += chars[i];
  return text;
}

float richTextMeasure(Label* label, const std::vector<std::string>& chars, size_t count) {
  // Measuring replaces the label's text, so a caller must set the final string once its trials are
  // done.
  label->setString(richTextJoin(chars, count));
  return label->getAdvanceWidth();
}

// The first breakable position after k (or the length).
size_t richTextNextBreak(const std::vector<std::string>& chars, size_t k) {
  // The result is a character count that leaves out the break character itself: in "ab cd", k = 0
  // gives 2, which is "ab", and k = 2 gives the full length 5.
  if (k + 1 >= chars.size()) return chars.size();
  for (size_t p = k + 1; p < chars.size(); ++p) {
    if (richTextIsBreakable(chars[p])) return p;
  }
  return chars.size();
}

// One past the last breakable character before k - 1, or -1 when there is none.
long richTextPreviousBreak(const std::vector<std::string>& chars, size_t k) {
  // Starting at k - 2 makes the result smaller than k, so repeated calls move towards the start:
  // in "ab cd", 5 gives 3, which is "ab " with its space, and 3 gives -1. The index is signed
  // because it runs below zero.
  for (long p = static_cast<long>(k) - 2; p >= 0; --p) {
    if (richTextIsBreakable(chars[static_cast<size_t>(p)])) return p + 1;
  }
  return -1;
}

// Lines as a stream's line reader gives them: a final line feed adds no empty line.
std::vector<std::string> richTextLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // "a\n" gives one line, "a\n\nb" gives three with an empty one in the middle, and an empty text
  // gives none.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

void RichText::formatText() {
  if (!formatTextDirty_) return;
  RichTextLayoutPass(*this).run();
  // Cleared after the run, because the pass sets the widget's content size and that may raise the
  // flag again. Cleared any earlier, it could stay set and cause another rebuild.
  formatTextDirty_ = false;
}

void RichTextLayoutPass::run() {
  // Renderers of the last format; a script may still hold one, so its links go first.
  for (Node* child : rt_.getProtectedChildren()) child->removeComponent(ListenerComponent::COMPONENT_NAME);
  rt_.removeAllProtectedChildren();
  clearRows();
  // A row has to exist before anything is pushed, as pushToRow drops nodes while there is none.
  addNewLine();

  const std::vector<RichElement*>& elements = rt_.richElements_;
  // When the size is ignored nothing wraps: each element becomes one renderer and only break
  // elements start a row. Otherwise text and nodes wrap within the custom width.
  if (rt_.ignoreSize_) {
    for (size_t i = 0; i < elements.size(); ++i) {
      RichElement* element = elements[i];
      Node* renderer = nullptr;
      Label* label = nullptr;
      switch (element->_type) {
        case RichElement::Type::TEXT: {
          auto* text = static_cast<RichElementText*>(element);
          renderer = label = makeLabel(*text, text->_text, FileUtils::getInstance()->isFileExist(text->_fontName));
          break;
        }
        case RichElement::Type::IMAGE: {
          auto* image = static_cast<RichElementImage*>(element);
          Sprite* sprite = makeSprite(*image, true);
          if (sprite && (image->_width != -1 || image->_height != -1)) {
            fitImage(sprite, *image);
            sprite->addComponent(ListenerComponent::create(sprite, image->_url, linkHandler()));
          }
          renderer = sprite;
          break;
        }
        case RichElement::Type::CUSTOM:
          renderer = static_cast<RichElementCustomNode*>(element)->_customNode;
          break;
        case RichElement::Type::NEWLINE:
          addBlankRowIfDoubleBreak(i, *static_cast<RichElementNewLine*>(element));
          addNewLine();
          break;
      }
      // Null covers a font or image that could not be loaded, an unset custom node and a line
      // break; none of them puts a renderer in the row here.
      if (renderer) {
        renderer->setColor(element->_color);
        renderer->setOpacity(element->_opacity);
        if (label) pushTextToRow(label, label->getAdvanceWidth());
        else pushToRow(renderer);
      }
    }
  } else {
    for (size_t i = 0; i < elements.size(); ++i) {
      RichElement* element = elements[i];
      switch (element->_type) {
        case RichElement::Type::TEXT:
          handleTextRenderer(*static_cast<RichElementText*>(element));
          break;
        case RichElement::Type::IMAGE: {
          auto* image = static_cast<RichElementImage*>(element);
          if (Sprite* sprite = makeSprite(*image, false)) {
            // Must come before placeNode, which takes the width from the content size that
            // fitImage changes.
            fitImage(sprite, *image);
            placeNode(sprite);
            sprite->addComponent(ListenerComponent::create(sprite, image->_url, linkHandler()));
          }
          break;
        }
        case RichElement::Type::CUSTOM:
          if (Node* node = static_cast<RichElementCustomNode*>(element)->_customNode) placeNode(node);
          break;
        case RichElement::Type::NEWLINE:
          // The spacer goes in first, because it belongs to the row the previous break opened, not
          // to the one opened next.
          addBlankRowIfDoubleBreak(i, *static_cast<RichElementNewLine*>(element));
          addNewLine();
          break;
      }
    }
  }
  layoutRows();
}

// Starts an empty row with the full custom width available. Every wrap and every break comes
// through here, so the remaining width always refers to the last row.
void RichTextLayoutPass::addNewLine() {
  rt_.leftSpaceWidth_ = customWidth();
  rt_.elementRenders_.emplace_back();
}

void RichTextLayoutPass::pushToRow(Node* node) {
  if (rt_.elementRenders_.empty()) return;
  // The row holds its own reference until clearRows, which keeps a new node alive until layoutRows
  // gives it a parent.
  node->retain();
  rt_.elementRenders_.back().push_back(node);
}

void RichTextLayoutPass::pushTextToRow(Label* label, float advance) {
  // Keyed by address, which stays unique because the row retains the label and clearRows empties
  // this map together with the rows.
  textAdvances_[label] = advance;
  pushToRow(label);
}

float RichTextLayoutPass::advanceOf(Node* node) const {
  auto it = textAdvances_.find(node);
  return it != textAdvances_.end() ? it->second : node->getContentSize().width;
}

void RichTextLayoutPass::clearRows() {
  for (auto& row : rt_.elementRenders_) {
    for (Node* node : row) node->release();
  }
  rt_.elementRenders_.clear();
  textAdvances_.clear();
}

void RichTextLayoutPass::addBlankRowIfDoubleBreak(size_t index, const RichElementNewLine& element) {
  // Testing index 0 first keeps index - 1 from wrapping around. layoutRows gives an empty row no
  // height, so without the zero-width spacer a second break in a row would leave no gap.
  if (index == 0 || !rt_.richElements_[index - 1]->equalType(RichElement::Type::NEWLINE)) return;
  if (Node* spacer = Node::create()) {
    spacer->setContentSize(Size(0, static_cast<float>(element._height)));
    pushToRow(spacer);
  }
}

Label* RichTextLayoutPass::makeLabel(const RichElementText& element, const std::string& text, bool fontFileExists) {
  Label* label = fontFileExists ? Label::createWithTTF(text, element._fontName, element._fontSize, Size(0, 0),
                                                       TextHAlignment::LEFT, TextVAlignment::TOP)
                                : Label::createWithSystemFont(text, element._fontName, element._fontSize, Size(0, 0),
                                                              TextHAlignment::LEFT, TextVAlignment::TOP);
  if (!label) return nullptr;  // a font that cannot be loaded: the text is skipped
  const uint32_t flags = element._flags;
  if (flags & RichElementText::ITALICS_FLAG) label->enableItalics();
  if (flags & RichElementText::BOLD_FLAG) label->enableBold();
  if (flags & RichElementText::UNDERLINE_FLAG) label->enableUnderline();
  if (flags & RichElementText::STRIKETHROUGH_FLAG) label->enableStrikethrough();
  if (flags & RichElementText::URL_FLAG) {
    // The component's parent is the label, so a text wrapped over several rows gets one touch area
    // per piece, all with the same URL.
    label->addComponent(ListenerComponent::create(label, element._url, linkHandler()));
  }
  if (flags & RichElementText::OUTLINE_FLAG) {
    label->enableOutline(Color4B(element._outlineColor, 255), element._outlineSize);
  }
  if (flags & RichElementText::SHADOW_FLAG) {
    label->enableShadow(Color4B(element._shadowColor, 255), element._shadowOffset, element._shadowBlurRadius);
  }
  if (flags & RichElementText::GLOW_FLAG) label->enableGlow(Color4B(element._glowColor, 255));
  return label;
}

Sprite* RichTextLayoutPass::makeSprite(const RichElementImage& element, bool byTextureType) {
  if (byTextureType && element._textureType != 0) return Sprite::createWithSpriteFrameName(element._filePath);
  return Sprite::create(element._filePath);
}

void RichTextLayoutPass::fitImage(Sprite* sprite, const RichElementImage& element) {
  const Size size = sprite->getContentSize();
  // An axis of zero size is skipped, which avoids dividing by zero. The axes are independent, so
  // no aspect ratio is kept: a 200 x 100 image with a width of 50 and a height of -1 becomes 50 x
  // 100.
  if (element._width != -1 && size.width > 0) sprite->setScaleX(static_cast<float>(element._width) / size.width);
  if (element._height != -1 && size.height > 0) sprite->setScaleY(static_cast<float>(element._height) / size.height);
  // Rows measure nodes by content size, which does not include scale, so the scaled size is
  // written there and the scale put back to 1 to avoid applying it twice.
  sprite->setContentSize(Size(size.width * sprite->getScaleX(), size.height * sprite->getScaleY()));
  sprite->setScale(1.0f);
}

void RichTextLayoutPass::placeNode(Node* node) {
  const float width = node->getContentSize().width;
  // Subtracts first and tests the result: with 30 left, a node 50 wide gives -20 and moves to a
  // new row, where a custom width of 100 leaves 50. An oversized node leaves a negative rest,
  // which sends whatever follows to another row.
  rt_.leftSpaceWidth_ -= width;
  if (rt_.leftSpaceWidth_ < 0.0f) {
    // Too wide for what is left: alone at the start of a new row, overflowing it if need be.
    addNewLine();
    pushToRow(node);
    rt_.leftSpaceWidth_ -= width;
  } else {
    pushToRow(node);
  }
}

void RichTextLayoutPass::handleTextRenderer(const RichElementText& element) {
  const bool fontFileExists = FileUtils::getInstance()->isFileExist(element._fontName);
  auto it = rt_.defaults_.find(RichText::KEY_WRAP_MODE);
  // A missing entry means wrapping by word.
  const int wrapMode = it == rt_.defaults_.end() ? 0 : it->second.asInt();
  const std::vector<std::string> lines = richTextLines(element._text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The first line goes on in the current row, right after the previous element; only later
    // lines open their own.
    if (i > 0) addNewLine();
    handleLine(element, lines[i], fontFileExists, wrapMode);
  }
}

void RichTextLayoutPass::handleLine(const RichElementText& element, const std::string& line, bool fontFileExists,
                                    int wrapMode) {
  const StringUtils::StringUTF8 utf8(line);
  Chars chars;
  chars.reserve(utf8.length());
  // Splits into whole UTF-8 characters, so no cut can fall inside a multi-byte sequence and counts
  // mean characters, not bytes.
  for (size_t i = 0; i < utf8.length(); ++i) chars.push_back(utf8.getAsCharSequence(i, 1));

  bool firstPiece = true;
  // Each turn lays out one row's piece and drops it from `chars`. It ends because both wrap
  // functions return at least 1 on a fresh row, so a turn that places nothing can only happen on a
  // partly used row.
  while (!chars.empty()) {
    if (!firstPiece) addNewLine();
    firstPiece = false;
    Label* label = makeLabel(element, richTextJoin(chars, chars.size()), fontFileExists);
    if (!label) return;
    label->setColor(element._color);
    label->setOpacity(element._opacity);
    const float width = label->getAdvanceWidth();
    const float left = rt_.leftSpaceWidth_;
    // The rest fits whole, so the row stays open and the next element continues after it.
    if (width > 0 && left >= width) {
      rt_.leftSpaceWidth_ -= width;
      pushTextToRow(label, width);
      return;
    }
    // First guess of how many characters fit; the rules refine it by measuring.
    const double guess = width > 0 ? static_cast<double>(left) / width * static_cast<double>(chars.size())
                                   : static_cast<double>(left) / element._fontSize;
    // Limited to 0 up to the length before the cast, since converting a negative or oversized
    // double to size_t is undefined. The remaining width is negative after an overflowing node.
    size_t estimate = 0;
    if (guess >= static_cast<double>(chars.size())) estimate = chars.size();
    else if (guess > 0) estimate = static_cast<size_t>(guess);
    // Exact comparison works because addNewLine copies the custom width unchanged. A fresh row
    // must accept a piece even if it is too wide.
    const bool freshRow = left == customWidth();
    const size_t count = wrapMode == 0 ? wordWrapCount(label, chars, estimate, left, freshRow)
                                       : charWrapCount(label, chars, estimate, left, freshRow);
    // Zero means nothing fits beside what the row already holds; the next turn tries again on a
    // new row.
    if (count > 0) {
      // The wrap functions leave their last trial text in the label, so the chosen piece is set
      // again before its advance is read.
      label->setString(richTextJoin(chars, count));
      pushTextToRow(label, label->getAdvanceWidth());
    }
    // Blanks at the cut are dropped so that the next row does not start with them: "hello world"
    // cut after 5 goes on with "world". This also happens when the count is 0.
    size_t next = count;
    while (next < chars.size() && chars[next].size() == 1 &&
           std::isspace(static_cast<unsigned char>(chars[next][0]))) {
      ++next;
    }
    chars.erase(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(next));
  }
}

size_t RichTextLayoutPass::wordWrapCount(Label* label, const Chars& chars, size_t estimate, float left,
                                         bool freshRow) {
  const size_t length = chars.size();
  // A single unbroken word is never split: it moves to the next row, or overflows if it already
  // starts one.
  if (std::none_of(chars.begin(), chars.end(), richTextIsBreakable)) return freshRow ? length : 0;
  size_t i = richTextNextBreak(chars, estimate);
  const float width = richTextMeasure(label, chars, i);
  if (width > left) {
    // Too wide, so step back one break at a time and take the first piece that fits. When no
    // earlier break remains, a fresh row accepts the shortest piece reached, while a used row gets
    // nothing.
    while (i > 0) {
      const long j = richTextPreviousBreak(chars, i);
      if (j < 0) break;
      if (richTextMeasure(label, chars, static_cast<size_t>(j)) <= left) return static_cast<size_t>(j);
      i = static_cast<size_t>(j);
    }
    return freshRow ? i : 0;
  }
  if (width < left) {
    // Room is left, so add one word at a time. `i` is the last count known to fit and is returned
    // when the next one overflows; an exact fit takes the longer piece.
    for (;;) {
      const size_t j = richTextNextBreak(chars, i);
      const float longer = richTextMeasure(label, chars, j);
      if (longer >= left) return longer > left ? i : j;
      if (j == length) return j;
      i = j;
    }
  }
  return i;
}

size_t RichTextLayoutPass::charWrapCount(Label* label, const Chars& chars, size_t estimate, float left,
                                         bool freshRow) {
  // Signed, because the shrinking loop below counts down to -1 when not even an empty piece fits a
  // negative remainder.
  long count = static_cast<long>(estimate);
  const float width = richTextMeasure(label, chars, estimate);
  if (width > left) {
    for (;;) {
      --count;
      if (count < 0) break;
      if (richTextMeasure(label, chars, static_cast<size_t>(count)) <= left) break;
    }
  } else if (width < left) {
    // Grows one character at a time and stops before the first that overflows, or on an exact fit.
    while (static_cast<size_t>(count) < chars.size()) {
      const float longer = richTextMeasure(label, chars, static_cast<size_t>(count) + 1);
      if (!(longer <= left)) break;
      ++count;
      if (longer >= left) break;
    }
  }
  // On a fresh row one character is placed even if it is too wide; without that the loop in
  // handleLine would never finish.
  if (count < 1) return freshRow ? 1 : 0;
  return static_cast<size_t>(count);
}

void RichTextLayoutPass::layoutRows() {
  auto value = [this](const std::string& key) -> const Value* {
    auto it = rt_.defaults_.find(key);
    return it == rt_.defaults_.end() ? nullptr : &it->second;
  };
  const Value* spaceValue = value(RichText::KEY_VERTICAL_SPACE);
  const Value* alignValue = value(RichText::KEY_HORIZONTAL_ALIGNMENT);
  const float space = spaceValue ? spaceValue->asFloat() : 0.0f;
  const int alignment = alignValue ? alignValue->asInt() : 0;
  const bool freeMode = rt_.ignoreSize_;

  const auto& rows = rt_.elementRenders_;
  std::vector<float> rowWidths(rows.size(), 0.0f), rowHeights(rows.size(), 0.0f);
  // With a custom size the width starts there and grows only if a row overflows it; otherwise it
  // is that of the widest row.
  float width = freeMode ? 0.0f : customWidth();
  float height = 0.0f;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    // Nodes step by their advance; the row ends where its last visible content
    // does, so blanks that end the row do not count.
    float x = 0;
    for (Node* node : rows[i]) {
      // Take text with a trailing space, 20 wide with an advance of 25, and a label 30 wide after
      // it: the row is 25 + 30 = 55 wide. Without that label it is 20, so the blank does not shift
      // centred or right-aligned rows.
      rowWidths[i] = std::max(rowWidths[i], x + node->getContentSize().width);
      rowHeights[i] = std::max(rowHeights[i], node->getContentSize().height);
      x += advanceOf(node);
    }
    width = std::max(width, rowWidths[i]);
    // Space is added above each filled row but the one at index 0: heights 20 and 30 with a space
    // of 5 give 55.
    height += rowHeights[i] + (i > 0 ? space : 0.0f);
  }

  // The share of free width put on the left: a row 60 wide in 100 starts at 20 when centred and at
  // 40 when right-aligned.
  const float factor = alignment == 1 ? 0.5f : alignment == 2 ? 1.0f : 0.0f;
  float y = height;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    // Goes down from the top, as y grows upwards and nodes are anchored at their lower left
    // corner. It must mirror the height sum above: from 55, the rows land at 55 - 20 = 35 and 35 -
    // 35 = 0.
    y -= rowHeights[i] + (i > 0 ? space : 0.0f);
    float x = (width - rowWidths[i]) * factor;
    for (Node* node : rows[i]) {
      node->setAnchorPoint(Vec2(0, 0));
      node->setPosition(Vec2(x, y));
      // A custom node that already has a parent, for instance because two elements share it, is
      // only moved and not added again.
      if (!node->getParent()) rt_.addProtectedChild(node, 1);
      x += advanceOf(node);
    }
  }

  rt_.setContentSize(Size(width, height));
  // Comes after the nodes were added, so their parent's reference keeps them alive once the rows
  // let go. `rows` refers to the list emptied here and holds nothing afterwards.
  clearRows();
  rt_.applyTextureSizeToContent(freeMode ? rt_.getVirtualRendererSize() : rt_.customSize_);
}

}  // namespace ui
}  // namespace gx
