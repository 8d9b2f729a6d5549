#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class TextView;
}  // namespace vx::kit

namespace vx {

struct GetNotice;

// The publisher's notice: a read-only text and a close button.
class VXNoticeVC : public kit::ViewController {
 public:
  static constexpr const char* kStoryboard = "VXUserShow";
  static constexpr const char* kScene = "VXNoticeVC";

  void loadView() override;
  void viewDidLoad() override;
  void doCloseBtnClick();

  // The text a notice reply shows after a login, or nothing: due when its
  // status reads 1 or its id differs from the remembered one, and never with a
  // JSON null content (an absent one shows empty).
  static std::optional<std::string> noticeToShow(const GetNotice& notice, const std::optional<std::string>& shownId);

  std::shared_ptr<kit::TextView> textView;
  std::function<void(VXNoticeVC&)> noticeHiddenBlock;
};

}  // namespace vx
