#pragma once

#include <memory>

#include "publisher-sdk/platform/HttpWorker.h"

namespace vx {

class MainQueue;
class UrlCache;

// Sends a request as the platform's URL loading does with a shared cache: a
// GET is answered from the cache while its reply is fresh, asked again with
// its validators when stale (a 304 hands back the kept body as a 200), and
// its 200 reply is kept when its fields allow. Other methods, and any request
// without a cache, go straight to the HTTP client. The completion runs on the
// main queue either way, never inside this call.
void sendThroughUrlCache(HttpWorker& http, const std::shared_ptr<UrlCache>& cache,
                         const std::shared_ptr<MainQueue>& queue, HttpRequest request, HttpWorker::Completion done);

}  // namespace vx
