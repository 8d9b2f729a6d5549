/*
 * Declares the publisher's message box: a message model, the table cell that shows it and the page
 * that lists messages. JSON entries become shared VXUserMsgModel objects, the page holds them in
 * its messages vector, and the row count is read straight from that vector.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"

namespace vx::kit {
// Forward declarations are enough here because the cell holds these types through shared_ptr; code
// that calls into the icon or the labels has to include their full headers.
class ImageView;
class Label;
}  // namespace vx::kit

namespace vx {

// One message of the publisher's.
struct VXUserMsgModel {
  ReplyValue msgId;  // the record's "id"
  std::string status;
  std::string title;
  std::string content;
  std::string addtime;
  std::string url;

  static VXUserMsgModel modelWithDic(const JsonValue& entry);
  static std::vector<std::shared_ptr<VXUserMsgModel>> modelsOf(const JsonValue* list);
  bool isRead() const;
};

class VXUserMsgCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXUserMsgCell";
  static std::shared_ptr<VXUserMsgCell> fromNib();

  using kit::TableViewCell::TableViewCell;
  void layoutSubviews() override;

  void setModel(std::shared_ptr<VXUserMsgModel> model);
  // Returns a reference to the cell's own pointer; copy the shared_ptr to keep the message longer
  // than the cell.
  const std::shared_ptr<VXUserMsgModel>& model() const { return model_; }

  std::shared_ptr<kit::ImageView> iconView;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> timeL;
  std::shared_ptr<kit::Label> showL;
  std::shared_ptr<kit::View> pointView;  // the unread dot

 private:
  std::shared_ptr<VXUserMsgModel> model_;
};

// The message box: a paged list; opening an unread message marks it read.
class VXUserMsgVC : public VXRefreshViewController {
 public:
  static constexpr double kRowHeight = 82;

  void viewDidLoad() override;
  void _initUI();
  void tableViewDidTriggerHeaderRefresh() override;
  void tableViewDidTriggerFooterRefresh() override;
  // The section is ignored, so a change to messages shows in the answered count at once.
  int numberOfRows(int section) override { return static_cast<int>(messages.size()); }
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path) override;
  void didSelectRow(const kit::IndexPath& path);
  void readNewsWithModel(const std::shared_ptr<VXUserMsgModel>& model, const kit::IndexPath& path);

  std::vector<std::shared_ptr<VXUserMsgModel>> messages;
  // Once for every message marked read here.
  std::function<void()> refreshBlock;

 private:
  void loadPage(bool first);
};

}  // namespace vx
