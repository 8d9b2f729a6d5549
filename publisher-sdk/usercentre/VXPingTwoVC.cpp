#include "publisher-sdk/usercentre/VXPingTwoVC.h"

#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/VXInputView.h"
#include "publisher-sdk/usercentre/VXPingModel.h"
#include "publisher-sdk/usercentre/VXPingVC.h"

namespace vx {

double pingTwoHeadHeight(VXPingModel& model) {
  if (model.headH != 0) return model.headH;
  kit::UiHost* host = kit::UiHost::current();
  if (!host) return 147.5;
  const double width = host->profile().screenPoints.width - 32;
  model.headH = host->measurer().boundingHeight(model.content, width, kit::Font::system(13)) + 147.5;
  return model.headH;
}

void VXPingTwoVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  if (headModel) pingTwoHeadHeight(*headModel);
  tableViewDidTriggerHeaderRefresh();
  view().addSubview(std::shared_ptr<kit::View>((inputView(), inputView_)));
  const double h = inputView_->heightThatFits();
  inputView_->placeFrame(kit::Rect(0, view().height() - h, view().width(), h));
}

VXInputView& VXPingTwoVC::inputView() {
  if (!inputView_) {
    inputView_ = std::make_shared<VXInputView>();
    inputView_->delegate.didClickSendButton = [this](VXInputView& bar) {
      const std::string text = bar.plainText();
      bar.clearText();
      doCommitWithText(text);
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
  params.set("pagecode", first ? 1 : nextPage());
  loadCommentPage(*this, models_, path::kSdkcommentsListscomments, params, first, alive_);
}

void VXPingTwoVC::doCommitWithText(const std::string& text) {
  if (!headModel) return;
  // The reply's text goes to the server only; it is never logged.
  JsonValue params = commentBaseParams();
  params.set("content", text);
  params.set("pid", headModel->Id);
  std::weak_ptr<bool> alive = alive_;
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path::kSdkcommentsCommit, params,
      [this, alive](const JsonValue& reply) {
        if (alive.expired()) return;
        ZQTMessage::showMessage(textReading(replyValue(reply, "b")), &view());
      },
      [this, alive](const NetError&) {
        if (alive.expired()) return;
        ZQTMessage::showMessage(std::string("服务器错误"), &view());
      });
}

void VXPingTwoVC::doHeadGood() { sendCommentLike(headModel, alive_, {}); }

}  // namespace vx
