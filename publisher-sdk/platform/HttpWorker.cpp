/*
 * Drives libcurl transfers on one worker thread and hands each outcome to the main queue. send()
 * queues a request under the mutex and wakes the worker; run() takes the queue, start() turns each
 * entry into a Transfer on an easy handle, libcurl's callbacks fill its response, and finish()
 * posts the completion. The mutex guards the queue and the stop flag, while running transfers and
 * idle handles belong to the worker thread alone and need no lock. The multi handle must exist
 * before the thread starts and outlive it.
 */
#include "publisher-sdk/platform/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "publisher-sdk/platform/MainQueue.h"

namespace vx {
namespace {

// libcurl's global state, set up once for the process.
void httpWorkerGlobalInit() {
  // A function-local static is initialised once even when several threads construct workers at the
  // same moment.
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

// A finished handle beyond this many is freed with its Transfer instead of being kept.
constexpr std::size_t kHttpWorkerIdleHandles = 8;
// Header fields beyond this many bytes are not kept: a peer may send without end.
constexpr std::size_t kHttpWorkerHeaderCap = 64 * 1024;

// The code of a status line ("HTTP/1.1 302 Found"); 0 when it has none.
long httpWorkerStatusOf(const std::string& line) {
  // In "HTTP/1.1 302 Found" the space is at 8, so the line needs at least 12 characters and the
  // digits at 9 to 11 give 302.
  const auto space = line.find(' ');
  if (space == std::string::npos || line.size() < space + 4) return 0;
  long code = 0;
  for (std::size_t i = space + 1; i < space + 4; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    code = code * 10 + (line[i] - '0');
  }
  return code;
}

// Also strips the line end that libcurl leaves on each header line.
std::string httpWorkerTrim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

long httpTimeoutMilliseconds(double seconds) {
  constexpr double kLongestMs = 600 * 1000;
  // The test is negated because a comparison with NaN is false; zero and negative times land here
  // too.
  if (!(seconds * 1000 >= 1)) return 1;  // also not a number
  // Cutting before rounding keeps huge or infinite values away from lround: 900 s is 900000 ms and
  // comes out as 600000.
  return static_cast<long>(std::lround(std::min(seconds * 1000, kLongestMs)));
}

// One request under way. libcurl holds raw pointers to this object and into its buffers, so it
// must stay at one address until its handle is reset or freed.
struct HttpWorker::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  Completion done;
  HttpResponse response;
  // Lets finish() tell a reply that was too large from other failed transfers.
  bool overCap = false;
  // Counts the kept fields of the current block only; endHeaderBlock() sets it back to 0.
  std::size_t headerBytes = 0;
  long blockStatus = 0;  // the status line of the fields arriving now
  char errorText[CURL_ERROR_SIZE] = {0};

  // The handle goes first because it still points at the header list. It must already be out of
  // the multi handle, and is null when finish() kept it for reuse.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static size_t onData(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    size_t bytes = size * count;
    // Checked before appending, so the body never exceeds the cap: with a cap of 100 and 90 bytes
    // held, a chunk of 10 is taken and one of 11 aborts.
    if (t->response.body.size() + bytes > t->request.replyCap) {
      t->overCap = true;
      return 0;  // aborts the transfer
    }
    t->response.body.append(data, bytes);
    return bytes;
  }

  // libcurl calls this once per header line. Skipped lines still return their full size, since any
  // other count would abort the transfer.
  static size_t onHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    const std::string line(data, bytes);
    if (line.compare(0, 5, "HTTP/") == 0) {
      // A new status line (after a redirect or an interim reply): the fields so far
      // belonged to a redirect, kept apart, or to an interim reply, dropped.
      t->endHeaderBlock();
      t->blockStatus = httpWorkerStatusOf(line);
      return bytes;
    }
    const auto colon = line.find(':');
    // A field that does not fit is not counted, so a shorter one after it may still be kept. The
    // blank line that ends a block has no colon and stops here.
    if (colon == std::string::npos || t->headerBytes + bytes > kHttpWorkerHeaderCap) return bytes;
    t->headerBytes += bytes;
    std::string name = httpWorkerTrim(line.substr(0, colon));
    // tolower is undefined for negative values, which a plain char may hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    t->response.headers.emplace_back(std::move(name), httpWorkerTrim(line.substr(colon + 1)));
    return bytes;
  }

  // Runs when the next status line arrives, so the last block is never ended and stays as the
  // final reply's fields. For a 302 followed by a 200, the first call sees status 0 and keeps
  // nothing, the second stores the 302 with its fields.
  void endHeaderBlock() {
    HttpResponse& r = response;
    if (blockStatus >= 300 && blockStatus < 400) {
      if (r.redirects.size() < kHttpMaxRedirects) {
        r.redirects.push_back({blockStatus, std::move(r.headers)});
      } else {
        r.redirects.back() = HttpRedirect{};  // more than were followed: nothing to trust
      }
    }
    // Needed after the move as well, since a moved-from vector has no promised content.
    r.headers.clear();
    headerBytes = 0;
  }
};

// The match is exact, so the name must be given in lower case, as onHeader() stores it. Two fields
// "private" and "max-age=60" give "private, max-age=60".
std::string HttpResponse::header(const std::string& lowerName) const {
  std::string joined;
  for (const auto& [name, value] : headers) {
    if (name != lowerName) continue;
    if (!joined.empty()) joined += ", ";
    joined += value;
  }
  return joined;
}

HttpWorker::HttpWorker(std::shared_ptr<MainQueue> queue)
    : queue_(std::move(queue)), alive_(std::make_shared<std::atomic<bool>>(true)) {
  httpWorkerGlobalInit();
  multi_ = curl_multi_init();
  // Started last, because run() uses multi_ at once.
  thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
  shutdown();
  // Only after shutdown() has joined the thread, which takes its handles out of the multi handle
  // before it ends.
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpWorker::send(HttpRequest request, Completion done) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // After shutdown the request is dropped and its completion is never called.
    if (stopping_) return;
    pending_.push_back({std::move(request), std::move(done)});
    // Counted under the lock, so the worker cannot finish the request before it is counted and
    // take the number below zero.
    ++inFlight_;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpWorker::shutdown() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  // Completions already posted to the main queue check this flag and drop out.
  alive_->store(false);
  // Comes after stopping_ is set, so the woken worker sees the flag instead of polling again.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  if (thread_.joinable()) thread_.join();
  // No lock is needed: the worker has ended and send() now turns requests away.
  pending_.clear();
  inFlight_ = 0;
}

void HttpWorker::start(Pending pending) {
  auto t = std::make_unique<Transfer>();
  t->request = std::move(pending.request);
  t->done = std::move(pending.done);
  // A fresh easy handle allocates large buffers; reset ones are reused instead.
  CURL* easy = nullptr;
  if (!idleHandles_.empty()) {
    easy = static_cast<CURL*>(idleHandles_.back());
    idleHandles_.pop_back();
  } else {
    easy = curl_easy_init();
  }
  t->easy = easy;
  // Read from the Transfer and not from `pending`, which is gone when this method returns.
  const HttpRequest& r = t->request;
  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  // Lets run() find the Transfer again from a finished handle.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  // Keeps libcurl from using signals for time-outs, which is unsuitable in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, httpTimeoutMilliseconds(r.timeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed to https only: a plain-http hop would leave the checked road.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(kHttpMaxRedirects));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!r.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, r.caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
  if (r.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy this body; it stays alive in the Transfer. The size is given because
    // the body may hold zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  for (const std::string& h : r.headers) t->headers = curl_slist_append(t->headers, h.c_str());
  // No "Expect: 100-continue" round trip before larger bodies.
  t->headers = curl_slist_append(t->headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl stay
  // valid.
  transfers_.push_back(std::move(t));
}

// Reports one ended transfer and destroys it; `t` is dangling after the erase at the end.
void HttpWorker::finish(Transfer* t, int code) {
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  HttpResponse& out = t->response;
  out.curlCode = code;
  out.transferOk = code == CURLE_OK;
  if (!out.transferOk) {
    out.error = t->overCap ? "reply larger than the reply cap"
                           : (t->errorText[0] ? t->errorText : curl_easy_strerror(static_cast<CURLcode>(code)));
    // A reply cut off by the cap is emptied; after other errors the partial body stays.
    if (t->overCap) out.body.clear();
  }
  curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &out.status);
  // This text belongs to the handle, so it is copied before the reset below.
  char* type = nullptr;
  if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) out.contentType = type;
  char* effective = nullptr;
  if (!out.redirects.empty() && curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK &&
      effective) {
    out.url = effective;
  }

  auto done = std::make_shared<Completion>(std::move(t->done));
  auto response = std::make_shared<HttpResponse>(std::move(out));
  // The task takes its own share of the flag and not `this`, so it can still run after the worker
  // is destroyed.
  auto alive = alive_;
  queue_->post([done, response, alive] {
    if (!alive->load()) return;
    (*done)(std::move(*response));
  });
  // Lowered once the completion is posted, so the count can reach 0 before the completion has run.
  --inFlight_;
  if (idleHandles_.size() < kHttpWorkerIdleHandles) {
    // The reset also drops the handle's pointers into the Transfer, which is about to be
    // destroyed.
    curl_easy_reset(t->easy);
    idleHandles_.push_back(t->easy);
    t->easy = nullptr;
  }
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [t](const auto& p) { return p.get() == t; });
  if (it != transfers_.end()) transfers_.erase(it);
}

void HttpWorker::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (;;) {
    std::deque<Pending> fresh;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_) break;
      // Takes the whole queue in one step, so send() never waits for libcurl's work in start().
      fresh.swap(pending_);
    }
    for (Pending& p : fresh) start(std::move(p));
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      // The result is passed by value because the message does not survive removing its handle.
      if (t) finish(t, msg->data.result);
    }
    // Waits for socket activity, a wakeup or one second. A wakeup sent before the wait begins
    // still ends it, so a request queued just after the swap is not delayed.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Cancelled: nothing of these transfers is reported.
  for (auto& t : transfers_) curl_multi_remove_handle(multi, t->easy);
  // Unused completions are destroyed here, on the worker thread, without being called.
  transfers_.clear();
  for (void* easy : idleHandles_) curl_easy_cleanup(static_cast<CURL*>(easy));
  idleHandles_.clear();
}

}  // namespace vx
