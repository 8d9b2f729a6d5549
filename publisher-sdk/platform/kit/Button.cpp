/*
 * Keeps titles, colours and images by control state and shows those of the current state in a
 * label and an image view that are made on first use. Every setter and state change goes through
 * refresh, which copies the current values into those two views and places them again. Placement
 * works from the content rectangle: the image is fitted first, the title gets the width that is
 * left, and the pair is centred together.
 */
#include "publisher-sdk/platform/kit/Button.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::kit {

Button::Button() = default;

Button::Button(Rect frame) : Control(frame) {}

// Looks for the exact state first, then for highlighted, disabled and selected in that order, then
// for normal. With only normal and selected values set, a highlighted and selected button shows
// the selected one. Null means that not even a normal value exists, and the callers then supply
// their own default.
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

void Button::setTitleEdgeInsets(EdgeInsets insets) {
  titleInsets_ = insets;
  noteChanged();
  placeContent();
}

void Button::setImageEdgeInsets(EdgeInsets insets) {
  imageInsets_ = insets;
  noteChanged();
  placeContent();
}

void Button::setContentEdgeInsets(EdgeInsets insets) {
  contentInsets_ = insets;
  noteChanged();
  placeContent();
}

// The fallback matches the font that titleLabel() gives a new label, so measuring before and after
// the label is made agrees.
Font Button::titleFont() const { return titleLabel_ ? titleLabel_->font() : Font::system(15); }

Size Button::imageSizeIn(Rect content) const {
  ImageRef image = currentImage();
  // A size of zero or less also ends here, because the scale below divides by both sides.
  if (!image || image->size.width <= 0 || image->size.height <= 0) return Size{};
  // Shrunk to the content less the image's insets (insets below 0 give room).
  const double w = std::max(0.0, content.size.width - imageInsets_.left - imageInsets_.right);
  const double h = std::max(0.0, content.size.height - imageInsets_.top - imageInsets_.bottom);
  const Size s = image->size;
  // An image is shrunk in proportion but not enlarged: 40 by 20 in a content of 30 by 30 without
  // insets gets the scale 0.75 and becomes 30 by 15.
  const double fit = std::min({1.0, w / s.width, h / s.height});
  return Size{s.width * fit, s.height * fit};
}

Size Button::titleSize(double maxWidth) const {
  const std::string title = currentTitle();
  // Measuring needs the UI host's measurer, so without a host the title takes no room.
  if (title.empty() || !UiHost::installed()) return Size{};
  if (titleLabel_) {
    // Once the label exists it measures itself, as its font and line count may have been changed;
    // a label of several lines wraps at the given width, taken as at least 1.
    return titleLabel_->numberOfLines() == 1 ? titleLabel_->intrinsicContentSize()
                                             : titleLabel_->sizeForWidth(std::max(1.0, maxWidth));
  }
  const TextMeasurer& m = UiHost::get().measurer();
  const Font font = titleFont();
  return Size{std::ceil(m.lineWidth(title, font)), std::ceil(m.lineHeight(font))};
}

Rect Button::contentRectForBounds(Rect bounds) const {
  return Rect(bounds.origin.x + contentInsets_.left, bounds.origin.y + contentInsets_.top,
              bounds.size.width - contentInsets_.left - contentInsets_.right,
              bounds.size.height - contentInsets_.top - contentInsets_.bottom);
}

// For a content 100 wide with an image of 20 and a title of 50, the pair is 70 wide and starts at
// 15; the title then starts at 35. The insets shift by half their difference, so a left inset of
// 10 alone moves the image 5 to the right.
Rect Button::imageRectForContentRect(Rect content) const {
  const Size image = imageSizeIn(content);
  const double room = std::max(0.0, content.size.width - image.width);
  const double title = std::min(titleSize(room).width, room);
  const double x = content.midX() - (image.width + title) / 2 + (imageInsets_.left - imageInsets_.right) / 2;
  const double y = content.midY() - image.height / 2 + (imageInsets_.top - imageInsets_.bottom) / 2;
  return Rect(x, y, image.width, image.height);
}

// Uses the same image size and room as the image's rectangle, so both must be changed together or
// the two would overlap or drift apart. A title wider than the room is cut to it.
Rect Button::titleRectForContentRect(Rect content) const {
  const Size image = imageSizeIn(content);
  const double room = std::max(0.0, content.size.width - image.width);
  const Size title = titleSize(room);
  const double w = std::min(title.width, room);
  const double x = content.midX() - (image.width + w) / 2 + image.width + (titleInsets_.left - titleInsets_.right) / 2;
  const double y = content.midY() - title.height / 2 + (titleInsets_.top - titleInsets_.bottom) / 2;
  return Rect(x, y, w, title.height);
}

void Button::placeContent() {
  if (!titleLabel_ && !imageView_) return;
  const Rect content = contentRectForBounds(Rect(0, 0, width(), height()));
  if (titleLabel_) titleLabel_->setFrame(titleRectForContentRect(content));
  if (imageView_) imageView_->setFrame(imageRectForContentRect(content));
}

void Button::layoutSubviews() { placeContent(); }

// The label's text or font can be changed directly through titleLabel(), which alters its size
// without passing through refresh; the pair is then centred anew.
void Button::subviewContentSizeChanged(View& subview) {
  if (&subview == titleLabel_.get()) placeContent();
}

Label& Button::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::system(15));
    addSubview(titleLabel_);
    // The title and its colour may have been set long before the label existed; this brings them
    // in. titleLabel_ is already assigned, so refresh sees it.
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
  // The base class changes the state first, since refresh reads the values for the state that
  // holds at that moment. The two other state setters keep the same order.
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
  }
  if (imageView_) imageView_->setImage(currentImage());
  // Comes last because the rectangles depend on the text and image just set.
  placeContent();
}

// The offered size is ignored: the image counts at its full size beside the title, plus the
// content insets. The title's and image's own insets only shift things and add nothing here.
Size Button::sizeThatFits(Size) const {
  Size image = imageForState(state()) ? imageForState(state())->size : Size{};
  Size title = titleLabel_ ? titleLabel_->intrinsicContentSize() : Size{};
  return Size{image.width + title.width + contentInsets_.left + contentInsets_.right,
              std::max(image.height, title.height) + contentInsets_.top + contentInsets_.bottom};
}

}  // namespace vx::kit
