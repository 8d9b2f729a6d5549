#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"
#include "publisher-sdk/platform/kit/Layer.h"

namespace vx::kit {

class View;
class Window;

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

// What of a subview follows its superview's size, combinable. The flexible
// parts of each axis share the change in proportion to their lengths.
enum Autoresizing : unsigned {
  kAutoresizeNone = 0,
  kFlexibleLeftMargin = 1,
  kFlexibleWidth = 2,
  kFlexibleRightMargin = 4,
  kFlexibleTopMargin = 8,
  kFlexibleHeight = 16,
  kFlexibleBottomMargin = 32,
  kFlexibleSize = kFlexibleWidth | kFlexibleHeight,
  kFlexibleMargins = kFlexibleLeftMargin | kFlexibleRightMargin | kFlexibleTopMargin | kFlexibleBottomMargin,
};

// One finger on the screen. `view` is the view first hit; it keeps every phase
// unless a scroll view around it pans the touch (it then hears it cancelled).
struct Touch {
  std::uint64_t id = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Point screenLocation;
  std::shared_ptr<View> view;
  std::shared_ptr<Window> window;
  // The location in a view's coordinates (the window's when null).
  Point locationIn(const View* view) const;
};

// A retained view: geometry, appearance, an ordered list of subviews and the
// touch and responder hooks. A view's transform is a translation only; the
// layer's scale and rotation turn the drawing about the centre but move
// neither the frame nor hit testing.
class View : public std::enable_shared_from_this<View> {
 public:
  // The values animations move, as one snapshot.
  struct AnimatableState {
    Point center;
    Rect bounds;
    Point translation;
    double alpha = 1;
    Color backgroundColor;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
  };

  View();
  explicit View(Rect frame);
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Geometry. frame = centre − size ÷ 2 + translation, in the superview's bounds.
  Rect frame() const;
  void setFrame(Rect frame);
  Rect bounds() const { return bounds_; }
  void setBounds(Rect bounds);
  Point center() const { return center_; }
  void setCenter(Point center);
  Point translation() const { return translation_; }
  void setTranslation(Point translation);

  // Frame accessors keeping the rest of the frame.
  double x() const { return frame().origin.x; }
  double y() const { return frame().origin.y; }
  double width() const { return bounds_.size.width; }
  double height() const { return bounds_.size.height; }
  void setX(double v);
  void setY(double v);
  void setWidth(double v);
  void setHeight(double v);
  void setSize(Size size);
  void setOrigin(Point origin);
  double right() const { return frame().maxX(); }
  double bottom() const { return frame().maxY(); }
  void setRight(double v) { setX(v - width()); }
  void setBottom(double v) { setY(v - height()); }

  // Appearance.
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden);
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color color);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  bool userInteractionEnabled() const { return userInteraction_; }
  void setUserInteractionEnabled(bool on) { userInteraction_ = on; }
  // How the view follows its superview's size (none by default).
  unsigned autoresizingMask() const { return autoresizing_; }
  void setAutoresizingMask(unsigned mask) { autoresizing_ = mask; }
  bool exclusiveTouch() const { return exclusiveTouch_; }
  void setExclusiveTouch(bool on) { exclusiveTouch_ = on; }
  // The name UI tests find the view by.
  const std::string& accessibilityIdentifier() const { return accessibilityId_; }
  void setAccessibilityIdentifier(std::string id) { accessibilityId_ = std::move(id); }
  bool clipsToBounds() const { return layer().masksToBounds; }
  void setClipsToBounds(bool on) { layer().masksToBounds = on; }
  // The backing layer, made on first use (most views never touch it). Asking
  // for it to change it counts as a change of the view.
  Layer& layer();
  const Layer& layer() const;
  // The layer's scale transform (animatable).
  void setLayerScale(double sx, double sy);
  // The layer's rotation in radians, clockwise on screen: −π/4 turns a view
  // 45° anticlockwise (animatable).
  void setLayerRotation(double radians);
  double layerRotation() const { return layer().rotation; }

  // Tree. Adding a view that has a superview moves it; adding a view to itself
  // or to one of its own subviews is refused.
  bool addSubview(const std::shared_ptr<View>& view);
  bool insertSubview(const std::shared_ptr<View>& view, std::size_t index);
  void bringSubviewToFront(const View* view);
  void removeFromSuperview();
  const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  View* superview() const { return superview_; }
  // The window at the root, or null.
  Window* window() const;
  bool isDescendantOf(const View* ancestor) const;
  // The first view with the tag in this subtree (depth first, this view first).
  View* viewWithTag(int tag);
  std::shared_ptr<View> handle() { return shared_from_this(); }

  AnimatableState animatableState() const;

  // Change tracking for whoever draws the views: every change of what a view
  // shows gives it a new revision, and its ancestors a new subtree revision.
  // Revisions grow across all views, so an unchanged subtree keeps its number.
  std::uint64_t revision() const { return revision_; }
  std::uint64_t subtreeRevision() const { return subtreeRevision_; }
  void noteChanged();

  // Layout and appearance hooks.
  void setNeedsLayout() { needsLayout_ = true; }
  void layoutIfNeeded();
  virtual void layoutSubviews() {}
  virtual void didMoveToSuperview() {}
  virtual void didMoveToWindow() {}
  // The size the view would like; a plain view keeps its own.
  virtual Size sizeThatFits(Size size) const { return bounds_.size; }
  // A subview's own size changed with its content (a label's text or font):
  // views that place subviews by their content place them again.
  virtual void subviewContentSizeChanged(View& subview) {}
  void sizeToFit();

  // Hit testing in this view's coordinates: skips hidden views, alpha below
  // 0.01 and views without interaction; the front-most subview wins.
  virtual View* hitTest(Point point);
  virtual bool pointInside(Point point) const;

  // Points between views (null: the screen). Views in different windows meet
  // through the screen.
  Point convertPoint(Point point, const View* to) const;
  Point convertToScreen(Point point) const;
  Point convertFromScreen(Point point) const;

  // Touches. A plain view hands them to its superview.
  virtual void touchesBegan(const Touch& touch);
  virtual void touchesMoved(const Touch& touch);
  virtual void touchesEnded(const Touch& touch);
  virtual void touchesCancelled(const Touch& touch);
  // A handler that takes the touches of this view before they go up (a
  // controller's own touch answers); true when it handled the touch.
  using TouchHandler = std::function<bool(const Touch&)>;
  void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }

  // Responder. Only text inputs become first responder.
  virtual bool canBecomeFirstResponder() const { return false; }
  virtual bool becomeFirstResponder() { return false; }
  virtual bool resignFirstResponder() { return true; }
  bool isFirstResponder() const;
  // Resigns the first responder inside this subtree; true when none is left.
  bool endEditing(bool force);

  // Whether the view holds a text input that brings up the keyboard.
  virtual bool isTextInput() const { return false; }
  // The host took first-responder status from this view.
  virtual void responderEnded() {}

 protected:
  // Called for each change of an animatable property.
  void noteAnimatable();
  // The bounds' size changed (views that place their own content do it here).
  virtual void boundsSizeChanged() {}

 private:
  void detachChild(View* child);
  // The bounds' size was `old`: subviews with an autoresizing mask follow.
  void autoresizeSubviews(Size old);
  void notifyMovedToWindow();
  bool routeTouch(const Touch& touch);

  // What hit testing reads comes first, to share cache lines.
  Point center_;
  Rect bounds_;
  Point translation_;
  double alpha_ = 1;
  bool hidden_ = false;
  bool userInteraction_ = true;
  bool exclusiveTouch_ = false;
  bool needsLayout_ = true;
  unsigned autoresizing_ = kAutoresizeNone;
  int tag_ = 0;
  std::uint64_t revision_ = 0;
  std::uint64_t subtreeRevision_ = 0;
  std::vector<std::shared_ptr<View>> subviews_;
  View* superview_ = nullptr;
  Color backgroundColor_ = Color::clear();
  std::unique_ptr<Layer> layer_;
  TouchHandler touchHandler_;
  std::string accessibilityId_;
};

}  // namespace vx::kit
