#pragma once

#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/TableView.h"

namespace vx::kit {
class Button;
class ImageView;
class Label;
class ViewController;
}  // namespace vx::kit

namespace vx {

class VXPingModel;

// Pages the comment screens open under the API base URL.
constexpr const char* kCommentRulesPage = "Agreement/yz";
constexpr const char* kCommentLevelsPage = "Agreement/tx";
constexpr const char* kCommentRulesTitle = "评论规则";
constexpr const char* kCommentLevelsTitle = "用户头衔等级说明";

// Pushes the user-centre web page with `title` and the API page on `from`'s
// navigation controller; nothing when there is none.
void pushCommentWebPage(kit::ViewController* from, const std::string& title, const char* page);

// The author row every comment view shows: avatar, name, time, text and the
// VIP and pay-level marks. The pay-level mark sits 5 from its anchor, or 60
// beside a VIP mark.
struct CommentAuthorViews {
  CommentAuthorViews();
  void fill(const VXPingModel& model);
  // Places the marks from the anchor (the name's left edge) and `payPicLeft`.
  void placeMarks(double anchorX, double y);

  std::shared_ptr<kit::ImageView> iconView;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> timeL;
  std::shared_ptr<kit::Label> showL;
  std::shared_ptr<kit::ImageView> vipPic;
  std::shared_ptr<kit::ImageView> payPic;
  double payPicLeft = 5;
};

// The like button with its icon and count, and the reward ribbon of a comment.
struct CommentLikeViews {
  CommentLikeViews();
  void fill(const VXPingModel& model);

  std::shared_ptr<kit::Button> goodBtn;
  std::shared_ptr<kit::Label> numberL;
  std::shared_ptr<kit::ImageView> goodIcon;
  std::shared_ptr<kit::View> goldView;
  // The ribbon's picture and text, both turned −45° across the corner.
  std::shared_ptr<kit::Label> goldL;
  std::shared_ptr<kit::ImageView> goldPicView;
};

// One row of the comment board.
class VXPingCell : public kit::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "VXPingCell";
  VXPingCell();

  void setModel(const std::shared_ptr<VXPingModel>& model);
  const std::shared_ptr<VXPingModel>& model() const { return model_; }
  void doGoodBtnClick();
  void goToWebVc();
  void layoutSubviews() override;
  // The row's height at the table's width, in the full or the compact form.
  static double heightFor(const VXPingModel& model, double width, bool compact = false);
  // The compact form, for a board too short for a full row: the author's name,
  // time and marks beside a smaller avatar, the like button on their row.
  void setCompact(bool compact);
  bool compact() const { return compact_; }

  std::weak_ptr<kit::ViewController> myVC;
  std::shared_ptr<kit::View> bgView;
  CommentAuthorViews author;
  CommentLikeViews like;

 private:
  void layoutCompact(double w);

  std::shared_ptr<VXPingModel> model_;
  bool compact_ = false;
};

// The head of a comment's thread: the comment with its like button and ribbon.
// Its height is the text's plus 147.5.
class VXPingTwoHead : public kit::View {
 public:
  static constexpr const char* kNib = "VXPingTwoHead";
  static constexpr double kChrome = 147.5;
  // The width the comment's text is laid out at in a head of this width.
  static double textWidth(double width);
  VXPingTwoHead();

  void setModel(const std::shared_ptr<VXPingModel>& model);
  const std::shared_ptr<VXPingModel>& model() const { return model_; }
  void doGoodBtnClick();
  void goToWebVc();
  void layoutSubviews() override;

  std::weak_ptr<kit::ViewController> myVC;
  CommentAuthorViews author;
  CommentLikeViews like;

 private:
  std::shared_ptr<VXPingModel> model_;
};

// One reply in a thread: no likes, no ribbon.
class VXPingTwoCell : public kit::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "VXPingTwoCell";
  VXPingTwoCell();

  void setModel(const std::shared_ptr<VXPingModel>& model);
  const std::shared_ptr<VXPingModel>& model() const { return model_; }
  void goToWebVc();
  void layoutSubviews() override;
  static double heightFor(const VXPingModel& model, double width);

  std::weak_ptr<kit::ViewController> myVC;
  CommentAuthorViews author;

 private:
  std::shared_ptr<VXPingModel> model_;
};

}  // namespace vx
