#pragma once

#include <memory>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {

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
  void setNavigationBarHidden(bool hidden, bool animated = false) { barHidden_ = hidden; }
  // Bar colours, recorded for the renderer.
  Color barTintColor;
  Color tintColor;
  Color titleColor;
  // Whether the bottom bar shows: off while a controller that hides it is in the stack above the root.
  bool bottomBarHidden() const;

  void viewDidLoad() override;

 protected:
  std::vector<ViewController*> childrenOnScreen() const override;

 private:
  void transition(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to,
                  bool animated, std::vector<std::shared_ptr<ViewController>> leaving);

  std::vector<std::shared_ptr<ViewController>> stack_;
  bool barHidden_ = false;
};

}  // namespace vx::kit
