#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/ui/VXBaseVC.h"

namespace vx::kit {
class Button;
class ImageView;
class Label;
class TextField;
class View;
}  // namespace vx::kit

namespace vx {

// Buys platform coins with Alipay or WeChat from a preset or a typed amount,
// then reloads the balance and tells the opener.
class VXSuPtbVC : public VXBaseVC {
 public:
  static constexpr const char* kStoryboard = "VXPayVC";
  static constexpr const char* kScene = "VXSuPtbVC";

  void loadView() override;
  void viewDidLoad() override;
  // The navigation title shows in the base's title label.
  void viewWillAppear(bool animated) override;
  // The first layout gives the three cards their rounded corners and shadows.
  void viewDidLayoutSubviews();
  void initUI();
  void doSelectedPriceBtn(kit::Button& button);
  void textFieldDidBeginEditing();
  void payTypeBtnClick(kit::Button& button);
  // The cards behind the two choices: the chosen one marked.
  void showPayChoice(bool alipay);
  void doPay();
  void paySuccess();
  void doCheckPtb();

  // Set by the opener: "avatar" and "money".
  JsonValue dataDic;
  std::function<void(const std::string& balance)> doRefreshBlock;

  std::shared_ptr<kit::ImageView> iconView, alipayIcon, wxIcon;
  std::shared_ptr<kit::Label> nameL, ptbL;
  std::shared_ptr<kit::View> priceView;
  // Cards of the amount area and the two choices.
  std::shared_ptr<kit::View> moneyView, aliView, wxView;
  bool isLayout = false;
  std::shared_ptr<kit::TextField> priceF;
  std::shared_ptr<kit::Button> alipayBtn, wxBtn;
  kit::Button* priceBtn = nullptr;  // none while a typed amount is used
  kit::Button* nowBtn = nullptr;
  std::vector<std::string> pricesArr;
  std::string money;
};

}  // namespace vx
