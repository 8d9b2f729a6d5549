// The button's title label: text, colour, font by kind (system, TrueType file
// or bitmap-font description) and replacing the label.
#include <algorithm>
#include <cctype>

#include "platform/FileUtils.h"
#include "platform/FontDefinition.h"
#include "ui/Button.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"

namespace gx {
namespace ui {

namespace {

// Shared by the label made on demand and the one handed in by a caller, so both take the same
// place among the protected children.
constexpr int kButtonTitleZ = -1;
constexpr int kButtonTitleTag = -1;

// Ignores case and looks anywhere in the name, so "Title.FNT" matches, and so does
// "title.fnt.bak".
bool buttonTitleIsBitmapFont(const std::string& name) {
  std::string lower = name;
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(".fnt") != std::string::npos;
}

}  // namespace

void Button::ensureTitleLabel() {
  if (titleRenderer_) return;
  titleRenderer_ = Label::create();
  titleRenderer_->setAnchorPoint(Vec2(0.5f, 0.5f));
  addProtectedChild(titleRenderer_, kButtonTitleZ, kButtonTitleTag);
  centreTitle();
}

// The test for the same label must come first: removing the current title could free it just
// before it is added again. With null the function stops after the removal, and a later setter can
// make a new label.
void Button::setTitleLabel(Label* label) {
  if (label == titleRenderer_) return;
  // The protected list is the only holder: removing the old title may free it.
  if (titleRenderer_) removeProtectedChild(titleRenderer_, true);
  titleRenderer_ = label;
  if (!label) return;
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  addProtectedChild(label, kButtonTitleZ, kButtonTitleTag);
  centreTitle();
}

// Without a label the current text counts as empty, so setting an empty text creates nothing.
void Button::setTitleText(const std::string& text) {
  if (text == getTitleText()) return;
  ensureTitleLabel();
  titleRenderer_->setString(text);
  // A label made just above does not know the button's font size yet, so the stored one is
  // applied, 10 if none was set.
  setTitleFontSize(static_cast<float>(fontSize_));
  refreshContentSize();
  centreTitle();
}

std::string Button::getTitleText() const { return titleRenderer_ ? titleRenderer_->getString() : std::string(); }

void Button::setTitleColor(const Color3B& color) {
  ensureTitleLabel();
  titleRenderer_->setTextColor(Color4B(color.r, color.g, color.b, 255));
}

// White stands in when there is no label; otherwise the label's alpha is dropped.
Color3B Button::getTitleColor() const {
  if (!titleRenderer_) return Color3B(255, 255, 255);
  const Color4B& c = titleRenderer_->getTextColor();
  return Color3B(c.r, c.g, c.b);
}

void Button::setTitleFontSize(float size) {
  ensureTitleLabel();
  fontSize_ = static_cast<int>(size);
  if (fontKind_ == FontKind::TTF) {
    TTFConfig config = titleRenderer_->getTTFConfig();
    config.fontSize = static_cast<float>(fontSize_);
    titleRenderer_->setTTFConfig(config);
  } else if (fontKind_ == FontKind::SYSTEM) {
    titleRenderer_->setSystemFontSize(static_cast<float>(fontSize_));
  }
  // A bitmap font takes no size here, so the label has not changed and the content size can stay.
  if (fontKind_ != FontKind::BMFONT) refreshContentSize();
}

// Whether a file of this name exists decides the kind: an existing file is a bitmap font or a
// TrueType font, and any other name is taken as a system font.
void Button::setTitleFontName(const std::string& fontName) {
  ensureTitleLabel();
  if (FileUtils::getInstance()->isFileExist(fontName)) {
    if (buttonTitleIsBitmapFont(fontName)) {
      titleRenderer_->setBMFontFilePath(fontName, Vec2::ZERO);
      fontKind_ = FontKind::BMFONT;
    } else {
      // Starting from the label's present configuration keeps the settings that are not assigned
      // here.
      TTFConfig config = titleRenderer_->getTTFConfig();
      config.fontFilePath = fontName;
      config.fontSize = static_cast<float>(fontSize_);
      titleRenderer_->setTTFConfig(config);
      fontKind_ = FontKind::TTF;
    }
  } else {
    titleRenderer_->setSystemFontName(fontName);
    // fontKind_ still holds the previous kind at this point, so it must not be updated before this
    // test.
    if (fontKind_ == FontKind::TTF) titleRenderer_->requestSystemFontRefresh();
    titleRenderer_->setSystemFontSize(static_cast<float>(fontSize_));
    fontKind_ = FontKind::SYSTEM;
  }
  fontName_ = fontName;
  refreshContentSize();
}

std::string Button::getTitleFontName() const {
  if (!titleRenderer_) return fontName_;
  switch (fontKind_) {
    case FontKind::TTF:
      return titleRenderer_->getTTFConfig().fontFilePath;
    case FontKind::BMFONT:
      return titleRenderer_->getBMFontFilePath();
    default:
      return titleRenderer_->getSystemFontName();
  }
}

void Button::setTitleAlignment(TextHAlignment hAlignment) {
  ensureTitleLabel();
  titleRenderer_->setAlignment(hAlignment);
}

void Button::setTitleAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
  ensureTitleLabel();
  titleRenderer_->setAlignment(hAlignment, vAlignment);
}

}  // namespace ui
}  // namespace gx
