/*
 * Turns HTTP header fields into caching decisions: how long a reply stays fresh, whether it may be
 * stored or reused unasked, and which validators can be sent back. One directive parser serves
 * both replies and requests. A redirect chain is judged by applying the reply policy to each hop
 * and keeping the shortest lifetime. Malformed values lean towards staleness, and lifetimes are
 * capped at a common maximum.
 */
#include "publisher-sdk/platform/HttpCachePolicy.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "publisher-sdk/platform/HttpWorker.h"

namespace vx {
namespace {

std::string cachePolicyLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string cachePolicyTrim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Calls `each(name, value)` for every directive of a Cache-Control value; a
// quoted value loses its quotes.
template <typename Each>
void cachePolicyDirectives(const std::string& field, Each each) {
  std::size_t start = 0;
  // An empty field still makes one pass, and its empty name is dropped. "max-age=60, no-cache"
  // yields max-age with 60, then no-cache with an empty value.
  while (start <= field.size()) {
    std::size_t end = field.find(',', start);
    if (end == std::string::npos) end = field.size();
    const std::string part = cachePolicyTrim(field.substr(start, end - start));
    const auto eq = part.find('=');
    std::string name = cachePolicyLower(cachePolicyTrim(part.substr(0, eq)));
    std::string value = eq == std::string::npos ? "" : cachePolicyTrim(part.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!name.empty()) each(name, value);
    start = end + 1;
  }
}

// Whole seconds of a delta-seconds value; nothing when it is not one.
std::optional<double> cachePolicySeconds(const std::string& value) {
  if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // More than ten digits goes straight to the cap without being parsed.
  if (value.size() > 10) return kHttpCacheLongest;
  return std::min(std::strtod(value.c_str(), nullptr), kHttpCacheLongest);
}

// A validator as it may go back out in a request header: "" when it holds a control character.
std::string cachePolicyValidator(std::string value) {
  for (unsigned char c : value) {
    // A line break inside a validator would otherwise split the outgoing header into two.
    if (c < 0x20 || c == 0x7f) return "";
  }
  return value;
}

// An HTTP date as seconds since 1970; nothing when it does not parse.
std::optional<double> cachePolicyDate(const std::string& value) {
  if (value.empty()) return std::nullopt;
  const time_t t = curl_getdate(value.c_str(), nullptr);
  if (t == -1) return std::nullopt;
  return static_cast<double>(t);
}

}  // namespace

HttpCachePolicy HttpCachePolicy::of(const HttpResponse& response, double now) {
  HttpCachePolicy policy;
  std::optional<double> maxAge;
  cachePolicyDirectives(response.header("cache-control"), [&](const std::string& name, const std::string& value) {
    // With repeated max-age directives the last one wins.
    if (name == "no-store") policy.noStore = true;
    else if (name == "no-cache") policy.noCache = true;
    else if (name == "max-age") maxAge = cachePolicySeconds(value).value_or(0);  // a broken one counts as stale
  });
  if (response.header("pragma").find("no-cache") != std::string::npos && response.header("cache-control").empty()) {
    policy.noCache = true;
  }
  // A max-age overrides Expires. With neither, the lifetime stays unset, which differs from zero:
  // redirectReuseLimit lets a permanent redirect without a lifetime be reused.
  if (maxAge) {
    policy.freshFor = *maxAge;
  } else if (response.headers.end() != std::find_if(response.headers.begin(), response.headers.end(),
                                                    [](const auto& h) { return h.first == "expires"; })) {
    // An expiry that does not parse means "already expired".
    const auto expires = cachePolicyDate(response.header("expires"));
    const double date = cachePolicyDate(response.header("date")).value_or(now);
    // The lifetime is measured against the server's own Date, so a skewed local clock matters only
    // when Date is missing or unreadable. Expires 300 seconds after Date gives 300; an earlier
    // Expires gives 0.
    policy.freshFor = std::clamp(expires ? *expires - date : 0.0, 0.0, kHttpCacheLongest);
  }
  // The age is only recorded here; whoever uses the lifetime must subtract it.
  policy.age = cachePolicySeconds(response.header("age")).value_or(0);
  policy.etag = cachePolicyValidator(response.header("etag"));
  policy.lastModified = cachePolicyValidator(response.header("last-modified"));
  return policy;
}

// A 302 with max-age=60 and Age 10 leaves 50 seconds, and a 301 without lifetime fields adds no
// tighter bound, so a chain of both may be reused for 50. A 302 without a lifetime makes the whole
// chain unusable, as does a hop with Vary, no-store or no-cache.
std::optional<double> redirectReuseLimit(const HttpResponse& response, double now) {
  double limit = kHttpCacheLongest;
  for (const HttpRedirect& redirect : response.redirects) {
    HttpResponse hop;
    hop.status = redirect.status;
    hop.headers = redirect.headers;
    const HttpCachePolicy policy = HttpCachePolicy::of(hop, now);
    if (policy.noStore || policy.noCache || !hop.header("vary").empty()) return std::nullopt;
    const bool permanent = redirect.status == 301 || redirect.status == 308;
    double freshFor = 0;
    if (policy.freshFor) freshFor = *policy.freshFor - policy.age;
    else if (permanent) freshFor = kHttpCacheLongest;
    if (freshFor <= 0) return std::nullopt;
    limit = std::min(limit, freshFor);
  }
  return limit;
}

HttpRequestCacheDirectives requestCacheDirectives(const std::string& cacheControl) {
  HttpRequestCacheDirectives directives;
  // Other request directives, max-age among them, have no effect here.
  cachePolicyDirectives(cacheControl, [&](const std::string& name, const std::string&) {
    if (name == "no-store") directives.noStore = true;
    else if (name == "no-cache") directives.noCache = true;
  });
  return directives;
}

}  // namespace vx
