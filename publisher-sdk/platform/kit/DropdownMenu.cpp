#include "publisher-sdk/platform/kit/DropdownMenu.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"

namespace vx::kit {

namespace {

// The deepest of `from` and its ancestors whose bounds, and those of every view
// above it, hold `onScreen`: hit testing reaches all of the rectangle there. The
// root when even it cannot hold the whole rectangle.
View* dropdownListHost(View* from, const Rect& onScreen) {
  std::vector<View*> chain;
  for (View* v = from; v; v = v->superview()) chain.push_back(v);
  View* host = chain.back();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    View* v = *it;
    const Rect b = v->bounds();
    const Point origin = v->convertToScreen(b.origin);
    if (!Rect(origin.x, origin.y, b.size.width, b.size.height).contains(onScreen)) break;
    host = v;
  }
  return host;
}

}  // namespace

DropdownMenu::DropdownMenu(Rect frame)
    : Control(frame), titleLabel_(std::make_shared<Label>()), arrow_(std::make_shared<ImageView>()) {
  addSubview(titleLabel_);
  addSubview(arrow_);
  layoutSubviews();
  addTarget(ControlEvent::kTouchUpInside, [](Control& c) {
    auto& menu = static_cast<DropdownMenu&>(c);
    if (menu.isOpen()) {
      menu.close();
    } else {
      menu.open();
    }
  });
}

void DropdownMenu::setTitle(const std::string& title) { titleLabel_->setText(title); }

const std::string& DropdownMenu::title() const { return titleLabel_->text(); }

void DropdownMenu::setTitleLeftInset(double inset) {
  titleInset_ = inset;
  layoutSubviews();
}

void DropdownMenu::setArrowImage(ImageRef image, Size size) {
  arrow_->setImage(std::move(image));
  arrow_->setSize(size);
  layoutSubviews();
}

void DropdownMenu::layoutSubviews() {
  const Size arrow = arrow_->bounds().size;
  arrow_->setFrame(Rect(width() - arrow.width - 5, (height() - arrow.height) / 2, arrow.width, arrow.height));
  titleLabel_->setFrame(Rect(titleInset_, 0, std::max(0.0, arrow_->x() - titleInset_), height()));
}

void DropdownMenu::open() {
  if (isOpen() || !superview()) return;
  int count = dataSource.numberOfOptions ? std::max(0, dataSource.numberOfOptions(*this)) : 0;
  list_ = std::make_shared<View>(Rect(x(), bottom(), width(), 0));
  list_->setBackgroundColor(optionBackgroundColor);
  double y = 0;
  for (int i = 0; i < count; ++i) {
    double h = dataSource.heightForOption ? std::max(0.0, dataSource.heightForOption(*this, i)) : 30;
    auto row = std::make_shared<Button>(Rect(0, y, width(), h));
    row->setTitle(dataSource.titleForOption ? dataSource.titleForOption(*this, i) : std::string());
    row->setTitleColor(optionTextColor);
    row->titleLabel().setFont(optionFont);
    row->titleLabel().setAlignment(TextAlignment::kCenter);
    row->setBackgroundColor(optionBackgroundColor);
    std::weak_ptr<View> weakMenu = weak_from_this();
    row->addTarget(ControlEvent::kTouchUpInside, [weakMenu, i](Control&) {
      if (auto menu = weakMenu.lock()) static_cast<DropdownMenu&>(*menu).chooseOption(i);
    });
    list_->addSubview(row);
    rows_.push_back(row);
    y += h;
    if (i + 1 < count) {
      auto line = std::make_shared<View>(Rect(0, y - 0.5, width(), 0.5));
      line->setBackgroundColor(separatorColor);
      list_->addSubview(line);
    }
  }
  list_->setHeight(y);
  // Below the menu, in a view that holds the whole list: the menu's own row is
  // usually no taller than the menu, and touches outside a view's bounds never
  // reach its subviews.
  const Point below = superview()->convertToScreen(Point{x(), bottom()});
  View* host = dropdownListHost(superview(), Rect(below.x, below.y, width(), y));
  list_->setOrigin(host->convertFromScreen(below));
  host->addSubview(list_);
  openedIn_ = superview();
  arrow_->setLayerRotation(kHalfTurn);
}

DropdownMenu::~DropdownMenu() {
  if (list_) list_->removeFromSuperview();
}

void DropdownMenu::close() {
  if (!list_) return;
  openedIn_ = nullptr;
  list_->removeFromSuperview();
  list_.reset();
  rows_.clear();
  arrow_->setLayerRotation(0);
}

void DropdownMenu::didMoveToSuperview() {
  if (list_ && superview() != openedIn_) close();
}

void DropdownMenu::didMoveToWindow() {
  if (!window()) close();
}

bool DropdownMenu::chooseOption(int index) {
  if (!isOpen() || index < 0 || index >= static_cast<int>(rows_.size())) return false;
  // The row may be the one sending this tap: it lives until the call is over.
  auto keepRows = rows_;
  setTitle(rows_[index]->titleForState(kStateNormal));
  close();
  if (delegate.didSelectOption) delegate.didSelectOption(*this, index);
  return true;
}

}  // namespace vx::kit
