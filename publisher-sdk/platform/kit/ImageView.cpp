#include "publisher-sdk/platform/kit/ImageView.h"

namespace vx::kit {

// Image views take no touches unless asked to.
ImageView::ImageView() { setUserInteractionEnabled(false); }

ImageView::ImageView(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

void ImageView::setRemoteImage(const std::string& url, ImageRef placeholder) {
  remoteUrl_ = url;
  placeholder_ = placeholder;
  image_ = std::move(placeholder);
}

}  // namespace vx::kit
