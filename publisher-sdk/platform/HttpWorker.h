#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vx {

class MainQueue;

// One request as the worker sends it: everything already decided by the caller.
struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::string body;                  // sent with POST
  double timeoutSeconds = 60;
  std::string caFile;  // the trusted roots; empty: the system store
  std::uint64_t replyCap = 16u * 1024u * 1024u;
};

// A redirect followed on the way to the final reply.
struct HttpRedirect {
  long status = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
};

// What came back. `transferOk` is false when libcurl reported an error; `body`
// holds what arrived either way.
struct HttpResponse {
  bool transferOk = false;
  int curlCode = 0;
  std::string error;  // libcurl's text, never the body
  long status = 0;
  std::string contentType;
  // The final reply's header fields, names in lower case, in arrival order.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // The address that gave the final reply, when redirects led away from the
  // request's; "" when none did.
  std::string url;
  // The redirects followed, first to last (at most kHttpMaxRedirects; a lying
  // peer's extra ones collapse into a last one of status 0).
  std::vector<HttpRedirect> redirects;

  // The field's values joined by ", " (as repeated fields combine); "" when absent.
  std::string header(const std::string& lowerName) const;
};

constexpr std::size_t kHttpMaxRedirects = 5;

// The time-out as the HTTP library takes it: whole milliseconds from 1 to 600 s.
// Zero would be no time-out at all, and a time past the range no bound either.
long httpTimeoutMilliseconds(double seconds);

// The SDK's HTTP client: one worker thread driving a libcurl multi handle. Any
// thread may send; every completion runs on the main queue. Shutdown (or the
// destructor) cancels what is in flight, and no completion runs after it.
class HttpWorker {
 public:
  using Completion = std::function<void(HttpResponse)>;

  explicit HttpWorker(std::shared_ptr<MainQueue> queue);
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void send(HttpRequest request, Completion done);
  void shutdown();

  // Transfers handed over and not yet completed (for tests).
  std::size_t inFlight() const { return inFlight_.load(); }

 private:
  struct Transfer;
  struct Pending {
    HttpRequest request;
    Completion done;
  };

  void run();
  void start(Pending pending);
  void finish(Transfer* transfer, int code);

  std::shared_ptr<MainQueue> queue_;
  std::shared_ptr<std::atomic<bool>> alive_;
  void* multi_ = nullptr;  // CURLM*, kept out of this header
  std::mutex mutex_;
  std::deque<Pending> pending_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Transfer>> transfers_;  // worker thread only
  std::vector<void*> idleHandles_;                    // reset CURL* kept for reuse (worker thread only)
  std::atomic<std::size_t> inFlight_{0};
  std::thread thread_;
};

}  // namespace vx
