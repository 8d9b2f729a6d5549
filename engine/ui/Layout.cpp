#include "ui/Layout.h"

#include <new>

namespace gx {
namespace ui {

Layout* Layout::create() {
  auto* layout = new (std::nothrow) Layout();
  if (layout && layout->init()) {
    layout->autorelease();
    return layout;
  }
  delete layout;
  return nullptr;
}

std::string Layout::getDescription() const { return "Layout"; }

Widget* Layout::newCloneInstance() { return create(); }

void Layout::copyOwnProperties(Widget* model) {
  auto* layout = dynamic_cast<Layout*>(model);
  if (!layout) return;
  setLayoutType(layout->layoutType_);
  setClippingEnabled(layout->clippingEnabled_);
}

}  // namespace ui
}  // namespace gx
