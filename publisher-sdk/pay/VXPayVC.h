#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/pay/VXPayPlug.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/ui/VXBaseVC.h"

namespace vx::kit {
class Button;
class ImageView;
class Label;
class View;
}  // namespace vx::kit

namespace vx {

class TimerSource;
class VXPayNoticeView;
struct VXCouponsModel;

// The purchase the cash desk works on. One at a time, process-wide: an opening
// overwrites it, closing clears the amounts due and the coupon.
struct VXPayOrderContext {
  using SuccessBlock = std::function<void(const std::string& message, const std::string& money)>;
  using FailedBlock =
      std::function<void(const std::string& message, const std::string& code, const std::string& money)>;

  std::string roleId, serverId, money, couponMoney, realMoney, cpExtend, productName, productDesc;
  std::optional<std::string> cid;
  SuccessBlock successBlock;
  FailedBlock failedBlock;

  static VXPayOrderContext& shared();
};

// One entry of the pay-way reply: "z" the style, "b" the name, "c" whether the
// subsidy applies (1 or true).
struct VXPayWayEntry {
  std::int64_t style = 0;
  std::string name;
  bool billion = false;
  static VXPayWayEntry read(const JsonValue& entry);
};

// One pay way of the list: its name, balance and check mark.
class VXPayCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXPayCell";
  static std::shared_ptr<VXPayCell> fromNib();
  using kit::TableViewCell::TableViewCell;

  // The entry's name, its icon, and the balance label only for balance styles.
  void setDic(const JsonValue& dic);
  void setCellSelected(bool on);
  void layoutSubviews() override;

  std::shared_ptr<kit::ImageView> iconView;
  std::shared_ptr<kit::Label> nameL, moneyL;
  std::shared_ptr<kit::Button> statusBtn;
  std::shared_ptr<kit::View> line;
  JsonValue dic;
};

// The cash desk: pay ways and balances, discount, subsidy and coupon, the
// price, the payment and its result. The caller hears through the order
// context's blocks only; an order reaches `successBlock` once the server says
// it is paid (a balance payment's answer, or a confirming poll).
class VXPayVC : public VXBaseVC {
 public:
  static constexpr const char* kStoryboard = "VXPayVC";
  static constexpr const char* kScene = "VXPayVC";
  static constexpr int kMaxPolls = 31;
  static constexpr double kPollInterval = 2.0;

  // Opens the cash desk over the game for one purchase; a malformed amount
  // toasts "金额格式异常" and opens nothing. The opened screen is returned.
  static std::shared_ptr<VXPayVC> loadToPayVCWithroleid(
      const std::string& roleid, const std::string& ServiceID, const std::string& aliPayMoney,
      const std::string& cpExtend, const std::string& productName, const std::string& productDesc,
      VXPayOrderContext::SuccessBlock success, VXPayOrderContext::FailedBlock faild);

  ~VXPayVC() override;

  void loadView() override;
  void viewDidLoad() override;
  bool shouldAutorotate() const override { return false; }

  void initUI();
  void loadData();
  void tableViewDidSelectRow(int row);
  void setPayViewWithPayStyle(std::uint64_t style, bool isSupprotBillion);
  void doBillionBtnClick();
  void goToCoupons();
  void applyCoupon(const VXCouponsModel& coupon);
  void doPay();
  void goToPtbPay();
  void goToDjqPay();
  void goToXinPay();
  void goToAlipayAppPayWithUrl(const std::string& path);
  void goToGFWxPayWithUrl(const std::string& path);
  void payWithFree();
  void showNotice(const std::optional<PayError>& error, const std::string& status, const std::string& label);
  void loadTimer();
  void pause();
  bool polling() const { return timer_ != nullptr; }
  void popAction() override;

  // Outlets.
  std::shared_ptr<kit::TableView> tableView;
  double tableViewH = 0;
  std::shared_ptr<kit::Button> couponBtn, payBtn, billionBtn;
  std::shared_ptr<kit::Label> productNameL, moneyL, realMoneyL, discountL, billionShowL;
  double billionViewH = 0;
  // Shows or hides the subsidy row by `billionViewH`; the coupon button follows.
  void placeBillionRow();

  JsonValue dataSource = JsonValue::array();
  std::uint64_t payStyle = 0;
  double djq = 0, ptb = 0, xin = 0;
  double discount = 1, billionDiscount = 1, finalDiscount = 1;
  bool isBillionSupportCoupon = false;
  bool isShowCoupon = true;
  int selectedIndex = -1;
  std::shared_ptr<VXPayNoticeView> noticeView;
  std::shared_ptr<kit::View> coverView;

 private:
  const JsonValue* selectedEntry() const;
  void setLinePrice(const std::string& text);
  void balancePaid(const std::string& message);
  void balanceFailed(const std::string& message, const std::string& code);
  void outsideFailed(const std::string& message);
  void noticeLeft(const std::optional<PayError>& error, const std::string& status, bool rebate);
  std::string linePrice_;  // the struck-through text shown
  int checkedRow_ = -1;    // the row whose check mark is on
  std::string orderNumber_;  // of the Alipay or WeChat order being confirmed
  double couponTop_ = 0;     // the coupon button's place without the subsidy row
  std::shared_ptr<TimerSource> timer_;
  std::weak_ptr<VXPayVC> weakSelf();
};

}  // namespace vx
