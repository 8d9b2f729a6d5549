#include "publisher-sdk/platform/kit/ViewController.h"

#include <algorithm>
#include <memory>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"

namespace vx::kit {

ViewController::~ViewController() {
  for (auto& c : children_) c->parent_ = nullptr;
  if (presented_) presented_->presenting_ = nullptr;
}

View& ViewController::view() { return *viewHandle(); }

const std::shared_ptr<View>& ViewController::viewHandle() {
  if (!view_) {
    loadView();
    if (!view_) view_ = std::make_shared<View>();
    viewDidLoad();
    viewReady_ = true;
  }
  return view_;
}

namespace {

// A controller's own view: a new size of it (the window resized, a container
// placing it) has the controller lay its subviews out again, once it has loaded.
class ControllerView : public View {
 public:
  ControllerView(Rect frame, std::weak_ptr<ViewController> owner) : View(frame), owner_(std::move(owner)) {}

 protected:
  void boundsSizeChanged() override {
    auto owner = owner_.lock();
    if (owner && owner->isViewReady()) owner->viewWillLayoutSubviews();
  }

 private:
  std::weak_ptr<ViewController> owner_;
};

}  // namespace

void ViewController::loadView() {
  Rect frame(0, 0, 320, 480);
  if (UiHost::installed() && UiHost::get().gameWindow()) frame = UiHost::get().gameWindow()->bounds();
  view_ = std::make_shared<ControllerView>(frame, weak_from_this());
}

void ViewController::setTitle(const std::string& title) {
  navigationItem_.title = title;
  NavigationController* nav = navigationController();
  if (nav && nav->topViewController() == this) nav->updateNavigationBar();
}

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
  if (!child || child->parent_ == this) return;
  // A controller above this one (or this one) would close a loop.
  for (ViewController* p = this; p; p = p->parent_)
    if (p == child.get()) return;
  child->removeFromParent();
  child->parent_ = this;
  children_.push_back(child);
}

void ViewController::removeFromParent() {
  if (!parent_) return;
  auto& list = parent_->children_;
  auto keep = shared_from_this();
  list.erase(std::remove(list.begin(), list.end(), keep), list.end());
  parent_ = nullptr;
}

NavigationController* ViewController::navigationController() const {
  for (ViewController* p = parent_; p; p = p->parent_)
    if (auto* nav = dynamic_cast<NavigationController*>(p)) return nav;
  return nullptr;
}

TabBarController* ViewController::tabBarController() const {
  for (ViewController* p = parent_; p; p = p->parent_)
    if (auto* tab = dynamic_cast<TabBarController*>(p)) return tab;
  return nullptr;
}

void ViewController::beginAppearance(bool appearing, bool animated) {
  if (appearing == appearing_) return;
  appearing_ = appearing;
  if (appearing) {
    view();
    viewWillAppear(animated);
  } else {
    viewWillDisappear(animated);
  }
  for (auto* c : childrenOnScreen()) c->beginAppearance(appearing, animated);
}

void ViewController::endAppearance(bool animated) {
  // Once per change: a transition overtaken by another ends only once.
  if (appeared_ != appearing_) {
    appeared_ = appearing_;
    if (appearing_) {
      viewDidAppear(animated);
    } else {
      viewDidDisappear(animated);
    }
  }
  for (auto* c : childrenOnScreen()) c->endAppearance(animated);
}

namespace {

// Main thread only, as the controllers are.
int s_transitionsRunning = 0;

// Counts a transition from its start until its end has run (or was dropped with the queue).
struct TransitionUnderWay {
  TransitionUnderWay() { ++s_transitionsRunning; }
  ~TransitionUnderWay() { --s_transitionsRunning; }
  TransitionUnderWay(const TransitionUnderWay&) = delete;
  TransitionUnderWay& operator=(const TransitionUnderWay&) = delete;
};

}  // namespace

int ViewController::transitionsRunning() { return s_transitionsRunning; }

void ViewController::afterTransition(bool animated, std::function<void()> done) {
  if (!animated || !Host::installed()) {
    done();
    return;
  }
  auto underWay = std::make_shared<TransitionUnderWay>();
  Host::get().mainQueue().postAfter(kTransitionSeconds, [underWay, done = std::move(done)]() mutable {
    done();
    underWay.reset();
  });
}

void ViewController::showAsRoot(View& window, const std::shared_ptr<ViewController>& vc) {
  if (!vc) return;
  auto& v = vc->view();
  v.setFrame(window.bounds());
  v.setAutoresizingMask(kFlexibleSize);
  window.addSubview(vc->viewHandle());
  vc->beginAppearance(true, false);
  vc->endAppearance(false);
}

ViewController* ViewController::root() {
  ViewController* r = this;
  while (r->parent_) r = r->parent_;
  return r;
}

bool ViewController::present(const std::shared_ptr<ViewController>& vc, bool animated, Completion completion) {
  // A child presents through the controller at its root.
  ViewController* from = root();
  if (!vc || from->presented_ || vc->presenting_ || vc->parent_) return false;
  // Nor one that presented this controller, down the chain (or this one).
  for (ViewController* p = from; p; p = p->presenting_)
    if (p == vc.get()) return false;
  from->presented_ = vc;
  vc->presenting_ = from;
  View* host = from->isViewLoaded() ? from->view().window() : nullptr;
  if (!host && from->isViewLoaded()) host = from->view().superview();
  auto& v = vc->view();
  if (host) {
    v.setFrame(host->bounds());
    v.setAutoresizingMask(kFlexibleSize);
    host->addSubview(vc->viewHandle());
  }
  const bool covers = vc->modalPresentationStyle == ModalPresentationStyle::kFullScreen;
  if (covers) from->beginAppearance(false, animated);
  vc->beginAppearance(true, animated);
  std::weak_ptr<ViewController> weakFrom =
      from->weak_from_this().expired() ? std::weak_ptr<ViewController>() : from->weak_from_this();
  std::weak_ptr<ViewController> weakVc = vc;
  afterTransition(animated, [weakFrom, weakVc, covers, animated, completion] {
    auto f = weakFrom.lock();
    auto p = weakVc.lock();
    // Unlike a push, a full-screen presentation ends with the new controller
    // appeared before the covered one has disappeared.
    if (p) p->endAppearance(animated);
    if (covers && f) f->endAppearance(animated);
    if (completion) completion();
  });
  return true;
}

void ViewController::dismiss(bool animated, Completion completion) {
  ViewController* from = root();
  if (!from->presented_) {
    // Nothing presented here: a presented controller dismisses itself.
    if (from->presenting_) return from->presenting_->dismiss(animated, std::move(completion));
    if (completion) completion();
    return;
  }
  // The whole chain above this presenter leaves together.
  std::vector<std::shared_ptr<ViewController>> chain;
  for (auto p = from->presented_; p; p = p->presented_) chain.push_back(p);
  auto top = chain.back();
  const bool covers = chain.front()->modalPresentationStyle == ModalPresentationStyle::kFullScreen;
  top->beginAppearance(false, animated);
  // Controllers under a custom-style one were still on screen: they go too.
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) (*it)->beginAppearance(false, animated);
  if (covers) from->beginAppearance(true, animated);
  for (auto& p : chain) {
    p->presenting_ = nullptr;
    p->presented_.reset();
  }
  from->presented_.reset();
  std::weak_ptr<ViewController> weakFrom =
      from->weak_from_this().expired() ? std::weak_ptr<ViewController>() : from->weak_from_this();
  afterTransition(animated, [chain, top, weakFrom, covers, animated, completion] {
    for (auto& p : chain)
      if (p->isViewLoaded()) p->view().removeFromSuperview();
    // The uncovered controller has appeared before the dismissed one has gone.
    auto f = weakFrom.lock();
    if (covers && f) f->endAppearance(animated);
    top->endAppearance(animated);
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) (*it)->endAppearance(animated);
    if (completion) completion();
  });
}

}  // namespace vx::kit
