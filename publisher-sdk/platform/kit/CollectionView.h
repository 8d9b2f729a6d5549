#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/TableView.h"

namespace vx::kit {

class CollectionView;
using CollectionViewCell = TableViewCell;

// Items of one size in lines across the width, lines going down. Full lines
// spread their items evenly over the width between the insets; a line holding
// one item centres it; the last line keeps the spacing of a full line.
struct FlowLayout {
  Size itemSize{50, 50};
  double minimumLineSpacing = 10;
  double minimumInteritemSpacing = 10;
  EdgeInsets sectionInset;

  // Frames of every item per section and the content height, for a view `width` wide.
  std::vector<std::vector<Rect>> frames(double width, const std::vector<int>& itemsPerSection,
                                        double* contentHeight = nullptr) const;
};

struct CollectionDataSource {
  std::function<int(CollectionView&)> numberOfSections;  // 1 when unset
  std::function<int(CollectionView&, int section)> numberOfItems;
  std::function<std::shared_ptr<CollectionViewCell>(CollectionView&, IndexPath)> cellForItem;
};

struct CollectionDelegate {
  std::function<void(CollectionView&, IndexPath)> didSelectItem;
};

// A grid of reusable cells placed by a flow layout; only visible items have cells.
class CollectionView : public ScrollView {
 public:
  using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;

  using ScrollView::ScrollView;
  ~CollectionView() override;

  FlowLayout layout;
  CollectionDataSource dataSource;
  CollectionDelegate delegate;

  void registerCell(const std::string& identifier, CellFactory factory);
  std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier);
  void reloadData();
  Rect frameForItem(IndexPath path) const;
  CollectionViewCell* cellForItem(IndexPath path) const;
  std::vector<IndexPath> indexPathsForVisibleItems() const;
  void selectItem(IndexPath path);
  std::size_t cellCount() const { return madeCells_; }

  void layoutSubviews() override;

 protected:
  void offsetChanged() override { tile(); }

 private:
  void tile();
  void tilePass();
  void recycle(IndexPath path);

  std::vector<std::vector<Rect>> frames_;
  std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
  std::map<std::string, CellFactory> factories_;
  std::map<std::string, std::vector<std::shared_ptr<CollectionViewCell>>> pool_;
  std::size_t madeCells_ = 0;
  bool loaded_ = false;
  // Reloads and scrolls asked for while the view asks its data source wait for the pass.
  bool updating_ = false;
  bool reloadPending_ = false;
  bool retilePending_ = false;
};

}  // namespace vx::kit
