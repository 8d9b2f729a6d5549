// The rich text widget: its element list, the defaults dictionary with the link
// styles, colour strings and the URL opener. Layout lives in RichTextLayout.cpp,
// the mark-up reader in RichTextReader.cpp.
#include "ui/RichText.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "base/Log.h"
#include "platform/Application.h"

namespace gx {
namespace ui {

// The # operator turns the argument itself into the string, so renaming a key also renames the
// dictionary entry callers have to use.
#define GX_RICHTEXT_KEY(name) const std::string RichText::name = #name;
GX_RICHTEXT_KEY(KEY_VERTICAL_SPACE)
GX_RICHTEXT_KEY(KEY_WRAP_MODE)
GX_RICHTEXT_KEY(KEY_HORIZONTAL_ALIGNMENT)
GX_RICHTEXT_KEY(KEY_FONT_COLOR_STRING)
GX_RICHTEXT_KEY(KEY_FONT_SIZE)
GX_RICHTEXT_KEY(KEY_FONT_SMALL)
GX_RICHTEXT_KEY(KEY_FONT_BIG)
GX_RICHTEXT_KEY(KEY_FONT_FACE)
GX_RICHTEXT_KEY(KEY_TEXT_BOLD)
GX_RICHTEXT_KEY(KEY_TEXT_ITALIC)
GX_RICHTEXT_KEY(KEY_TEXT_LINE)
GX_RICHTEXT_KEY(VALUE_TEXT_LINE_NONE)
GX_RICHTEXT_KEY(VALUE_TEXT_LINE_DEL)
GX_RICHTEXT_KEY(VALUE_TEXT_LINE_UNDER)
GX_RICHTEXT_KEY(KEY_TEXT_STYLE)
GX_RICHTEXT_KEY(VALUE_TEXT_STYLE_NONE)
GX_RICHTEXT_KEY(VALUE_TEXT_STYLE_OUTLINE)
GX_RICHTEXT_KEY(VALUE_TEXT_STYLE_SHADOW)
GX_RICHTEXT_KEY(VALUE_TEXT_STYLE_GLOW)
GX_RICHTEXT_KEY(KEY_TEXT_OUTLINE_COLOR)
GX_RICHTEXT_KEY(KEY_TEXT_OUTLINE_SIZE)
GX_RICHTEXT_KEY(KEY_TEXT_SHADOW_COLOR)
GX_RICHTEXT_KEY(KEY_TEXT_SHADOW_OFFSET_WIDTH)
GX_RICHTEXT_KEY(KEY_TEXT_SHADOW_OFFSET_HEIGHT)
GX_RICHTEXT_KEY(KEY_TEXT_SHADOW_BLUR_RADIUS)
GX_RICHTEXT_KEY(KEY_TEXT_GLOW_COLOR)
GX_RICHTEXT_KEY(KEY_URL)
GX_RICHTEXT_KEY(KEY_ANCHOR_FONT_COLOR_STRING)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_BOLD)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_ITALIC)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_LINE)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_STYLE)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_OUTLINE_COLOR)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_OUTLINE_SIZE)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_SHADOW_COLOR)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS)
GX_RICHTEXT_KEY(KEY_ANCHOR_TEXT_GLOW_COLOR)
#undef GX_RICHTEXT_KEY

namespace {

// Selects the conversion applied when a setting is copied, so each entry ends up stored as the
// type its getter reads, whatever type the caller supplied.
enum class RichTextDefaultKind { FLOAT, INTEGER, STRING, BOOLEAN };

// The keys setDefaults copies, with the kind each is stored as.
const std::vector<std::pair<const std::string*, RichTextDefaultKind>>& richTextCopiedDefaults() {
  // Stores the addresses of the static key strings, not copies. A key missing from this table,
  // such as KEY_URL or KEY_FONT_BIG, is silently dropped by setDefaults, so a new setting has to
  // be listed here too.
  static const std::vector<std::pair<const std::string*, RichTextDefaultKind>> keys = {
      {&RichText::KEY_VERTICAL_SPACE, RichTextDefaultKind::FLOAT},
      {&RichText::KEY_WRAP_MODE, RichTextDefaultKind::INTEGER},
      {&RichText::KEY_HORIZONTAL_ALIGNMENT, RichTextDefaultKind::INTEGER},
      {&RichText::KEY_FONT_COLOR_STRING, RichTextDefaultKind::STRING},
      {&RichText::KEY_FONT_SIZE, RichTextDefaultKind::FLOAT},
      {&RichText::KEY_FONT_FACE, RichTextDefaultKind::STRING},
      {&RichText::KEY_ANCHOR_FONT_COLOR_STRING, RichTextDefaultKind::STRING},
      {&RichText::KEY_ANCHOR_TEXT_BOLD, RichTextDefaultKind::BOOLEAN},
      {&RichText::KEY_ANCHOR_TEXT_ITALIC, RichTextDefaultKind::BOOLEAN},
      {&RichText::KEY_ANCHOR_TEXT_LINE, RichTextDefaultKind::STRING},
      {&RichText::KEY_ANCHOR_TEXT_STYLE, RichTextDefaultKind::STRING},
      {&RichText::KEY_ANCHOR_TEXT_OUTLINE_COLOR, RichTextDefaultKind::STRING},
      {&RichText::KEY_ANCHOR_TEXT_OUTLINE_SIZE, RichTextDefaultKind::INTEGER},
      {&RichText::KEY_ANCHOR_TEXT_SHADOW_COLOR, RichTextDefaultKind::STRING},
      {&RichText::KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH, RichTextDefaultKind::FLOAT},
      {&RichText::KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT, RichTextDefaultKind::FLOAT},
      {&RichText::KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS, RichTextDefaultKind::INTEGER},
      {&RichText::KEY_ANCHOR_TEXT_GLOW_COLOR, RichTextDefaultKind::STRING},
  };
  return keys;
}

// The value under `key`, or null.
const Value* richTextFind(const ValueMap& map, const std::string& key) {
  // Uses find rather than operator[], which would insert an empty entry on a mere lookup. The
  // result points into the map and must not be kept past the entry's removal.
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

// Seeds every key that the getters read with at(), which throws on a missing entry. Outline,
// shadow and glow details are not seeded; their getters fall back to fixed values until something
// is stored.
RichText::RichText() {
  defaults_[KEY_VERTICAL_SPACE] = 0.0f;
  // Enums go in as int because getWrapMode and the layout read them back with asInt.
  defaults_[KEY_WRAP_MODE] = static_cast<int>(WRAP_PER_WORD);
  defaults_[KEY_HORIZONTAL_ALIGNMENT] = static_cast<int>(HorizontalAlignment::LEFT);
  defaults_[KEY_FONT_COLOR_STRING] = "#ffffff";
  defaults_[KEY_FONT_SIZE] = 12.0f;
  defaults_[KEY_FONT_FACE] = "Verdana";
  defaults_[KEY_ANCHOR_FONT_COLOR_STRING] = "#0000FF";
  defaults_[KEY_ANCHOR_TEXT_BOLD] = false;
  defaults_[KEY_ANCHOR_TEXT_ITALIC] = false;
  defaults_[KEY_ANCHOR_TEXT_LINE] = VALUE_TEXT_LINE_NONE;
  defaults_[KEY_ANCHOR_TEXT_STYLE] = VALUE_TEXT_STYLE_NONE;
}

RichText::~RichText() {
  // Renderers may outlive us (a script can hold one): their links must not call back.
  for (Node* child : getProtectedChildren()) child->removeComponent(ListenerComponent::COMPONENT_NAME);
  // Gives back the one reference taken for each list entry when it was added.
  for (RichElement* element : richElements_) element->release();
  richElements_.clear();
  // There is nothing to release here, since each format ends by releasing its row nodes and
  // emptying the rows.
  elementRenders_.clear();
}

// Returns an autoreleased widget, so the caller must retain it or add it to a parent to keep it. A
// failed allocation or a failed init both give null.
RichText* RichText::create() {
  auto* widget = new (std::nothrow) RichText();
  if (widget && widget->init()) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

// Works like create, but a mark-up failure deletes the widget, and its destructor then releases
// the elements that were read before the error.
RichText* RichText::createWithXML(const std::string& xml, const ValueMap& defaults,
                                  const OpenUrlHandler& handleOpenUrl) {
  auto* widget = new (std::nothrow) RichText();
  if (widget && widget->initWithXML(xml, defaults, handleOpenUrl)) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

bool RichText::init() { return Widget::init(); }

std::string RichText::getDescription() const { return "RichText"; }

// ---- element list ----

void RichText::insertElement(RichElement* element, int index) {
  // An index equal to the size is valid and appends: with 3 elements, 0 to 3 are accepted and 4 is
  // refused.
  if (!element || index < 0 || static_cast<size_t>(index) > richElements_.size()) {
    log("RichText::insertElement: refused %s at index %d of %zu", element ? "an element" : "a null element", index,
        richElements_.size());
    return;
  }
  // The list owns one reference per entry, so an element inserted twice is retained twice and
  // needs two removals.
  element->retain();
  richElements_.insert(richElements_.begin() + index, element);
  // Only marks the layout as stale; the renderers are rebuilt by the next formatText, so several
  // edits in a row cost one rebuild.
  formatTextDirty_ = true;
}

void RichText::pushBackElement(RichElement* element) {
  if (!element) {
    log("RichText::pushBackElement: refused a null element");
    return;
  }
  element->retain();
  richElements_.push_back(element);
  formatTextDirty_ = true;
}

void RichText::removeElement(int index) {
  // Unlike in insertElement, an index equal to the size is refused, because no element sits there.
  if (index < 0 || static_cast<size_t>(index) >= richElements_.size()) {
    log("RichText::removeElement: index %d outside the %zu elements", index, richElements_.size());
    return;
  }
  RichElement* element = richElements_[index];
  richElements_.erase(richElements_.begin() + index);
  // Released after the erase, as this may destroy the element and the list must not still point at
  // it.
  element->release();
  formatTextDirty_ = true;
}

// Removes the first match only, so a duplicate further on stays listed with its own reference. A
// pointer that is not in the list releases nothing, though the layout is still marked stale.
void RichText::removeElement(RichElement* element) {
  auto it = std::find(richElements_.begin(), richElements_.end(), element);
  if (it != richElements_.end()) {
    richElements_.erase(it);
    element->release();
  }
  formatTextDirty_ = true;
}

void RichText::removeAllElements() {
  for (RichElement* element : richElements_) element->release();
  richElements_.clear();
  formatTextDirty_ = true;
}

// ---- layout settings ----

void RichText::setWrapMode(WrapMode wrapMode) {
  // Setting the current mode again returns early and so avoids a needless rebuild.
  if (getWrapMode() == wrapMode) return;
  defaults_[KEY_WRAP_MODE] = static_cast<int>(wrapMode);
  formatTextDirty_ = true;
}

RichText::WrapMode RichText::getWrapMode() const {
  // Relies on the constructor having seeded the key; at() would throw without it.
  return static_cast<WrapMode>(defaults_.at(KEY_WRAP_MODE).asInt());
}

void RichText::setHorizontalAlignment(HorizontalAlignment alignment) {
  if (getHorizontalAlignment() == alignment) return;
  defaults_[KEY_HORIZONTAL_ALIGNMENT] = static_cast<int>(alignment);
  formatTextDirty_ = true;
}

RichText::HorizontalAlignment RichText::getHorizontalAlignment() const {
  return static_cast<HorizontalAlignment>(defaults_.at(KEY_HORIZONTAL_ALIGNMENT).asInt());
}

void RichText::setVerticalSpace(float space) { defaults_[KEY_VERTICAL_SPACE] = space; }

// ---- styles ----

void RichText::setFontColor(const std::string& color) { defaults_[KEY_FONT_COLOR_STRING] = color; }
std::string RichText::getFontColor() { return defaults_.at(KEY_FONT_COLOR_STRING).asString(); }
// Colours are kept as strings and parsed on each call, so a string of unsupported length reads as
// white here while getFontColor still returns it unchanged.
Color3B RichText::getFontColor3B() { return color3BWithString(getFontColor()); }
void RichText::setFontSize(float size) { defaults_[KEY_FONT_SIZE] = size; }
float RichText::getFontSize() { return defaults_.at(KEY_FONT_SIZE).asFloat(); }
void RichText::setFontFace(const std::string& face) { defaults_[KEY_FONT_FACE] = face; }
std::string RichText::getFontFace() { return defaults_.at(KEY_FONT_FACE).asString(); }

void RichText::setAnchorFontColor(const std::string& color) { defaults_[KEY_ANCHOR_FONT_COLOR_STRING] = color; }
std::string RichText::getAnchorFontColor() { return defaults_.at(KEY_ANCHOR_FONT_COLOR_STRING).asString(); }
Color3B RichText::getAnchorFontColor3B() { return color3BWithString(getAnchorFontColor()); }

void RichText::setAnchorTextBold(bool enable) { defaults_[KEY_ANCHOR_TEXT_BOLD] = enable; }
bool RichText::isAnchorTextBoldEnabled() {
  const Value* v = richTextFind(defaults_, KEY_ANCHOR_TEXT_BOLD);
  // A missing entry reads as not bold.
  return v && v->asBool();
}
void RichText::setAnchorTextItalic(bool enable) { defaults_[KEY_ANCHOR_TEXT_ITALIC] = enable; }
bool RichText::isAnchorTextItalicEnabled() {
  const Value* v = richTextFind(defaults_, KEY_ANCHOR_TEXT_ITALIC);
  return v && v->asBool();
}

namespace {

// Sets `key` to `value` when enabling; clears it back to `none` when disabling
// only if it holds `value`, so one kind of decoration never clears another.
void richTextSwitchStyle(ValueMap& defaults, const std::string& key, bool enable, const std::string& value,
                         const std::string& none) {
  // One key holds one value, so enabling replaces whatever was there. With strikethrough on,
  // enabling underline overwrites it; disabling strikethrough afterwards finds underline stored
  // and leaves it alone.
  if (enable) {
    defaults[key] = value;
  } else {
    const Value* current = richTextFind(defaults, key);
    if (current && current->asString() == value) defaults[key] = none;
  }
}

bool richTextStyleIs(const ValueMap& defaults, const std::string& key, const std::string& value) {
  const Value* current = richTextFind(defaults, key);
  return current && current->asString() == value;
}

}  // namespace

void RichText::setAnchorTextDel(bool enable) {
  richTextSwitchStyle(defaults_, KEY_ANCHOR_TEXT_LINE, enable, VALUE_TEXT_LINE_DEL, VALUE_TEXT_LINE_NONE);
}
bool RichText::isAnchorTextDelEnabled() {
  return richTextStyleIs(defaults_, KEY_ANCHOR_TEXT_LINE, VALUE_TEXT_LINE_DEL);
}
// Shares its key with setAnchorTextDel, so a link can have an underline or a strikethrough but not
// both.
void RichText::setAnchorTextUnderline(bool enable) {
  richTextSwitchStyle(defaults_, KEY_ANCHOR_TEXT_LINE, enable, VALUE_TEXT_LINE_UNDER, VALUE_TEXT_LINE_NONE);
}
bool RichText::isAnchorTextUnderlineEnabled() {
  return richTextStyleIs(defaults_, KEY_ANCHOR_TEXT_LINE, VALUE_TEXT_LINE_UNDER);
}

// Outline, shadow and glow share one style key, so enabling one turns the others off. Colour and
// size are written even when `enable` is false, so a bare disabling call stores the default
// arguments, white and -1.
void RichText::setAnchorTextOutline(bool enable, const Color3B& outlineColor, int outlineSize) {
  richTextSwitchStyle(defaults_, KEY_ANCHOR_TEXT_STYLE, enable, VALUE_TEXT_STYLE_OUTLINE, VALUE_TEXT_STYLE_NONE);
  defaults_[KEY_ANCHOR_TEXT_OUTLINE_COLOR] = stringWithColor3B(outlineColor);
  defaults_[KEY_ANCHOR_TEXT_OUTLINE_SIZE] = outlineSize;
}
bool RichText::isAnchorTextOutlineEnabled() {
  return richTextStyleIs(defaults_, KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_OUTLINE);
}
Color3B RichText::getAnchorTextOutlineColor3B() {
  const Value* v = richTextFind(defaults_, KEY_ANCHOR_TEXT_OUTLINE_COLOR);
  // Black is returned only while no colour has been stored; the setter's own default is white.
  return v ? color3BWithString(v->asString()) : Color3B(0, 0, 0);
}
int RichText::getAnchorTextOutlineSize() {
  const Value* v = richTextFind(defaults_, KEY_ANCHOR_TEXT_OUTLINE_SIZE);
  return v ? v->asInt() : -1;
}

// The offset is split into two float entries, which setDefaults can then copy one by one. As with
// the outline, all details are stored even when disabling.
void RichText::setAnchorTextShadow(bool enable, const Color3B& shadowColor, const Size& offset, int blurRadius) {
  richTextSwitchStyle(defaults_, KEY_ANCHOR_TEXT_STYLE, enable, VALUE_TEXT_STYLE_SHADOW, VALUE_TEXT_STYLE_NONE);
  defaults_[KEY_ANCHOR_TEXT_SHADOW_COLOR] = stringWithColor3B(shadowColor);
  defaults_[KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH] = offset.width;
  defaults_[KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT] = offset.height;
  defaults_[KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS] = blurRadius;
}
bool RichText::isAnchorTextShadowEnabled() {
  return richTextStyleIs(defaults_, KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_SHADOW);
}
Color3B RichText::getAnchorTextShadowColor3B() {
  const Value* v = richTextFind(defaults_, KEY_ANCHOR_TEXT_SHADOW_COLOR);
  return v ? color3BWithString(v->asString()) : Color3B(0, 0, 0);
}
Size RichText::getAnchorTextShadowOffset() {
  const Value* w = richTextFind(defaults_, KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH);
  const Value* h = richTextFind(defaults_, KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT);
  // Each half falls back on its own: a dictionary holding only a width of 5 gives (5, -2).
  return Size(w ? w->asFloat() : 2.0f, h ? h->asFloat() : -2.0f);
}
int RichText::getAnchorTextShadowBlurRadius() {
  const Value* v = richTextFind(defaults_, KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS);
  return v ? v->asInt() : 0;
}

// Enabling glow replaces an outline or shadow as the active style, but their stored colours and
// sizes remain and can still be read.
void RichText::setAnchorTextGlow(bool enable, const Color3B& glowColor) {
  richTextSwitchStyle(defaults_, KEY_ANCHOR_TEXT_STYLE, enable, VALUE_TEXT_STYLE_GLOW, VALUE_TEXT_STYLE_NONE);
  defaults_[KEY_ANCHOR_TEXT_GLOW_COLOR] = stringWithColor3B(glowColor);
}
bool RichText::isAnchorTextGlowEnabled() {
  return richTextStyleIs(defaults_, KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_GLOW);
}
Color3B RichText::getAnchorTextGlowColor3B() {
  const Value* v = richTextFind(defaults_, KEY_ANCHOR_TEXT_GLOW_COLOR);
  return v ? color3BWithString(v->asString()) : Color3B(0, 0, 0);
}

// Merges into the current settings instead of replacing them: a map with only KEY_FONT_SIZE
// changes the size and keeps the face and everything else. Keys are visited from the table, so
// unknown entries in `defaults` are ignored.
void RichText::setDefaults(const ValueMap& defaults) {
  for (const auto& entry : richTextCopiedDefaults()) {
    const Value* v = richTextFind(defaults, *entry.first);
    if (!v) continue;
    switch (entry.second) {
      case RichTextDefaultKind::FLOAT: defaults_[*entry.first] = v->asFloat(); break;
      case RichTextDefaultKind::INTEGER: defaults_[*entry.first] = v->asInt(); break;
      case RichTextDefaultKind::STRING: defaults_[*entry.first] = v->asString(); break;
      case RichTextDefaultKind::BOOLEAN: defaults_[*entry.first] = v->asBool(); break;
    }
  }
}

// ---- colour strings ----

Color3B RichText::color3BWithString(const std::string& color) {
  // Zeroed because sscanf stops at the first bad digit and leaves the remaining channels
  // untouched: "#12zz00" gives (18, 0, 0).
  unsigned int r = 0, g = 0, b = 0, a = 0;
  switch (color.size()) {
    case 4:
      // %*c skips the first character without checking that it is a '#'; only the length decides
      // which form is read.
      std::sscanf(color.c_str(), "%*c%1x%1x%1x", &r, &g, &b);
      // Multiplying by 17 repeats the hex digit, so one digit spans the full range: f is 15 * 17 =
      // 255, and 8 is 8 * 17 = 136, or 0x88.
      r *= 17;
      g *= 17;
      b *= 17;
      break;
    case 7:
      std::sscanf(color.c_str(), "%*c%2x%2x%2x", &r, &g, &b);
      break;
    case 9:
      // Alpha is read to complete the form but dropped, as the result has three channels.
      std::sscanf(color.c_str(), "%*c%2x%2x%2x%2x", &r, &g, &b, &a);
      break;
    default:
      return Color3B(255, 255, 255);
  }
  return Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

std::string RichText::stringWithColor3B(const Color3B& color) {
  // Room for '#', six hex digits and the terminator.
  char buf[8];
  // The zero padding keeps two digits per channel, so color3BWithString can read the result back:
  // (255, 128, 0) becomes "#ff8000".
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", color.r, color.g, color.b);
  return buf;
}

std::string RichText::stringWithColor4B(const Color4B& color) {
  // Two characters more than the three-channel form, for the alpha digits.
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
  return buf;
}

// ---- links and widget overrides ----

void RichText::openUrl(const std::string& url) {
  // A handler replaces the platform opener entirely. Link touches arrive through the layout's
  // linkHandler, which holds a reference to the widget during the call, so the handler may remove
  // the widget from its parent.
  if (handleOpenUrl_) {
    handleOpenUrl_(url);
    return;
  }
  if (Application* app = Application::getInstance()) {
    app->openURL(url);
  } else {
    log("RichText::openUrl: no application to open a link");
  }
}

void RichText::setContentSize(const Size& contentSize) {
  // An equal size is ignored, so setting the same size again causes no rebuild. The layout also
  // calls this at its end with the size it computed; formatText clears the flag that call may
  // raise.
  if (getContentSize().equals(contentSize)) return;
  Widget::setContentSize(contentSize);
  formatTextDirty_ = true;
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
  if (ignoreSize_ == ignore) return;
  // The two modes lay out differently, one wrapping and one not, so a switch needs a rebuild. The
  // flag is raised before the base class acts so that a format started during that call is not
  // skipped.
  formatTextDirty_ = true;
  Widget::ignoreContentAdaptWithSize(ignore);
}

}  // namespace ui
}  // namespace gx
