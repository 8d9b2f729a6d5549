/*
 * Keeps a tree of views and answers for their geometry, layout, hit testing, touches and first
 * responder. A parent owns its subviews through shared pointers, while superview_ is a plain back
 * pointer that must be cleared whenever the two part. Setters of animated values tell the
 * animator, change the field and then call noteChanged, which stamps the view and its ancestors
 * for redrawing. A new size also moves autoresizing subviews at once, but layoutSubviews waits for
 * layoutIfNeeded.
 */
#include "publisher-sdk/platform/kit/View.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"

namespace vx::kit {

Point Touch::locationIn(const View* target) const {
  // With neither a target nor a window the point stays in screen coordinates.
  if (target) return target->convertFromScreen(screenLocation);
  if (window) return window->convertFromScreen(screenLocation);
  return screenLocation;
}

View::View() = default;

View::View(Rect frame) { setFrame(frame); }

View::~View() {
  // A subview can outlive its parent when someone else holds it, so its back pointer must not be
  // left dangling.
  for (auto& child : subviews_) child->superview_ = nullptr;
}

Rect View::frame() const {
  return Rect(center_.x - bounds_.size.width / 2 + translation_.x, center_.y - bounds_.size.height / 2 + translation_.y,
              bounds_.size.width, bounds_.size.height);
}

// Animatable setters tell the animator before they change anything, so that it
// sees the value an animation starts from.
void View::setFrame(Rect frame) {
  noteAnimatable();
  bool resized = frame.size != bounds_.size;
  const Size old = bounds_.size;
  bounds_.size = frame.size;
  // frame() adds the translation, so it is taken off here: for a frame from 0 to 100 and a
  // translation of 10, the centre becomes 50 - 10 = 40, and frame() gives 40 - 50 + 10 = 0 again.
  center_ = Point{frame.midX() - translation_.x, frame.midY() - translation_.y};
  if (resized) needsLayout_ = true;
  noteChanged();
  if (!resized) return;
  autoresizeSubviews(old);
  boundsSizeChanged();
}

// The centre stays put, so a new size grows or shrinks the view evenly about it; setFrame is the
// one that can hold an edge.
void View::setBounds(Rect bounds) {
  noteAnimatable();
  const bool resized = bounds.size != bounds_.size;
  const Size old = bounds_.size;
  if (resized) needsLayout_ = true;
  bounds_ = bounds;
  noteChanged();
  if (!resized) return;
  autoresizeSubviews(old);
  boundsSizeChanged();
}

namespace {
// One axis of a subview: its leading margin, length and trailing margin in a
// superview whose length changes by `delta`, shared by the flexible parts in
// proportion to their lengths (equally when those are all zero).
void autoresizeAxis(double& lead, double& length, double trail, double delta, bool flexLead, bool flexLength,
                    bool flexTrail) {
  // Copied before anything moves, so that the length's share does not depend on the lead already
  // changed. Example: lead 20, length 60, trail 20 and delta 50 with lead and length flexible
  // share over 80; lead gains 12.5, length gains 37.5, and the trail is still 150 - 32.5 - 97.5 =
  // 20.
  const double parts[] = {flexLead ? lead : 0, flexLength ? length : 0, flexTrail ? trail : 0};
  const bool flexible[] = {flexLead, flexLength, flexTrail};
  double sum = 0;
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    if (!flexible[i]) continue;
    sum += std::max(0.0, parts[i]);
    ++count;
  }
  if (count == 0) return;
  auto share = [&](int i) { return sum > 0 ? delta * std::max(0.0, parts[i]) / sum : delta / count; };
  const double total = lead + length + trail + delta;
  if (flexLead) lead += share(0);
  if (flexLength) length = std::max(0.0, length + share(1));
  // A fixed trailing margin is kept to the end of the new length, not a
  // rounding error from it.
  if (!flexTrail) {
    if (flexLength) length = std::max(0.0, total - trail - lead);
    else lead = total - trail - length;
  }
}
}  // namespace

void View::autoresizeSubviews(Size old) {
  const Size now = bounds_.size;
  if (subviews_.empty()) return;
  // Walks a copy, because setFrame runs the child's boundsSizeChanged hook, which may change the
  // list of subviews.
  for (auto& child : std::vector<std::shared_ptr<View>>(subviews_)) {
    const unsigned mask = child->autoresizing_;
    if (mask == kAutoresizeNone) continue;
    Rect f = child->frame();
    // A child's frame is in bounds coordinates; less the bounds origin it is a margin from the
    // edge. The origin is added back below.
    double x = f.origin.x - bounds_.origin.x, w = f.size.width;
    double y = f.origin.y - bounds_.origin.y, h = f.size.height;
    autoresizeAxis(x, w, old.width - x - w, now.width - old.width, mask & kFlexibleLeftMargin,
                   mask & kFlexibleWidth, mask & kFlexibleRightMargin);
    autoresizeAxis(y, h, old.height - y - h, now.height - old.height, mask & kFlexibleTopMargin,
                   mask & kFlexibleHeight, mask & kFlexibleBottomMargin);
    child->setFrame(Rect(x + bounds_.origin.x, y + bounds_.origin.y, w, h));
  }
}

void View::setCenter(Point center) {
  noteAnimatable();
  center_ = center;
  noteChanged();
}

void View::setTranslation(Point translation) {
  noteAnimatable();
  translation_ = translation;
  noteChanged();
}

void View::setX(double v) {
  Rect f = frame();
  f.origin.x = v;
  setFrame(f);
}

void View::setY(double v) {
  Rect f = frame();
  f.origin.y = v;
  setFrame(f);
}

void View::setWidth(double v) {
  Rect f = frame();
  f.size.width = v;
  setFrame(f);
}

void View::setHeight(double v) {
  Rect f = frame();
  f.size.height = v;
  setFrame(f);
}

void View::setSize(Size size) {
  Rect f = frame();
  f.size = size;
  setFrame(f);
}

void View::setOrigin(Point origin) {
  Rect f = frame();
  f.origin = origin;
  setFrame(f);
}

void View::setAlpha(double alpha) {
  noteAnimatable();
  alpha_ = std::clamp(alpha, 0.0, 1.0);
  noteChanged();
}

void View::setHidden(bool hidden) {
  // The animator is not told, as hidden is no part of AnimatableState.
  hidden_ = hidden;
  noteChanged();
}

void View::setBackgroundColor(Color color) {
  noteAnimatable();
  backgroundColor_ = color;
  noteChanged();
}

Layer& View::layer() {
  if (!layer_) layer_ = std::make_unique<Layer>();
  // The caller may write through the reference without further notice, so handing it out already
  // counts as the change. Code that only reads should use the const overload, which leaves the
  // revision alone.
  noteChanged();
  return *layer_;
}

const Layer& View::layer() const {
  // One shared default layer answers reads, so looking at a view's layer does not allocate one.
  static const Layer kPlainLayer;
  return layer_ ? *layer_ : kPlainLayer;
}

void View::setLayerScale(double sx, double sy) {
  noteAnimatable();
  layer().scaleX = sx;
  layer().scaleY = sy;
}

void View::setLayerRotation(double radians) {
  noteAnimatable();
  layer().rotation = radians;
}

void View::noteAnimatable() { Animator::noteChange(this); }

View::AnimatableState View::animatableState() const {
  const Layer& l = layer();
  return {center_, bounds_, translation_, alpha_, backgroundColor_, l.scaleX, l.scaleY, l.rotation};
}

void View::noteChanged() {
  static std::uint64_t counter = 0;
  revision_ = ++counter;
  // If a leaf changes when the counter stands at 7, the leaf and every ancestor up to the root get
  // 8, while its siblings keep their numbers.
  for (View* v = this; v && v->subtreeRevision_ != counter; v = v->superview_) v->subtreeRevision_ = counter;
}

bool View::addSubview(const std::shared_ptr<View>& view) { return insertSubview(view, subviews_.size()); }

bool View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
  // Taking in an ancestor would close a loop of owning pointers, and walks up superview_ would not
  // end.
  if (!view || view.get() == this || isDescendantOf(view.get())) return false;
  std::shared_ptr<View> keep = view;  // the old parent may hold the last reference
  if (view->superview_) view->superview_->detachChild(view.get());
  // Clamped after the detach, which may have shortened this very list: moving the first of three
  // subviews to index 3 leaves two, so it goes in at 2, the end.
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->superview_ = this;
  noteChanged();
  keep->didMoveToSuperview();
  if (window()) keep->notifyMovedToWindow();
  return true;
}

void View::bringSubviewToFront(const View* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& v) { return v.get() == view; });
  if (it == subviews_.end()) return;
  std::shared_ptr<View> keep = *it;
  subviews_.erase(it);
  subviews_.push_back(std::move(keep));
  noteChanged();
}

void View::detachChild(View* child) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& v) { return v.get() == child; });
  if (it == subviews_.end()) return;
  // Cleared before the erase, which may drop the last reference and destroy the child.
  child->superview_ = nullptr;
  subviews_.erase(it);
  noteChanged();
}

void View::removeFromSuperview() {
  if (!superview_) return;
  // Detaching may drop the last reference, yet the hooks below still run on this view.
  std::shared_ptr<View> keep = shared_from_this();
  // Asked before detaching, since afterwards the walk to the root no longer reaches the old
  // window.
  bool hadWindow = window() != nullptr;
  // A first responder leaving the screen resigns, as the keyboard goes with it.
  if (UiHost* host = UiHost::current()) {
    View* responder = host->firstResponder();
    if (responder && (responder == this || responder->isDescendantOf(this))) responder->resignFirstResponder();
  }
  superview_->detachChild(this);
  didMoveToSuperview();
  if (hadWindow) notifyMovedToWindow();
}

void View::notifyMovedToWindow() {
  didMoveToWindow();
  // The hooks may add or remove subviews, so the walk goes over a copy that also keeps each one
  // alive.
  for (auto& child : std::vector<std::shared_ptr<View>>(subviews_)) child->notifyMovedToWindow();
}

Window* View::window() const {
  const View* v = this;
  while (v->superview_) v = v->superview_;
  // Only the root is tested; a tree whose root is not a Window gives null.
  return dynamic_cast<Window*>(const_cast<View*>(v));
}

bool View::isDescendantOf(const View* ancestor) const {
  for (const View* v = this; v; v = v->superview_) {
    if (v == ancestor) return true;
  }
  return false;
}

View* View::viewWithTag(int tag) {
  if (tag_ == tag) return this;
  for (auto& child : subviews_) {
    if (View* found = child->viewWithTag(tag)) return found;
  }
  return nullptr;
}

void View::layoutIfNeeded() {
  if (needsLayout_) {
    // Cleared first, so that a setNeedsLayout made during layoutSubviews is kept for the next
    // pass. Parents go before children, so a child resized by its parent is laid out at its new
    // size in the same pass.
    needsLayout_ = false;
    layoutSubviews();
  }
  for (auto& child : std::vector<std::shared_ptr<View>>(subviews_)) child->layoutIfNeeded();
}

// Going through the frame keeps the origin in place, where setBounds would keep the centre.
void View::sizeToFit() {
  Size s = sizeThatFits(bounds_.size);
  Rect f = frame();
  f.size = s;
  setFrame(f);
}

bool View::pointInside(Point point) const { return bounds_.contains(point); }

View* View::hitTest(Point point) {
  if (hidden_ || alpha_ < 0.01 || !userInteraction_) return nullptr;
  if (!pointInside(point)) return nullptr;
  // Later subviews lie in front, hence the reverse order. Since pointInside was asked first, the
  // part of a subview outside these bounds gets no hit here.
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    View* child = it->get();
    // Example: a point at x 50, over a child whose frame starts at 30 and whose bounds start at
    // 100, becomes 50 - 30 + 100 = 120.
    const Rect& b = child->bounds_;
    // The child's frame origin, less its bounds origin.
    Point local{point.x - (child->center_.x - b.size.width / 2 + child->translation_.x) + b.origin.x,
                point.y - (child->center_.y - b.size.height / 2 + child->translation_.y) + b.origin.y};
    if (View* hit = child->hitTest(local)) return hit;
  }
  return this;
}

Point View::convertToScreen(Point point) const {
  for (const View* v = this; v; v = v->superview_) {
    Rect f = v->frame();
    point.x += f.origin.x - v->bounds_.origin.x;
    point.y += f.origin.y - v->bounds_.origin.y;
  }
  return point;
}

Point View::convertFromScreen(Point point) const {
  // Each step to the screen only adds an offset, so the place where (0, 0) lands is enough to go
  // back: if it lands at x 30, screen x 50 is local x 20.
  Point zero = convertToScreen(Point{});
  return Point{point.x - zero.x, point.y - zero.y};
}

Point View::convertPoint(Point point, const View* to) const {
  Point screen = convertToScreen(point);
  return to ? to->convertFromScreen(screen) : screen;
}

// The same handler is asked in all four phases; with none set the touch goes on up.
bool View::routeTouch(const Touch& touch) { return touchHandler_ && touchHandler_(touch); }

void View::touchesBegan(const Touch& touch) {
  if (routeTouch(touch)) return;
  if (!superview_) return;
  // lock() gives null for a superview that no shared pointer owns, where shared_from_this would
  // throw; the call below works either way.
  std::shared_ptr<View> up = superview_->weak_from_this().lock();  // its handlers may let it go
  superview_->touchesBegan(touch);
}

void View::touchesMoved(const Touch& touch) {
  if (routeTouch(touch)) return;
  if (!superview_) return;
  std::shared_ptr<View> up = superview_->weak_from_this().lock();  // its handlers may let it go
  superview_->touchesMoved(touch);
}

void View::touchesEnded(const Touch& touch) {
  if (routeTouch(touch)) return;
  if (!superview_) return;
  std::shared_ptr<View> up = superview_->weak_from_this().lock();  // its handlers may let it go
  superview_->touchesEnded(touch);
}

void View::touchesCancelled(const Touch& touch) {
  if (routeTouch(touch)) return;
  if (!superview_) return;
  std::shared_ptr<View> up = superview_->weak_from_this().lock();  // its handlers may let it go
  superview_->touchesCancelled(touch);
}

bool View::isFirstResponder() const {
  UiHost* host = UiHost::current();
  return host && host->firstResponder() == this;
}

bool View::endEditing(bool force) {
  UiHost* host = UiHost::current();
  if (!host) return true;
  View* responder = host->firstResponder();
  // isDescendantOf counts the view itself, so a text input can end its own editing this way.
  if (!responder || !responder->isDescendantOf(this)) return true;
  (void)force;  // no field refuses to end editing here
  responder->resignFirstResponder();
  // The host is asked again, because the responder may have stayed or another one inside this
  // subtree may have taken its place.
  return host->firstResponder() == nullptr || !host->firstResponder()->isDescendantOf(this);
}

}  // namespace vx::kit
