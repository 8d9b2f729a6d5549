/*
 * Builds the claim panel and its cells in code, lists the player's sub-accounts and sends the
 * claim for the one picked. cid has to be set before loadData, because both the list and the claim
 * choose their path by it. A tap stores the whole record in selectDic, doGet sends that record's
 * id, and a successful claim closes the panel together with its host. Replies reach the panel
 * through a weak pointer, so one that arrives after the panel is gone is dropped.
 */
#include "publisher-sdk/usercentre/VXSuCouponSubView.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"

namespace vx {

std::shared_ptr<VXSuCouponSubViewCol> VXSuCouponSubViewCol::fromNib() {
  auto cell = std::make_shared<VXSuCouponSubViewCol>(kit::Rect(0, 0, 125, 50));
  cell->subL = ucLabel(*cell, "subL", kit::Rect(0, 0, 125, 25));
  cell->statusL = ucLabel(*cell, "statusL", kit::Rect(0, 25, 125, 25));
  cell->awakeFromNib();
  return cell;
}

void VXSuCouponSubViewCol::awakeFromNib() {
  subL->layer().borderColor = ucLightGray();
  const double c = static_cast<float>(200.0f / 255.0f);
  statusL->layer().borderColor = kit::Color{c, c, c, 1};
}

// Only the exact text "未领" gets the clear look; any other status, also an empty one, gets the
// filled one. Both branches set both colours, so a reused cell keeps nothing of its former record.
void VXSuCouponSubViewCol::setDic(const JsonValue& record) {
  dic = record;
  subL->setText(ucText(record, "nickname"));
  std::string status = ucText(record, "status");
  statusL->setText(status);
  if (status == "未领") {
    statusL->setBackgroundColor(kit::Color::clear());
    statusL->setTextColor(ucLightGray());
  } else {
    statusL->setBackgroundColor(colorWithHexString("#b5bcd5"));
    statusL->setTextColor(colorWithHexString("#4958A7"));
  }
}

void VXSuCouponSubViewCol::setSelected(bool selected) {
  selected_ = selected;
  kit::Color look = selected ? colorWithHexString("#4958A7") : ucLightGray();
  subL->layer().borderColor = look;
  subL->setTextColor(selected ? look : ucDarkGray());
}

std::shared_ptr<VXSuCouponSubView> VXSuCouponSubView::fromNib() {
  auto view = std::make_shared<VXSuCouponSubView>(kit::Rect(0, 0, 300, 260));
  // The handlers take a plain pointer: the buttons are children of the view, and a shared pointer
  // in them would keep the view alive through itself.
  VXSuCouponSubView* self = view.get();
  view->collectionView = std::make_shared<kit::CollectionView>(kit::Rect(15, 15, 270, 180));
  view->collectionView->setAccessibilityIdentifier("collectionView");
  view->addSubview(view->collectionView);
  ucButton(*view, "doGet", kit::Rect(15, 205, 125, 40), "领取", [self](kit::Button&) { self->doGet(); });
  ucButton(*view, "doClose", kit::Rect(160, 205, 125, 40), "关闭", [self](kit::Button&) { self->doClose(); });
  view->awakeFromNib();
  return view;
}

void VXSuCouponSubView::awakeFromNib() {
  kit::FlowLayout flow;
  flow.minimumInteritemSpacing = 20;
  flow.minimumLineSpacing = 10;
  // Two cells and the spacing, 125 + 20 + 125, fill the 270 points of the collection view exactly;
  // three lines need 3 * 50 + 2 * 10 = 170 of its 180.
  flow.itemSize = kit::Size{125, 50};
  collectionView->layout = flow;
  collectionView->setShowsVerticalScrollIndicator(false);
  collectionView->registerCell(VXSuCouponSubViewCol::kNib, [] {
    auto cell = std::dynamic_pointer_cast<VXSuCouponSubViewCol>(ViewFromXib(VXSuCouponSubViewCol::kNib));
    return cell ? std::static_pointer_cast<kit::CollectionViewCell>(cell)
                : std::make_shared<kit::CollectionViewCell>();
  });
  collectionView->dataSource.numberOfItems = [this](kit::CollectionView&, int) {
    return static_cast<int>(dataSource.size());
  };
  collectionView->dataSource.cellForItem = [this](kit::CollectionView& c, kit::IndexPath p) {
    auto cell = c.dequeueReusableCell(VXSuCouponSubViewCol::kNib);
    auto* col = dynamic_cast<VXSuCouponSubViewCol*>(cell.get());
    if (col && p.row >= 0 && static_cast<std::size_t>(p.row) < dataSource.size()) {
      col->setDic(dataSource.at(static_cast<std::size_t>(p.row)));
      // The picked record is compared by content, so the mark comes back when its cell is filled
      // again after scrolling.
      col->setSelected(selectDic && *selectDic == col->dic);
    }
    return cell;
  };
  collectionView->delegate.didSelectItem = [this](kit::CollectionView&, kit::IndexPath p) { didSelectItem(p); };
  dataSource = JsonValue::array();
}

// cid is a text, so it is read as a number first; 0 stands for all coupons.
bool VXSuCouponSubView::allCoupons() const { return integerReading(JsonValue(cid)) == 0; }

void VXSuCouponSubView::loadData() {
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  ucPutParam(params, "username", store.userName());
  params.set("cid", cid);
  ucPutParam(params, "gid", store.gameID());
  std::weak_ptr<kit::View> weak = weak_from_this();
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      allCoupons() ? "Sdkdetailxiao/allRecord" : "Sdkdetailxiao/record", params,
      [weak](const JsonValue& reply) {
        auto self = std::static_pointer_cast<VXSuCouponSubView>(weak.lock());
        if (!self) return;
        if (integerReading(replyValue(reply, "a")) != 1) {
          ZQTMessage::showMessage(textReading(replyValue(reply, "b")), self.get());
          return;
        }
        // A success without a list empties the panel, while a refusal or a network error leaves
        // the old rows.
        const JsonValue* records = ucList(reply, "c");
        self->dataSource = records ? *records : JsonValue::array();
        self->collectionView->reloadData();
      },
      [weak](const NetError&) {
        if (auto self = weak.lock()) ZQTMessage::showMessage(std::string("服务器错误"), self.get());
      });
}

void VXSuCouponSubView::didSelectItem(const kit::IndexPath& path) {
  if (path.row < 0 || static_cast<std::size_t>(path.row) >= dataSource.size()) return;
  selectDic = dataSource.at(static_cast<std::size_t>(path.row));
  // Only visible cells are restyled here; the others get their state from cellForItem when they
  // appear.
  for (const kit::IndexPath& shown : collectionView->indexPathsForVisibleItems())
    if (auto* col = dynamic_cast<VXSuCouponSubViewCol*>(collectionView->cellForItem(shown)))
      col->setSelected(shown == path);
}

// The id comes from the stored record, not from a row number, so a reload in between does not
// change which sub-account is claimed for. Only a claim for all coupons also sends gid.
void VXSuCouponSubView::doGet() {
  if (!selectDic) {
    ZQTMessage::showMessage(std::string("请选择要领取的小号"), this);
    return;
  }
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("cid", cid);
  ucPutParam(params, "username", store.userName());
  ucPutParam(params, "xiaohao_id", textReading(replyValue(*selectDic, "id")));
  if (allCoupons()) ucPutParam(params, "gid", store.gameID());
  std::weak_ptr<kit::View> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      allCoupons() ? "Sdkdetailxiao/getcouponall" : "Sdkdetailxiao/getcoupon", params,
      [weak](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXSuCouponSubView>(weak.lock());
        if (!self) return;
        const JsonValue empty;
        const JsonValue& r = reply ? *reply : empty;
        ZQTMessage::showMessage(textReading(replyValue(r, "b")));
        if (integerReading(replyValue(r, "a")) == 1) self->doClose();
      },
      [weak](const NetError&) {
        if (auto self = weak.lock()) ZQTMessage::showMessage(std::string("服务器错误"), self.get());
      });
}

// Removing the host may release the last owner of the host or of this panel, so handles to both
// are held while the work goes on. The pick and the rows are emptied at the end, so that a panel
// shown again starts without them.
void VXSuCouponSubView::doClose() {
  auto keep = handle();
  if (kit::View* host = superview()) {
    auto hostHandle = host->handle();
    hostHandle->removeFromSuperview();
  }
  removeFromSuperview();
  selectDic.reset();
  dataSource = JsonValue::array();
  collectionView->reloadData();
}

}  // namespace vx
