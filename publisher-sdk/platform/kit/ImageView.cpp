/*
 * Hands a web image to the host's loader with this view as its target, or records the address and
 * placeholder itself when there is no loader.
 */
#include "publisher-sdk/platform/kit/ImageView.h"

#include "publisher-sdk/platform/kit/RemoteImageLoader.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::kit {

// Image views take no touches unless asked to.
ImageView::ImageView() { setUserInteractionEnabled(false); }

ImageView::ImageView(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

void ImageView::setRemoteImage(const std::string& url, ImageRef placeholder) {
  if (UiHost::installed() && UiHost::get().imageLoader()) {
    UiHost::get().imageLoader()->setImage(*this, url, std::move(placeholder));
    return;
  }
  showRemoteImage(url, std::move(placeholder));
}

void ImageView::showRemoteImage(const std::string& url, ImageRef placeholder) {
  remoteUrl_ = url;
  // Copied here and moved on the next line, so the placeholder remains known after image_ is
  // replaced.
  placeholder_ = placeholder;
  image_ = std::move(placeholder);
  noteChanged();
}

}  // namespace vx::kit
