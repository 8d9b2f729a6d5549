/*
 * Builds, fills and places the views that show a comment as a board row, as the head of a thread
 * and as a reply. Each owns an author block, and the row and the head also own a like block.
 * Setting a model writes its values into these blocks and asks for a layout, which then sets the
 * frames by hand from the width and the text's height. The static height functions repeat the sums
 * of the layouts, so a changed margin, font size or gap has to be changed in both. Likes go out
 * through sendCommentLike, and a tap on the pay-level mark opens a web page.
 */
#include "publisher-sdk/usercentre/VXPingCell.h"

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/usercentre/VXPingModel.h"
#include "publisher-sdk/usercentre/VXPingVC.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx {

namespace {

constexpr double kPingAvatar = 40;
constexpr double kPingMarkW = 50;
constexpr double kPingMarkH = 16;
constexpr double kPingRibbonTurn = -0.78539816339744830962;  // −45°

// Times and counts: lighter than the text, still readable on the white card.
kit::Color pingQuietTextColor() { return colorWithHexString("#888888"); }

std::shared_ptr<kit::Label> pingLabel(double size, kit::Color color) {
  auto label = std::make_shared<kit::Label>();
  label->setFont(kit::Font::system(size));
  label->setTextColor(color);
  return label;
}

// A tap on the mark: down and up inside it.
void pingTapAction(kit::ImageView& view, std::function<void()> action) {
  view.setUserInteractionEnabled(true);
  // The view holds this handler, so a plain pointer is enough; a shared one would make the view
  // keep itself alive.
  kit::ImageView* raw = &view;
  view.setTouchHandler([raw, action = std::move(action)](const kit::Touch& touch) {
    if (touch.phase == kit::TouchPhase::kEnded && raw->pointInside(touch.locationIn(raw))) action();
    return true;
  });
}

// Empty text gives 0 without being measured, so it adds nothing to a row: a full row is then 6 +
// 76 + 0 + 42 + 6 = 130 high.
double pingTextHeight(const std::string& text, double width, double size) {
  return text.empty() ? 0 : getLabelHeightByWidth(width, text, kit::Font::system(size));
}

}  // namespace

void pushCommentWebPage(kit::ViewController* from, const std::string& title, const char* page) {
  if (!from || !from->navigationController()) return;
  auto web = kit::UiHost::get().builders().instantiateSceneAs<VXSuWebVC>(VXSuWebVC::kStoryboard, VXSuWebVC::kScene);
  if (!web) return;
  web->name = title;
  // The two parts are joined as they stand, with no slash put between them, so the base has to end
  // in one. Name and address are set before the push, so the page has them when it comes on
  // screen.
  web->url = Host::get().settings().apiUrl().value_or("") + page;
  web->isShowSuperVc = true;
  vxPushViewController(from->navigationController(), web, true);
}

CommentAuthorViews::CommentAuthorViews()
    : iconView(std::make_shared<kit::ImageView>()),
      nameL(pingLabel(14, colorWithHexString("#333333"))),
      timeL(pingLabel(12, pingQuietTextColor())),
      showL(pingLabel(14, colorWithHexString("#3B3B3B"))),
      vipPic(std::make_shared<kit::ImageView>()),
      payPic(std::make_shared<kit::ImageView>()) {
  // Half of 40 gives 20, which rounds the square picture to a circle. Views that use another
  // avatar size must set their own radius.
  iconView->layer().cornerRadius = kPingAvatar / 2;
  iconView->setClipsToBounds(true);
  nameL->setFont(kit::Font::ofWeight(14, kit::FontWeight::kMedium));
  showL->setNumberOfLines(0);
  vipPic->setContentMode(kit::ContentMode::kScaleAspectFit);
  payPic->setContentMode(kit::ContentMode::kScaleAspectFit);
}

// Sets both marks' hidden state on every call, not just when a mark is there, because a reused
// cell may still carry the marks of its previous comment.
void CommentAuthorViews::fill(const VXPingModel& model) {
  // Every text is shown as plain text, never interpreted.
  setGameIconWithUrlStr(*iconView, model.avatar, "vx_noPic.png");
  nameL->setText(model.full_name);
  timeL->setText(model.createtime);
  showL->setText(model.content);
  vipPic->setHidden(model.vippic.empty());
  if (!model.vippic.empty()) setGameIconWithUrlStr(*vipPic, model.vippic, "");
  payPic->setHidden(!model.hasPaypic);
  if (model.hasPaypic) {
    // Reads the VIP mark's hidden state, so it has to follow the line that sets it. Beside a VIP
    // mark the offset is 60: 5 before that mark, its width of 50, and 5 between the two. A hidden
    // pay mark leaves the old offset, which then has no visible effect.
    payPicLeft = vipPic->isHidden() ? 5 : 60;
    setGameIconWithUrlStr(*payPic, model.paypicUrl, "");
  }
}

// Needs fill to have run, since payPicLeft comes from there. The full row passes 55, 5 points left
// of its name: the VIP mark then starts at 60, and the pay mark at 60 when alone or at 115 beside
// it.
void CommentAuthorViews::placeMarks(double anchorX, double y) {
  vipPic->setFrame(kit::Rect(anchorX + 5, y, kPingMarkW, kPingMarkH));
  payPic->setFrame(kit::Rect(anchorX + payPicLeft, y, kPingMarkW, kPingMarkH));
}

CommentLikeViews::CommentLikeViews()
    : goodBtn(std::make_shared<kit::Button>(kit::Rect(0, 0, 70, 24))),
      numberL(pingLabel(12, pingQuietTextColor())),
      goodIcon(std::make_shared<kit::ImageView>(kit::Rect(8, 4, 16, 16))),
      goldView(std::make_shared<kit::View>(kit::Rect(0, 0, 56, 56))),
      goldL(pingLabel(10, colorWithHexString("#6137E7"))),
      goldPicView(std::make_shared<kit::ImageView>(kit::Rect(0, 0, 56, 56))) {
  // Placed in the button's own coordinates: the icon covers 8 to 24 and the count 28 to 70, the
  // button's right edge. The layouts therefore only move the button.
  numberL->setFrame(kit::Rect(28, 2, 42, 20));
  goodBtn->setAccessibilityIdentifier("doGoodBtnClick");
  goodBtn->addSubview(goodIcon);
  goodBtn->addSubview(numberL);
  // Centred on the picture, so both turn about the same point.
  goldL->setFrame(kit::Rect(0, 21, 56, 14));
  goldL->setAlignment(kit::TextAlignment::kCenter);
  goldView->addSubview(goldPicView);
  goldView->addSubview(goldL);
  // The ribbon is only decoration, so its 56-point square should not take touches from what lies
  // beneath.
  goldView->setUserInteractionEnabled(false);
  // The two children are turned rather than goldView itself, so the layouts can keep placing
  // goldView by a plain frame.
  goldPicView->setLayerRotation(kPingRibbonTurn);
  goldL->setLayerRotation(kPingRibbonTurn);
}

void CommentLikeViews::fill(const VXPingModel& model) {
  numberL->setText(std::to_string(model.good));
  goodIcon->setImage(sdkImageNamed("vx_tab_ping_good" + std::to_string(model.isgood) + ".png"));
  // Only an isgood of 0 leaves the button enabled, so a comment already liked can't be liked again
  // from here.
  goodBtn->setEnabled(model.isgood == 0);
  goldView->setHidden(model.level < 1);
  // For level 2 and 5 coins the picture is vx_tab_ping_gold2.png and the text "奖励5金币". Below level
  // 1 the old picture and text stay, hidden with the ribbon.
  if (model.level >= 1) {
    goldPicView->setImage(sdkImageNamed("vx_tab_ping_gold" + std::to_string(model.level) + ".png"));
    goldL->setText("奖励" + std::to_string(model.goldcoin) + "金币");
    goldL->setTextColor(colorWithHexString(model.level == 1 ? "#6137E7" : "#e6a04d"));
  }
}

VXPingCell::VXPingCell() {
  setBackgroundColor(kit::Color::clear());
  bgView = std::make_shared<kit::View>();
  bgView->setBackgroundColor(kit::Color::white());
  bgView->layer().cornerRadius = 8;
  addSubview(bgView);
  // The ribbon is added last, so it lies over the card's other views.
  for (const auto& v : std::initializer_list<std::shared_ptr<kit::View>>{
           author.iconView, author.nameL, author.timeL, author.vipPic, author.payPic, author.showL, like.goodBtn,
           like.goldView})
    bgView->addSubview(v);
  // The cell owns the button through `like`, so the handler takes a plain `this`; a shared pointer
  // would keep the cell alive through its own button.
  like.goodBtn->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { doGoodBtnClick(); });
  pingTapAction(*author.payPic, [this] { goToWebVc(); });
}

void VXPingCell::setModel(const std::shared_ptr<VXPingModel>& model) {
  model_ = model;
  if (!model_) return;
  author.fill(*model_);
  like.fill(*model_);
  // The like button sits below the text, and in the compact form its place depends on the ribbon,
  // so new contents need a new layout.
  setNeedsLayout();
}

void VXPingCell::doGoodBtnClick() {
  // The callback below uses a plain `this`, so the weak pointer goes along to tell whether the
  // cell still exists.
  std::weak_ptr<kit::View> alive = weak_from_this();
  std::shared_ptr<VXPingModel> liked = model_;
  sendCommentLike(model_, alive, [this, liked] {
    // The cell may show another comment by now.
    if (model_ == liked) like.fill(*liked);
  });
}

void VXPingCell::goToWebVc() { pushCommentWebPage(myVC.lock().get(), kCommentLevelsTitle, kCommentLevelsPage); }

namespace {
// Row: card inset 12 × 6; author block 76 high; text; like row 24 and 10 below.
constexpr double kPingCellTop = 76;
constexpr double kPingCellBottom = 8 + 24 + 10;
// Compact row: card inset 12 × 3; author block 44 high with the like button
// on it; text, kept clear of the ribbon's corner; 8 below.
constexpr double kPingCompactInset = 3;
constexpr double kPingCompactTop = 44;
constexpr double kPingCompactBottom = 8;
constexpr double kPingCompactAvatar = 32;
// Equal to the ribbon's width. The text starts at 44 while the ribbon reaches down to 56, so
// full-width lines would run under it.
constexpr double kPingCompactTextRight = 56;
}  // namespace

// Must wrap the text at the width and size the layout uses, or it is cut off or leaves a gap. With
// side margins of 12, a width of 375 gives a card of 351. Text 34 high then makes a full row of 6
// + 76 + 34 + 42 + 6 = 164, and a compact one of 6 + 44 + 34 + 8 = 92.
double VXPingCell::heightFor(const VXPingModel& model, double width, bool compact) {
  const double card = width - 2 * safeSideMargin(12);
  if (compact)
    return 2 * kPingCompactInset + kPingCompactTop + pingTextHeight(model.content, card - 12 - kPingCompactTextRight, 14) +
           kPingCompactBottom;
  return 6 + kPingCellTop + pingTextHeight(model.content, card - 24, 14) + kPingCellBottom + 6;
}

// Lays out this cell alone. The row's height comes from heightFor, which has to be asked with the
// same flag.
void VXPingCell::setCompact(bool compact) {
  if (compact_ == compact) return;
  compact_ = compact;
  setNeedsLayout();
}

void VXPingCell::layoutCompact(double w) {
  author.iconView->setFrame(kit::Rect(10, 6, kPingCompactAvatar, kPingCompactAvatar));
  author.iconView->layer().cornerRadius = kPingCompactAvatar / 2;
  // The name ends at w - 140, 10 points before the like button even when the ribbon pushes that to
  // w - 130. On a very narrow card the width stops at 0 instead of going negative.
  author.nameL->setFrame(kit::Rect(50, 6, std::max(0.0, w - 50 - 140), 18));
  author.timeL->setFrame(kit::Rect(50, 24, 80, 16));
  author.placeMarks(130, 24);
  const double textH = model_ ? pingTextHeight(model_->content, w - 12 - kPingCompactTextRight, 14) : 0;
  author.showL->setFrame(kit::Rect(12, kPingCompactTop, std::max(0.0, w - 12 - kPingCompactTextRight), textH));
  // Left of the ribbon's corner when it shows.
  like.goodBtn->setFrame(kit::Rect(like.goldView->isHidden() ? w - 82 : w - 56 - 74, 6, 70, 24));
  like.goldView->setFrame(kit::Rect(w - 56, 0, 56, 56));
}

void VXPingCell::layoutSubviews() {
  // The card keeps out of the side bands of a home-indicator device held sideways.
  const double side = safeSideMargin(12);
  const double inset = compact_ ? kPingCompactInset : 6;
  bgView->setFrame(kit::Rect(side, inset, width() - 2 * side, height() - 2 * inset));
  const double w = bgView->width();
  if (compact_) {
    layoutCompact(w);
    setShadowWithRadius(*bgView, 10);
    return;
  }
  // layoutCompact leaves a radius of 16, so a cell going back to the full form needs 20 again.
  author.iconView->layer().cornerRadius = kPingAvatar / 2;
  author.iconView->setFrame(kit::Rect(12, 12, kPingAvatar, kPingAvatar));
  author.nameL->setFrame(kit::Rect(60, 12, w - 60 - 60, 20));
  author.placeMarks(55, 34);
  author.timeL->setFrame(kit::Rect(60, 54, w - 72, 16));
  const double textH = model_ ? pingTextHeight(model_->content, w - 24, 14) : 0;
  author.showL->setFrame(kit::Rect(12, kPingCellTop, w - 24, textH));
  // With text 34 high the button runs from 118 to 142, which leaves 10 points in a card 152 high.
  like.goodBtn->setFrame(kit::Rect(w - 82, kPingCellTop + textH + 8, 70, 24));
  like.goldView->setFrame(kit::Rect(w - 56, 0, 56, 56));
  setShadowWithRadius(*bgView, 10);
}

VXPingTwoHead::VXPingTwoHead() {
  setBackgroundColor(kit::Color::white());
  // The size must stay the one pingTwoHeadHeight measures with, or the text won't fit the height
  // set aside for it.
  author.showL->setFont(kit::Font::system(13));
  for (const auto& v : std::initializer_list<std::shared_ptr<kit::View>>{
           author.iconView, author.nameL, author.timeL, author.vipPic, author.payPic, author.showL, like.goodBtn,
           like.goldView})
    addSubview(v);
  like.goodBtn->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { doGoodBtnClick(); });
  pingTapAction(*author.payPic, [this] { goToWebVc(); });
}

void VXPingTwoHead::setModel(const std::shared_ptr<VXPingModel>& model) {
  model_ = model;
  if (!model_) return;
  author.fill(*model_);
  like.fill(*model_);
  setNeedsLayout();
}

void VXPingTwoHead::doGoodBtnClick() {
  std::weak_ptr<kit::View> alive = weak_from_this();
  std::shared_ptr<VXPingModel> liked = model_;
  // Unlike the board row, the head gets its model once, when the thread screen makes it, so
  // `liked` is not compared with model_.
  sendCommentLike(model_, alive, [this, liked] { like.fill(*liked); });
}

void VXPingTwoHead::goToWebVc() { pushCommentWebPage(myVC.lock().get(), kCommentLevelsTitle, kCommentLevelsPage); }

// Shared by the layout and by pingTwoHeadHeight, so both wrap the text at the same width.
double VXPingTwoHead::textWidth(double width) { return width - 2 * safeSideMargin(16); }

void VXPingTwoHead::layoutSubviews() {
  // Everything but the text takes 147.5 points: 85 above it, 62.5 below. The
  // head keeps out of the side bands of a home-indicator device held sideways.
  const double side = safeSideMargin(16), w = width();
  // Works the text's height back from the head's own, so the owner must size the head first: 181.5
  // high leaves 34 for the text. The button then starts at 85 + 34 + 19 = 138 and ends 19.5 above
  // the bottom.
  const double textH = std::max(0.0, height() - kChrome);
  author.iconView->setFrame(kit::Rect(side, 15, kPingAvatar, kPingAvatar));
  author.nameL->setFrame(kit::Rect(side + 48, 15, std::max(0.0, w - 2 * side - 48 - 56), 20));
  author.placeMarks(side + 43, 37);
  author.timeL->setFrame(kit::Rect(side + 48, 57, std::max(0.0, w - 2 * side - 48), 16));
  author.showL->setFrame(kit::Rect(side, 85, std::max(0.0, textWidth(w)), textH));
  like.goodBtn->setFrame(kit::Rect(w - side - 70, 85 + textH + 19, 70, 24));
  like.goldView->setFrame(kit::Rect(w - side - 56, 0, 56, 56));
}

VXPingTwoCell::VXPingTwoCell() {
  setBackgroundColor(kit::Color::white());
  author.iconView->setSize({36, 36});
  // Replaces the radius of 20 set for the 40-point avatar; 18 is half of 36.
  author.iconView->layer().cornerRadius = 18;
  for (const auto& v : std::initializer_list<std::shared_ptr<kit::View>>{
           author.iconView, author.nameL, author.timeL, author.vipPic, author.payPic, author.showL})
    addSubview(v);
  pingTapAction(*author.payPic, [this] { goToWebVc(); });
}

void VXPingTwoCell::setModel(const std::shared_ptr<VXPingModel>& model) {
  model_ = model;
  if (!model_) return;
  author.fill(*model_);
  setNeedsLayout();
}

void VXPingTwoCell::goToWebVc() { pushCommentWebPage(myVC.lock().get(), kCommentLevelsTitle, kCommentLevelsPage); }

namespace {
// The reply's texts start 60 points in and end 16 from the right, further in
// beside the side bands of a home-indicator device held sideways.
double pingTwoCellInset() { return std::max(0.0, safeSideMargin(16) - 16); }
// The 76 is 60 on the left and 16 on the right. If safeSideMargin(16) gives 44, the inset is 28
// and a width of 812 leaves 812 - 76 - 56 = 680.
double pingTwoCellTextWidth(double width) { return std::max(0.0, width - 76 - 2 * pingTwoCellInset()); }
}  // namespace

// The text's top at 72 and 12 points below it, as in layoutSubviews: text 34 high makes a row of
// 118.
double VXPingTwoCell::heightFor(const VXPingModel& model, double width) {
  return 72 + pingTextHeight(model.content, pingTwoCellTextWidth(width), 14) + 12;
}

void VXPingTwoCell::layoutSubviews() {
  const double inset = pingTwoCellInset(), textW = pingTwoCellTextWidth(width());
  author.iconView->setFrame(kit::Rect(16 + inset, 12, 36, 36));
  author.nameL->setFrame(kit::Rect(60 + inset, 12, textW, 20));
  author.placeMarks(55 + inset, 34);
  author.timeL->setFrame(kit::Rect(60 + inset, 52, textW, 16));
  const double textH = model_ ? pingTextHeight(model_->content, textW, 14) : 0;
  author.showL->setFrame(kit::Rect(60 + inset, 72, textW, textH));
}

}  // namespace vx
