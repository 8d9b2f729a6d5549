/*
 * Turns reservation records into rows and shows them in two screens built on one list controller.
 * The controller's viewDidLoad prepares the table and starts the first load; loadPage asks for a
 * page at the path the concrete screen supplies, and the records become models in games.
 * cellForRow hands a model to a reused cell, whose setModel fills in the texts and whose
 * layoutSubviews then places them by their measured widths. The first screen also carries a bar
 * button that pushes the second.
 */
#include "publisher-sdk/usercentre/VXSuOrderVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/Layer.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/usercentre/UserCentrePaging.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"

namespace vx {
// The id keeps its raw reply value, while the text fields go through textOrEmpty so that the cell
// can join them without checks. A tag with no text reading is skipped, and the later ones move up
// a place.
VXSuOrderModel VXSuOrderModel::modelWithDic(const JsonValue& entry) {
  VXSuOrderModel m;
  m.gid = replyValue(entry, "id");
  m.pic1 = textOrEmpty(replyValue(entry, "pic1"));
  m.gamename = textOrEmpty(replyValue(entry, "gamename"));
  m.welfare = textOrEmpty(replyValue(entry, "welfare"));
  m.gamesize = textOrEmpty(replyValue(entry, "gamesize"));
  m.downloadnum = textOrEmpty(replyValue(entry, "downloadnum"));
  if (const JsonValue* tags = entry.find("fuli"); tags && tags->isArray()) {
    for (const JsonValue& tag : tags->items())
      if (auto text = textReading(ReplyValue(tag))) m.fuli.push_back(*text);
  }
  m.box_discount = textOrEmpty(replyValue(entry, "box_discount"));
  m.booking = textOrEmpty(replyValue(entry, "booking"));
  return m;
}

// A null or non-array list gives an empty result, and entries that are not objects are left out,
// so there may be fewer models than records.
std::vector<std::shared_ptr<VXSuOrderModel>> VXSuOrderModel::modelsOf(const JsonValue* list) {
  std::vector<std::shared_ptr<VXSuOrderModel>> out;
  if (!list || !list->isArray()) return out;
  for (const JsonValue& entry : list->items())
    if (entry.isObject()) out.push_back(std::make_shared<VXSuOrderModel>(modelWithDic(entry)));
  return out;
}

namespace {
// The welfare tags: accent text on a pale accent fill; the discount badge: white on orange.
const char* const kOrderTagText = "#6137E7";
const char* const kOrderTagFill = "#EFEAFD";
const char* const kOrderBadgeFill = "#D9461F";
constexpr double kOrderTagGap = 6;
constexpr double kBadgeHeight = 18;
// The icon's width of 60 plus a gap of 10.
constexpr double kOrderTextLeft = 70;  // from the icon's left edge
}  // namespace

// The x places here are provisional, since the closing layoutSubviews call sets them from the
// row's width; the y values and most heights stay. Tags and badge start hidden, as there is no
// model yet to fill them.
std::shared_ptr<VXSuOrderCell> VXSuOrderCell::fromNib() {
  auto cell = std::make_shared<VXSuOrderCell>(kit::Rect(0, 0, 320, VXSuOrderListVC::kRowHeight));
  cell->iconView = std::make_shared<kit::ImageView>(kit::Rect(16, 15, 60, 60));
  cell->addSubview(cell->iconView);
  cell->nameL = ucLabel(*cell, "nameL", kit::Rect(86, 12, 160, 20), 15);
  cell->showL = ucLabel(*cell, "showL", kit::Rect(86, 36, 220, 16), 11);
  for (int i = 0; i < 3; ++i) {
    auto tag = ucLabel(*cell, "fuliL", kit::Rect(86 + 70 * i, 58, 64, 18), 10);
    // Gives the three labels the view tags 10, 11 and 12, by which setModel and layoutSubviews
    // find them again; the cell has no field for them.
    tag->setTag(kFirstTagView + i);
    tag->setTextColor(colorWithHexString(kOrderTagText));
    tag->setBackgroundColor(colorWithHexString(kOrderTagFill));
    setLayerCornerRadius(*tag, 3);
    tag->setHidden(true);
  }
  cell->tagL = ucLabel(*cell, "tagL", kit::Rect(250, 12, 60, kBadgeHeight), 10);
  cell->tagL->setTextColor(kit::Color::white());
  cell->tagL->setBackgroundColor(colorWithHexString(kOrderBadgeFill));
  cell->tagL->setHidden(true);
  cell->layoutSubviews();
  return cell;
}

void VXSuOrderCell::layoutSubviews() {
  // The row spans the screen: its content keeps out of the side bands of a
  // home-indicator device held sideways, the badge at the row's right end.
  const double side = safeSideMargin(16);
  const double left = side + kOrderTextLeft;
  iconView->setX(side);
  tagL->setX(width() - side - tagL->width());
  // The badge is placed first because it limits the name. In a row 320 wide with a side of 16, a
  // badge 60 wide sits at 244, so the name runs from 86 to 236; with the badge hidden it runs on
  // to 304.
  const double nameRight = tagL->isHidden() ? width() - side : tagL->x() - 8;
  nameL->setFrame(kit::Rect(left, nameL->y(), std::max(0.0, nameRight - left), nameL->height()));
  showL->setFrame(kit::Rect(left, showL->y(), std::max(0.0, width() - side - left), showL->height()));
  // The tags one after another, each as wide as its text.
  double x = left;
  for (int i = 0; i < 3; ++i) {
    auto* tag = dynamic_cast<kit::Label*>(viewWithTag(kFirstTagView + i));
    // A hidden tag takes no room. With left at 86 and a first tag 40 wide, the second starts at 86
    // + 40 + 6 = 132.
    if (!tag || tag->isHidden()) continue;
    tag->setFrame(kit::Rect(x, tag->y(), tag->intrinsicContentSize().width, tag->height()));
    x = tag->right() + kOrderTagGap;
  }
}

// Cells are reused, so each tag and the badge is either filled or hidden again for the new model.
// A null model is stored, but the views keep what they showed.
void VXSuOrderCell::setModel(std::shared_ptr<VXSuOrderModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  setGameIconWithUrlStr(*iconView, model_->pic1, "vx_tab_gamePlace.png");
  nameL->setText(model_->gamename);
  showL->setText(model_->welfare + " " + model_->gamesize + " " + model_->downloadnum + "人在玩");
  for (int i = 0; i < 3; ++i) {
    auto* tag = dynamic_cast<kit::Label*>(viewWithTag(kFirstTagView + i));
    if (!tag) continue;
    // Shows the first three entries of fuli at most; two entries fill two labels and hide the
    // third. The spaces around the text widen the coloured fill at both ends.
    const bool has = static_cast<int>(model_->fuli.size()) > i;
    tag->setText(has ? " " + model_->fuli[i] + " " : std::string());
    tag->setHidden(!has);
  }
  // Tag and badge widths depend on the new texts, so the row must be laid out again. The request
  // stands before the badge branch because that can return early.
  setNeedsLayout();
  if (model_->box_discount.empty()) {
    tagL->setHidden(true);
    tagL->setText("");
    return;
  }
  tagL->setHidden(false);
  tagL->setText("  " + model_->box_discount + "  ");
  // Fits the width to the text, then puts back the fixed height that the fit may have changed. The
  // corners come last, when the badge has its final size.
  tagL->sizeToFit();
  tagL->setHeight(kBadgeHeight);
  setCornerRadius(*tagL, kBadgeRadius, kit::kCornerTopRight | kit::kCornerBottomLeft);
}

void VXSuOrderListVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  setNavTitle(listTitle());
  tableView().registerCell(VXSuOrderCell::kNib, [] { return VXSuOrderCell::fromNib(); });
  tableView().setRowHeight(kRowHeight);
  tableView().delegate.didSelectRow = [this](kit::TableView&, kit::IndexPath p) { didSelectRow(p); };
  const double top = navigationBarAllowance();
  tableView().setFrame(kit::Rect(0, top, view().width(), view().height() - top));
  tableView().setAutoresizingMask(kit::kFlexibleSize);
  tableViewDidTriggerHeaderRefresh();
}

// Both screens send the same parameters and differ in listPath(). The callback empties games for a
// first page and otherwise appends; its cast holds because the screen passed in is this object.
void VXSuOrderListVC::loadPage(bool first) {
  ShareVale& share = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("username", userCentreShareText(share.userName()));
  params.set("type", JsonValue("ios"));
  params.set("cpsId", userCentreShareText(share.chanelid()));
  static constexpr UserCentrePageKeys kKeys{nullptr, nullptr, "lists", "now_page", "total_page"};
  requestUserCentrePage(*this, listPath(), std::move(params), first, kKeys,
                        [](VXRefreshViewController& screen, const JsonValue* records, bool first) {
                          auto& self = static_cast<VXSuOrderListVC&>(screen);
                          if (first) self.games.clear();
                          for (auto& m : VXSuOrderModel::modelsOf(records)) self.games.push_back(std::move(m));
                        });
}

std::shared_ptr<kit::TableViewCell> VXSuOrderListVC::cellForRow(const kit::IndexPath& path) {
  // The static cast relies on viewDidLoad registering a factory for kNib that makes this cell
  // type; registering another type there would break it.
  auto cell = std::static_pointer_cast<VXSuOrderCell>(tableView().dequeueReusableCell(VXSuOrderCell::kNib));
  if (cell && path.row >= 0 && path.row < static_cast<int>(games.size())) cell->setModel(games[path.row]);
  return cell;
}

// Does nothing while the box address is unset or empty.
void VXSuOrderListVC::didSelectRow(const kit::IndexPath&) {
  const auto& box = ShareVale::sharedInstance().iosWapBoxUrl;
  if (box && !box->empty()) kit::UiHost::get().urlOpener().open(*box);
}

void VXSuOrderVC::viewDidLoad() {
  // The bar button first: the list's first load happens in the base's step.
  navigationItem().rightBarItem = std::make_shared<kit::View>(navBtn().frame());
  // navBtn_ exists here because the navBtn() call above created it. Its origin is reset since it
  // now sits inside a holder of its own size.
  navigationItem().rightBarItem->addSubview(navBtn_);
  navBtn_->setX(0);
  navBtn_->setY(0);
  VXSuOrderListVC::viewDidLoad();
}

kit::Button& VXSuOrderVC::navBtn() {
  if (!navBtn_) {
    navBtn_ = std::make_shared<kit::Button>(kit::Rect(0, 0, 80, 25));
    navBtn_->setAccessibilityIdentifier("goToMyOrderVc");
    navBtn_->setTitle("我的预约");
    navBtn_->titleLabel().setFont(kit::Font::ofWeight(14, kit::FontWeight::kMedium));
    navBtn_->setTitleColor(colorWithHexString("#333333"));
    // The controller owns the button and the button holds this handler, so a strong pointer here
    // would keep the controller alive in a cycle.
    std::weak_ptr<kit::ViewController> weak = weak_from_this();
    navBtn_->addTarget(kit::ControlEvent::kTouchUpInside, [weak](kit::Control&) {
      if (auto self = std::static_pointer_cast<VXSuOrderVC>(weak.lock())) self->goToMyOrderVc();
    });
  }
  return *navBtn_;
}

void VXSuOrderVC::goToMyOrderVc() {
  vxPushViewController(navigationController(), std::make_shared<VXSuMyOrderVC>(), true);
}

const char* VXSuOrderVC::listPath() const { return path::kSdkhomeBookinglist; }
const char* VXSuMyOrderVC::listPath() const { return path::kSdkhomeMybookinglist; }

}  // namespace vx
