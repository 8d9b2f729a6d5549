/*
 * Gives HTTP transfers a shared libcurl setup: one-time global initialization, a policy set on
 * each handle before it runs, and helpers for failure texts and the certificate file. The path
 * found by the last helper can be passed to the policy as its CA file.
 */
#include "network/CurlTransport.h"

#include <curl/curl.h>

#include <strings.h>

#include <mutex>

#include "base/Log.h"
#include "network/ParsedUri.h"
#include "platform/FileUtils.h"

namespace gx::network {

void curlGlobalInitOnce() {
  static std::once_flag curlTransportInitOnce;
  // Threads arriving during the first call wait for it to finish, so none goes on with libcurl
  // half set up.
  std::call_once(curlTransportInitOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

// Asks libcurl's own URL parser, so the answer matches what the transfer will do.
bool curlTransportIsHttps(const std::string& url) {
  CURLU* parts = curl_url();
  if (!parts) return false;
  bool https = false;
  char* scheme = nullptr;
  // The flag lets URLs with schemes libcurl does not support parse too; they simply compare
  // unequal to https.
  if (curl_url_set(parts, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
      curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme) {
    https = strcasecmp(scheme, "https") == 0;
  }
  curl_free(scheme);
  curl_url_cleanup(parts);
  return https;
}

}  // namespace

void applyCurlTransportPolicy(void* handle, const std::string& url, const std::string& caFile) {
  CURL* curl = static_cast<CURL*>(handle);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  // Keeps libcurl from using signals for timeouts, which is unsafe with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request begun over TLS never continues in the clear.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, curlTransportIsHttps(url) ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // libcurl copies the string, so caFile need not outlive this call.
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
}

void logRefusedTransfer(const char* service, int curlCode, const std::string& url) {
  if (curlCode != CURLE_UNSUPPORTED_PROTOCOL) return;
  // Scheme and host only: the rest of a URL may carry credentials.
  const ParsedUri where = ParsedUri::parse(url);
  gx::log("%s: refused %s://%s or a redirect from it: only http and https are fetched, and https redirects only to "
          "https",
          service, where.scheme.c_str(), where.hostName.c_str());
}

std::string inMemoryBodyCapText(int64_t maxBytes) {
  // A limit of 64 << 20 prints as 67108864 bytes.
  return "Response body larger than " + std::to_string(maxBytes) + " bytes, the limit for a body held in memory";
}

std::string findCertificateAuthorityFile() {
  FileUtils* files = FileUtils::getInstance();
  // An empty result makes applyCurlTransportPolicy leave the default trust store in place.
  return files ? files->fullPathForFilename("sslca.pem") : std::string();
}

}  // namespace gx::network
