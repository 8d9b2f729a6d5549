/*
 * Runs a paged comment board: it asks the server for a page of comments, keeps them as shared
 * models and shows them between a banner with a sort row and an input bar. A sort choice or a pull
 * leads through load() to loadCommentPage(), which fills the rows and then lets the base class
 * finish the refresh. Views are built on first use by their accessors, and layoutPage() places
 * them again whenever the page or the input bar moves. Page and commit replies test a weak token
 * before they touch the screen. The free functions take the list and its rows as arguments, so
 * they depend on no private state of this screen.
 */
#include "publisher-sdk/usercentre/VXPingVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/DropdownMenu.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/VXInputView.h"
#include "publisher-sdk/usercentre/VXPingCell.h"
#include "publisher-sdk/usercentre/VXPingModel.h"
#include "publisher-sdk/usercentre/VXPingTwoVC.h"

namespace vx {

namespace {

// A session value that is not set goes out as an empty string, so the four keys are present in
// every request built from here.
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

// The reply handler shares ownership of the model, so a counted like reaches the record even after
// the asking screen has gone; `alive` decides only whether `done` runs. With "a" 1, a record at 4
// likes goes to 5.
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
        // Runs after both fields have changed, so a redraw in `done` reads the new count.
        if (!alive.expired() && done) done();
      },
      [](const NetError&) {});
}

VXPingVC::VXPingVC() = default;

VXPingVC::~VXPingVC() {
  // The menu's blocks hold this screen by plain pointer: cut them loose.
  if (menu_) {
    // topView_ shares ownership of the menu, so letting go of menu_ alone need not destroy it. Its
    // blocks are therefore emptied here instead of relying on the order in which members are
    // released.
    menu_->close();
    menu_->dataSource = {};
    menu_->delegate = {};
  }
}

void VXPingVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  view().setBackgroundColor(kit::Color::clear());
  // The comma matters: picView() returns a reference and creates the view if needed, and only then
  // is picView_ read as the shared pointer to add. Reading picView_ alone could hand over null.
  // The title row and the input bar are added the same way.
  view().addSubview(std::shared_ptr<kit::View>((picView(), picView_)));
  // Must match the title menu() puts on the closed menu, menuArr_[1]; otherwise the label and the
  // first request would name different orders.
  flag_ = 1;
  view().addSubview(std::shared_ptr<kit::View>((topView(), topView_)));
  tableView().registerCell(VXPingCell::kIdentifier, [] { return std::make_shared<VXPingCell>(); });
  // A negative row turns into a huge unsigned number, so the single size check covers it as well
  // and yields height 0. The height uses compactRows_, the same flag cellForRow() gives the cell,
  // so the two must change together.
  tableView().delegate.heightForRow = [this](kit::TableView& table, kit::IndexPath path) {
    const auto row = static_cast<std::size_t>(path.row);
    return row < models_.size() ? VXPingCell::heightFor(*models_[row], table.width(), compactRows_) : 0.0;
  };
  tableView().delegate.didSelectRow = [this](kit::TableView&, kit::IndexPath path) { didSelectRow(path); };
  tableView().setBackgroundColor(kit::Color::clear());
  tableView().setAccessibilityIdentifier("commentList");
  setShowRefreshHeader(true);
  tableViewDidTriggerHeaderRefresh();
  view().addSubview(std::shared_ptr<kit::View>((inputView(), inputView_)));
  layoutPage();
}

void VXPingVC::viewDidAppear(bool animated) {
  VXRefreshViewController::viewDidAppear(animated);
  layoutPage();
}

// Works from the bottom up: the bar's top bounds everything else. On a page 600 high with a
// 50-point bar and no typing, the bar starts at 550, the banner takes 0 to 44, the title row 54 to
// 84, and the table the 466 points from 84 to 550. The call to inputView() also creates the bar,
// which the lines below use through inputView_ directly.
void VXPingVC::layoutPage() {
  const double w = view().width();
  const double h = inputView().barHeight();
  // While the player types the bar rides on the keyboard as the page is now;
  // what lies above it ends at its top. Placing the bar lays the page out
  // again (its didMove): once is enough.
  if (layingOut_) return;
  // Held only while the frame is placed. The nested call returns at the check above, and this
  // outer call goes on with the bar's new position.
  layingOut_ = true;
  const double barY = inputView_->isEditingText() ? inputView_->rideTop(h) : view().height() - h;
  inputView_->placeFrame(kit::Rect(0, barY, w, h));
  layingOut_ = false;
  picView().setFrame(kit::Rect(0, 0, w, 44));
  topView().setFrame(kit::Rect(0, picView_->bottom() + 10, w, 30));
  const double listTop = topView_->bottom();
  // A page too short for one comment below the banner and the title row (the
  // landscape user centre) lets both scroll away with the list instead; one
  // too short for a full comment of a line at all shows the comments compact.
  VXPingModel line;
  // A sample comment serves as the yardstick for both tests. If its full height were 120 and
  // listTop 84, a bar at 180 leaves 96, so the page is short but the rows stay full; a bar at 100
  // makes them compact too. As listTop is above zero, compact rows occur only on a short page.
  line.content = "评论";
  const bool shortPage = inputView_->y() - listTop < VXPingCell::heightFor(line, w);
  const bool compact = inputView_->y() < VXPingCell::heightFor(line, w);
  // Row heights depend on this flag, so a flip needs a reload; without a flip the layout pass
  // leaves the rows alone.
  if (compact != compactRows_) {
    compactRows_ = compact;
    tableView().reloadData();
  }
  if (shortPage) {
    if (!chromeView_) chromeView_ = std::make_shared<kit::View>();
    // The holder starts at the page's origin and ends at listTop, so the banner and title row keep
    // the frames they were just given.
    chromeView_->setFrame(kit::Rect(0, 0, w, listTop));
    chromeView_->addSubview(picView_);
    chromeView_->addSubview(topView_);
    tableView().setFrame(kit::Rect(0, 0, w, inputView_->y()));
    if (tableView().tableHeaderView() != chromeView_.get()) tableView().setTableHeaderView(chromeView_);
    // A table not loaded yet (the first page still on its way, or failed)
    // would not show its header.
    if (chromeView_->superview() != &tableView()) tableView().reloadData();
    return;
  }
  // True only while the holder is still the table's header, so the views are moved back once and
  // later layouts skip this.
  if (chromeView_ && tableView().tableHeaderView() == chromeView_.get()) {
    tableView().setTableHeaderView(nullptr);
    // Back between the list and the input bar.
    const auto& views = view().subviews();
    // The index is taken before anything is inserted, since `views` refers to the live list. With
    // the bar at 3, the banner goes in at 3 and the title row at 4, which leaves the bar at 5,
    // still after both. If the bar is not in the page yet, the index equals the size and both go
    // to the end.
    const std::size_t bar = static_cast<std::size_t>(
        std::find(views.begin(), views.end(), std::static_pointer_cast<kit::View>(inputView_)) - views.begin());
    view().insertSubview(picView_, bar);
    view().insertSubview(topView_, bar + 1);
  }
  tableView().setFrame(kit::Rect(0, listTop, w, inputView_->y() - listTop));
}

kit::ImageView& VXPingVC::picView() {
  if (!picView_) {
    picView_ = std::make_shared<kit::ImageView>();
    picView_->setImage(sdkImageNamed("vx_tab_ping_topPic.png"));
    picView_->setContentMode(kit::ContentMode::kScaleAspectFit);
    picView_->setUserInteractionEnabled(true);
    // The handler is stored in the view itself, so it takes a plain pointer; a shared one would
    // make the view own itself.
    kit::ImageView* raw = picView_.get();
    picView_->setTouchHandler([this, raw](const kit::Touch& touch) {
      // The tap counts only when the finger lifts inside the banner, so sliding off before letting
      // go cancels it.
      if (touch.phase == kit::TouchPhase::kEnded && raw->pointInside(touch.locationIn(raw))) goToRoleVC();
      return true;
    });
  }
  return *picView_;
}

kit::View& VXPingVC::topView() {
  if (!topView_) {
    topView_ = std::make_shared<kit::View>(kit::Rect(0, 0, view().width(), 30));
    auto title = std::make_shared<kit::Label>(kit::Rect(safeSideMargin(16), 0, 100, 30));
    title->setText("游戏点评");
    title->setAlignment(kit::TextAlignment::kLeft);
    title->setTextColor(kit::Color::black());
    title->setFont(kit::Font::ofWeight(15, kit::FontWeight::kMedium));
    topView_->addSubview(title);
    topView_->addSubview(std::shared_ptr<kit::View>((menu(), menu_)));
  }
  return *topView_;
}

kit::DropdownMenu& VXPingVC::menu() {
  if (!menu_) {
    const kit::Color darkGray{1.0 / 3, 1.0 / 3, 1.0 / 3, 1};
    // The menu is set against the right edge of the screen, or of the page when no host is
    // installed: on a 375-point screen with a margin of 16 its left edge is at 279.
    const double screenW = kit::UiHost::installed() ? kit::UiHost::get().profile().screenPoints.width : view().width();
    menu_ = std::make_shared<kit::DropdownMenu>(kit::Rect(screenW - 80 - safeSideMargin(16), 0, 80, 30));
    menu_->setBackgroundColor(kit::Color::clear());
    menu_->setTitle(menuArr_[1]);
    menu_->titleLabel().setFont(kit::Font::bold(12));
    menu_->titleLabel().setTextColor(darkGray);
    menu_->titleLabel().setAlignment(kit::TextAlignment::kLeft);
    menu_->setTitleLeftInset(15);
    menu_->setArrowImage(sdkImageNamed("vx_tab_autoArrow.png"), kit::Size{15, 15});
    menu_->optionFont = kit::Font::system(12);
    menu_->optionTextColor = darkGray;
    menu_->optionBackgroundColor = kit::Color{240.0 / 255, 240.0 / 255, 240.0 / 255, 1};
    menu_->separatorColor = kit::Color::white();
    menu_->optionIconSize = kit::Size{1, 1};
    // Plain pointers: the menu is cut loose when this screen goes.
    menu_->dataSource.numberOfOptions = [this](kit::DropdownMenu&) { return static_cast<int>(menuArr_.size()); };
    menu_->dataSource.heightForOption = [](kit::DropdownMenu&, int) { return 30.0; };
    menu_->dataSource.titleForOption = [this](kit::DropdownMenu&, int i) {
      return i >= 0 && static_cast<std::size_t>(i) < menuArr_.size() ? menuArr_[static_cast<std::size_t>(i)]
                                                                      : std::string();
    };
    menu_->delegate.didSelectOption = [this](kit::DropdownMenu&, int i) { didChooseSort(i); };
  }
  return *menu_;
}

std::shared_ptr<kit::TableViewCell> VXPingVC::cellForRow(const kit::IndexPath& path) {
  auto cell = std::dynamic_pointer_cast<VXPingCell>(tableView().dequeueReusableCell(VXPingCell::kIdentifier));
  const auto row = static_cast<std::size_t>(path.row);
  if (cell && path.row >= 0 && row < models_.size()) {
    cell->setCompact(compactRows_);
    cell->setModel(models_[row]);
    // A weak link, so a cell kept for reuse does not keep the screen alive.
    cell->myVC = weak_from_this();
  }
  return cell;
}

void VXPingVC::didSelectRow(const kit::IndexPath& path) {
  const auto row = static_cast<std::size_t>(path.row);
  if (path.row < 0 || row >= models_.size() || !navigationController()) return;
  auto thread = std::make_shared<VXPingTwoVC>();
  // The thread gets the same record as this list, not a copy, so a like given there changes the
  // model shown here too.
  thread->headModel = models_[row];
  vxPushViewController(navigationController(), thread, true);
}

void VXPingVC::goToRoleVC() { pushCommentWebPage(this, kCommentRulesTitle, kCommentRulesPage); }

VXInputView& VXPingVC::inputView() {
  if (!inputView_) {
    inputView_ = makeCommentInputBar([this](const std::string& text) { doCommitWithText(text); });
    std::weak_ptr<kit::ViewController> weak = weak_from_this();
    inputView_->delegate.didMove = [this, weak](VXInputView&) {
      // The bar can be created before the page is, through the public accessor; a move at that
      // time must not start a layout.
      if (!weak.expired() && isViewReady()) layoutPage();
    };
  }
  return *inputView_;
}

int VXPingVC::numberOfRows(int) { return static_cast<int>(models_.size()); }

// The option's index is stored as it is and sent as "px", so the order of menuArr_ is part of the
// request's meaning. Choosing the current order again also reloads page 1.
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
  std::function<void()> shown;
  if (first) shown = [this] { showFirstComment(); };  // runs only while alive_ lives
  loadCommentPage(*this, models_, path::kSdkcommentsGet, params, first, alive_, std::move(shown));
}

void VXPingVC::showFirstComment() {
  if (!chromeView_ || tableView().tableHeaderView() != chromeView_.get() || models_.empty()) return;
  if (tableView().contentOffset().y > 0) return;  // the player has scrolled
  // Skips the holder's height, for example 84, but no further than the table can scroll: with a
  // maximum offset of 40 it stops at 40.
  tableView().setContentOffset(kit::Point{0, std::min(chromeView_->height(), tableView().maxOffset().y)});
}

JsonValue commentBaseParams() { return pingVcBaseParams(); }

std::shared_ptr<VXInputView> makeCommentInputBar(std::function<void(const std::string&)> send) {
  auto bar = std::make_shared<VXInputView>();
  bar->delegate.didClickSendButton = [send = std::move(send)](VXInputView& input) {
    // Copied out before the bar is cleared; the other order would send an empty text.
    const std::string text = input.plainText();
    input.clearText();
    send(text);
  };
  return bar;
}

// The reply handlers keep plain pointers to `list` and `models`, so `owner` must be a token that
// dies with both, such as a member of the same screen. "pagecode" in `params` is the caller's job
// and has to agree with `first`.
void loadCommentPage(VXRefreshViewController& list, std::vector<std::shared_ptr<VXPingModel>>& models,
                     const char* path, const JsonValue& params, bool first, const std::shared_ptr<bool>& owner,
                     std::function<void()> shown) {
  std::weak_ptr<bool> alive = owner;
  VXRefreshViewController* vc = &list;
  auto* rows = &models;
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path, params,
      [vc, rows, alive, first, shown = std::move(shown)](const JsonValue& reply) {
        if (alive.expired()) return;
        // A refusal leaves the rows and page numbers as they were and ends the refresh without a
        // reload.
        if (integerReading(replyValue(reply, "a")) != 1) {
          ZQTMessage::showMessage(textReading(replyValue(reply, "b")), &vc->view());
          vc->tableViewDidFinishTriggerHeader(first, false);
          return;
        }
        const JsonValue* c = replyDictionary(reply, "c");
        const JsonValue* lists = c ? c->find("lists") : nullptr;
        // Emptied only once an accepted first page is here, so a failed refresh keeps the old
        // comments on screen.
        if (first) rows->clear();
        if (lists && lists->isArray())
          for (const auto& item : lists->items()) rows->push_back(VXPingModel::fromReply(item));
        vc->page = c ? static_cast<std::int32_t>(integerReading(replyValue(*c, "now_page"))) : 0;
        if (first) {
          vc->totalPage = c ? static_cast<std::int32_t>(integerReading(replyValue(*c, "total_page"))) : 0;
          vc->setShowRefreshFooter(true);
        }
        vc->tableViewDidFinishTriggerHeader(first, true);
        // After the finish step's reload, which waits for the main queue too.
        if (shown)
          Host::get().mainQueue().post([alive, shown] {
            // Tested a second time because the screen can go between posting this block and its
            // run.
            if (!alive.expired()) shown();
          });
      },
      [vc, alive, first](const NetError&) {
        if (alive.expired()) return;
        vc->tableViewDidFinishTriggerHeader(first, false);
      });
}

// The reply's "b" is shown whatever "a" says, so acceptance and refusal both reach the player as
// the server's own words. The rows are not touched here; a new comment can appear only through a
// later page load.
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
