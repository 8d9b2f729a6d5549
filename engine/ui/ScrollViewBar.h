#pragma once
// The thin pill a scroll view shows along its right or bottom edge: its length
// is the visible share of the content, shrinking while the content is pulled
// past an edge; it fades out after scrolling stops.
#include <cstdint>

#include "base/Color.h"
#include "base/Vec2.h"
#include "scene/ProtectedNode.h"
#include "ui/ScrollView.h"

namespace gx {

class Sprite;

namespace ui {

class ScrollViewBar : public ProtectedNode {
 public:
  static const Color3B DEFAULT_COLOR;

  static ScrollViewBar* create(ScrollView* parent, ScrollView::Direction direction);
  ScrollViewBar(ScrollView* parent, ScrollView::Direction direction);
  bool init() override;
  void onEnter() override;
  void update(float dt) override;

  void setPositionFromCorner(const Vec2& positionFromCorner);
  Vec2 getPositionFromCorner() const;
  void setWidth(float width);
  float getWidth() const;
  void setAutoHideEnabled(bool enabled);
  bool isAutoHideEnabled() const { return autoHideEnabled_; }
  void setAutoHideTime(float seconds) { autoHideTime_ = seconds; }
  float getAutoHideTime() const { return autoHideTime_; }
  // The opacity the bar shows at its next scroll; what is displayed now is unchanged.
  void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
  uint8_t getOpacity() const override { return opacity_; }

  virtual void onScrolled(const Vec2& outOfBoundary);
  void onTouchBegan();
  void onTouchEnded();

  Sprite* getBody() const { return body_; }

 protected:
  void showAt(uint8_t opacity);

  ScrollView* parent_;
  ScrollView::Direction direction_;
  Sprite* upperHalfCircle_ = nullptr;
  Sprite* lowerHalfCircle_ = nullptr;
  Sprite* body_ = nullptr;
  uint8_t opacity_ = 102;
  float marginFromBoundary_ = 20.0f;
  float marginForLength_ = 20.0f;
  bool touching_ = false;
  bool autoHideEnabled_ = true;
  float autoHideTime_ = 0.2f;
  float autoHideRemainingTime_ = 0.0f;
};

}  // namespace ui
}  // namespace gx
