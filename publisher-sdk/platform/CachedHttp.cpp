/*
 * Decides for one request whether the cache answers, whether the kept reply is asked about again,
 * or whether the request goes out unchanged. A kept reply that is stale, or that the caller
 * refuses with no-cache, lends its validators to the outgoing request. When the response arrives,
 * the cache is updated first and the caller's completion runs after it. Redirects matter here,
 * since one response can touch the entries of both the requested and the serving address.
 */
#include "publisher-sdk/platform/CachedHttp.h"

#include <cctype>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/HttpCachePolicy.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/UrlCache.h"

namespace vx {
namespace {

// The request's own "Cache-Control" field, "" when it has none.
std::string cachedHttpRequestCacheControl(const HttpRequest& request) {
  static const std::string kName = "cache-control:";
  for (const std::string& field : request.headers) {
    if (field.size() < kName.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < kName.size() && same; ++i) {
      // The name constant is lower case already, so only the field's character is folded. The
      // first match wins, and its value keeps any leading blank for the directive parser to trim.
      same = std::tolower(static_cast<unsigned char>(field[i])) == kName[i];
    }
    if (same) return field.substr(kName.size());
  }
  return "";
}

HttpResponse cachedHttpReplyFrom(const CachedReply& kept) {
  HttpResponse response;
  response.transferOk = true;
  response.status = kept.status;
  response.contentType = kept.contentType;
  response.body = *kept.body;
  return response;
}

// What a reply to a GET of `url` leaves in the cache. A redirected reply belongs
// to the address that served it; it answers for `url` too only while every
// redirect on the way may be reused.
void cachedHttpKeep(UrlCache& cache, const std::string& url, bool conditional, const HttpResponse& response) {
  if (!response.transferOk) return;
  const bool redirected = !response.redirects.empty() && !response.url.empty();
  // An empty limit means either no redirect or a hop that forbids reuse, so the tests below pair
  // it with the redirected flag.
  const std::optional<double> reuse =
      redirected ? redirectReuseLimit(response, cache.clock().wallSeconds()) : std::optional<double>();
  if (conditional && response.status == 304) {
    if (redirected && !reuse) {
      cache.remove(url);
    } else {
      cache.refresh(url, response, reuse);
    }
    if (redirected && response.url != url) cache.refresh(response.url, response);
    return;
  }
  if (response.status != 200) return;
  if (redirected && response.url != url) {
    // The serving address gets the reply without the redirect limit, which restricts only the
    // entry of the requested address.
    cache.store(response.url, response);
    if (!reuse) {
      cache.remove(url);
      return;
    }
  }
  cache.store(url, response, reuse);
}

}  // namespace

void sendThroughUrlCache(HttpWorker& http, const std::shared_ptr<UrlCache>& cache,
                         const std::shared_ptr<MainQueue>& queue, HttpRequest request, HttpWorker::Completion done) {
  if (!cache || request.method != "GET") {
    http.send(std::move(request), std::move(done));
    return;
  }
  const HttpRequestCacheDirectives asked = requestCacheDirectives(cachedHttpRequestCacheControl(request));
  if (asked.noStore) {
    http.send(std::move(request), std::move(done));
    return;
  }
  std::optional<CachedReply> kept = cache->lookup(request.url);
  if (kept && kept->fresh && !asked.noCache) {
    queue->post([done = std::move(done), reply = cachedHttpReplyFrom(*kept)]() mutable { done(std::move(reply)); });
    return;
  }
  // A kept reply without validators cannot be confirmed, so the request then goes out as a plain
  // GET.
  const bool conditional = kept && (!kept->etag.empty() || !kept->lastModified.empty());
  if (conditional) {
    if (!kept->etag.empty()) request.headers.push_back("If-None-Match: " + kept->etag);
    if (!kept->lastModified.empty()) request.headers.push_back("If-Modified-Since: " + kept->lastModified);
  }
  const std::string url = request.url;
  // A transfer in flight does not keep a replaced cache alive; the completion still runs when the
  // cache is gone.
  std::weak_ptr<UrlCache> weakCache = cache;
  http.send(std::move(request), [url, weakCache, conditional, kept = std::move(kept),
                                 done = std::move(done)](HttpResponse response) {
    if (std::shared_ptr<UrlCache> cache = weakCache.lock()) cachedHttpKeep(*cache, url, conditional, response);
    // The closure owns the kept reply, so a 304 can be answered even if the entry has left the
    // cache. A 304 to validators the caller set itself, with none added here, passes through
    // unchanged.
    if (conditional && response.transferOk && response.status == 304) {
      done(cachedHttpReplyFrom(*kept));
      return;
    }
    done(std::move(response));
  });
}

}  // namespace vx
