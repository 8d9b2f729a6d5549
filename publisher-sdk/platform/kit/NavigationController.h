#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {

class NavigationBar;

// A stack of controllers; the top one's view fills the container's view.
class NavigationController : public ViewController {
 public:
  NavigationController() = default;
  explicit NavigationController(const std::shared_ptr<ViewController>& root);

  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
  ViewController* topViewController() const { return stack_.empty() ? nullptr : stack_.back().get(); }

  // Refused for null, for a controller already in the stack or with another parent.
  bool push(const std::shared_ptr<ViewController>& vc, bool animated);
  // Never pops the root; returns what left.
  std::shared_ptr<ViewController> pop(bool animated);
  std::vector<std::shared_ptr<ViewController>> popToRoot(bool animated);

  bool isNavigationBarHidden() const { return barHidden_; }
  void setNavigationBarHidden(bool hidden, bool animated = false);
  // The bar over the pages (made with the view): the top page's navigation item.
  NavigationBar* navigationBar() const { return bar_.get(); }
  // Shows the top page's navigation item again; pushes, pops, appearances and
  // titles set through the controller call it, other item changes ask for it.
  void updateNavigationBar();
  // Bar colours (the bar is white while its tint is clear).
  Color barTintColor;
  Color tintColor;
  Color titleColor;
  // Whether the bottom bar shows: off while a controller that hides it is in the stack above the root.
  bool bottomBarHidden() const;

  // The pop by a drag from the screen's left edge, which the UI host hands
  // over once the touch has moved right: the top page follows the finger over
  // the one below; let go past half the width it slides off and pops, short of
  // that it springs back. Only with more than the root in the stack. A page
  // slid off goes back through its own back action (popByEdgeSwipe).
  static constexpr double kEdgePanDistance = 20;
  static constexpr double kEdgePanSlop = 10;
  static constexpr double kEdgePanSettleSeconds = 0.25;
  bool edgePanShouldBegin() const;
  bool isEdgePanning() const { return edgePan_.top != nullptr; }
  void edgePanBegan();
  void edgePanMoved(double distance);
  void edgePanEnded(double distance);
  void edgePanCancelled() { edgePanEnded(0); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

 protected:
  std::vector<ViewController*> childrenOnScreen() const override;

 private:
  void transition(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to,
                  bool animated, std::vector<std::shared_ptr<ViewController>> leaving);

  // Puts a page's view under the bar.
  void addPageView(const std::shared_ptr<View>& page);
  // Updates the bar once the pages' own appearance calls have set their items.
  void updateNavigationBarSoon();

  // The slide is over: pop, or put the page below away again.
  void edgePanSettled(std::uint64_t run, bool popping);
  // A push or pop while the finger is down ends the pan where it is.
  void edgePanAbandon();

  struct EdgePan {
    std::shared_ptr<ViewController> top;
    std::shared_ptr<ViewController> below;
    bool settling = false;
  };
  // The page shown below during the pan leaves the view unless it is now the top.
  void edgePanPutBelowAway(const EdgePan& pan);
  EdgePan edgePan_;
  // Set while a page slid off runs its back action: its pop slides no more.
  bool edgePanPopping_ = false;
  std::uint64_t edgePanRun_ = 0;
  std::vector<std::shared_ptr<ViewController>> stack_;
  bool barHidden_ = false;
  std::shared_ptr<NavigationBar> bar_;
};

}  // namespace vx::kit
