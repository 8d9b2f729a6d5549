#pragma once

#include <map>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/Image.h"

namespace vx::kit {

class ImageView;
class Label;

// A button with a title, a title colour, an image and a background image per
// state. A state without its own value shows the normal one.
class Button : public Control {
 public:
  Button();
  explicit Button(Rect frame);

  void setTitle(const std::string& title, unsigned state = kStateNormal);
  void setTitleColor(Color color, unsigned state = kStateNormal);
  void setImage(ImageRef image, unsigned state = kStateNormal);
  void setBackgroundImage(ImageRef image, unsigned state = kStateNormal);
  // The background as a one-colour image for the state.
  void setBackgroundColorForState(Color color, unsigned state) { setBackgroundImage(imageWithColor(color), state); }

  // What the button shows for a state, with the normal state as fallback.
  std::string titleForState(unsigned state) const;
  Color titleColorForState(unsigned state) const;
  ImageRef imageForState(unsigned state) const;
  ImageRef backgroundImageForState(unsigned state) const;
  std::string currentTitle() const { return titleForState(state()); }
  Color currentTitleColor() const { return titleColorForState(state()); }
  ImageRef currentImage() const { return imageForState(state()); }
  ImageRef currentBackgroundImage() const { return backgroundImageForState(state()); }

  EdgeInsets titleEdgeInsets() const { return titleInsets_; }
  void setTitleEdgeInsets(EdgeInsets insets);
  EdgeInsets imageEdgeInsets() const { return imageInsets_; }
  void setImageEdgeInsets(EdgeInsets insets);
  EdgeInsets contentEdgeInsets() const { return contentInsets_; }
  void setContentEdgeInsets(EdgeInsets insets);

  // The title label and image view showing the current state, placed where
  // the rectangles below put the title and the image.
  Label& titleLabel();
  ImageView& imageView();
  // The title's font: its label's once asked for, else the system font of 15.
  Font titleFont() const;

  // Where the current image and title go: the image (shrunk, keeping its
  // shape, to fit the content less its insets) and the title side by side,
  // centred together in the bounds less the content insets, each then moved by
  // half the difference of its own opposite insets; the title is no wider than
  // the image leaves room for.
  Rect contentRectForBounds(Rect bounds) const;
  Rect imageRectForContentRect(Rect content) const;
  Rect titleRectForContentRect(Rect content) const;

  void layoutSubviews() override;
  void subviewContentSizeChanged(View& subview) override;

  void setEnabled(bool on) override;
  void setSelected(bool on) override;
  void setHighlighted(bool on) override;
  Size sizeThatFits(Size size) const override;

 protected:
  void boundsSizeChanged() override { placeContent(); }

 private:
  void refresh();
  void placeContent();
  Size imageSizeIn(Rect content) const;
  // A title label of more than one line wraps at `maxWidth`.
  Size titleSize(double maxWidth) const;
  template <typename T>
  static const T* pick(const std::map<unsigned, T>& values, unsigned state);

  std::map<unsigned, std::string> titles_;
  std::map<unsigned, Color> titleColors_;
  std::map<unsigned, ImageRef> images_;
  std::map<unsigned, ImageRef> backgrounds_;
  EdgeInsets titleInsets_;
  EdgeInsets imageInsets_;
  EdgeInsets contentInsets_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<ImageView> imageView_;
};

}  // namespace vx::kit
