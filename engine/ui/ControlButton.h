/*
 * A button control that keeps a separate look for each control state and falls back to the NORMAL
 * look where a state has none. The per-state setters fill four maps keyed by state number and call
 * refreshLayout when the state they changed is the one the button is in. The getters without a
 * state argument read single fields kept beside the maps. Labels and backgrounds given for a state
 * are both retained and added as hidden children, so map, child list and reference count must
 * change together.
 */
#pragma once
// The extension button: per-state titles, title colours, title labels and
// nine-slice backgrounds, sized around its title with margins, zooming while held.
#include <cstdint>
#include <map>
#include <string>

#include "base/Color.h"
#include "ui/ExtensionControl.h"

namespace gx {

class SpriteFrame;

namespace ui {
class Scale9Sprite;
}

namespace extension {

class ControlButton : public Control {
 public:
  // The literal is too large for a 32-bit signed int, so the cast yields a negative number;
  // compare the tag as an int, not as the unsigned literal.
  static constexpr int ZOOM_ACTION_TAG = static_cast<int>(0xCCCB0001u);

  static ControlButton* create();
  // These give null when the initialisation fails.
  static ControlButton* create(Node* label, ui::Scale9Sprite* backgroundSprite);
  static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
  static ControlButton* create(ui::Scale9Sprite* sprite);
  // Public for scripts' "new": a bare button waits for one of its init functions.
  ControlButton() = default;
  ~ControlButton() override;

  void setOpacity(uint8_t opacity) override;
  void updateDisplayedOpacity(uint8_t parentOpacity) override;
  void setColor(const Color3B& color) override;
  void updateDisplayedColor(const Color3B& parentColor) override;
  bool init() override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void setEnabled(bool enabled) override;
  void setSelected(bool selected) override;
  void setHighlighted(bool highlighted) override;
  void refreshLayout() override;

  // ---- per-state looks; lookups fall back to NORMAL ----
  virtual std::string getTitleForState(int state) const;
  // An empty title removes the state's entry, which brings the NORMAL title back for that state.
  virtual void setTitleForState(const std::string& title, int state);
  virtual Color3B getTitleColorForState(int state) const;
  virtual void setTitleColorForState(const Color3B& color, int state);
  virtual Node* getTitleLabelForState(int state) const;
  // Null removes the state's label. A node given here becomes a child, unlike one given to
  // setTitleLabel.
  virtual void setTitleLabelForState(Node* label, int state);
  virtual void setTitleTTFForState(const std::string& fontName, int state);
  virtual std::string getTitleTTFForState(int state) const;
  // Changes the label that getTitleLabelForState finds, so a state without its own label resizes
  // the NORMAL one.
  virtual void setTitleTTFSizeForState(float size, int state);
  virtual float getTitleTTFSizeForState(int state) const;
  virtual void setTitleBMFontForState(const std::string& fontFile, int state);
  virtual std::string getTitleBMFontForState(int state) const;
  virtual ui::Scale9Sprite* getBackgroundSpriteForState(int state) const;
  virtual void setBackgroundSpriteForState(ui::Scale9Sprite* sprite, int state);
  virtual void setBackgroundSpriteFrameForState(SpriteFrame* frame, int state);
  virtual void setMargins(int marginH, int marginV);

  // ---- initialisation ----
  // Fails for a null label or a node that offers no string.
  virtual bool initWithLabelAndBackgroundSprite(Node* label, ui::Scale9Sprite* backgroundSprite);
  virtual bool initWithBackgroundSprite(ui::Scale9Sprite* sprite);
  virtual bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                   float fontSize);

  // A reference to the member, so a held result follows later colour changes and must not outlive
  // the button.
  virtual const Color3B& getCurrentTitleColor() const { return currentTitleColor_; }
  // Borrowed pointer, null until a label is set; retain it to keep it longer than the button does.
  virtual Node* getTitleLabel() const { return titleLabel_; }
  // Exchange the retained reference only; the node is not added as a child.
  virtual void setTitleLabel(Node* label);
  virtual ui::Scale9Sprite* getBackgroundSprite() const { return backgroundSprite_; }
  virtual void setBackgroundSprite(ui::Scale9Sprite* sprite);
  virtual const Size& getPreferredSize() const { return preferredSize_; }
  virtual void setPreferredSize(const Size& size);
  virtual bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
  virtual void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
  virtual float getScaleRatio() const { return scaleRatio_; }
  virtual void setScaleRatio(float ratio) { scaleRatio_ = ratio; }
  virtual const Vec2& getLabelAnchorPoint() const { return labelAnchorPoint_; }
  virtual void setLabelAnchorPoint(const Vec2& point);
  virtual int getVerticalMargin() const { return marginV_; }
  // Gives the horizontal margin, the partner of getVerticalMargin, and not a position.
  virtual int getHorizontalOrigin() const { return marginH_; }

  void setAdjustBackgroundImage(bool adjust);
  bool doesAdjustBackgroundImage() const { return adjustBackgroundImage_; }
  bool isPushed() const { return isPushed_; }
  const std::string& getCurrentTitle() const { return currentTitle_; }

 protected:

  bool isPushed_ = false;
  bool ready_ = false;
  bool adjustBackgroundImage_ = false;
  std::string currentTitle_;
  Color3B currentTitleColor_ = Color3B::WHITE;
  Node* titleLabel_ = nullptr;                   // retained
  ui::Scale9Sprite* backgroundSprite_ = nullptr;  // retained
  // While this equals Size::ZERO there is no preferred size, and setBackgroundSpriteForState
  // leaves a new sprite at its own size.
  Size preferredSize_;
  bool zoomOnTouchDown_ = false;
  float scaleRatio_ = 0.0f;
  Vec2 labelAnchorPoint_;
  // Holds no empty strings, because setTitleForState erases instead; a stored empty string would
  // hide the NORMAL title.
  std::map<int, std::string> titles_;
  std::map<int, Color3B> titleColors_;
  // One retain per entry on top of the parent's own reference; whoever erases an entry must also
  // remove the child and release it.
  std::map<int, Node*> titleLabels_;                   // retained
  std::map<int, ui::Scale9Sprite*> backgroundSprites_;  // retained
  int marginV_ = 2;
  int marginH_ = 8;
};

}  // namespace extension
}  // namespace gx
