/*
 * Hosts the table of a paged list and connects its pull-down header and load-more footer to
 * virtual hooks. The table is created on first use, with data-source callbacks that forward to the
 * virtual row methods. A refresh action calls a hook; once the load ends,
 * tableViewDidFinishTriggerHeader posts a block to the main queue that reloads the table if asked
 * and settles the controls from page and totalPage.
 */
#include "publisher-sdk/ui/VXRefreshViewController.h"

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/RefreshControl.h"
#include "publisher-sdk/platform/kit/TableView.h"

namespace vx {

VXRefreshViewController::VXRefreshViewController() = default;
VXRefreshViewController::~VXRefreshViewController() = default;

void VXRefreshViewController::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  navTitleL_ = std::make_shared<kit::Label>();
  navTitleL_->setFont(kit::Font::ofWeight(18, kit::FontWeight::kMedium));
  navTitleL_->setTextColor(kit::Color::black());
  navTitleL_->sizeToFit();
  navigationItem().titleView = navTitleL_;
  page = 0;
  // Turn the header and footer on after this call: both flags are cleared here, and
  // isHeaderRefreshing and isFooterRefreshing answer false while their flag is off.
  showHeader_ = false;
  showFooter_ = false;
  view().setBackgroundColor(kit::Color::white());
  view().addSubview(tableView().handle());
}

void VXRefreshViewController::setNavTitle(const std::string& text) {
  // The label exists only once viewDidLoad has run; a title set earlier is dropped, not kept for
  // later.
  if (!navTitleL_) return;
  navTitleL_->setText(text);
  navTitleL_->sizeToFit();
}

kit::TableView& VXRefreshViewController::tableView() {
  if (!tableView_) {
    tableView_ = std::make_shared<kit::TableView>();
    // The table lives in this controller's view: plain pointers cannot outlive it.
    tableView_->dataSource.numberOfSections = [this](kit::TableView&) { return numberOfSections(); };
    tableView_->dataSource.numberOfRows = [this](kit::TableView&, int section) { return numberOfRows(section); };
    tableView_->dataSource.cellForRow = [this](kit::TableView&, kit::IndexPath path) { return cellForRow(path); };
    tableView_->registerCell("UITableViewCell", [] { return std::make_shared<kit::TableViewCell>(); });
    tableView_->setTableFooterView(defaultFooterView().handle());
  }
  return *tableView_;
}

kit::View& VXRefreshViewController::defaultFooterView() {
  if (!defaultFooterView_) defaultFooterView_ = std::make_shared<kit::View>();
  return *defaultFooterView_;
}

std::shared_ptr<kit::TableViewCell> VXRefreshViewController::cellForRow(const kit::IndexPath&) {
  // The identifier must match the one registered in tableView().
  return tableView().dequeueReusableCell("UITableViewCell");
}

kit::RefreshHeader* VXRefreshViewController::refreshHeader() const {
  // Reads the field instead of calling tableView(), so asking about the header does not create the
  // table. The footer getter does the same.
  return tableView_ ? dynamic_cast<kit::RefreshHeader*>(tableView_->refreshHeader()) : nullptr;
}

kit::RefreshFooter* VXRefreshViewController::refreshFooter() const {
  return tableView_ ? dynamic_cast<kit::RefreshFooter*>(tableView_->refreshFooter()) : nullptr;
}

void VXRefreshViewController::setShowRefreshHeader(bool on) {
  // Setting the same value again returns here, so an installed header is not replaced in the
  // middle of a refresh.
  if (on == showHeader_) return;
  showHeader_ = on;
  if (!on) {
    tableView().setRefreshHeader(nullptr);
    return;
  }
  auto header = std::make_shared<kit::RefreshHeader>();
  // This controller owns the table that receives the header, so a strong pointer in the action
  // could close an ownership cycle.
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  header->setRefreshingAction([weak] {
    if (auto self = std::static_pointer_cast<VXRefreshViewController>(weak.lock()))
      self->tableViewDidTriggerHeaderRefresh();
  });
  header->setStateLabelHidden(true);
  header->setAccessibilityIdentifier("refresh_header");
  tableView().setRefreshHeader(header);
}

void VXRefreshViewController::setShowRefreshFooter(bool on) {
  if (on == showFooter_) return;
  showFooter_ = on;
  if (!on) {
    tableView().setRefreshFooter(nullptr);
    return;
  }
  auto footer = std::make_shared<kit::RefreshFooter>();
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  footer->setRefreshingAction([weak] {
    if (auto self = std::static_pointer_cast<VXRefreshViewController>(weak.lock()))
      self->tableViewDidTriggerFooterRefresh();
  });
  footer->setTitle(kit::RefreshState::kNoMoreData, kNoMoreDataText);
  footer->setAccessibilityIdentifier("refresh_footer");
  tableView().setRefreshFooter(footer);
}

bool VXRefreshViewController::isHeaderRefreshing() const {
  kit::RefreshHeader* header = refreshHeader();
  return showHeader_ && header && header->isRefreshing();
}

bool VXRefreshViewController::isFooterRefreshing() const {
  kit::RefreshFooter* footer = refreshFooter();
  return showFooter_ && footer && footer->isRefreshing();
}

void VXRefreshViewController::autoTriggerHeaderRefresh() {
  // Calls the hook directly, so nothing here puts the header control into its refreshing state.
  if (showHeader_) tableViewDidTriggerHeaderRefresh();
}

void VXRefreshViewController::tableViewDidFinishTriggerHeader(bool header, bool reload) {
  // The controller may be destroyed before the posted block runs; the block then does nothing.
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  Host::get().mainQueue().post([weak, header, reload] {
    auto self = std::static_pointer_cast<VXRefreshViewController>(weak.lock());
    if (!self) return;
    if (reload) self->tableView().reloadData();
    kit::RefreshFooter* footer = self->refreshFooter();
    if (header) {
      if (kit::RefreshHeader* h = self->refreshHeader()) h->endRefreshing();
      // A header load settles the footer too, because the footer may still carry the end mark of
      // the previous list. Page 1 of 3 clears that mark so that load-more works again; page 1 of 1
      // sets it, and so does a totalPage of 0.
      if (self->showFooter_ && footer) {
        if (self->page < self->totalPage)
          footer->resetNoMoreData();
        else
          footer->endRefreshingWithNoMoreData();
      }
      return;
    }
    if (!footer) return;
    // After a load-more, page 2 of 3 leaves the footer ready for another pull, while page 3 of 3
    // marks the end.
    if (self->page < self->totalPage)
      footer->endRefreshing();
    else
      footer->endRefreshingWithNoMoreData();
  });
}

}  // namespace vx
