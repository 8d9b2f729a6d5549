/*
 * Sends JSON parameters to the server as a scrambled POST body and hands the unscrambled reply to
 * a success block. A relative path is first joined to the configured base URL; the full URL then
 * passes through prepareServerRequest, which can refuse it before anything is sent. Both early
 * refusals go through postFailure, so a caller's failure block does not run inside the call
 * itself.
 */
#include "publisher-sdk/net/NetWorkManager.h"

#include <memory>

#include "publisher-sdk/net/DecodeGzipBase64.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx {

NetWorkManager& NetWorkManager::sharedInstance() {
  static NetWorkManager manager;
  return manager;
}

void NetWorkManager::PostCouponURL(const std::string& path, const JsonValue& parameters, Success success,
                                   NetFailure failure) {
  auto url = serverUrlForPath(path);
  if (!url) {
    NetError error;
    error.code = NetError::kNoBaseUrl;
    error.text = "no API base URL in the settings";
    postFailure(std::move(failure), std::move(error));
    return;
  }
  POST(*url, parameters, std::move(success), std::move(failure));
}

void NetWorkManager::POST(const std::string& url, const JsonValue& parameters, Success success,
                          NetFailure failure) {
  HttpRequest request;
  if (auto refused = prepareServerRequest(url, &request)) {
    postFailure(std::move(failure), std::move(*refused));
    return;
  }
  request.method = "POST";
  request.timeoutSeconds = Host::get().settings().scrambledTimeout();
  request.headers.push_back("Content-Type: text/html");
  // Parameters that cannot be written leave the request without a body (logged by the coder).
  request.body = DecodeGzipBase64::codingJSON(parameters).value_or("");
  // The callback owns the moved blocks and its own copy of url, because it may run after POST has
  // returned.
  Host::get().http().send(std::move(request), [url, success = std::move(success),
                                               failure = std::move(failure)](HttpResponse response) {
    // A completed transfer with an empty body is still a success and passes nullopt.
    if (!response.body.empty() || response.transferOk) {
      if (success) success(response.body.empty() ? std::nullopt : DecodeGzipBase64::decodingJSON(response.body));
      return;
    }
    if (failure) failure(transferError(response, url));
  });
}

}  // namespace vx
