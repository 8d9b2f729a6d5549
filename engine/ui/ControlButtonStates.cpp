// The extension button's per-state titles, colours, labels and backgrounds.
#include <new>

#include "scene/SpriteFrame.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/Scale9Sprite.h"

namespace gx {
namespace extension {

// The state's own title, then NORMAL's, then an empty string. With only NORMAL set to "Play",
// asking for another state gives "Play".
std::string ControlButton::getTitleForState(int state) const {
  auto found = titles_.find(state);
  if (found != titles_.end()) return found->second;
  found = titles_.find(NORMAL);
  return found != titles_.end() ? found->second : std::string();
}

void ControlButton::setTitleForState(const std::string& title, int state) {
  // Erasing first lets an empty title mean "no title of its own", so the lookup goes on to NORMAL.
  titles_.erase(state);
  if (!title.empty()) titles_[state] = title;
  // The other states are not on show, so their changes wait in the map without a layout pass.
  if (state == state_) refreshLayout();
}

// Falls back like the titles do, but ends at WHITE when NORMAL has no colour either.
Color3B ControlButton::getTitleColorForState(int state) const {
  auto found = titleColors_.find(state);
  if (found != titleColors_.end()) return found->second;
  found = titleColors_.find(NORMAL);
  return found != titleColors_.end() ? found->second : Color3B::WHITE;
}

void ControlButton::setTitleColorForState(const Color3B& color, int state) {
  // Every colour is stored, WHITE included, so a state once given a colour no longer follows
  // NORMAL.
  titleColors_[state] = color;
  if (state == state_) refreshLayout();
}

Node* ControlButton::getTitleLabelForState(int state) const {
  auto found = titleLabels_.find(state);
  // A null entry counts as missing here and falls through to NORMAL.
  if (found != titleLabels_.end() && found->second) return found->second;
  found = titleLabels_.find(NORMAL);
  return found != titleLabels_.end() ? found->second : nullptr;
}

void ControlButton::setTitleLabelForState(Node* label, int state) {
  auto found = titleLabels_.find(state);
  if (found != titleLabels_.end()) {
    // The map's retain keeps the old label alive while removeChild drops the parent's reference;
    // the release comes last for that reason.
    Node* previous = found->second;
    titleLabels_.erase(found);
    if (previous) {
      removeChild(previous, true);
      previous->release();
    }
  }
  if (label) {
    label->retain();
    titleLabels_[state] = label;
    // The labels of several states are children at the same time, so each starts hidden; otherwise
    // they would be drawn over one another.
    label->setVisible(false);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Order 1 puts titles above the backgrounds, which are added without an explicit order.
    addChild(label, 1);
  }
  if (state == state_) refreshLayout();
}

void ControlButton::setTitleTTFForState(const std::string& fontName, int state) {
  // The text is the title found at this moment, possibly NORMAL's. The size starts at 12, so call
  // setTitleTTFSizeForState afterwards, as a new font replaces the label and its size. A null
  // label would clear the state's entry, unlike in setTitleBMFontForState.
  setTitleLabelForState(Label::createWithSystemFont(getTitleForState(state), fontName, 12, Size::ZERO,
                                                    TextHAlignment::LEFT, TextVAlignment::TOP),
                        state);
}

std::string ControlButton::getTitleTTFForState(int state) const {
  auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
  return label ? label->getSystemFontName() : std::string();
}

void ControlButton::setTitleTTFSizeForState(float size, int state) {
  // The cast skips titles that are not a Label. The label may be the NORMAL one found by fallback,
  // and then the new size shows in each state that shares it.
  if (auto* label = dynamic_cast<Label*>(getTitleLabelForState(state))) label->setSystemFontSize(size);
}

float ControlButton::getTitleTTFSizeForState(int state) const {
  auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
  return label ? label->getSystemFontSize() : 0.0f;
}

void ControlButton::setTitleBMFontForState(const std::string& fontFile, int state) {
  // A font that makes no label keeps the state's present label.
  Label* label = Label::createWithBMFont(fontFile, getTitleForState(state), TextHAlignment::LEFT, 0, Vec2::ZERO);
  if (label) setTitleLabelForState(label, state);
}

std::string ControlButton::getTitleBMFontForState(int state) const {
  auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
  return label ? label->getBMFontFilePath() : std::string();
}

ui::Scale9Sprite* ControlButton::getBackgroundSpriteForState(int state) const {
  auto found = backgroundSprites_.find(state);
  if (found != backgroundSprites_.end() && found->second) return found->second;
  found = backgroundSprites_.find(NORMAL);
  return found != backgroundSprites_.end() ? found->second : nullptr;
}

// Follows the same steps as setTitleLabelForState: drop the old child and its retain, then retain,
// store, hide and add the new one. Null just removes the state's background.
void ControlButton::setBackgroundSpriteForState(ui::Scale9Sprite* sprite, int state) {
  auto found = backgroundSprites_.find(state);
  if (found != backgroundSprites_.end()) {
    ui::Scale9Sprite* previous = found->second;
    backgroundSprites_.erase(found);
    if (previous) {
      removeChild(previous, true);
      previous->release();
    }
  }
  if (sprite) {
    sprite->retain();
    backgroundSprites_[state] = sprite;
    sprite->setVisible(false);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(sprite);
    // Size::ZERO stands for no preference. With a preferred size of 100 x 40 the sprite is set to
    // 101 x 41 and then to 100 x 40.
    if (!preferredSize_.equals(Size::ZERO)) {
      // A different size first, so the sprite rebuilds even when it had this size.
      sprite->setContentSize(Size(preferredSize_.width + 1, preferredSize_.height + 1));
      sprite->setContentSize(preferredSize_);
    }
  }
  if (state == state_) refreshLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, int state) {
  // When no sprite can be made from the frame, the state keeps its present background.
  if (ui::Scale9Sprite* sprite = ui::Scale9Sprite::createWithSpriteFrame(frame)) {
    setBackgroundSpriteForState(sprite, state);
  }
}

}  // namespace extension
}  // namespace gx
