#pragma once

#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/ui/VXRefreshViewController.h"

namespace vx {

class VXInputView;
class VXPingModel;
class VXPingTwoHead;

// The head's height for a comment: its text at the screen width less 32 in
// 13-point type, plus 147.5; measured once and kept on the shared record.
double pingTwoHeadHeight(VXPingModel& model);

// The thread of one comment: its head and its replies, page by page, and the
// input bar that posts a reply to it.
class VXPingTwoVC : public VXRefreshViewController {
 public:
  static constexpr const char* kPath = "Sdkcomments/listscomments";

  std::shared_ptr<VXPingModel> headModel;

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillLayoutSubviews() override { layoutPage(); }
  // Input bar above the bottom gap, the table below the bars, the head on top.
  void layoutPage();
  int numberOfRows(int section) override;
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path) override;
  void tableViewDidTriggerHeaderRefresh() override;
  void tableViewDidTriggerFooterRefresh() override;

  VXInputView& inputView();
  VXPingTwoHead& headView();
  void doCommitWithText(const std::string& text);
  // Likes the head's comment on the shared record.
  void doHeadGood();

  const std::vector<std::shared_ptr<VXPingModel>>& models() const { return models_; }

 private:
  void load(bool first);

  std::vector<std::shared_ptr<VXPingModel>> models_;
  std::shared_ptr<VXInputView> inputView_;
  bool layingOut_ = false;  // placing the bar lays the page out again
  std::shared_ptr<VXPingTwoHead> headView_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vx
