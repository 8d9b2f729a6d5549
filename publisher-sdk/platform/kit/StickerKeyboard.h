#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

// A button whose touch area reaches past its bounds by the given margins.
class EnlargedTouchButton : public Button {
 public:
  using Button::Button;
  EdgeInsets touchMargins() const { return margins_; }
  void setTouchMargins(EdgeInsets margins) { margins_ = margins; }
  bool pointInside(Point point) const override;

 private:
  EdgeInsets margins_;
};

// What the sticker keyboard tells its owner; unset entries are skipped.
struct StickerKeyboardDelegate {
  std::function<void(const std::string& face)> didSelectFace;
  std::function<void()> didDelete;
  std::function<void()> didSend;
};

class ScrollView;

// The emoji board shown in place of the system keyboard: pages of faces side
// by side (a swipe turns them; the last key of each page deletes), the page's
// dots and a send key along the bottom.
class StickerKeyboard : public View {
 public:
  static constexpr std::size_t kColumns = 7;
  static constexpr std::size_t kRows = 3;
  // Faces per page: the grid less the delete key.
  static constexpr std::size_t kFacesPerPage = kColumns * kRows - 1;
  // Its height without a host; with one it takes the system keyboard's.
  static constexpr double kFittingHeight = 216;
  // The strip along the bottom with the dots and the send key.
  static constexpr double kBottomStrip = 36;

  StickerKeyboard();
  ~StickerKeyboard() override;

  // The 37 faces, in board order, as UTF-8 strings.
  static const std::vector<std::string>& faces();

  std::size_t pageCount() const;
  std::size_t currentPage() const { return page_; }
  void setCurrentPage(std::size_t page);
  double fittingHeight() const;

  // The keys of the page shown, for the owner's tests and the host's taps.
  void tapFace(std::size_t indexOnPage);
  void tapDelete();
  void tapSend();

  void layoutSubviews() override;

  StickerKeyboardDelegate delegate;

 protected:
  void boundsSizeChanged() override { setNeedsLayout(); }

 private:
  void tapKey(std::size_t page, std::size_t indexOnPage);
  void showPage();

  std::size_t page_ = 0;
  std::shared_ptr<ScrollView> pager_;
  std::vector<std::shared_ptr<View>> pages_;
  std::vector<std::shared_ptr<View>> dots_;
  std::shared_ptr<Button> sendKey_;
};

}  // namespace vx::kit
