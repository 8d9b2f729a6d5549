#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "network/CurlTransport.h"
#include "network/HttpTransfer.h"

namespace gx {
class Scheduler;
}

namespace gx::network {

class HttpRequest;
class HttpResponse;

// The engine's HTTP client: performs requests on worker threads and delivers each
// response on the engine thread through the scheduler, where the request's
// callback runs. Public operations are called on the engine thread.
class HttpClient {
 public:
  static HttpClient* getInstance();
  // Detaches the client: queued requests still run, but no response of this
  // client is delivered any more. The object goes once its last user has gone.
  // Requests a detached client's threads leave behind are released on the engine
  // thread, by the next getInstance or destroyInstance.
  static void destroyInstance();
  // Releases, on the engine thread, what detached clients' threads have left so far.
  static void releaseLeftRequests();
  // How many responses detached clients' threads have left that are not released yet.
  static size_t leftRequestCount();

  // Queued: performed one at a time, delivered in send order.
  void send(HttpRequest* request);
  // Performed at once on a thread of its own.
  void sendImmediate(HttpRequest* request);

  void setTimeoutForConnect(int value);
  int getTimeoutForConnect();
  // The idle limit: a transfer that receives less than a byte a second for
  // this long fails and the queue moves on (0 or less: no limit).
  void setTimeoutForRead(int value);
  int getTimeoutForRead();
  // The total limit: a request that has not finished this many seconds after it
  // began fails and the queue moves on, however its server drips (0 or less:
  // no limit).
  static constexpr int kDefaultMaxRequestSeconds = 120;
  void setMaxRequestSeconds(int value);
  int getMaxRequestSeconds();
  // Bodies are held in memory: a longer one fails the transfer (0 or less: no cap).
  void setMaxBodyBytes(int64_t value);
  int64_t getMaxBodyBytes();

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

 private:
  // A response waiting to be performed, with the trust file its transfer uses;
  // a null response is the end marker that stops the queue thread.
  struct QueuedTransfer {
    HttpResponse* response = nullptr;
    std::string caFile;
  };
  struct DeliveryHold;

  HttpClient();
  virtual ~HttpClient();

  void startQueueThread();
  void queueThreadMain();
  void networkThreadAlone(HttpResponse* response, std::string caFile);
  void deliverQueuedResponses();
  void applyCallback(HttpResponse* response);
  void performRequest(HttpResponse* response, char* failureText, const std::string& caFile);
  void increaseThreadUse();
  void decreaseThreadUse();
  static void releaseUndelivered(HttpResponse* response);
  // Reference counts are not atomic and releasing may run engine code, so a worker
  // thread never releases: it parks what is left for the engine thread.
  static void parkForEngineThread(HttpResponse* response);

  static HttpClient* instance_;

  bool threadStarted_ = false;
  int connectTimeout_ = 30;
  std::mutex connectTimeoutMutex_;
  int readTimeout_ = 60;
  std::mutex readTimeoutMutex_;
  int maxRequestSeconds_ = kDefaultMaxRequestSeconds;
  std::mutex maxRequestSecondsMutex_;
  int64_t maxBodyBytes_ = kDefaultMaxInMemoryBodyBytes;
  std::mutex maxBodyBytesMutex_;
  int32_t threadUseCount_ = 0;
  std::mutex threadUseMutex_;
  Scheduler* scheduler_ = nullptr;
  std::mutex schedulerMutex_;
  std::vector<QueuedTransfer> requestQueue_;
  std::mutex requestQueueMutex_;
  std::vector<HttpResponse*> responseQueue_;
  std::mutex responseQueueMutex_;
  std::condition_variable queueSignal_;
  char responseMessage_[kHttpFailureTextSize] = {0};
};

}  // namespace gx::network
