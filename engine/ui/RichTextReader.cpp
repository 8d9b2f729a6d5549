// The mark-up reader of rich text: thirteen tags turned into elements through the
// in-place SAX parser, with a stack of nested styles.
#include <cstring>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "platform/SAXParser.h"
#include "ui/RichText.h"

namespace gx {
namespace ui {

namespace {

using RichTagHandler = std::pair<ValueMap, RichElement*> (*)(const ValueMap& attributes);

// The handler turns a tag's attributes into a style map, an element, or neither. isStyle decides
// whether startElement pushes an entry on styles_ for the tag, and endElement reads the same flag
// to pop it, so a tag must keep one value for both ends to stay balanced.
struct RichTagDescription {
  bool isStyle;
  RichTagHandler handler;
};

// The attribute under `name` as a string, or null.
const Value* richTagAttribute(const ValueMap& attributes, const char* name) {
  auto it = attributes.find(name);
  return it == attributes.end() ? nullptr : &it->second;
}

// Copies `name` into `styles[key]` when present.
void richTagCopy(const ValueMap& attributes, const char* name, ValueMap& styles, const std::string& key) {
  if (const Value* v = richTagAttribute(attributes, name)) styles[key] = v->asString();
}

// Only attributes that were written reach the map. A font tag with just a size therefore leaves
// colour and face unset in its entry, and the lookups go on to the enclosing tags for those two.
std::pair<ValueMap, RichElement*> richTagFont(const ValueMap& a) {
  ValueMap styles;
  richTagCopy(a, "size", styles, RichText::KEY_FONT_SIZE);
  richTagCopy(a, "color", styles, RichText::KEY_FONT_COLOR_STRING);
  richTagCopy(a, "face", styles, RichText::KEY_FONT_FACE);
  return {styles, nullptr};
}

// Shared by the tags that take no attributes. For bold, italic, small and big, pushStyle looks
// only at whether the key is present, so the value matters just for the line key.
std::pair<ValueMap, RichElement*> richTagFlag(const std::string& key, const Value& value) {
  ValueMap styles;
  styles[key] = value;
  return {styles, nullptr};
}

// A missing or empty src, or a failed create, gives a null element. startElement then adds nothing
// to the widget, and reading goes on after the tag.
std::pair<ValueMap, RichElement*> richTagImage(const ValueMap& a) {
  const Value* src = richTagAttribute(a, "src");
  if (!src || src->asString().empty()) return {ValueMap(), nullptr};
  int textureType = 0;
  // Folds the attribute to two values: absent or 0 stays 0, and other numbers, such as 7, become
  // 1.
  if (const Value* type = richTagAttribute(a, "type")) textureType = type->asInt() == 0 ? 0 : 1;
  RichElementImage* image =
      RichElementImage::create(0, Color3B(255, 255, 255), 255, src->asString(), "", textureType);
  if (!image) return {ValueMap(), nullptr};
  if (const Value* height = richTagAttribute(a, "height")) {
    // Negative sizes are ignored and leave the image's own height, while 0 is passed on as a real
    // value.
    if (height->asInt() >= 0) image->setHeight(height->asInt());
  }
  if (const Value* width = richTagAttribute(a, "width")) {
    if (width->asInt() >= 0) image->setWidth(width->asInt());
  }
  return {ValueMap(), image};
}

// Without href the map is empty, so pushStyle skips the whole link branch. An empty entry is still
// pushed for the closing tag to pop.
std::pair<ValueMap, RichElement*> richTagAnchor(const ValueMap& a) {
  ValueMap styles;
  richTagCopy(a, "href", styles, RichText::KEY_URL);
  return {styles, nullptr};
}

// The white given here is only a placeholder, since startElement sets the colour in force before
// adding the element.
std::pair<ValueMap, RichElement*> richTagBreak(const ValueMap&) {
  return {ValueMap(), RichElementNewLine::create(0, Color3B(255, 255, 255), 255)};
}

std::pair<ValueMap, RichElement*> richTagOutline(const ValueMap& a) {
  ValueMap styles;
  styles[RichText::KEY_TEXT_STYLE] = RichText::VALUE_TEXT_STYLE_OUTLINE;
  richTagCopy(a, "color", styles, RichText::KEY_TEXT_OUTLINE_COLOR);
  richTagCopy(a, "size", styles, RichText::KEY_TEXT_OUTLINE_SIZE);
  return {styles, nullptr};
}

std::pair<ValueMap, RichElement*> richTagShadow(const ValueMap& a) {
  ValueMap styles;
  styles[RichText::KEY_TEXT_STYLE] = RichText::VALUE_TEXT_STYLE_SHADOW;
  richTagCopy(a, "color", styles, RichText::KEY_TEXT_SHADOW_COLOR);
  richTagCopy(a, "offsetWidth", styles, RichText::KEY_TEXT_SHADOW_OFFSET_WIDTH);
  richTagCopy(a, "offsetHeight", styles, RichText::KEY_TEXT_SHADOW_OFFSET_HEIGHT);
  richTagCopy(a, "blurRadius", styles, RichText::KEY_TEXT_SHADOW_BLUR_RADIUS);
  return {styles, nullptr};
}

std::pair<ValueMap, RichElement*> richTagGlow(const ValueMap& a) {
  ValueMap styles;
  styles[RichText::KEY_TEXT_STYLE] = RichText::VALUE_TEXT_STYLE_GLOW;
  richTagCopy(a, "color", styles, RichText::KEY_TEXT_GLOW_COLOR);
  return {styles, nullptr};
}

// Built on the first call and shared by every reader after that. Keys are compared exactly, so an
// upper-case B is not found; unlisted tags change no style, but the text inside them is still
// read.
const std::unordered_map<std::string, RichTagDescription>& richTagTable() {
  static const std::unordered_map<std::string, RichTagDescription> table = {
      {"font", {true, richTagFont}},
      {"b", {true, [](const ValueMap&) { return richTagFlag(RichText::KEY_TEXT_BOLD, Value(true)); }}},
      {"i", {true, [](const ValueMap&) { return richTagFlag(RichText::KEY_TEXT_ITALIC, Value(true)); }}},
      {"del",
       {true,
        [](const ValueMap&) { return richTagFlag(RichText::KEY_TEXT_LINE, Value(RichText::VALUE_TEXT_LINE_DEL)); }}},
      {"u",
       {true,
        [](const ValueMap&) {
          return richTagFlag(RichText::KEY_TEXT_LINE, Value(RichText::VALUE_TEXT_LINE_UNDER));
        }}},
      {"small", {true, [](const ValueMap&) { return richTagFlag(RichText::KEY_FONT_SMALL, Value(true)); }}},
      {"big", {true, [](const ValueMap&) { return richTagFlag(RichText::KEY_FONT_BIG, Value(true)); }}},
      {"img", {false, richTagImage}},
      {"a", {true, richTagAnchor}},
      {"br", {false, richTagBreak}},
      {"outline", {true, richTagOutline}},
      {"shadow", {true, richTagShadow}},
      {"glow", {true, richTagGlow}},
  };
  return table;
}

}  // namespace

// Receives the parser's events for one initWithXML call and fills the widget.
class MyXMLVisitor : public SAXDelegator {
 public:
  // Room for 20 nested style tags without a reallocation; deeper nesting just grows the vector.
  explicit MyXMLVisitor(RichText* richText) : richText_(richText) { styles_.reserve(20); }

  void startElement(void*, const char* name, const char** atts) override;
  void endElement(void*, const char* name) override;
  void textHandler(void*, const char* s, int len) override;

  // Set when a closing tag did not match its opening tag; nothing is read after it.
  bool failed() const { return failed_; }

 private:
  enum class Line : int32_t { NONE = 0, UNDER = 1, DEL = 2 };
  enum class Effect : int32_t { NONE = 0, OUTLINE = 1, SHADOW = 2, GLOW = 3 };

  // What one open style tag set, and nothing inherited. A size of -1, an empty string, a false
  // flag or NONE means the tag did not speak about that property, and the lookups then ask the
  // enclosing entry.
  struct Attributes {
    std::string face;
    std::string url;
    float fontSize = -1;
    Color3B color{0, 0, 0};
    // Needed because black, the default colour, is also a colour that mark-up can ask for, so the
    // value itself cannot mark the unset state.
    bool hasColor = false;
    bool bold = false;
    bool italics = false;
    Line line = Line::NONE;
    Effect effect = Effect::NONE;
    Color3B outlineColor{0, 0, 0};
    int outlineSize = -1;
    Color3B shadowColor{0, 0, 0};
    Size shadowOffset;
    int shadowBlurRadius = 0;
    Color3B glowColor{0, 0, 0};
  };

  // Walks from the innermost open tag outwards and returns the first entry that satisfies the
  // predicate, or null. The pointer goes into styles_, so it must not be kept across a push or
  // pop.
  template <typename Answers>
  const Attributes* find(Answers answers) const {
    for (auto it = styles_.rbegin(); it != styles_.rend(); ++it) {
      if (answers(*it)) return &*it;
    }
    return nullptr;
  }

  Color3B getColor() const {
    const Attributes* a = find([](const Attributes& s) { return s.hasColor; });
    return a ? a->color : Color3B(255, 255, 255);
  }
  float getFontSize() const {
    // The exact comparison works because -1 is stored as the marker and not computed. A size of 0
    // counts as set.
    const Attributes* a = find([](const Attributes& s) { return s.fontSize != -1; });
    return a ? a->fontSize : 12.0f;
  }
  std::string getFace() const {
    const Attributes* a = find([](const Attributes& s) { return !s.face.empty(); });
    return a ? a->face : "fonts/Marker Felt.ttf";
  }
  std::string getURL() const {
    const Attributes* a = find([](const Attributes& s) { return !s.url.empty(); });
    return a ? a->url : std::string();
  }
  // A flag holds if any open entry has it, so an inner tag can add bold or italics but cannot
  // switch off what an outer one turned on.
  bool has(bool Attributes::*flag) const {
    return find([flag](const Attributes& s) { return s.*flag; }) != nullptr;
  }
  bool hasLine(Line line) const {
    return find([line](const Attributes& s) { return s.line == line; }) != nullptr;
  }
  // Colour, size and offset are all read from the one entry returned and are not merged outwards.
  // With an outline tag of size 2 inside a red outline tag, the text gets size 2 and the inner
  // entry's default black.
  const Attributes* effect(Effect e) const {
    return find([e](const Attributes& s) { return s.effect == e; });
  }

  void pushStyle(const ValueMap& styles);

  RichText* richText_;  // not owned
  std::vector<Attributes> styles_;
  // Names of all open tags, including unknown ones and those without a style, so it can be longer
  // than styles_.
  std::vector<std::string> openElements_;
  bool failed_ = false;
};

// Fills a fresh entry and pushes it last. Until then getFontSize sees only the enclosing tags,
// which is what the relative sizes below depend on.
void MyXMLVisitor::pushStyle(const ValueMap& styles) {
  Attributes a;
  auto get = [&styles](const std::string& key) -> const Value* {
    auto it = styles.find(key);
    return it == styles.end() ? nullptr : &it->second;
  };
  if (const Value* v = get(RichText::KEY_FONT_SIZE)) a.fontSize = v->asFloat();
  // Relative to the enclosing size, so nesting multiplies: inside size 20, small gives 16 and a
  // second small 12.8. A big inside the first small gives 16 * 1.25 = 20 again.
  if (get(RichText::KEY_FONT_SMALL)) a.fontSize = getFontSize() * 0.8f;
  if (get(RichText::KEY_FONT_BIG)) a.fontSize = getFontSize() * 1.25f;
  if (const Value* v = get(RichText::KEY_FONT_COLOR_STRING)) {
    a.color = RichText::color3BWithString(v->asString());
    a.hasColor = true;
  }
  if (const Value* v = get(RichText::KEY_FONT_FACE)) a.face = v->asString();
  if (get(RichText::KEY_TEXT_BOLD)) a.bold = true;
  if (get(RichText::KEY_TEXT_ITALIC)) a.italics = true;
  if (const Value* v = get(RichText::KEY_TEXT_LINE)) {
    const std::string line = v->asString();
    if (line == RichText::VALUE_TEXT_LINE_DEL) a.line = Line::DEL;
    else if (line == RichText::VALUE_TEXT_LINE_UNDER) a.line = Line::UNDER;
  }
  if (const Value* v = get(RichText::KEY_URL)) {
    // The widget's link styles as they are now.
    a.url = v->asString();
    // The link colour takes the place of any enclosing font colour, but a font tag with a colour
    // inside the link is further in and wins for its own text.
    a.color = richText_->getAnchorFontColor3B();
    a.hasColor = true;
    if (richText_->isAnchorTextBoldEnabled()) a.bold = true;
    if (richText_->isAnchorTextItalicEnabled()) a.italics = true;
    // An entry holds a single line style, so when both are enabled the later test decides and the
    // link is struck through.
    if (richText_->isAnchorTextUnderlineEnabled()) a.line = Line::UNDER;
    if (richText_->isAnchorTextDelEnabled()) a.line = Line::DEL;
    // The effect field also holds one value: of the enabled link effects the last one tested is
    // kept, glow before shadow before outline.
    if (richText_->isAnchorTextOutlineEnabled()) {
      a.effect = Effect::OUTLINE;
      a.outlineColor = richText_->getAnchorTextOutlineColor3B();
      a.outlineSize = richText_->getAnchorTextOutlineSize();
    }
    if (richText_->isAnchorTextShadowEnabled()) {
      a.effect = Effect::SHADOW;
      a.shadowColor = richText_->getAnchorTextShadowColor3B();
      a.shadowOffset = richText_->getAnchorTextShadowOffset();
      a.shadowBlurRadius = richText_->getAnchorTextShadowBlurRadius();
    }
    if (richText_->isAnchorTextGlowEnabled()) {
      a.effect = Effect::GLOW;
      a.glowColor = richText_->getAnchorTextGlowColor3B();
    }
  }
  if (const Value* v = get(RichText::KEY_TEXT_STYLE)) {
    const std::string style = v->asString();
    if (style == RichText::VALUE_TEXT_STYLE_OUTLINE) {
      a.effect = Effect::OUTLINE;
      if (const Value* c = get(RichText::KEY_TEXT_OUTLINE_COLOR)) a.outlineColor = RichText::color3BWithString(c->asString());
      if (const Value* s = get(RichText::KEY_TEXT_OUTLINE_SIZE)) a.outlineSize = s->asInt();
    } else if (style == RichText::VALUE_TEXT_STYLE_SHADOW) {
      a.effect = Effect::SHADOW;
      if (const Value* c = get(RichText::KEY_TEXT_SHADOW_COLOR)) a.shadowColor = RichText::color3BWithString(c->asString());
      const Value* w = get(RichText::KEY_TEXT_SHADOW_OFFSET_WIDTH);
      const Value* h = get(RichText::KEY_TEXT_SHADOW_OFFSET_HEIGHT);
      // The offset is taken only when both parts are given; with one alone the entry keeps its
      // default offset.
      if (w && h) a.shadowOffset = Size(w->asFloat(), h->asFloat());
      if (const Value* r = get(RichText::KEY_TEXT_SHADOW_BLUR_RADIUS)) a.shadowBlurRadius = r->asInt();
    } else if (style == RichText::VALUE_TEXT_STYLE_GLOW) {
      a.effect = Effect::GLOW;
      if (const Value* c = get(RichText::KEY_TEXT_GLOW_COLOR)) a.glowColor = RichText::color3BWithString(c->asString());
    }
  }
  styles_.push_back(std::move(a));
}

void MyXMLVisitor::startElement(void*, const char* name, const char** atts) {
  if (failed_) return;
  // Recorded before the table lookup, so that unknown tags are matched against their closing tags
  // too. The string is a copy and does not depend on the parser's buffer.
  openElements_.emplace_back(name);
  const auto& table = richTagTable();
  auto it = table.find(name);
  if (it == table.end() || !it->second.handler) return;

  ValueMap attributes;
  // The array alternates names and values and ends with a null; a null array means no attributes.
  // If a name is repeated, the last value stays.
  for (const char** p = atts; p && p[0] && p[1]; p += 2) attributes[p[0]] = p[1];
  std::pair<ValueMap, RichElement*> result = it->second.handler(attributes);
  // Pushed even when the map is empty, because endElement pops for every style tag whatever its
  // attributes were.
  if (it->second.isStyle) pushStyle(result.first);

  if (RichElement* element = result.second) {
    if (element->equalType(RichElement::Type::NEWLINE)) {
      element->setColor(getColor());
    } else if (element->equalType(RichElement::Type::IMAGE)) {
      element->setColor(getColor());
      // An image takes its link from an enclosing anchor, and an empty url when there is none. The
      // type test above makes the cast valid.
      static_cast<RichElementImage*>(element)->setUrl(getURL());
    }
    richText_->pushBackElement(element);
  }
}

void MyXMLVisitor::endElement(void*, const char* name) {
  if (failed_) return;
  // The parser does not check nesting; a wrong or stray closing tag would pop
  // someone else's style, so the whole document is refused instead.
  if (openElements_.empty() || openElements_.back() != name) {
    log("RichText: closing tag </%s> does not match <%s>", name,
        openElements_.empty() ? "" : openElements_.back().c_str());
    failed_ = true;
    return;
  }
  openElements_.pop_back();
  const auto& table = richTagTable();
  auto it = table.find(name);
  // The name has already matched the last opened tag, so the entry on top of styles_ is the one
  // this tag pushed.
  if (it != table.end() && it->second.isStyle && !styles_.empty()) styles_.pop_back();
}

// Makes one element for each run of text, with the style resolved from the tags open at this
// moment. The run is delimited by len and not by a terminator, and runs made of spaces alone are
// kept.
void MyXMLVisitor::textHandler(void*, const char* s, int len) {
  if (failed_ || len <= 0) return;
  const std::string text(s, static_cast<size_t>(len));
  const std::string url = getURL();
  // Each effect is searched for separately, so a glow tag inside an outline tag gives text with
  // both. Nothing below changes styles_, so the pointers stay valid to the end of the method.
  const Attributes* outline = effect(Effect::OUTLINE);
  const Attributes* shadow = effect(Effect::SHADOW);
  const Attributes* glow = effect(Effect::GLOW);
  uint32_t flags = 0;
  if (has(&Attributes::italics)) flags |= RichElementText::ITALICS_FLAG;
  if (has(&Attributes::bold)) flags |= RichElementText::BOLD_FLAG;
  if (hasLine(Line::UNDER)) flags |= RichElementText::UNDERLINE_FLAG;
  if (hasLine(Line::DEL)) flags |= RichElementText::STRIKETHROUGH_FLAG;
  if (!url.empty()) flags |= RichElementText::URL_FLAG;
  if (outline) flags |= RichElementText::OUTLINE_FLAG;
  if (shadow) flags |= RichElementText::SHADOW_FLAG;
  if (glow) flags |= RichElementText::GLOW_FLAG;
  // The values used where an effect is absent only fill the parameters, as the matching flag is
  // not set in that case.
  RichElementText* element = RichElementText::create(
      0, getColor(), 255, text, getFace(), getFontSize(), flags, url,
      outline ? outline->outlineColor : Color3B(255, 255, 255), outline ? outline->outlineSize : -1,
      shadow ? shadow->shadowColor : Color3B(0, 0, 0), shadow ? shadow->shadowOffset : Size(2.0f, -2.0f),
      shadow ? shadow->shadowBlurRadius : 0, glow ? glow->glowColor : Color3B(255, 255, 255));
  if (element) richText_->pushBackElement(element);
}

// Returns false if the base init, the parser or the tag matching fails. Elements are added while
// parsing runs, so after a failed parse the widget may already hold those read before the failure.
bool RichText::initWithXML(const std::string& xml, const ValueMap& defaults, const OpenUrlHandler& handleOpenUrl) {
  if (!Widget::init()) return false;
  // Must come before the wrapper is built and before parsing: the wrapper takes face, size and
  // colour from the widget, and pushStyle reads its link settings.
  setDefaults(defaults);
  handleOpenUrl_ = handleOpenUrl;

  // One wrapping element carries the widget's default face, size and colour and
  // lets plain text without tags be read.
  std::ostringstream buffer;
  // The wrapper takes part in the tag matching. If the text is "a", a closing font tag and "b",
  // that tag closes the wrapper, and the wrapper's own closing tag then finds openElements_ empty
  // and fails the document.
  buffer << "<font face=\"" << getFontFace() << "\" size=\"" << getFontSize() << "\" color=\"" << getFontColor()
         << "\">" << xml << "</font>";
  // A separate writable copy, since the parser works inside the buffer it is given and xml is
  // const.
  std::string document = buffer.str();

  MyXMLVisitor visitor(this);
  SAXParser parser;
  parser.setDelegator(&visitor);
  const bool parsed = parser.parseIntrusive(&document[0], static_cast<int64_t>(document.size()));
  // Both tests are needed: the parser can finish without complaint on wrongly nested tags, which
  // only the visitor notices.
  return parsed && !visitor.failed();
}

}  // namespace ui
}  // namespace gx
