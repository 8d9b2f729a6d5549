#pragma once

#include <optional>
#include <string>

namespace vx {

struct HttpResponse;

// What a reply's header fields say about keeping it: the Cache-Control
// directives a private cache obeys, the expiry and the validators.
struct HttpCachePolicy {
  bool noStore = false;
  bool noCache = false;  // kept, but asked again before each use
  // Seconds the reply stays fresh from its arrival; nothing: no freshness given,
  // so it is used only after asking again.
  std::optional<double> freshFor;
  double age = 0;  // the "Age" the reply already had on the way
  std::string etag;
  std::string lastModified;

  // `now`: seconds since 1970 when the reply arrived (an expiry without a "Date" counts from it).
  static HttpCachePolicy of(const HttpResponse& response, double now);

  bool hasValidator() const { return !etag.empty() || !lastModified.empty(); }
  // Worth keeping at all: not forbidden, and fresh for a while or checkable later.
  bool storable() const { return !noStore && (freshFor.value_or(0) > 0 || hasValidator()); }
};

// A request's own Cache-Control asks the cache to stand aside: "no-store" skips
// it, "no-cache" asks the server again.
struct HttpRequestCacheDirectives {
  bool noStore = false;
  bool noCache = false;
};
HttpRequestCacheDirectives requestCacheDirectives(const std::string& cacheControl);

}  // namespace vx
