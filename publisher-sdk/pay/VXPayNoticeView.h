#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/pay/VXPayPlug.h"
#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {
class Label;
}  // namespace vx::kit

namespace vx {

// The payment result notice: a status line and two buttons, back to the game
// and to the rebate page. No error means the payment is confirmed.
class VXPayNoticeView : public kit::View {
 public:
  static constexpr const char* kNib = "VXPayNoticeView";
  using Block = std::function<void(const std::optional<PayError>& error, const std::string& status)>;

  static std::shared_ptr<VXPayNoticeView> fromNib();
  using kit::View::View;

  // Back to the game: leaves the screen, then reports.
  void doCancel();
  // To the rebate page: reports; whoever holds the notice removes it.
  void doGo();

  std::optional<PayError> payError;
  std::string payStatus;
  std::shared_ptr<kit::Label> statusL;
  Block goToGameBlock;
  Block goToApplyBlock;
};

}  // namespace vx
