#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vx {

struct HttpRequest;
struct HttpResponse;

// The error a transport hands its failure block. Its description carries
// libcurl's text (or the transport's own reason) and the URL without its query:
// never a body, a parameter or a header.
struct NetError {
  enum Code {
    kRefusedUrl = -1,      // not https, and not an allowed plain-http host
    kNoBaseUrl = -2,       // the settings hold no API base URL
    kBadStatus = -3,       // form transport: not a 2xx status
    kBadContentType = -4,  // form transport: not a JSON or HTML reply
    kBadJson = -5,         // form transport: the body is not JSON
    kUnsupportedMethod = -6,  // form transport: neither POST (0) nor GET (1)
  };
  int code = 0;     // one of the above, or libcurl's code
  long status = 0;  // the HTTP status when a reply arrived
  std::string text;
  std::string url;
  // For log lines: the text, the status and the address by scheme and host.
  std::string description() const;
};

using NetFailure = std::function<void(const NetError&)>;

// The URL without query or fragment, for log lines and errors.
std::string urlWithoutQuery(const std::string& url);

// Base URL and path joined as plain text; nothing when no base URL is set.
std::optional<std::string> serverUrlForPath(const std::string& path);

// A request for `url` with the settings' CA file and the login token's header,
// or the error when the URL may not be used.
std::optional<NetError> prepareServerRequest(const std::string& url, HttpRequest* request);

// The error for a transfer that libcurl reported as failed.
NetError transferError(const HttpResponse& response, const std::string& url);

// Calls `failure` from the main queue (transports never fail inside the call).
void postFailure(NetFailure failure, NetError error);

}  // namespace vx
