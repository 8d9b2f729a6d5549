/*
 * Supplies the steps around a transfer that do not depend on the body format: joining a path to
 * the base URL, checking a URL and filling in the request, and turning failures into a NetError.
 * Settings and the login token are read afresh on each call, so a change takes effect with the
 * next request.
 */
#include "publisher-sdk/net/ServerRequest.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Settings.h"
#include "platform/LoggedUrl.h"

namespace vx {

std::string NetError::description() const {
  std::string out = text;
  // A status of 0 means no HTTP reply arrived, so it is left out.
  if (status) out += " (HTTP " + std::to_string(status) + ")";
  // Log lines show where by scheme and host: a path may carry a token too.
  if (!url.empty()) out += " " + gx::urlForLog(url);
  return out;
}

// With neither mark present the search gives npos, and substr then returns the whole URL.
std::string urlWithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

std::optional<std::string> serverUrlForPath(const std::string& path) {
  auto base = Host::get().settings().apiUrl();
  if (!base) return std::nullopt;
  return *base + path;
}

std::optional<NetError> prepareServerRequest(const std::string& url, HttpRequest* request) {
  const Settings& settings = Host::get().settings();
  std::string warning;
  std::string reason = checkBaseUrl(url, settings.allowLoopbackHttp(),
                                    settings.list(setting::kPlainHttpHosts).value_or(std::vector<std::string>{}),
                                    &warning);
  // An empty reason means the URL is accepted. On refusal the function returns before touching
  // *request.
  if (!reason.empty()) {
    NetError error;
    error.code = NetError::kRefusedUrl;
    error.text = "refused URL: " + reason;
    error.url = urlWithoutQuery(url);
    return error;
  }
  request->url = url;
  request->caFile = settings.text(setting::kCaFile).value_or("");
  request->replyCap = settings.replyCap();
  // The account name alone proves nothing: a stored login token goes with every
  // request. A token that could break the header line is left out.
  if (auto token = ShareVale::sharedInstance().loginToken(); token && !token->empty()) {
    bool clean = true;
    // Reading bytes as unsigned keeps those from 0x80 up from turning negative and failing the
    // test; only control characters drop the header.
    for (unsigned char c : *token) clean = clean && c >= 0x20 && c != 0x7f;
    if (clean) request->headers.push_back("Authorization: Bearer " + *token);
  }
  return std::nullopt;
}

NetError transferError(const HttpResponse& response, const std::string& url) {
  NetError error;
  // libcurl's codes are not negative, so they can't collide with NetError's own negative ones.
  error.code = response.curlCode;
  error.status = response.status;
  error.text = response.error;
  error.url = urlWithoutQuery(url);
  return error;
}

void postFailure(NetFailure failure, NetError error) {
  if (!failure) return;
  Host::get().mainQueue().post([failure = std::move(failure), error = std::move(error)] { failure(error); });
}

}  // namespace vx
