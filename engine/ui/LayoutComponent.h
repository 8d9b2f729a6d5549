/*
 * Stores, for one node, the rule that places it on each axis and the numbers that rule needs. The
 * axes are independent, each with an edge, two margins, percentages and mode flags. The mode
 * setters keep contradictory flags apart, while margin setters just store a number for
 * refreshLayout() to use. bindLayoutComponent() is the usual way in, as it reuses a component the
 * node already has.
 */
#pragma once
// The "__ui_layout" component: pins its node to the parent's edges or centre by
// margins, percentages or stretching, and lays the node out again on request.
#include <cstdint>

#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/Component.h"

namespace gx {

class Node;

namespace ui {

class LayoutComponent : public Component {
 public:
  // Without stretching, Center puts the anchor point at the stored position percentage, so the
  // node is in the middle only when that is 0.5 and its anchor is too.
  enum class HorizontalEdge : int32_t { None = 0, Left = 1, Right = 2, Center = 3 };
  enum class VerticalEdge : int32_t { None = 0, Bottom = 1, Top = 2, Center = 3 };

  static const char* const kComponentName;

  static LayoutComponent* create();
  // The node's component, made and added when it has none.
  static LayoutComponent* bindLayoutComponent(Node* node);
  bool init() override;

  void refreshLayout();
  // Off makes refreshLayout() return at once; the position and size setters still act on the
  // owner.
  void setActiveEnabled(bool enable) { actived_ = enable; }
  // On makes refreshLayout() ignore edges, margins and stretching, leaving only the percentage
  // modes of an axis whose edge is None.
  void setPercentOnlyEnabled(bool enable) { isPercentOnly_ = enable; }

  void setHorizontalEdge(HorizontalEdge edge);
  HorizontalEdge getHorizontalEdge() const { return horizontalEdge_; }
  void setVerticalEdge(VerticalEdge edge);
  VerticalEdge getVerticalEdge() const { return verticalEdge_; }

  // Takes effect at the next refreshLayout(). A setPosition() or setSize() before that measures
  // the margins again and overwrites the number.
  void setLeftMargin(float margin) { leftMargin_ = margin; }
  float getLeftMargin() const { return leftMargin_; }
  void setRightMargin(float margin) { rightMargin_ = margin; }
  float getRightMargin() const { return rightMargin_; }
  void setTopMargin(float margin) { topMargin_ = margin; }
  float getTopMargin() const { return topMargin_; }
  void setBottomMargin(float margin) { bottomMargin_ = margin; }
  float getBottomMargin() const { return bottomMargin_; }

  const Vec2& getPosition() const;
  void setPosition(const Vec2& position);
  const Vec2& getAnchorPosition() const;
  void setAnchorPosition(const Vec2& anchor);
  void setPositionPercentXEnabled(bool enable);
  bool isPositionPercentXEnabled() const { return usingPositionPercentX_; }
  void setPositionPercentX(float percent);
  float getPositionPercentX() const { return positionPercentX_; }
  void setPositionPercentYEnabled(bool enable);
  bool isPositionPercentYEnabled() const { return usingPositionPercentY_; }
  void setPositionPercentY(float percent);
  float getPositionPercentY() const { return positionPercentY_; }

  const Size& getSize() const;
  void setSize(const Size& size);
  float getSizeWidth() const;
  void setSizeWidth(float width);
  float getSizeHeight() const;
  void setSizeHeight(float height);
  void setPercentWidthEnabled(bool enable);
  bool isPercentWidthEnabled() const { return usingPercentWidth_; }
  void setPercentWidth(float percent);
  float getPercentWidth() const { return percentWidth_; }
  void setPercentHeightEnabled(bool enable);
  bool isPercentHeightEnabled() const { return usingPercentHeight_; }
  void setPercentHeight(float percent);
  float getPercentHeight() const { return percentHeight_; }
  void setPercentContentSize(const Vec2& percent);
  Vec2 getPercentContentSize() const { return Vec2(percentWidth_, percentHeight_); }
  void setUsingPercentContentSize(bool enable);
  // True only when both axes use a percentage, so false can still mean that one of them does.
  bool getUsingPercentContentSize() const { return usingPercentWidth_ && usingPercentHeight_; }
  void setStretchWidthEnabled(bool enable);
  bool isStretchWidthEnabled() const { return usingStretchWidth_; }
  void setStretchHeightEnabled(bool enable);
  bool isStretchHeightEnabled() const { return usingStretchHeight_; }

  LayoutComponent();

 private:
  // Null covers both a missing owner and a missing parent.
  Node* ownerParent() const;
  void refreshHorizontalMargin();
  void refreshVerticalMargin();

  HorizontalEdge horizontalEdge_ = HorizontalEdge::None;
  VerticalEdge verticalEdge_ = VerticalEdge::None;
  // Distances from the parent's sides to the node's box, in the parent's units; negative where the
  // box sticks out.
  float leftMargin_ = 0, rightMargin_ = 0, bottomMargin_ = 0, topMargin_ = 0;
  bool usingPositionPercentX_ = false;
  // A fraction of the parent's width, not a number out of 100. It is kept up to date even while
  // the mode is off, so enabling the mode later starts from the last recorded place.
  float positionPercentX_ = 0;
  bool usingPositionPercentY_ = false;
  float positionPercentY_ = 0;
  bool usingStretchWidth_ = false;
  bool usingStretchHeight_ = false;
  // Also sizes a stretched node, except with the Center edge, where the two margins decide.
  float percentWidth_ = 0;
  bool usingPercentWidth_ = false;
  float percentHeight_ = 0;
  bool usingPercentHeight_ = false;
  bool actived_ = true;
  bool isPercentOnly_ = false;
};

}  // namespace ui
}  // namespace gx
