#pragma once

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

class ScrollView;

enum class RefreshState { kIdle, kPulling, kRefreshing, kNoMoreData };

// A pull-to-refresh control living on a scroll view (ScrollView::setRefreshHeader
// and setRefreshFooter). Starting to refresh runs the action once; a control
// that is refreshing runs it no more until it has ended.
class RefreshControl : public View {
 public:
  using Action = std::function<void()>;

  ~RefreshControl() override;

  RefreshState state() const { return state_; }
  bool isRefreshing() const { return state_ == RefreshState::kRefreshing; }
  void setRefreshingAction(Action action) { action_ = std::move(action); }

  // Starts refreshing as a pull would (refused while refreshing or out of data).
  virtual void beginRefreshing();
  virtual void endRefreshing();

  // The state text for each state, and the one shown now.
  void setTitle(RefreshState state, std::string text);
  const std::string& title(RefreshState state) const { return titles_[static_cast<int>(state)]; }
  const Label& stateLabel() const { return *label_; }
  void setStateLabelHidden(bool hidden) { label_->setHidden(hidden); }
  bool isStateLabelHidden() const { return label_->isHidden(); }

  void layoutSubviews() override;

 protected:
  explicit RefreshControl(double height);
  // The state text fills the control, whatever its size.
  void boundsSizeChanged() override { layoutSubviews(); }
  ScrollView* scrollView() const { return scroll_; }
  void setState(RefreshState state);
  double controlHeight() const { return height_; }

 private:
  friend class ScrollView;
  // Called by the scroll view it is set on.
  void attach(ScrollView& scroll);
  void detach();
  virtual void placed() = 0;
  virtual void removed() = 0;
  virtual void scrollViewChanged() = 0;
  virtual void scrollViewEndedDrag() = 0;

  ScrollView* scroll_ = nullptr;
  RefreshState state_ = RefreshState::kIdle;
  double height_;
  Action action_;
  std::string titles_[4];
  std::shared_ptr<Label> label_;
};

// Above the content: dragging down past its height and letting go starts it;
// while refreshing the content stays pushed down to show it.
class RefreshHeader : public RefreshControl {
 public:
  static constexpr double kHeight = 54;
  RefreshHeader();
  void beginRefreshing() override;
  void endRefreshing() override;

 private:
  void placed() override;
  void removed() override;
  void scrollViewChanged() override;
  void scrollViewEndedDrag() override;
  bool insetAdded_ = false;
};

// Below the content: starts by itself when the list is scrolled to its end
// (a short list: when dragged up). Out of data it shows its no-more-data text
// and stays quiet until reset.
class RefreshFooter : public RefreshControl {
 public:
  static constexpr double kHeight = 44;
  RefreshFooter();
  void endRefreshingWithNoMoreData();
  void resetNoMoreData();

 private:
  void placed() override;
  void removed() override;
  void scrollViewChanged() override;
  void scrollViewEndedDrag() override;
  bool atEnd() const;
};

}  // namespace vx::kit
