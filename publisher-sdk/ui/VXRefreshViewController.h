#pragma once

#include <cstdint>
#include <memory>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class Label;
class RefreshFooter;
class RefreshHeader;
class TableView;
class TableViewCell;
struct IndexPath;
}  // namespace vx::kit

namespace vx {

// The base of every paged list: a table with an optional pull-down header and
// load-more footer, a page counter and the end-of-data rule.
//
// Paging: the first load or a pull-down asks for page 1; on success the
// subclass replaces the rows, sets page and totalPage from the reply, turns
// the footer on and reports (header, reload); on failure (header, no reload).
// A load-more asks for nextPage(); on success it appends, calls
// didLoadPage() with the reply's page and reports (footer, reload); on failure
// it reports (footer, no reload) and page stays, so the next pull asks for the
// same page again. The list has ended when page is not below totalPage.
class VXRefreshViewController : public kit::ViewController {
 public:
  static constexpr const char* kNoMoreDataText = "已全部加载完毕";

  VXRefreshViewController();
  ~VXRefreshViewController() override;

  void viewDidLoad() override;

  const std::shared_ptr<kit::Label>& navTitleL() const { return navTitleL_; }
  kit::TableView& tableView();
  JsonValue& dataSource() { return dataSource_; }
  kit::View& defaultFooterView();

  std::int32_t page = 0;
  std::int32_t totalPage = 0;
  // The page a load-more asks for.
  std::int32_t nextPage() const { return page + 1; }

  bool showRefreshHeader() const { return showHeader_; }
  bool showRefreshFooter() const { return showFooter_; }
  void setShowRefreshHeader(bool on);
  void setShowRefreshFooter(bool on);
  bool isHeaderRefreshing() const;
  bool isFooterRefreshing() const;
  kit::RefreshHeader* refreshHeader() const;
  kit::RefreshFooter* refreshFooter() const;

  // Table answers; subclasses override them.
  virtual int numberOfSections() { return 1; }
  virtual int numberOfRows(int section) { return 0; }
  virtual std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path);

  // Hooks: a pull-down happened (load page 1); the footer wants nextPage().
  virtual void tableViewDidTriggerHeaderRefresh() {}
  virtual void tableViewDidTriggerFooterRefresh() {}
  void autoTriggerHeaderRefresh();

  // A load ended: on the next pass of the main queue, reloads when asked and
  // settles the header or footer by page and totalPage.
  void tableViewDidFinishTriggerHeader(bool header, bool reload);

 protected:
  // Rows of a subclass's own: they reload the table themselves.
  void setNavTitle(const std::string& text);

 private:
  std::shared_ptr<kit::Label> navTitleL_;
  std::shared_ptr<kit::TableView> tableView_;
  std::shared_ptr<kit::View> defaultFooterView_;
  JsonValue dataSource_ = JsonValue::array();
  bool showHeader_ = false;
  bool showFooter_ = false;
};

}  // namespace vx
