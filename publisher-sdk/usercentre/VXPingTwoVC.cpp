/*
 * Runs the thread of one comment: the comment as the table's header, its replies in pages below,
 * and an input bar for writing another. headModel has to be set before the view loads, because the
 * first request needs its id. layoutPage places the bar and gives the table the space above it,
 * and it runs again when the bar moves. Answers to a sent reply are dropped once alive_ has
 * expired.
 */
#include "publisher-sdk/usercentre/VXPingTwoVC.h"

#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/VXInputView.h"
#include "publisher-sdk/usercentre/VXPingCell.h"
#include "publisher-sdk/usercentre/VXPingModel.h"
#include "publisher-sdk/usercentre/VXPingVC.h"

namespace vx {

double pingTwoHeadHeight(VXPingModel& model) {
  // A measured height is at least 147.5, so 0 can stand for "not measured yet".
  if (model.headH != 0) return model.headH;
  kit::UiHost* host = kit::UiHost::current();
  // Not stored in the model, so a later call measures the text once there is a host.
  if (!host) return 147.5;
  // The screen's width less the head's margins: 16 points a side, the side
  // bands where a home-indicator device is held sideways.
  const double width = VXPingTwoHead::textWidth(host->profile().screenPoints.width);
  model.headH = host->measurer().boundingHeight(model.content, width, kit::Font::system(13)) + 147.5;
  return model.headH;
}

void VXPingTwoVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  setNavTitle("评论");
  tableView().registerCell(VXPingTwoCell::kIdentifier, [] { return std::make_shared<VXPingTwoCell>(); });
  tableView().delegate.heightForRow = [this](kit::TableView& table, kit::IndexPath path) {
    // A negative row turns into a huge number here, so the one comparison below catches it too.
    const auto row = static_cast<std::size_t>(path.row);
    return row < models_.size() ? VXPingTwoCell::heightFor(*models_[row], table.width()) : 0.0;
  };
  tableViewDidTriggerHeaderRefresh();
  // The call makes the bar on first use; only then does inputView_ hold the pointer that is passed
  // on.
  view().addSubview(std::shared_ptr<kit::View>((inputView(), inputView_)));
  layoutPage();
}

void VXPingTwoVC::viewDidAppear(bool animated) {
  VXRefreshViewController::viewDidAppear(animated);
  layoutPage();
  tableView().setTableHeaderView(std::shared_ptr<kit::View>((headView(), headView_)));
}

void VXPingTwoVC::layoutPage() {
  const double w = view().width();
  const double h = inputView().barHeight();
  const double gap = isHomeIndicatorDevice() ? 34 : 0;
  // While the player types the bar rides on the keyboard as the page is now;
  // what lies above it ends at its top. Placing the bar lays the page out
  // again (its didMove): once is enough.
  if (layingOut_) return;
  layingOut_ = true;
  // When not editing, a bar 44 high in a view of 812 with the home indicator sits at 812 - 44 - 34
  // = 734.
  const double barY = inputView_->isEditingText() ? inputView_->rideTop(h) : view().height() - h - gap;
  inputView_->placeFrame(kit::Rect(0, barY, w, h));
  layingOut_ = false;
  const double top = navigationBarAllowance();
  // Uses the bar's own position rather than barY, so the table ends where the bar really is.
  tableView().setFrame(kit::Rect(0, top, w, inputView_->y() - top));
  // The comment's head wraps its text at the new width.
  if (headView_ && headView_->width() != w) {
    // The stored height belongs to the old width; clearing it makes pingTwoHeadHeight measure
    // again.
    if (headModel) headModel->headH = 0;
    headView_->setFrame(kit::Rect(0, 0, w, headModel ? pingTwoHeadHeight(*headModel) : VXPingTwoHead::kChrome));
    // Handing the header over again lets the table take in its new height. Before viewDidAppear
    // has installed it there is nothing to update.
    if (tableView().tableHeaderView() == headView_.get()) tableView().setTableHeaderView(headView_);
  }
}

VXPingTwoHead& VXPingTwoVC::headView() {
  if (!headView_) {
    headView_ = std::make_shared<VXPingTwoHead>();
    const double h = headModel ? pingTwoHeadHeight(*headModel) : VXPingTwoHead::kChrome;
    // The frame must carry the full height, because the head derives its text's height from it.
    headView_->setFrame(kit::Rect(0, 0, view().width(), h));
    headView_->setModel(headModel);
    headView_->myVC = weak_from_this();
  }
  return *headView_;
}

std::shared_ptr<kit::TableViewCell> VXPingTwoVC::cellForRow(const kit::IndexPath& path) {
  auto cell = std::dynamic_pointer_cast<VXPingTwoCell>(tableView().dequeueReusableCell(VXPingTwoCell::kIdentifier));
  const auto row = static_cast<std::size_t>(path.row);
  if (cell && path.row >= 0 && row < models_.size()) {
    cell->setModel(models_[row]);
    cell->myVC = weak_from_this();
  }
  return cell;
}

VXInputView& VXPingTwoVC::inputView() {
  if (!inputView_) {
    inputView_ = makeCommentInputBar([this](const std::string& text) { doCommitWithText(text); });
    // Empty if the screen isn't yet held by a shared pointer, so the bar must not be made in a
    // constructor: its moves would then never lay out the page.
    std::weak_ptr<kit::ViewController> weak = weak_from_this();
    inputView_->delegate.didMove = [this, weak](VXInputView&) {
      if (!weak.expired() && isViewReady()) layoutPage();
    };
  }
  return *inputView_;
}

int VXPingTwoVC::numberOfRows(int) { return static_cast<int>(models_.size()); }
void VXPingTwoVC::tableViewDidTriggerHeaderRefresh() { load(true); }
void VXPingTwoVC::tableViewDidTriggerFooterRefresh() { load(false); }

void VXPingTwoVC::load(bool first) {
  if (!headModel) return;
  JsonValue params = commentBaseParams();
  params.set("comments_id", headModel->Id);
  // A refresh starts again at page 1; the footer asks for the page after those already loaded.
  params.set("pagecode", first ? 1 : nextPage());
  loadCommentPage(*this, models_, path::kSdkcommentsListscomments, params, first, alive_);
}

void VXPingTwoVC::doCommitWithText(const std::string& text) {
  if (!headModel) return;
  // The reply's text goes to the server only; it is never logged.
  JsonValue params = commentBaseParams();
  params.set("content", text);
  // The id of the thread's comment goes along as the parent of the new reply.
  params.set("pid", headModel->Id);
  std::weak_ptr<bool> alive = alive_;
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path::kSdkcommentsCommit, params,
      [this, alive](const JsonValue& reply) {
        // Checked before anything else, since `this` may be gone by the time the answer comes.
        if (alive.expired()) return;
        ZQTMessage::showMessage(textReading(replyValue(reply, "b")), &view());
      },
      [this, alive](const NetError&) {
        if (alive.expired()) return;
        ZQTMessage::showMessage(std::string("服务器错误"), &view());
      });
}

// Takes the same path as a tap on the head's own like button, and makes the head first if there is
// none.
void VXPingTwoVC::doHeadGood() { headView().doGoodBtnClick(); }

}  // namespace vx
