#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/ui/VXRefreshViewController.h"

namespace vx {

class VXInputView;
class VXPingModel;

namespace kit {
class DropdownMenu;
class ImageView;
}  // namespace kit

// Sends a like for the comment; a counted like ("a" 1) marks the shared model
// liked with one more like, then `done` runs. Refusals and failures change
// nothing. `done` is skipped when `alive` has gone.
void sendCommentLike(const std::shared_ptr<VXPingModel>& model, std::weak_ptr<void> alive,
                     std::function<void()> done);

// The input bar of a comment screen: a tap on send empties it and hands its
// plain text to `send`.
std::shared_ptr<VXInputView> makeCommentInputBar(std::function<void(const std::string&)> send);

// "gid", "username", "appid" and "cpsId" of the session, as every comment request sends.
JsonValue commentBaseParams();
// Asks `path` for a page of comments for `list`: "a" 1 fills `models` (replacing
// them on the first page) and the paging; another "a" toasts "b". Nothing runs
// once `owner` has gone. `shown` runs once a delivered page is in the table.
void loadCommentPage(VXRefreshViewController& list, std::vector<std::shared_ptr<VXPingModel>>& models,
                     const char* path, const JsonValue& params, bool first, const std::shared_ptr<bool>& owner,
                     std::function<void()> shown = {});

// The game's comment board: paged comments in the chosen order and the input
// bar that posts a new comment.
class VXPingVC : public VXRefreshViewController {
 public:
  static constexpr const char* kPath = "Sdkcomments/get";
  static constexpr const char* kCommitPath = "Sdkcomments/commit";

  VXPingVC();
  ~VXPingVC() override;

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillLayoutSubviews() override { layoutPage(); }
  // Input bar at the bottom, banner, title row, and the table between them;
  // on a page too short for that, the banner and title row head the list.
  void layoutPage();
  // On a page too short for a comment under the banner and the title row,
  // the list opens at its first comment (they scroll back into view above it).
  void showFirstComment();
  int numberOfRows(int section) override;
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path) override;
  // Opens the comment's thread.
  void didSelectRow(const kit::IndexPath& path);
  void tableViewDidTriggerHeaderRefresh() override;
  void tableViewDidTriggerFooterRefresh() override;

  // The sort options: "按时间" (px 0) and "按热度" (px 1, the first choice).
  const std::vector<std::string>& menuArr() const { return menuArr_; }
  int flag() const { return flag_; }
  // The sort menu chose option i: page 1 again in that order.
  void didChooseSort(int index);

  VXInputView& inputView();
  kit::ImageView& picView();
  kit::View& topView();
  kit::DropdownMenu& menu();
  void doCommitWithText(const std::string& text);
  // The banner's tap: the comment rules page.
  void goToRoleVC();

  const std::vector<std::shared_ptr<VXPingModel>>& models() const { return models_; }
  // The rows take their compact form: the page is too short for a full one.
  bool compactRows() const { return compactRows_; }

 private:
  void load(bool first);

  std::vector<std::string> menuArr_{"按时间", "按热度"};
  int flag_ = 1;
  bool compactRows_ = false;
  std::vector<std::shared_ptr<VXPingModel>> models_;
  std::shared_ptr<VXInputView> inputView_;
  bool layingOut_ = false;  // placing the bar lays the page out again
  std::shared_ptr<kit::ImageView> picView_;
  std::shared_ptr<kit::View> topView_;
  std::shared_ptr<kit::DropdownMenu> menu_;
  // Holds the banner and the title row at the list's top on a short page.
  std::shared_ptr<kit::View> chromeView_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vx
