/*
 * Turns a web address into an image file on disk that the renderer can read. fetch checks the
 * address and asks the host for the bytes; a 200 reply that starts like a PNG or JPEG goes on to
 * imageFromBytes, which measures it and writes it out. Failures reach delivered too, as null,
 * unless the loader has gone by then. The folder behind the files is shared between the loader and
 * its images through shown_, so either side may outlive the other.
 */
#include "publisher-sdk/platform/kit/HttpImageLoader.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Settings.h"
#include "platform/LoggedUrl.h"
#include "renderer/ImageMeasure.h"

namespace vx::kit {

namespace {

// A body shorter than eight bytes compares unequal, so no length check is needed.
bool imageLoaderIsPng(const std::string& bytes) { return bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }
bool imageLoaderIsJpeg(const std::string& bytes) { return bytes.size() > 3 && bytes.compare(0, 3, "\xff\xd8\xff") == 0; }

}  // namespace

// Held by the loader and by the deleter of each image it made; the last holder to go removes the
// folder. The error_code form of remove_all reports a failure instead of throwing from the
// destructor.
struct HttpImageLoader::ShownFolder {
  std::string path;
  std::uint64_t nextFile = 0;
  ~ShownFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

HttpImageLoader::HttpImageLoader() = default;
HttpImageLoader::~HttpImageLoader() = default;

// Walks the segments that follow the two-byte start marker, which the caller has already matched.
// A segment FF E0 00 10 at index 2 has length 16, so the next one starts at 2 + 2 + 16 = 20.
std::optional<Size> HttpImageLoader::jpegPixelSize(const std::string& bytes) {
  std::size_t i = 2;
  while (i + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) != 0xff) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[i + 1]);
    // A marker may be preceded by extra FF fill bytes; stepping by one makes the second FF the new
    // start.
    if (marker == 0xff) {
      ++i;
      continue;
    }
    const std::size_t length =
        (static_cast<std::size_t>(static_cast<unsigned char>(bytes[i + 2])) << 8) | static_cast<unsigned char>(bytes[i + 3]);
    // The length counts its own two bytes, so a smaller value is malformed.
    if (length < 2) return std::nullopt;
    // C0 to CF are frame headers, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding conditioning).
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      // The loop vouches for four bytes only, while the size reaches up to i + 8. Height comes
      // first: 02 58 03 20 from i + 5 gives 800 wide and 600 high.
      if (i + 9 > bytes.size()) return std::nullopt;
      const auto byteAt = [&](std::size_t k) { return static_cast<double>(static_cast<unsigned char>(bytes[k])); };
      Size size{byteAt(i + 7) * 256 + byteAt(i + 8), byteAt(i + 5) * 256 + byteAt(i + 6)};
      if (size.width <= 0 || size.height <= 0) return std::nullopt;
      return size;
    }
    i += 2 + length;
  }
  return std::nullopt;
}

ImageRef HttpImageLoader::imageFromBytes(const std::string& bytes, const std::string& url) {
  std::optional<Size> size;
  if (imageLoaderIsJpeg(bytes)) size = jpegPixelSize(bytes);
  const gx::ImageMeasure measure = gx::measureImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  // A PNG has no size of its own yet, because pngPixelSize reads a file; until then it passes on
  // the measured size alone.
  if ((!imageLoaderIsPng(bytes) && !size) || !measure.sized) {
    logLine("image loader: " + gx::urlForLog(url) + " has no readable size");
    return nullptr;
  }
  if (measure.width > kMaxSide || measure.height > kMaxSide) {
    logLine("image loader: " + gx::urlForLog(url) + " is " + std::to_string(measure.width) + " x " +
            std::to_string(measure.height) + " pixels, more than a page's picture may be (" +
            std::to_string(kMaxSide) + " a side)");
    return nullptr;
  }
  if (!shown_) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tolvik-images-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so the pattern then holds the real path. shown_ is set
    // only after that, so a failure here is tried again with the next image.
    if (ec || !mkdtemp(pattern.data())) {
      logLine("image loader: cannot make a folder for the images shown");
      return nullptr;
    }
    shown_ = std::make_shared<ShownFolder>();
    shown_->path = pattern;
  }
  // A new name for every image: the renderer keeps what it read under the file's name.
  const std::string path = shown_->path + "/" + std::to_string(++shown_->nextFile);
  {
    // The inner block closes the stream before pngPixelSize reads the file back; buffered bytes
    // might not be on disk otherwise.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return nullptr;
  }
  if (imageLoaderIsPng(bytes)) size = pngPixelSize(path);
  std::error_code ec;
  if (!size) {
    std::filesystem::remove(path, ec);
    logLine("image loader: " + gx::urlForLog(url) + " has no readable size");
    return nullptr;
  }
  std::shared_ptr<ShownFolder> folder = shown_;
  // The deleter holds the folder as well as the path, so the folder cannot go before the image's
  // own file does.
  std::shared_ptr<Image> image(new Image(), [folder, path](Image* done) {
    std::error_code removeError;
    std::filesystem::remove(path, removeError);
    delete done;
  });
  image->name = url;
  image->path = path;
  image->size = *size;
  return image;
}

void HttpImageLoader::fetch(const std::string& url) {
  const Settings& settings = Host::get().settings();
  std::string warning;
  const std::string reason = checkBaseUrl(
      url, settings.allowLoopbackHttp(), settings.list(setting::kPlainHttpHosts).value_or(std::vector<std::string>{}),
      &warning);
  if (!reason.empty()) {
    logLine("image loader: refused " + gx::urlForLog(url) + ": " + reason);
    // Delivered later, as a fetch would be: the caller is still inside setImage.
    std::weak_ptr<bool> alive = alive_;
    // The weak flag expires with the loader, so the captured this is used only after the flag is
    // checked.
    Host::get().mainQueue().post([this, alive, url] {
      if (!alive.expired()) delivered(url, nullptr);
    });
    return;
  }
  HttpRequest request;
  request.url = url;
  request.caFile = settings.text(setting::kCaFile).value_or("");
  request.replyCap = settings.imageCap();
  request.timeoutSeconds = settings.formTimeout();
  std::weak_ptr<bool> alive = alive_;
  Host::get().fetch(std::move(request), [this, alive, url](HttpResponse response) {
    if (alive.expired()) return;
    const std::string shown = gx::urlForLog(url);
    if (!response.transferOk || response.status != 200) {
      // Without a completed transfer the log line gives the transfer's error rather than a status.
      logLine("image loader: " + shown + " failed (" +
              (response.transferOk ? "status " + std::to_string(response.status) : response.error) + ")");
      delivered(url, nullptr);
      return;
    }
    if (!imageLoaderIsPng(response.body) && !imageLoaderIsJpeg(response.body)) {
      logLine("image loader: " + shown + " is not a PNG or JPEG image");
      delivered(url, nullptr);
      return;
    }
    delivered(url, imageFromBytes(response.body, url));
  });
}

}  // namespace vx::kit
