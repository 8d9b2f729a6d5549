#include "network/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/FileUtils.h"

namespace gx::network {

void curlGlobalInitOnce() {
  static std::once_flag curlTransportInitOnce;
  std::call_once(curlTransportInitOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void applyCurlTransportPolicy(void* handle, const std::string& caFile) {
  CURL* curl = static_cast<CURL*>(handle);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
}

std::string findCertificateAuthorityFile() {
  FileUtils* files = FileUtils::getInstance();
  return files ? files->fullPathForFilename("sslca.pem") : std::string();
}

}  // namespace gx::network
