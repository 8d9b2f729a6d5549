#pragma once

#include <optional>
#include <string>

namespace vx {

struct HttpResponse;

// The longest a kept reply counts as fresh: any longer lifetime is cut to this
// ("a very long time").
constexpr double kHttpCacheLongest = 2147483648.0;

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
  // A validator holding a control character is dropped: it would go back out in a
  // request's header as it stands.
  static HttpCachePolicy of(const HttpResponse& response, double now);

  bool hasValidator() const { return !etag.empty() || !lastModified.empty(); }
  // Worth keeping at all: not forbidden, and fresh for a while or checkable later.
  bool storable() const { return !noStore && (freshFor.value_or(0) > 0 || hasValidator()); }
};

// How long from now the redirects a reply came through may be reused without
// asking again: nothing when one of them may not be kept at all. A permanent
// redirect (301, 308) without fields saying otherwise counts as kept a long time;
// the others only with a freshness of their own. A reply that came without a
// redirect has no limit.
std::optional<double> redirectReuseLimit(const HttpResponse& response, double now);

// A request's own Cache-Control asks the cache to stand aside: "no-store" skips
// it, "no-cache" asks the server again.
struct HttpRequestCacheDirectives {
  bool noStore = false;
  bool noCache = false;
};
HttpRequestCacheDirectives requestCacheDirectives(const std::string& cacheControl);

}  // namespace vx
