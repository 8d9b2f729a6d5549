#include "publisher-sdk/platform/kit/DropdownMenu.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"

namespace vx::kit {

DropdownMenu::DropdownMenu(Rect frame)
    : Control(frame), titleLabel_(std::make_shared<Label>()), arrow_(std::make_shared<ImageView>()) {
  addSubview(titleLabel_);
  addSubview(arrow_);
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
  setNeedsLayout();
}

void DropdownMenu::setArrowImage(ImageRef image, Size size) {
  arrow_->setImage(std::move(image));
  arrow_->setSize(size);
  setNeedsLayout();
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
  superview()->addSubview(list_);
  arrow_->setLayerRotation(kHalfTurn);
}

void DropdownMenu::close() {
  if (!list_) return;
  list_->removeFromSuperview();
  list_.reset();
  rows_.clear();
  arrow_->setLayerRotation(0);
}

void DropdownMenu::didMoveToSuperview() {
  if (list_ && list_->superview() != superview()) close();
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
