#include "publisher-sdk/platform/kit/Button.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"

namespace vx::kit {

Button::Button() = default;

Button::Button(Rect frame) : Control(frame) {}

template <typename T>
const T* Button::pick(const std::map<unsigned, T>& values, unsigned state) {
  auto it = values.find(state);
  // Highlighted over selected shows the highlighted value when no combined one is set.
  if (it == values.end() && (state & kStateHighlighted)) it = values.find(kStateHighlighted);
  if (it == values.end() && (state & kStateDisabled)) it = values.find(kStateDisabled);
  if (it == values.end() && (state & kStateSelected)) it = values.find(kStateSelected);
  if (it == values.end()) it = values.find(kStateNormal);
  return it == values.end() ? nullptr : &it->second;
}

void Button::setTitle(const std::string& title, unsigned state) {
  titles_[state] = title;
  refresh();
}

void Button::setTitleColor(Color color, unsigned state) {
  titleColors_[state] = color;
  refresh();
}

void Button::setImage(ImageRef image, unsigned state) {
  images_[state] = std::move(image);
  refresh();
}

void Button::setBackgroundImage(ImageRef image, unsigned state) {
  backgrounds_[state] = std::move(image);
  refresh();
}

std::string Button::titleForState(unsigned state) const {
  const std::string* t = pick(titles_, state);
  return t ? *t : std::string();
}

Color Button::titleColorForState(unsigned state) const {
  const Color* c = pick(titleColors_, state);
  return c ? *c : Color::white();
}

ImageRef Button::imageForState(unsigned state) const {
  const ImageRef* i = pick(images_, state);
  return i ? *i : nullptr;
}

ImageRef Button::backgroundImageForState(unsigned state) const {
  const ImageRef* i = pick(backgrounds_, state);
  return i ? *i : nullptr;
}

Label& Button::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::system(15));
    addSubview(titleLabel_);
    refresh();
  }
  return *titleLabel_;
}

ImageView& Button::imageView() {
  if (!imageView_) {
    imageView_ = std::make_shared<ImageView>();
    addSubview(imageView_);
    refresh();
  }
  return *imageView_;
}

void Button::setEnabled(bool on) {
  Control::setEnabled(on);
  refresh();
}

void Button::setSelected(bool on) {
  Control::setSelected(on);
  refresh();
}

void Button::setHighlighted(bool on) {
  Control::setHighlighted(on);
  refresh();
}

void Button::refresh() {
  noteChanged();
  if (titleLabel_) {
    titleLabel_->setText(currentTitle());
    titleLabel_->setTextColor(currentTitleColor());
    titleLabel_->setSize(titleLabel_->intrinsicContentSize());
  }
  if (imageView_) {
    imageView_->setImage(currentImage());
    imageView_->setSize(imageView_->sizeThatFits(Size{}));
  }
}

Size Button::sizeThatFits(Size) const {
  Size image = imageForState(state()) ? imageForState(state())->size : Size{};
  Size title = titleLabel_ ? titleLabel_->intrinsicContentSize() : Size{};
  return Size{image.width + title.width + contentInsets_.left + contentInsets_.right,
              std::max(image.height, title.height) + contentInsets_.top + contentInsets_.bottom};
}

}  // namespace vx::kit
