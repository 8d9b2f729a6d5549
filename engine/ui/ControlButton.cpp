// The extension button: creation, touch handling, highlight zoom and the layout
// around the current state's title and background.
#include "ui/ControlButton.h"

#include <new>

#include "actions/ActionProperty.h"
#include "base/Log.h"
#include "base/Touch.h"
#include "ui/Label.h"
#include "ui/Scale9Sprite.h"

namespace gx {
namespace extension {
namespace {

constexpr float kControlButtonZoomDuration = 0.05f;

// Common end of the create functions: a null button stays null, one whose initialisation failed is
// deleted, and a good one is autoreleased, so a caller that wants to keep it must retain it or add
// it to a parent.
ControlButton* controlButtonFinish(ControlButton* button, bool initialised) {
  if (!button) return nullptr;
  if (!initialised) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

}  // namespace

ControlButton* ControlButton::create() {
  auto* button = new (std::nothrow) ControlButton();
  return controlButtonFinish(button, button && button->init());
}

ControlButton* ControlButton::create(Node* label, ui::Scale9Sprite* backgroundSprite) {
  auto* button = new (std::nothrow) ControlButton();
  return controlButtonFinish(button, button && button->initWithLabelAndBackgroundSprite(label, backgroundSprite));
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
  auto* button = new (std::nothrow) ControlButton();
  return controlButtonFinish(button, button && button->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize));
}

ControlButton* ControlButton::create(ui::Scale9Sprite* sprite) {
  auto* button = new (std::nothrow) ControlButton();
  return controlButtonFinish(button, button && button->initWithBackgroundSprite(sprite));
}

// The current label and sprite are retained separately from the per-state maps. A node that is
// both current and stored for a state is therefore released once for each hold.
ControlButton::~ControlButton() {
  if (titleLabel_) titleLabel_->release();
  if (backgroundSprite_) backgroundSprite_->release();
  for (auto& entry : titleLabels_) {
    if (entry.second) entry.second->release();
  }
  for (auto& entry : backgroundSprites_) {
    if (entry.second) entry.second->release();
  }
}

bool ControlButton::init() {
  return initWithLabelAndBackgroundSprite(
      Label::createWithSystemFont("", "Helvetica", 12, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP),
      ui::Scale9Sprite::create());
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                        float fontSize) {
  return initWithLabelAndBackgroundSprite(
      Label::createWithSystemFont(title, fontName, fontSize, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP),
      ui::Scale9Sprite::create());
}

bool ControlButton::initWithBackgroundSprite(ui::Scale9Sprite* sprite) {
  return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", "Arial", 30), sprite);
}

// The label must be a Node that also implements LabelProtocol. The cast gives null for a null node
// too, so both cases fail here, before the base class is initialised.
bool ControlButton::initWithLabelAndBackgroundSprite(Node* node, ui::Scale9Sprite* backgroundSprite) {
  auto* text = dynamic_cast<LabelProtocol*>(node);
  if (!text) {
    log("ControlButton: the title label is null or offers no string");
    return false;
  }
  if (!Control::init()) return false;
  isPushed_ = false;
  // refreshLayout returns at once until this is set, so a setter reached earlier does not lay out
  // a half-built button.
  ready_ = true;
  adjustBackgroundImage_ = true;
  refreshLayout();
  // A zero size selects the mode in which the background follows the title and margins.
  setPreferredSize(Size::ZERO);
  zoomOnTouchDown_ = true;
  scaleRatio_ = 1.1f;
  setIgnoreAnchorPointForPosition(false);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setTitleLabel(node);
  setBackgroundSprite(backgroundSprite);
  // Runs before the label is stored for NORMAL, so the loop over stored labels does not tint it
  // and its own colour can be read below.
  setColor(Color3B::WHITE);
  setOpacity(255);
  setOpacityModifyRGB(true);
  // The text and colour the label came with become the NORMAL entries, because refreshLayout
  // writes the stored values back to the label.
  setTitleForState(text->getString(), NORMAL);
  setTitleColorForState(node->getColor(), NORMAL);
  setTitleLabelForState(node, NORMAL);
  setBackgroundSpriteForState(backgroundSprite, NORMAL);
  setLabelAnchorPoint(Vec2(0.5f, 0.5f));
  refreshLayout();
  return true;
}

// ---- colour and opacity reach every state's look ----

void ControlButton::setOpacity(uint8_t opacity) {
  Control::setOpacity(opacity);
  // Hidden states are updated as well, so a later change of state shows a look with the right
  // opacity.
  for (auto& entry : backgroundSprites_) entry.second->setOpacity(opacity);
  for (auto& entry : titleLabels_) entry.second->setOpacity(opacity);
}

void ControlButton::updateDisplayedOpacity(uint8_t parentOpacity) {
  Control::updateDisplayedOpacity(parentOpacity);
  for (auto& entry : backgroundSprites_) entry.second->updateDisplayedOpacity(parentOpacity);
  for (auto& entry : titleLabels_) entry.second->updateDisplayedOpacity(parentOpacity);
}

void ControlButton::setColor(const Color3B& color) {
  Control::setColor(color);
  for (auto& entry : backgroundSprites_) entry.second->setColor(color);
  // For the label on show this lasts until the next refreshLayout, which sets the title colour
  // stored for the state.
  for (auto& entry : titleLabels_) entry.second->setColor(color);
}

void ControlButton::updateDisplayedColor(const Color3B& parentColor) {
  Control::updateDisplayedColor(parentColor);
  for (auto& entry : backgroundSprites_) entry.second->updateDisplayedColor(parentColor);
  for (auto& entry : titleLabels_) entry.second->updateDisplayedColor(parentColor);
}

// ---- touches ----

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
  // A touch is refused without any event when it is outside, or when the button is disabled,
  // hidden or below a hidden ancestor.
  if (!isTouchInsideControl(touch) || !isEnabled() || !isVisible() || !allAncestorsVisible()) return false;
  isPushed_ = true;
  setHighlighted(true);
  sendControlEvents(PRESS);
  return true;
}

// Compares where the finger is now with the highlight left by the previous move. Sliding off a
// highlighted button sends MOVE_OUT once and then MOVE_OUTSIDE for further moves; coming back
// sends MOVE_IN once and then MOVE_INSIDE.
void ControlButton::onTouchMoved(Touch* touch, Event*) {
  // The button may be disabled or selected in the middle of a press; the highlight is then dropped
  // and no move event is sent.
  if (!isEnabled() || !isPushed_ || isSelected()) {
    if (isHighlighted()) setHighlighted(false);
    return;
  }
  const bool inside = isTouchInsideControl(touch);
  if (inside && isHighlighted()) {
    sendControlEvents(MOVE_INSIDE);
  } else if (inside) {
    setHighlighted(true);
    sendControlEvents(MOVE_IN);
  } else if (isHighlighted()) {
    setHighlighted(false);
    sendControlEvents(MOVE_OUT);
  } else {
    sendControlEvents(MOVE_OUTSIDE);
  }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
  // The pushed flag and highlight are cleared before the event goes out, so listeners find the
  // button already released.
  isPushed_ = false;
  setHighlighted(false);
  sendControlEvents(isTouchInsideControl(touch) ? RELEASE_INSIDE : RELEASE_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
  isPushed_ = false;
  setHighlighted(false);
  sendControlEvents(CANCEL);
}

// ---- states ----

void ControlButton::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  // Comes after the base call so that the layout reads the state that call leaves behind.
  refreshLayout();
}

void ControlButton::setSelected(bool selected) {
  Control::setSelected(selected);
  refreshLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
  // Set before the base call and the layout, since refreshLayout picks title, colour and
  // background by state_.
  state_ = highlighted ? HIGHLIGHTED : NORMAL;
  Control::setHighlighted(highlighted);
  // A zoom still running from the last change would pull against the new one.
  stopActionByTag(ZOOM_ACTION_TAG);
  refreshLayout();
  if (!zoomOnTouchDown_) return;
  // The target is an absolute scale, so quick repeated presses do not add up: with a ratio of 1.1
  // a press heads for 1.1 and a release for 1.0.
  const float scale = (isHighlighted() && isEnabled() && !isSelected()) ? scaleRatio_ : 1.0f;
  auto* zoom = ScaleTo::create(kControlButtonZoomDuration, scale);
  zoom->setTag(ZOOM_ACTION_TAG);
  runAction(zoom);
}

// ---- layout ----

void ControlButton::setTitleLabel(Node* label) {
  if (label == titleLabel_) return;
  // The new label is retained before the old one is released, in case the old one held the last
  // reference to it. The background setter below keeps the same order.
  if (label) label->retain();
  if (titleLabel_) titleLabel_->release();
  titleLabel_ = label;
}

void ControlButton::setBackgroundSprite(ui::Scale9Sprite* sprite) {
  if (sprite == backgroundSprite_) return;
  if (sprite) sprite->retain();
  if (backgroundSprite_) backgroundSprite_->release();
  backgroundSprite_ = sprite;
}

void ControlButton::setPreferredSize(const Size& size) {
  // Zero hands sizing to the title and margins; any other size is given to the stored backgrounds
  // and turns that fitting off.
  if (size.equals(Size::ZERO)) {
    adjustBackgroundImage_ = true;
  } else {
    adjustBackgroundImage_ = false;
    for (auto& entry : backgroundSprites_) entry.second->setContentSize(size);
  }
  preferredSize_ = size;
  refreshLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& point) {
  labelAnchorPoint_ = point;
  if (titleLabel_) titleLabel_->setAnchorPoint(point);
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
  adjustBackgroundImage_ = adjust;
  refreshLayout();
}

// Margins apply to each side and count only while the background is fitted to the title.
void ControlButton::setMargins(int marginH, int marginV) {
  marginV_ = marginV;
  marginH_ = marginH;
  refreshLayout();
}

// Hides the old look, fetches the one for state_, sizes the background, takes the content size
// from both parts and only then centres and shows them. The steps build on each other, so their
// order matters.
void ControlButton::refreshLayout() {
  if (!ready_) return;
  // Must happen before the pointers are replaced below, or the label and background of the
  // previous state would stay visible.
  if (titleLabel_) titleLabel_->setVisible(false);
  if (backgroundSprite_) backgroundSprite_->setVisible(false);
  setLabelAnchorPoint(labelAnchorPoint_);

  currentTitle_ = getTitleForState(state_);
  currentTitleColor_ = getTitleColorForState(state_);
  setTitleLabel(getTitleLabelForState(state_));
  const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
  if (titleLabel_) {
    auto* text = dynamic_cast<LabelProtocol*>(titleLabel_);
    // An empty title for the state leaves the label's own text alone.
    if (text && !currentTitle_.empty()) text->setString(currentTitle_);
    titleLabel_->setColor(currentTitleColor_);
    titleLabel_->setPosition(centre);
  }
  setBackgroundSprite(getBackgroundSpriteForState(state_));
  if (backgroundSprite_) backgroundSprite_->setPosition(centre);

  const Size titleSize = titleLabel_ ? titleLabel_->getBoundingBox().size : Size::ZERO;
  if (backgroundSprite_) {
    if (adjustBackgroundImage_) {
      // A title of 100 x 20 with margins of 8 and 4 gives a background of 116 x 28.
      backgroundSprite_->setContentSize(
          Size(titleSize.width + 2.0f * marginH_, titleSize.height + 2.0f * marginV_));
    } else {
      Size preferred = backgroundSprite_->getPreferredSize();
      // A side without a positive preferred length takes the title's: 0 x 40 with a title of 80 x
      // 20 becomes 80 x 40.
      if (preferred.width <= 0) preferred.width = titleSize.width;
      if (preferred.height <= 0) preferred.height = titleSize.height;
      backgroundSprite_->setContentSize(preferred);
    }
  }

  Rect rect = titleLabel_ ? titleLabel_->getBoundingBox() : Rect::ZERO;
  const Rect backgroundRect = backgroundSprite_ ? backgroundSprite_->getBoundingBox() : Rect::ZERO;
  // The button covers both parts. With both centred on one point, a title of 100 x 20 and a
  // background of 80 x 40 give 100 x 40.
  rect = rect.unionWithRect(backgroundRect);
  setContentSize(rect.size);

  // The earlier centre came from the old content size, so both parts are placed again now that the
  // size is final.
  const Vec2 newCentre(getContentSize().width / 2, getContentSize().height / 2);
  if (titleLabel_) {
    titleLabel_->setPosition(newCentre);
    titleLabel_->setVisible(true);
  }
  if (backgroundSprite_) {
    backgroundSprite_->setPosition(newCentre);
    backgroundSprite_->setVisible(true);
  }
}

}  // namespace extension
}  // namespace gx
