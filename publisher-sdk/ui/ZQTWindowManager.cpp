/*
 * Picks the window that overlays are added to, and builds the cover that blocks play. The window
 * search starts with the key window and goes on to the others only when that one fails the test.
 * The cover is built whole in its constructor and then keeps touches from reaching what lies
 * beneath it.
 */
#include "publisher-sdk/ui/ZQTWindowManager.h"

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"

namespace vx {
namespace {

// All three conditions have to hold, so a full-screen but see-through window is passed over, as is
// an opaque one smaller than the screen.
bool windowManagerQualifies(const kit::Window& w, const kit::Rect& screen) {
  return w.bounds() == screen && !w.isHidden() && w.isOpaque();
}

}  // namespace

kit::Window* ZQTWindowManager::topWindow() {
  // Before a UI host is installed the answer is null, and showMessage then shows nothing.
  if (!kit::UiHost::installed()) return nullptr;
  kit::UiHost& host = kit::UiHost::get();
  const kit::Rect screen = host.profile().screenBounds();
  kit::Window* key = host.keyWindow();
  if (key && windowManagerQualifies(*key, screen)) {
    // The window's kind only: its contents are the screens' business.
    logLine("keyWindow = Window level " + std::to_string(static_cast<long long>(key->windowLevel())));
    return key;
  }
  for (const auto& w : host.windows()) {  // front to back
    if (windowManagerQualifies(*w, screen)) return w.get();
  }
  return key;
}

VXGameOverView::VXGameOverView(kit::Rect frame) : kit::View(frame) { initUI(); }

void VXGameOverView::initUI() {
  setBackgroundColor({0, 0, 0, 0.2});
  // It covers the screen at any size, the box in the middle.
  setAutoresizingMask(kit::kFlexibleSize);
  auto box = std::make_shared<kit::View>(kit::Rect(0, 0, 300, 300));
  box->setCenter({bounds().midX(), bounds().midY()});
  box->setAutoresizingMask(kit::kFlexibleMargins);
  box->setBackgroundColor(kit::Color::white());
  box->layer().cornerRadius = 8;
  box->setClipsToBounds(true);
  addSubview(box);

  auto title = std::make_shared<kit::Label>();
  title->setText(kTitle);
  title->setFont(kit::Font::system(18));
  title->setTextColor(kit::Color::black());
  title->sizeToFit();
  // 150 is half the box's width, which centres the title whatever its measured width; sizeToFit
  // has to come first, and the next line replaces the y set here.
  title->setCenter({150, 0});
  title->setY(15);
  box->addSubview(title);

  auto message = std::make_shared<kit::Label>(kit::Rect(25, 100, 250, 100));
  message->setNumberOfLines(0);
  message->setAlignment(kit::TextAlignment::kCenter);
  message->setText(kMessage);
  message->setFont(kit::Font::system(16));
  message->setTextColor({1, 0, 0, 1});
  box->addSubview(message);
}

// Answers with the cover itself and never descends to the box or its labels, so touches end in the
// empty handlers.
kit::View* VXGameOverView::hitTest(kit::Point point) {
  if (isHidden() || !pointInside(point)) return nullptr;
  return this;
}

}  // namespace vx
