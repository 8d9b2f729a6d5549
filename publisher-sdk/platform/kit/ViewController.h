#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

class NavigationController;
class TabBarController;

enum class ModalPresentationStyle { kFullScreen, kCustom };
enum class ModalTransitionStyle { kCoverVertical, kCrossDissolve };

// Bit set of interface orientations.
enum Orientation : unsigned {
  kOrientationPortrait = 1,
  kOrientationLandscapeLeft = 2,
  kOrientationLandscapeRight = 4,
  kOrientationLandscape = 6,
  kOrientationAll = 7,
};

// What a navigation bar shows for a controller.
struct NavigationItem {
  std::string title;
  std::shared_ptr<View> titleView;
  std::shared_ptr<View> leftBarItem;
  std::shared_ptr<View> rightBarItem;
};

// Owns a view made on first use and hears when it comes and goes. Containers
// pass the appearance calls on to the children on screen.
class ViewController : public std::enable_shared_from_this<ViewController> {
 public:
  using Completion = std::function<void()>;
  // How long an animated transition takes on the SDK clock.
  static constexpr double kTransitionSeconds = 0.35;

  ViewController() = default;
  virtual ~ViewController();
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  // The view, loaded (and viewDidLoad called) on first use.
  View& view();
  const std::shared_ptr<View>& viewHandle();
  bool isViewLoaded() const { return view_ != nullptr; }
  // Loaded, and viewDidLoad has returned.
  bool isViewReady() const { return viewReady_; }

  // Life cycle.
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool animated) {}
  virtual void viewDidAppear(bool animated) {}
  virtual void viewWillDisappear(bool animated) {}
  virtual void viewDidDisappear(bool animated) {}
  // The view has taken a new size (the window was resized, a container
  // placed it): frames computed from the view's size are computed again
  // here. Called for the view the default loadView makes, once viewDidLoad
  // has run.
  virtual void viewWillLayoutSubviews() {}

  // Orientation answers.
  virtual bool shouldAutorotate() const { return true; }
  virtual unsigned supportedOrientations() const { return kOrientationAll; }
  virtual unsigned preferredOrientation() const { return kOrientationPortrait; }

  // The navigation controller's edge swipe has slid this page off: a page
  // with a back action of its own runs it (any pop it makes is not animated
  // again) and answers true; false lets the navigation controller pop it.
  virtual bool popByEdgeSwipe() { return false; }

  NavigationItem& navigationItem() { return navigationItem_; }
  const std::string& title() const { return navigationItem_.title; }
  // Shown at once when this controller is its navigation controller's top page.
  void setTitle(const std::string& title);
  bool hidesBottomBarWhenPushed() const { return hidesBottomBar_; }
  void setHidesBottomBarWhenPushed(bool on) { hidesBottomBar_ = on; }

  // Children.
  void addChild(const std::shared_ptr<ViewController>& child);
  void removeFromParent();
  const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
  ViewController* parent() const { return parent_; }
  // The nearest navigation or tab bar controller above, or null.
  NavigationController* navigationController() const;
  TabBarController* tabBarController() const;

  // Modal presentation. The completion runs once the transition is over (at
  // once when not animated). Presenting while something is presented is refused.
  ModalPresentationStyle modalPresentationStyle = ModalPresentationStyle::kFullScreen;
  ModalTransitionStyle modalTransitionStyle = ModalTransitionStyle::kCoverVertical;
  bool present(const std::shared_ptr<ViewController>& vc, bool animated, Completion completion = {});
  // On a presenter: dismisses what it presented, with everything that presented
  // in turn; on a presented controller: dismisses itself, through its presenter
  // (so a presenter may refuse).
  virtual void dismiss(bool animated, Completion completion = {});
  ViewController* presentedViewController() const { return presented_.get(); }
  ViewController* presentingViewController() const { return presenting_; }

  // Puts a controller's view on a window as its root and brings it on screen.
  static void showAsRoot(View& window, const std::shared_ptr<ViewController>& vc);
  // Animated pushes, pops, presentations and dismissals whose end (the leaving
  // view taken away, the appearance calls) is still to come.
  static int transitionsRunning();

  // Appearance forwarding (containers call these on their children).
  void beginAppearance(bool appearing, bool animated);
  void endAppearance(bool animated);
  bool isOnScreen() const { return appearing_; }

 protected:
  // The children that share this controller's appearance calls.
  virtual std::vector<ViewController*> childrenOnScreen() const { return {}; }
  // Runs `done` after the transition time (at once when not animated).
  static void afterTransition(bool animated, std::function<void()> done);

 private:
  ViewController* root();

  std::shared_ptr<View> view_;
  bool viewReady_ = false;
  NavigationItem navigationItem_;
  bool hidesBottomBar_ = false;
  bool appearing_ = false;
  bool appeared_ = false;  // the last did-call was viewDidAppear
  std::vector<std::shared_ptr<ViewController>> children_;
  ViewController* parent_ = nullptr;
  std::shared_ptr<ViewController> presented_;
  ViewController* presenting_ = nullptr;
};

}  // namespace vx::kit
