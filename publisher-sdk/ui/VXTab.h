#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {
class Button;
}

namespace vx {

class VXTab;

// Hears the segment the player chose.
class VXTabDelegate {
 public:
  virtual ~VXTabDelegate() = default;
  virtual void tabDidSelectedItemNumber(VXTab& tab, std::int64_t index) = 0;
};

// A strip of equal-width title buttons (tags 1000 + index) with separators.
class VXTab : public kit::View {
 public:
  static constexpr int kItemTagBase = 1000;

  VXTab(kit::Rect frame, double lineWidth, kit::Color lineColor);

  void setItemsWithTitle(const std::vector<std::string>& titles, kit::Color normalItemColor,
                         kit::Color selectItemColor, kit::Color normalTitleColor, kit::Color selectTitleColor,
                         double titleTextSize, std::int64_t selectItemNumber);
  // Recolours and tells the delegate.
  void clickedButton(kit::Button& button);
  // Recolours for the index without telling the delegate.
  void setTabStateIndex(unsigned index);

  // Not retained.
  VXTabDelegate* delegate = nullptr;

  double lineWidth() const { return lineWidth_; }
  // The separators, left to right.
  const std::vector<std::shared_ptr<kit::View>>& separators() const { return separators_; }

 private:
  void recolour(int selectedTag);

  double lineWidth_;
  kit::Color lineColor_;
  kit::Color normalItemColor_;
  kit::Color selectItemColor_;
  kit::Color normalTitleColor_;
  kit::Color selectTitleColor_;
  std::vector<std::shared_ptr<kit::View>> separators_;
};

}  // namespace vx
