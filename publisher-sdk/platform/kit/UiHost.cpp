/*
 * Runs a screen without a display: it keeps the window stack and the first responder, and turns
 * injected points and keys into calls on views. A touch is hit-tested once in touchDown, stored
 * under its id, and from then on goes to that view unless an edge pan or a scroll pan claims it.
 * The two pans are candidates noted at touch down; whichever begins first drops the other and
 * cancels the touch for the view. The first responder decides whether the keyboard is up, and
 * keyboard changes are posted as notifications when a Host is installed. Handlers may call back
 * into the host, so state is updated or copied before they run.
 */
#include "publisher-sdk/platform/kit/UiHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/RemoteImageLoader.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TextInput.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/Window.h"

namespace vx::kit {

UiHost* UiHost::current_ = nullptr;

namespace {
// %g keeps six significant digits and drops trailing zeros, so 216.0 becomes "216" and 0.25 stays
// "0.25".
std::string uiHostNumberText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

// The old host goes first, so two never overlap. current_ is set before the game window is made
// and shown, so that code reached from the window can already find the host through get().
UiHost& UiHost::install(DeviceProfile profile, std::unique_ptr<TextMeasurer> measurer) {
  shutdown();
  current_ = new UiHost(std::move(profile), std::move(measurer));
  current_->gameWindow_ = std::make_shared<Window>(current_->profile_.screenBounds());
  current_->gameWindow_->makeKeyAndVisible();
  return *current_;
}

// current_ is cleared after the delete returns, so installed() still answers true to code that the
// destructor runs.
void UiHost::shutdown() {
  UiHost* host = current_;
  if (!host) return;
  delete host;
  current_ = nullptr;
}

UiHost& UiHost::get() {
  if (!current_) throw std::logic_error("no UI host installed");
  return *current_;
}

// designPoints_ reads profile_, not the parameter, which has been moved from by then. This relies
// on profile_ being declared before designPoints_ in the class, since members are initialized in
// declaration order.
UiHost::UiHost(DeviceProfile profile, std::unique_ptr<TextMeasurer> measurer)
    : profile_(std::move(profile)),
      designPoints_(profile_.screenPoints),
      measurer_(std::move(measurer)),
      pasteboard_(std::make_unique<Pasteboard>()),
      urlOpener_(std::make_shared<HostUrlOpener>()),
      builders_(std::make_unique<BuilderRegistry>()) {
  if (!measurer_) measurer_ = std::make_unique<FixedAdvanceMeasurer>();
}

void UiHost::setUrlOpener(std::shared_ptr<UrlOpener> opener) {
  if (opener) urlOpener_ = std::move(opener);
}

void UiHost::setPasteboard(std::unique_ptr<Pasteboard> pasteboard) {
  if (pasteboard) pasteboard_ = std::move(pasteboard);
}

// Touches and windows hold strong references, so dropping them can destroy views. Doing it here
// lets that happen while the remaining members are still alive.
UiHost::~UiHost() {
  touches_.clear();
  scrollPans_.clear();
  order_.clear();
  keyWindow_ = nullptr;
}

// The new profile also becomes the size that later fits measure against. Windows keep their frames
// here; resizing them is fitScreenTo's work.
void UiHost::setProfile(DeviceProfile profile) {
  profile_ = std::move(profile);
  designPoints_ = profile_.screenPoints;
}

bool UiHost::fitScreenTo(double pixelWidth, double pixelHeight) {
  // Written as !(x > 0) so that NaN is turned away along with zero and negative sizes.
  if (!(pixelWidth > 0) || !(pixelHeight > 0) || !(designPoints_.width > 0) || !(designPoints_.height > 0))
    return false;
  // The tighter side sets the scale and the other side gains points. A 375 × 667 design in a 1500
  // × 1334 picture gives min(4, 2) = 2, so the screen becomes 750 × 667 points.
  const double scale = std::min(pixelWidth / designPoints_.width, pixelHeight / designPoints_.height);
  Size points{pixelWidth / scale, pixelHeight / scale};
  // The fitting side stays exact where division leaves a trace.
  if (std::abs(points.width - designPoints_.width) < 1e-6) points.width = designPoints_.width;
  if (std::abs(points.height - designPoints_.height) < 1e-6) points.height = designPoints_.height;
  // The fit starts from designPoints_, not from the last fitted size, so repeated calls don't
  // drift and the same picture gives the same answer.
  if (points == profile_.screenPoints && scale == profile_.scale) return false;
  const Size old = profile_.screenPoints;
  profile_.screenPoints = points;
  profile_.scale = scale;
  // A change of scale alone, such as a picture that doubles both sides, leaves the size in points
  // as it was, so no window needs a new frame.
  if (points == old) return true;
  // Strong references are gathered before any layout runs, so a window shown or hidden by that
  // layout can't disturb the loop. shown_ also covers windows that are hidden now, which would
  // otherwise come back at the old size.
  std::vector<std::shared_ptr<Window>> windows;
  if (gameWindow_) windows.push_back(gameWindow_);
  for (const auto& weak : shown_)
    if (auto w = weak.lock(); w && w != gameWindow_) windows.push_back(std::move(w));
  for (const auto& w : windows) {
    // A window whose frame differs from the old full screen was placed on purpose and keeps its
    // frame.
    if (w->frame() != Rect(0, 0, old.width, old.height)) continue;
    w->setFrame(profile_.screenBounds());
    w->layoutIfNeeded();
  }
  // The keyboard stays across the new screen's bottom, and what rides on it
  // (a comment bar) moves with it at once.
  if (keyboardShown_) {
    const std::shared_ptr<Window> keyboard = keyboardWindow();
    placeInputView(keyboard && !keyboard->subviews().empty() ? keyboard->subviews().front() : nullptr);
    // The current height is passed on because a negative one would fall back to the profile's,
    // losing the height of an input view.
    postKeyboard(true, keyboardHeight_, 0);
  }
  return true;
}

void UiHost::setMeasurer(std::unique_ptr<TextMeasurer> measurer) {
  if (measurer) measurer_ = std::move(measurer);
}

std::vector<std::shared_ptr<Window>> UiHost::windows() const { return order_; }

// A window that isn't in order_ can't become key. keyWindow_ is a bare pointer, and order_ holds
// the reference that keeps its window alive; windowHidden moves the key on when that entry goes.
void UiHost::makeKey(Window* window) {
  if (!window) return;
  bool visible = std::any_of(order_.begin(), order_.end(), [&](const auto& w) { return w.get() == window; });
  if (visible) keyWindow_ = window;
}

// Showing a window again moves it to the front of its level, since its old entry is removed before
// the new place is sought. With levels 2, 1, 0 in order_, another window of level 1 goes in
// between the 2 and the 1.
void UiHost::windowShown(const std::shared_ptr<Window>& window) {
  shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                              [&](const auto& weak) { return weak.expired() || weak.lock() == window; }),
               shown_.end());
  shown_.push_back(window);
  order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
  // In front of every window of its level or lower.
  auto pos = std::find_if(order_.begin(), order_.end(),
                          [&](const auto& w) { return w->windowLevel() <= window->windowLevel(); });
  order_.insert(pos, window);
}

void UiHost::windowHidden(Window* window) {
  order_.erase(std::remove_if(order_.begin(), order_.end(), [&](const auto& w) { return w.get() == window; }),
               order_.end());
  if (keyWindow_ == window) keyWindow_ = order_.empty() ? nullptr : order_.front().get();
}

// The responder resigns while its view is still in the window, so the keyboard can go down with
// it. The qualified call runs View's own setHidden and not an override, which is why windowHidden
// is called by hand afterwards.
void UiHost::removeWindow(Window* window) {
  if (!window) return;
  View* responder = firstResponder();
  if (responder && responder->isDescendantOf(window)) responder->resignFirstResponder();
  window->View::setHidden(true);
  windowHidden(window);
}

// The weak pointer tells whether the view still lives; the bare pointer may be returned just as
// long as it does. A destroyed first responder therefore reads as none.
View* UiHost::firstResponder() const {
  if (firstResponder_.expired()) return nullptr;
  return firstResponderKey_;
}

void UiHost::setFirstResponder(View* view) {
  View* before = firstResponder();
  if (view == before) return;
  firstResponder_ = view ? view->weak_from_this() : std::weak_ptr<View>();
  firstResponderKey_ = view;
  // Holds the old responder through the calls below, which may drop the last other reference to
  // it.
  std::shared_ptr<View> keep = before ? before->weak_from_this().lock() : nullptr;
  // Both draw differently now (the caret moves): whoever mirrors the views
  // redraws only what changed.
  if (keep) keep->noteChanged();
  if (view) view->noteChanged();
  // A new first responder starts on the system keyboard; its input view comes
  // with its reload.
  placeInputView(nullptr);
  // The old view hears of its end after the new one is recorded, so firstResponder() already
  // answers with the new one. Its handler may change the responder again, hence the second reading
  // below.
  if (before) before->responderEnded();
  View* now = firstResponder();
  bool wantKeyboard = now && now->isTextInput();
  // Going from one text input to another leaves the keyboard up and posts nothing here.
  if (wantKeyboard != keyboardShown_) postKeyboard(wantKeyboard);
}

// The view is put in place before the notification, so an observer that asks for keyboardWindow()
// finds the new state.
void UiHost::reloadKeyboard(const std::shared_ptr<View>& inputView) {
  if (!keyboardShown_) return;
  placeInputView(inputView);
  postKeyboard(true, inputView ? inputView->height() : profile_.keyboardHeight);
}

std::shared_ptr<Window> UiHost::keyboardWindow() const {
  return keyboardWindow_ && !keyboardWindow_->isHidden() ? keyboardWindow_ : nullptr;
}

void UiHost::placeInputView(const std::shared_ptr<View>& inputView) {
  if (!inputView) {
    if (!keyboardWindow_) return;
    keyboardWindow_->View::setHidden(true);
    // Removing a view changes the list of subviews, so the loop walks a copy.
    for (const auto& v : std::vector<std::shared_ptr<View>>(keyboardWindow_->subviews())) v->removeFromSuperview();
    return;
  }
  if (!keyboardWindow_) {
    // Never registered as shown: the host draws and hits it apart from the app's windows.
    keyboardWindow_ = std::make_shared<Window>(Rect(0, 0, 1, 1));
    keyboardWindow_->setBackgroundColor(Color::clear());
  }
  // The height is the input view's own, read before its frame is stretched to the screen's width.
  // On a 375 × 667 screen a view 258 high gets a window at y = 409.
  const double h = inputView->height();
  const Size screen = profile_.screenPoints;
  keyboardWindow_->setFrame(Rect(0, screen.height - h, screen.width, h));
  // A view already in place, as when the screen is refitted, is not removed and added again; it
  // just gets its new frame.
  if (inputView->superview() != keyboardWindow_.get()) {
    for (const auto& v : std::vector<std::shared_ptr<View>>(keyboardWindow_->subviews())) v->removeFromSuperview();
    keyboardWindow_->addSubview(inputView);
  }
  inputView->setFrame(Rect(0, 0, screen.width, h));
  keyboardWindow_->View::setHidden(false);
  keyboardWindow_->layoutIfNeeded();
}

// A negative height or duration stands for the profile's value, and 0 is a real value. The shown
// state and height are recorded even without a Host; only the notification is skipped. A hide
// reports height 0.
void UiHost::postKeyboard(bool show, double height, double duration) {
  keyboardShown_ = show;
  if (height < 0) height = profile_.keyboardHeight;
  keyboardHeight_ = show ? height : 0;
  if (!show) placeInputView(nullptr);
  if (!Host::installed()) return;
  if (duration < 0) duration = profile_.keyboardDuration;
  std::map<std::string, std::string> payload{{"height", uiHostNumberText(keyboardHeight_)},
                                             {"duration", uiHostNumberText(duration)}};
  Host::get().notifications().post(show ? notification::kKeyboardWillShow : notification::kKeyboardWillHide,
                                    std::move(payload));
}

// With the system keyboard up there is no keyboard window, so points in its area reach the windows
// beneath. The window argument is written on a hit and left alone otherwise.
View* UiHost::hitTest(Point point, std::shared_ptr<Window>* window) const {
  // The keyboard's place lies in front of every window.
  if (const std::shared_ptr<Window> keyboard = keyboardWindow()) {
    if (View* hit = keyboard->hitTest(keyboard->convertFromScreen(point))) {
      if (window) *window = keyboard;
      return hit;
    }
  }
  for (const auto& w : order_) {
    Point local = w->convertFromScreen(point);
    if (View* hit = w->hitTest(local)) {
      if (window) *window = w;
      return hit;
    }
  }
  return nullptr;
}

void UiHost::deliver(Touch& touch, TouchPhase phase, Point point) {
  touch.phase = phase;
  touch.screenLocation = point;
  std::shared_ptr<View> view = touch.view;  // kept alive through the call
  switch (phase) {
    case TouchPhase::kBegan: view->touchesBegan(touch); break;
    case TouchPhase::kMoved: view->touchesMoved(touch); break;
    case TouchPhase::kEnded: view->touchesEnded(touch); break;
    case TouchPhase::kCancelled: view->touchesCancelled(touch); break;
  }
}

// Ids start at 1, which leaves 0 free to mean that nothing was hit. One touch can be a candidate
// for both pans at once.
std::uint64_t UiHost::touchDown(Point point) {
  std::shared_ptr<Window> window;
  View* hit = hitTest(point, &window);
  if (!hit) return 0;
  Touch touch;
  touch.id = nextTouch_++;
  touch.view = hit->handle();
  touch.window = window;
  if (point.x <= NavigationController::kEdgePanDistance) {
    auto navigation = edgePanNavigationAbove(hit);
    if (navigation && navigation->edgePanShouldBegin()) edgePans_[touch.id] = EdgePanTouch{navigation, point, false};
  }
  // The walk starts at the hit view itself, so a scroll view touched directly is its own first
  // candidate.
  ScrollPanTouch pan{{}, point, {}, false};
  for (View* v = hit; v; v = v->superview())
    if (dynamic_cast<ScrollView*>(v)) pan.scrolls.push_back(v->weak_from_this());
  if (!pan.scrolls.empty()) scrollPans_[touch.id] = std::move(pan);
  auto it = touches_.emplace(touch.id, std::move(touch)).first;
  // The view gets a copy, because its handler may end this very touch and erase the stored entry.
  Touch copy = it->second;
  deliver(copy, TouchPhase::kBegan, point);
  return copy.id;
}

void UiHost::addEdgePanNavigation(const std::shared_ptr<NavigationController>& navigation) {
  edgePanNavigations_.erase(std::remove_if(edgePanNavigations_.begin(), edgePanNavigations_.end(),
                                           [](const auto& weak) { return weak.expired(); }),
                            edgePanNavigations_.end());
  if (navigation) edgePanNavigations_.push_back(navigation);
}

std::shared_ptr<NavigationController> UiHost::edgePanNavigationAbove(View* hit) {
  for (View* v = hit; v; v = v->superview()) {
    for (const auto& weak : edgePanNavigations_) {
      auto navigation = weak.lock();
      if (navigation && navigation->isViewLoaded() && &navigation->view() == v) return navigation;
    }
  }
  return nullptr;
}

// Taking a slop of 10 as an example, a move of (12, 5) starts the pan, (6, 3) leaves it undecided,
// and (12, 14) gives it up, since the drag is more vertical than rightward. Once begun, the pan
// swallows the touch's moves even if its controller is gone.
bool UiHost::edgePanMove(std::uint64_t id, Point point) {
  auto pan = edgePans_.find(id);
  if (pan == edgePans_.end()) return false;
  const double dx = point.x - pan->second.start.x, dy = point.y - pan->second.start.y;
  auto navigation = pan->second.navigation.lock();
  if (pan->second.began) {
    if (navigation) navigation->edgePanMoved(dx);
    return true;
  }
  const double slop = NavigationController::kEdgePanSlop;
  if (dx > slop && dx > std::abs(dy) && navigation && navigation->edgePanShouldBegin()) {
    pan->second.began = true;
    // Without this the scroll views could still claim a touch the edge pan already owns.
    scrollPans_.erase(id);
    // The view that had the touch loses it to the pan.
    auto touch = touches_.find(id);
    if (touch != touches_.end()) {
      Touch copy = touch->second;
      deliver(copy, TouchPhase::kCancelled, point);
    }
    navigation->edgePanBegan();
    navigation->edgePanMoved(dx);
    return true;
  }
  // Up, down or back to the left first: an ordinary touch.
  if (dx > slop || dx < -slop || std::abs(dy) > slop) edgePans_.erase(pan);
  return false;
}

// The entry is copied and erased before the controller is called, so it is gone whatever the
// controller does. A pan that never began returns false, and the touch then ends as an ordinary
// one.
bool UiHost::edgePanRelease(std::uint64_t id, const Point* liftedAt) {
  auto pan = edgePans_.find(id);
  if (pan == edgePans_.end()) return false;
  const EdgePanTouch edge = pan->second;
  edgePans_.erase(pan);
  if (!edge.began) return false;
  if (auto navigation = edge.navigation.lock()) {
    if (liftedAt) {
      navigation->edgePanEnded(liftedAt->x - edge.start.x);
    } else {
      navigation->edgePanCancelled();
    }
  }
  return true;
}

bool UiHost::scrollPanMove(std::uint64_t id, Point point) {
  auto pan = scrollPans_.find(id);
  auto touch = touches_.find(id);
  if (pan == scrollPans_.end() || touch == touches_.end()) return false;
  Touch copy = touch->second;
  copy.phase = TouchPhase::kMoved;
  copy.screenLocation = point;
  if (pan->second.began) {
    // The static cast holds because panning is taken from scrolls, which touchDown fills with
    // views that passed a dynamic_cast to ScrollView.
    if (auto scroll = std::static_pointer_cast<ScrollView>(pan->second.panning.lock())) scroll->panMoved(copy);
    return true;
  }
  const double dx = point.x - pan->second.start.x, dy = point.y - pan->second.start.y;
  const double slop = ScrollView::kPanThreshold;
  std::shared_ptr<ScrollView> taker;
  for (const auto& weak : pan->second.scrolls) {
    auto scroll = std::static_pointer_cast<ScrollView>(weak.lock());
    if (!scroll || !scroll->window()) continue;
    // A scroll view that can't move along the dragged axis is passed over for the next one out. A
    // sideways drag on a vertical list inside a horizontal pager thus reaches the pager.
    const bool along = (std::abs(dx) > slop && scroll->pansHorizontally()) ||
                       (std::abs(dy) > slop && scroll->pansVertically());
    if (!along) continue;
    // A scroll view touched directly needs no permission to pan. One further out must be allowed
    // to cancel touches in its content, and a refusal passes the question outward.
    const bool own = scroll == copy.view;
    if (!own && (!scroll->canCancelContentTouches() || !scroll->touchesShouldCancelInContentView(*copy.view))) continue;
    taker = std::move(scroll);
    break;
  }
  if (!taker) return false;
  // The start is copied and the pan marked as begun before any view is called, since a handler may
  // erase the entry.
  const Point start = pan->second.start;
  pan->second.began = true;
  pan->second.panning = taker;
  edgePans_.erase(id);
  // The view the touch began on loses it to the pan.
  deliver(copy, TouchPhase::kCancelled, point);
  taker->panBegan(start);
  // deliver left the copy in the cancelled phase. The move that crossed the threshold is then
  // passed on as the first panMoved, so it isn't lost.
  copy.phase = TouchPhase::kMoved;
  taker->panMoved(copy);
  return true;
}

bool UiHost::scrollPanRelease(std::uint64_t id, const Point* liftedAt) {
  auto pan = scrollPans_.find(id);
  if (pan == scrollPans_.end()) return false;
  const ScrollPanTouch held = pan->second;
  scrollPans_.erase(pan);
  if (!held.began) return false;
  if (auto scroll = std::static_pointer_cast<ScrollView>(held.panning.lock())) {
    if (liftedAt) {
      Touch lifted;
      lifted.id = id;
      lifted.phase = TouchPhase::kEnded;
      lifted.screenLocation = *liftedAt;
      // The scroll view stands as the touch's view, as the view first hit has already heard its
      // cancel.
      lifted.view = scroll;
      scroll->panEnded(lifted);
    } else {
      scroll->panCancelled();
    }
  }
  return true;
}

// The edge pan is asked first, so it wins when one move would start both.
void UiHost::touchMove(std::uint64_t id, Point point) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  if (edgePanMove(id, point)) return;
  if (scrollPanMove(id, point)) return;
  // Both pans can call into views or controllers before they decline, and those may end the touch,
  // so the earlier iterator can't be trusted.
  it = touches_.find(id);
  if (it == touches_.end()) return;
  Touch copy = it->second;
  deliver(copy, TouchPhase::kMoved, point);
}

// The touch is forgotten before any handler runs. At most one pan can have begun, because starting
// one erases the other; a candidate that never began is erased by its release call as well.
void UiHost::touchUp(std::uint64_t id, Point point) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Touch copy = it->second;
  touches_.erase(it);
  if (scrollPanRelease(id, &point)) return;
  if (edgePanRelease(id, &point)) return;
  deliver(copy, TouchPhase::kEnded, point);
}

void UiHost::touchCancel(std::uint64_t id) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Touch copy = it->second;
  touches_.erase(it);
  if (scrollPanRelease(id, nullptr)) return;
  if (edgePanRelease(id, nullptr)) return;
  deliver(copy, TouchPhase::kCancelled, copy.screenLocation);
}

View* UiHost::tap(Point point) {
  std::shared_ptr<Window> window;
  View* hit = hitTest(point, &window);
  std::uint64_t id = touchDown(point);
  if (id) touchUp(id, point);
  return hit;
}

View* UiHost::drag(const std::vector<Point>& points) {
  if (points.empty()) return nullptr;
  View* hit = hitTest(points.front());
  std::uint64_t id = touchDown(points.front());
  if (!id) return nullptr;
  // Only the points between the first and the last are moves. Three points give one move, while
  // two give just a down and an up, so neither pan can start.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) touchMove(id, points[i]);
  touchUp(id, points.back());
  return hit;
}

namespace {
// Null when nothing that takes text is first responder, in which case the key calls below do
// nothing. TextInput is a base beside View and not derived from it, so crossing over takes a
// dynamic_cast.
TextInput* uiHostTextInput(View* view) { return view && view->isTextInput() ? dynamic_cast<TextInput*>(view) : nullptr; }
}  // namespace

void UiHost::typeText(const std::string& text) {
  if (TextInput* input = uiHostTextInput(firstResponder())) input->insertText(text);
}

void UiHost::pressReturn() {
  if (TextInput* input = uiHostTextInput(firstResponder())) input->returnKey();
}

void UiHost::deleteBackward() {
  if (TextInput* input = uiHostTextInput(firstResponder())) input->deleteBackward();
}

void UiHost::deleteForward() {
  if (TextInput* input = uiHostTextInput(firstResponder())) input->deleteForward();
}

void UiHost::moveCaret(CaretMove move) {
  if (TextInput* input = uiHostTextInput(firstResponder())) input->moveCaret(move);
}

void UiHost::paste(const std::string& text) {
  if (TextInput* input = uiHostTextInput(firstResponder())) input->paste(text);
}

void UiHost::setMarkedText(const std::string& text) {
  if (TextInput* input = uiHostTextInput(firstResponder())) input->setMarkedText(text);
}

void UiHost::unmarkText() {
  if (TextInput* input = uiHostTextInput(firstResponder())) input->unmarkText();
}

}  // namespace vx::kit
