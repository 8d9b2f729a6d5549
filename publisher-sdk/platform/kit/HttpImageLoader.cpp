#include "publisher-sdk/platform/kit/HttpImageLoader.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::kit {

namespace {

// The address as the log may show it: no query or fragment (they may carry tokens).
std::string imageLoaderLoggedUrl(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

std::string imageLoaderSha256(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 15]);
  }
  return hex;
}

bool imageLoaderIsPng(const std::string& bytes) { return bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }
bool imageLoaderIsJpeg(const std::string& bytes) { return bytes.size() > 3 && bytes.compare(0, 3, "\xff\xd8\xff") == 0; }

std::optional<std::string> imageLoaderReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string HttpImageLoader::cachePath(const std::string& url) {
  return Host::get().dataFolder() + "/images/" + imageLoaderSha256(url);
}

std::optional<Size> HttpImageLoader::jpegPixelSize(const std::string& bytes) {
  std::size_t i = 2;
  while (i + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) != 0xff) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[i + 1]);
    if (marker == 0xff) {
      ++i;
      continue;
    }
    const std::size_t length =
        (static_cast<std::size_t>(static_cast<unsigned char>(bytes[i + 2])) << 8) | static_cast<unsigned char>(bytes[i + 3]);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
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

ImageRef HttpImageLoader::imageFromFile(const std::string& path, const std::string& url) {
  auto bytes = imageLoaderReadFile(path);
  if (!bytes) return nullptr;
  std::optional<Size> size;
  if (imageLoaderIsPng(*bytes)) size = pngPixelSize(path);
  else if (imageLoaderIsJpeg(*bytes)) size = jpegPixelSize(*bytes);
  if (!size) return nullptr;
  auto image = std::make_shared<Image>();
  image->name = url;
  image->path = path;
  image->size = *size;
  return image;
}

void HttpImageLoader::fetch(const std::string& url) {
  const std::string path = cachePath(url);
  if (auto cached = imageFromFile(path, url)) {
    delivered(url, cached);
    return;
  }
  const Settings& settings = Host::get().settings();
  std::string warning;
  const std::string reason = checkBaseUrl(
      url, settings.allowLoopbackHttp(), settings.list(setting::kPlainHttpHosts).value_or(std::vector<std::string>{}),
      &warning);
  if (!reason.empty()) {
    logLine("image loader: refused " + imageLoaderLoggedUrl(url) + ": " + reason);
    // Delivered later, as a fetch would be: the caller is still inside setImage.
    std::weak_ptr<bool> alive = alive_;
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
  Host::get().http().send(std::move(request), [this, alive, url, path](HttpResponse response) {
    if (alive.expired()) return;
    const std::string shown = imageLoaderLoggedUrl(url);
    if (!response.transferOk || response.status != 200) {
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
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string partial = path + ".part";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
      if (!out) {
        logLine("image loader: cannot write the cache file for " + shown);
        delivered(url, nullptr);
        return;
      }
    }
    std::filesystem::rename(partial, path, ec);
    ImageRef image = ec ? nullptr : imageFromFile(path, url);
    if (!image) logLine("image loader: " + shown + " has no readable size");
    delivered(url, image);
  });
}

}  // namespace vx::kit
