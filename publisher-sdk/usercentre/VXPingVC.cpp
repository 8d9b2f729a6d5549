#include "publisher-sdk/usercentre/VXPingVC.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/VXInputView.h"
#include "publisher-sdk/usercentre/VXPingModel.h"

namespace vx {

namespace {

JsonValue pingVcBaseParams() {
  ShareVale& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("gid", store.gameID().value_or(""));
  params.set("username", store.userName().value_or(""));
  params.set("appid", store.appID().value_or(""));
  params.set("cpsId", store.chanelid().value_or(""));
  return params;
}

}  // namespace

void sendCommentLike(const std::shared_ptr<VXPingModel>& model, std::weak_ptr<void> alive,
                     std::function<void()> done) {
  if (!model) return;
  JsonValue params = pingVcBaseParams();
  params.set("comments_id", model->Id);
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path::kSdkcommentsGood, params,
      [model, alive, done = std::move(done)](const JsonValue& reply) {
        if (integerReading(replyValue(reply, "a")) != 1) return;
        model->isgood = 1;
        model->good += 1;
        if (!alive.expired() && done) done();
      },
      [](const NetError&) {});
}

VXPingVC::VXPingVC() = default;
VXPingVC::~VXPingVC() = default;

void VXPingVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  view().setBackgroundColor(kit::Color::clear());
  flag_ = 1;
  setShowRefreshHeader(true);
  tableViewDidTriggerHeaderRefresh();
  view().addSubview(std::shared_ptr<kit::View>((inputView(), inputView_)));
  const double h = inputView_->heightThatFits();
  inputView_->placeFrame(kit::Rect(0, view().height() - h, view().width(), h));
}

VXInputView& VXPingVC::inputView() {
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

int VXPingVC::numberOfRows(int) { return static_cast<int>(models_.size()); }

void VXPingVC::didChooseSort(int index) {
  if (index < 0 || index >= static_cast<int>(menuArr_.size())) return;
  flag_ = index;
  tableViewDidTriggerHeaderRefresh();
}

void VXPingVC::tableViewDidTriggerHeaderRefresh() { load(true); }
void VXPingVC::tableViewDidTriggerFooterRefresh() { load(false); }

void VXPingVC::load(bool first) {
  JsonValue params = commentBaseParams();
  params.set("px", flag_);
  params.set("pagecode", first ? 1 : nextPage());
  loadCommentPage(*this, models_, path::kSdkcommentsGet, params, first, alive_);
}

JsonValue commentBaseParams() { return pingVcBaseParams(); }

void loadCommentPage(VXRefreshViewController& list, std::vector<std::shared_ptr<VXPingModel>>& models,
                     const char* path, const JsonValue& params, bool first, const std::shared_ptr<bool>& owner) {
  std::weak_ptr<bool> alive = owner;
  VXRefreshViewController* vc = &list;
  auto* rows = &models;
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path, params,
      [vc, rows, alive, first](const JsonValue& reply) {
        if (alive.expired()) return;
        if (integerReading(replyValue(reply, "a")) != 1) {
          ZQTMessage::showMessage(textReading(replyValue(reply, "b")), &vc->view());
          vc->tableViewDidFinishTriggerHeader(first, false);
          return;
        }
        const JsonValue* c = replyDictionary(reply, "c");
        const JsonValue* lists = c ? c->find("lists") : nullptr;
        if (first) rows->clear();
        if (lists && lists->isArray())
          for (const auto& item : lists->items()) rows->push_back(VXPingModel::fromReply(item));
        vc->page = c ? static_cast<std::int32_t>(integerReading(replyValue(*c, "now_page"))) : 0;
        if (first) {
          vc->totalPage = c ? static_cast<std::int32_t>(integerReading(replyValue(*c, "total_page"))) : 0;
          vc->setShowRefreshFooter(true);
        }
        vc->tableViewDidFinishTriggerHeader(first, true);
      },
      [vc, alive, first](const NetError&) {
        if (alive.expired()) return;
        vc->tableViewDidFinishTriggerHeader(first, false);
      });
}

void VXPingVC::doCommitWithText(const std::string& text) {
  // The comment's text goes to the server only; it is never logged.
  JsonValue params = pingVcBaseParams();
  params.set("content", text);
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

}  // namespace vx
