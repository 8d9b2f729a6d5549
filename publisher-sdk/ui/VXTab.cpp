/*
 * Builds a strip of title buttons and keeps the chosen one in the selected colours.
 * setItemsWithTitle stores the colours for later recolouring, then adds the buttons and the
 * separators between them. A button's tag carries its index, and both a tap and setTabStateIndex
 * go through recolour, which compares tags; only the tap reaches the delegate.
 */
#include "publisher-sdk/ui/VXTab.h"

#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"

namespace vx {

VXTab::VXTab(kit::Rect frame, double lineWidth, kit::Color lineColor)
    : kit::View(frame), lineWidth_(lineWidth), lineColor_(lineColor) {
  setClipsToBounds(true);
  layer().borderWidth = lineWidth;
  layer().borderColor = lineColor;
}

void VXTab::setItemsWithTitle(const std::vector<std::string>& titles, kit::Color normalItemColor,
                              kit::Color selectItemColor, kit::Color normalTitleColor, kit::Color selectTitleColor,
                              double titleTextSize, std::int64_t selectItemNumber) {
  normalItemColor_ = normalItemColor;
  selectItemColor_ = selectItemColor;
  normalTitleColor_ = normalTitleColor;
  selectTitleColor_ = selectTitleColor;
  if (titles.empty()) return;
  const double itemWidth = width() / static_cast<double>(titles.size());
  for (std::size_t i = 0; i < titles.size(); ++i) {
    auto button = std::make_shared<kit::Button>(kit::Rect(static_cast<double>(i) * itemWidth, 0, itemWidth, height()));
    button->setTitle(titles[i]);
    button->titleLabel().setFont(kit::Font::system(titleTextSize));
    button->setTag(kItemTagBase + static_cast<int>(i));
    // A number outside the list, such as -1, matches no button, so the strip starts with nothing
    // selected.
    const bool selected = static_cast<std::int64_t>(i) == selectItemNumber;
    button->setTitleColor(selected ? selectTitleColor : normalTitleColor);
    button->setBackgroundColor(selected ? selectItemColor : normalItemColor);
    kit::Button* raw = button.get();
    // The handler is stored in the button, so capturing the shared pointer would make the button
    // keep itself alive.
    button->addTarget(kit::ControlEvent::kTouchUpInside, [this, raw](kit::Control&) { clickedButton(*raw); });
    addSubview(button);
  }
  // Each line is centred on the boundary between two buttons. With a width of 300, three titles
  // and a line width of 2, the lines start at 99 and 199; a single title gets none.
  for (std::size_t i = 0; i + 1 < titles.size(); ++i) {
    auto line = std::make_shared<kit::View>(
        kit::Rect(itemWidth * static_cast<double>(i + 1) - lineWidth_ / 2, 0, lineWidth_, height()));
    line->setBackgroundColor(lineColor_);
    addSubview(line);
    separators_.push_back(line);
  }
}

void VXTab::recolour(int selectedTag) {
  for (const auto& sub : subviews()) {
    // The subviews include the separators, which carry no item tag and must keep their line
    // colour.
    if (sub->tag() < kItemTagBase) continue;
    auto* button = dynamic_cast<kit::Button*>(sub.get());
    if (!button) continue;
    const bool selected = sub->tag() == selectedTag;
    button->setTitleColor(selected ? selectTitleColor_ : normalTitleColor_);
    button->setBackgroundColor(selected ? selectItemColor_ : normalItemColor_);
  }
}

void VXTab::clickedButton(kit::Button& button) {
  const int tag = button.tag();
  recolour(tag);
  // The tag is turned back into an index: 1002 reports 2.
  if (delegate) delegate->tabDidSelectedItemNumber(*this, tag - kItemTagBase);
}

void VXTab::setTabStateIndex(unsigned index) { recolour(kItemTagBase + static_cast<int>(index)); }

}  // namespace vx
