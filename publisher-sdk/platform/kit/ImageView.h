#pragma once

#include <string>

#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

enum class ContentMode { kScaleToFill, kScaleAspectFit, kScaleAspectFill, kCenter };

// Shows an image, local or from the web.
class ImageView : public View {
 public:
  ImageView();
  explicit ImageView(Rect frame);

  const ImageRef& image() const { return image_; }
  void setImage(ImageRef image) { image_ = std::move(image); noteChanged(); }
  // The named image, or none when the file is missing.
  void setImageNamed(const std::string& name) { image_ = imageNamed(name); noteChanged(); }
  ContentMode contentMode() const { return contentMode_; }
  void setContentMode(ContentMode mode) { contentMode_ = mode; noteChanged(); }

  // A web image: the placeholder now, the image once the host's loader has it
  // (with no loader installed only the placeholder shows).
  void setRemoteImage(const std::string& url, ImageRef placeholder);
  // Records the address and shows the placeholder (what a loader does first).
  void showRemoteImage(const std::string& url, ImageRef placeholder);
  const std::string& remoteUrl() const { return remoteUrl_; }
  const ImageRef& placeholder() const { return placeholder_; }

  Size sizeThatFits(Size) const override { return image_ ? image_->size : Size{}; }

 private:
  ImageRef image_;
  ContentMode contentMode_ = ContentMode::kScaleToFill;
  std::string remoteUrl_;
  ImageRef placeholder_;
};

}  // namespace vx::kit
