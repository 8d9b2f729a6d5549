/*
 * Shows a short text in a black rounded box on a view, then fades the box out and takes it off
 * again. The one-argument call picks the view through ZQTWindowManager and hands over to the
 * other, which measures the text, lays out the label, fits the box round it and starts the fade.
 * Nothing here remembers a toast between calls.
 */
#include "publisher-sdk/ui/ZQTMessage.h"

#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/ZQTWindowManager.h"

namespace vx {

std::shared_ptr<kit::View> ZQTMessage::showMessage(const std::optional<std::string>& text) {
  return showMessage(text, ZQTWindowManager::topWindow());
}

std::shared_ptr<kit::View> ZQTMessage::showMessage(const std::optional<std::string>& text, kit::View* superView) {
  if (!text || !superView) return nullptr;
  // The 1 by 1 frame is provisional: the real one can be set only once the label has been sized.
  auto box = std::make_shared<kit::View>(kit::Rect(1, 1, 1, 1));
  box->setBackgroundColor(kit::Color::black());
  box->setAlpha(1);
  box->layer().cornerRadius = 5;
  box->setClipsToBounds(true);
  superView->addSubview(box);

  const kit::TextMeasurer& measurer = kit::UiHost::get().measurer();
  const double width = getWidthWithText(*text, measurer.lineHeight(kit::Font::bold(16)), 16);
  auto label = std::make_shared<kit::Label>();
  const double room = superView->width() - 40;
  // On a 375 wide view the room is 335, so a text measured at 500 wraps inside 335 instead of
  // running off the sides.
  if (width > room) {
    label->setFrame(kit::Rect(10, 10, room, 0));
    label->setNumberOfLines(0);
  } else {
    label->setFrame(kit::Rect(10, 10, width, 0));
  }
  label->setText(*text);
  label->setTextColor(kit::Color::white());
  label->setAlignment(kit::TextAlignment::kCenter);
  label->setFont(kit::Font::bold(16));
  label->sizeToFit();
  box->addSubview(label);

  const double lw = label->width();
  const double lh = label->height();
  // The label sits 10 inside the box on each side, and two thirds of the free height lie above the
  // box: an 800 high view and a 20 high label give (800 - 40) / 3 * 2, about 506.7.
  box->setFrame(kit::Rect((superView->width() - lw - 20) * 0.5, (superView->height() - lh - 20) / 3 * 2, lw + 20,
                          lh + 20));
  box->setAutoresizingMask(kit::kFlexibleMargins);
  // Held weakly, so a box already gone when the fade ends is passed over.
  std::weak_ptr<kit::View> weak = box;
  kit::animate(
      kFadeSeconds, kVisibleSeconds, [&box] { box->setAlpha(0); },
      [weak](bool) {
        if (auto b = weak.lock()) b->removeFromSuperview();
      });
  return box;
}

double ZQTMessage::getWidthWithText(const std::string& text, double height, double fontSize) {
  const kit::Font font = kit::Font::system(fontSize <= 0 ? 13 : fontSize);
  (void)height;  // one line: the width does not depend on it
  const kit::TextMeasurer& measurer = kit::UiHost::get().measurer();
  if (text.empty()) return measurer.lineWidth("无", font);
  // Unbounded width: only line feeds break lines, and most toasts have none.
  if (text.find('\n') == std::string::npos) return measurer.lineWidth(text, font);
  return measurer.boundingSize(text, 0, font).width;
}

}  // namespace vx
