/*
 * Registers the factories that build the cash desk's screens and cells by name, and implements the
 * pay-way row. A row is built by fromNib, filled from one server entry by setDic, marked by
 * setCellSelected and fitted to its real width by layoutSubviews.
 */
#include "publisher-sdk/pay/PayNibs.h"

#include <algorithm>

#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/pay/VXCouponsVC.h"
#include "publisher-sdk/pay/VXPayNoticeView.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/pay/VXSuPtbVC.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx {
namespace {

// Styles 5 and 31 share one picture, as do 6 and 32. An unlisted style gives "", which setDic
// takes as no picture.
const char* payCellIcon(std::int64_t style) {
  switch (style) {
    case 1: return "vel_pay_ptbIcon.png";
    case 4: return "vel_pay_djqIcon.png";
    case 10: return "vx_tabbar_xin.png";
    case 5:
    case 31: return "vel_pay_alipayIcon.png";
    case 6:
    case 32: return "vel_pay_wxIcon.png";
    default: return "";
  }
}

}  // namespace

VXPayWayEntry VXPayWayEntry::read(const JsonValue& entry) {
  VXPayWayEntry way;
  way.style = integerReading(replyValue(entry, "z"));
  way.name = textOrEmpty(replyValue(entry, "b"));
  way.billion = booleanReading(replyValue(entry, "c"));
  return way;
}

// The positions suit a row of 360 by 50; layoutSubviews later adapts them to the actual width.
// setDic and setCellSelected use these subviews unchecked, so a cell has to be built here before
// either is called.
std::shared_ptr<VXPayCell> VXPayCell::fromNib() {
  auto cell = std::make_shared<VXPayCell>(kit::Rect(0, 0, 360, 50));
  cell->iconView = std::make_shared<kit::ImageView>(kit::Rect(15, 13, 24, 24));
  cell->iconView->setAccessibilityIdentifier("iconView");
  cell->addSubview(cell->iconView);
  cell->nameL = loginNibLabel(*cell, "nameL", kit::Rect(50, 15, 90, 20), "");
  cell->moneyL = loginNibLabel(*cell, "moneyL", kit::Rect(140, 15, 180, 20), "");
  cell->moneyL->setFont(kit::Font::system(13));
  cell->moneyL->setTextColor(colorWithHexString("#666666"));
  cell->statusBtn = loginNibButton(*cell, "statusBtn", kit::Rect(320, 13, 24, 24), "", {});
  // The mark only displays a state: it takes no touches and is switched by setCellSelected.
  cell->statusBtn->setUserInteractionEnabled(false);
  loginNibPicture(*cell->statusBtn, "vel_pay_check0.png", "vel_pay_check1.png");
  cell->line = std::make_shared<kit::View>(kit::Rect(15, 49, 345, 1));
  cell->line->setAccessibilityIdentifier("line");
  cell->addSubview(cell->line);
  return cell;
}

void VXPayCell::layoutSubviews() {
  // A layout pass that comes before fromNib has made the subviews has nothing to place.
  if (!nameL || !moneyL || !statusBtn || !line) return;
  // The balance and the mark keep to the row's right end, however wide.
  const double w = width();
  // In a row 400 wide with the name ending at 140, the balance gets 400 - 39 - 140 = 221 and ends
  // at 361, where the mark starts. std::max keeps a narrow row from giving a negative width.
  moneyL->setFrame(kit::Rect(nameL->frame().maxX(), 15, std::max(0.0, w - 39 - nameL->frame().maxX()), 20));
  statusBtn->setX(w - 39);
  line->setWidth(std::max(0.0, w - 15));
}

void VXPayCell::setDic(const JsonValue& entry) {
  dic = entry;
  VXPayWayEntry way = VXPayWayEntry::read(entry);
  nameL->setText(way.name);
  std::int64_t style = way.style;
  // Set both ways, because a reused cell may come from a row of another style. The balance text
  // itself is not written here.
  moneyL->setHidden(!(style == 1 || style == 4 || style == 10));
  const char* icon = payCellIcon(style);
  // An empty image is assigned when there is no icon, so that a reused cell drops its former
  // picture.
  iconView->setImage(*icon ? sdkImageNamed(icon) : kit::ImageRef());
}

void VXPayCell::setCellSelected(bool on) { statusBtn->setSelected(on); }

// Has to run before a scene or nib is requested by these names. Each factory call makes a new
// object, so screens and rows do not share one.
void registerPayNibs(kit::BuilderRegistry& registry) {
  registry.registerScene(VXPayVC::kStoryboard, VXPayVC::kScene, [] { return std::make_shared<VXPayVC>(); });
  registry.registerScene(VXCouponsVC::kStoryboard, VXCouponsVC::kScene, [] { return std::make_shared<VXCouponsVC>(); });
  registry.registerScene(VXSuPtbVC::kStoryboard, VXSuPtbVC::kScene, [] { return std::make_shared<VXSuPtbVC>(); });
  registry.registerNib(VXPayCell::kNib, [] { return VXPayCell::fromNib(); });
  registry.registerNib(VXCouponsCell::kNib, [] { return VXCouponsCell::fromNib(); });
  registry.registerNib(VXPayNoticeView::kNib, [] { return VXPayNoticeView::fromNib(); });
}

}  // namespace vx
