#pragma once

#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/CollectionView.h"

namespace vx::kit {
class Label;
}

namespace vx {

// One sub-account of the claim panel: its name and claim state.
class VXSuCouponSubViewCol : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXSuCouponSubViewCol";
  static std::shared_ptr<VXSuCouponSubViewCol> fromNib();
  using kit::TableViewCell::TableViewCell;

  void awakeFromNib();
  void setDic(const JsonValue& dic);
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }

  std::shared_ptr<kit::Label> subL;
  std::shared_ptr<kit::Label> statusL;
  JsonValue dic;

 private:
  bool selected_ = false;
};

// The claim panel: the player's sub-accounts with their claim state for one
// coupon (cid non-zero) or for all coupons, claiming for the one picked.
// Shown inside a host view that closes with it.
class VXSuCouponSubView : public kit::View {
 public:
  static constexpr const char* kNib = "VXSuCouponSubView";
  static std::shared_ptr<VXSuCouponSubView> fromNib();
  using kit::View::View;

  void awakeFromNib();
  void loadData();
  void didSelectItem(const kit::IndexPath& path);
  void doGet();
  void doClose();

  std::shared_ptr<kit::CollectionView> collectionView;
  JsonValue dataSource = JsonValue::array();
  std::optional<JsonValue> selectDic;
  std::string cid;

 private:
  bool allCoupons() const;
};

}  // namespace vx
