/*
 * Keeps a waiting list of views and addresses, so that several views asking for one address share
 * a fetch. setImage() adds an entry, and delivered() takes out those for its address, then sets
 * the image on views that still want it.
 */
#include "publisher-sdk/platform/kit/RemoteImageLoader.h"

#include <algorithm>

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"

namespace vx::kit {

void RemoteImageLoader::setImage(ImageView& view, const std::string& url, ImageRef placeholder) {
  view.showRemoteImage(url, std::move(placeholder));
  std::string scheme = UrlOpener::schemeOf(url);
  if (scheme != "http" && scheme != "https") {
    logLine("image loader: not a web address (scheme \"" + scheme + "\")");
    return;
  }
  // Forget views that are gone.
  waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [](const auto& w) { return w.first.expired(); }),
                 waiting_.end());
  // Looked up before this view's own entry is added, which would otherwise count as a fetch under
  // way and stop the first one.
  bool inFlight = std::any_of(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w.second == url; });
  waiting_.emplace_back(view.weak_from_this(), url);
  if (!inFlight) fetch(url);
}

void RemoteImageLoader::delivered(const std::string& url, const ImageRef& image) {
  std::vector<std::shared_ptr<View>> views;
  auto it = std::remove_if(waiting_.begin(), waiting_.end(), [&](const auto& w) {
    if (w.second != url) return false;
    if (auto v = w.first.lock()) views.push_back(std::move(v));
    return true;
  });
  waiting_.erase(it, waiting_.end());
  // A failed load has cleared its entries by now, so asking for the address again starts a new
  // fetch.
  if (!image) return;
  for (auto& v : views) {
    auto& imageView = static_cast<ImageView&>(*v);
    if (imageView.remoteUrl() == url) imageView.setImage(image);
  }
}

}  // namespace vx::kit
