#include "network/HttpClient.h"

#include <memory>
#include <new>
#include <thread>
#include <utility>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/CurlTransport.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

namespace gx::network {

HttpClient* HttpClient::instance_ = nullptr;

// A delivery handed to the scheduler counts as a user of its client, so the
// client outlives it whether it runs or is dropped unrun. An immediate delivery
// also owns its response (and the request's reference) until it has run. Only
// the scheduler's copy holds it; one dropped unrun (the engine thread may clear
// the scheduler's queue while it holds the queue's lock) parks its response for
// the engine thread instead of releasing it there and then.
struct HttpClient::DeliveryHold {
  HttpClient* client;
  HttpResponse* response;
  DeliveryHold(HttpClient* c, HttpResponse* r) : client(c), response(r) { client->increaseThreadUse(); }
  ~DeliveryHold() {
    if (response) parkForEngineThread(response);
    client->decreaseThreadUse();
  }
  DeliveryHold(const DeliveryHold&) = delete;
  DeliveryHold& operator=(const DeliveryHold&) = delete;
};

namespace {

std::mutex& httpParkedMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<HttpResponse*>& httpParkedResponses() {
  static std::vector<HttpResponse*> parked;
  return parked;
}

}  // namespace

void HttpClient::parkForEngineThread(HttpResponse* response) {
  std::lock_guard<std::mutex> lock(httpParkedMutex());
  httpParkedResponses().push_back(response);
}

void HttpClient::releaseLeftRequests() {
  std::vector<HttpResponse*> parked;
  {
    std::lock_guard<std::mutex> lock(httpParkedMutex());
    parked.swap(httpParkedResponses());
  }
  for (HttpResponse* response : parked) releaseUndelivered(response);
}

size_t HttpClient::leftRequestCount() {
  std::lock_guard<std::mutex> lock(httpParkedMutex());
  return httpParkedResponses().size();
}

HttpClient* HttpClient::getInstance() {
  releaseLeftRequests();
  if (!instance_) instance_ = new (std::nothrow) HttpClient();
  return instance_;
}

void HttpClient::destroyInstance() {
  HttpClient* client = instance_;
  if (!client) return;
  instance_ = nullptr;
  Scheduler* scheduler = nullptr;
  {
    std::lock_guard<std::mutex> lock(client->schedulerMutex_);
    scheduler = client->scheduler_;
    if (scheduler) scheduler->unscheduleAllForTarget(client);
    client->scheduler_ = nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(client->requestQueueMutex_);
    client->requestQueue_.push_back(QueuedTransfer{});
  }
  client->queueSignal_.notify_one();
  client->decreaseThreadUse();
  // Last: deliveries still queued on the scheduler hold the client, and go with it.
  if (scheduler) scheduler->release();
  releaseLeftRequests();
}

HttpClient::HttpClient() {
  curlGlobalInitOnce();
  // Held: the director may go before the client does.
  scheduler_ = Director::getInstance()->getScheduler();
  if (scheduler_) scheduler_->retain();
  increaseThreadUse();
}

HttpClient::~HttpClient() {
  // The last user may be a worker thread.
  for (QueuedTransfer& item : requestQueue_) {
    if (item.response) parkForEngineThread(item.response);
  }
  for (HttpResponse* response : responseQueue_) parkForEngineThread(response);
}

void HttpClient::releaseUndelivered(HttpResponse* response) {
  HttpRequest* request = response->getHttpRequest();
  response->release();
  request->release();  // the reference taken when it was sent
}

void HttpClient::send(HttpRequest* request) {
  startQueueThread();
  if (!request) return;
  auto* response = new (std::nothrow) HttpResponse(request);
  if (!response) return;
  request->retain();
  QueuedTransfer item{response, findCertificateAuthorityFile()};
  {
    std::lock_guard<std::mutex> lock(requestQueueMutex_);
    requestQueue_.push_back(std::move(item));
  }
  queueSignal_.notify_one();
}

void HttpClient::sendImmediate(HttpRequest* request) {
  if (!request) return;
  auto* response = new (std::nothrow) HttpResponse(request);
  if (!response) return;
  request->retain();
  // Counted before the thread exists, so a destroyInstance right after cannot
  // delete the client under the starting thread.
  increaseThreadUse();
  try {
    std::thread(&HttpClient::networkThreadAlone, this, response, findCertificateAuthorityFile()).detach();
  } catch (...) {
    releaseUndelivered(response);
    decreaseThreadUse();
    throw;
  }
}

void HttpClient::startQueueThread() {
  if (threadStarted_) return;
  increaseThreadUse();
  try {
    std::thread(&HttpClient::queueThreadMain, this).detach();
  } catch (...) {
    decreaseThreadUse();
    throw;
  }
  threadStarted_ = true;
}

void HttpClient::queueThreadMain() {
  for (;;) {
    QueuedTransfer item;
    {
      std::unique_lock<std::mutex> lock(requestQueueMutex_);
      queueSignal_.wait(lock, [this] { return !requestQueue_.empty(); });
      item = std::move(requestQueue_.front());
      requestQueue_.erase(requestQueue_.begin());
    }
    if (!item.response) break;
    performRequest(item.response, responseMessage_, item.caFile);
    {
      std::lock_guard<std::mutex> lock(responseQueueMutex_);
      responseQueue_.push_back(item.response);
    }
    std::lock_guard<std::mutex> lock(schedulerMutex_);
    if (scheduler_) {
      scheduler_->performFunctionInEngineThread(
          [hold = std::make_shared<DeliveryHold>(this, nullptr)] { hold->client->deliverQueuedResponses(); });
    }
  }
  // Detached: what is left is never delivered.
  std::vector<QueuedTransfer> requests;
  {
    std::lock_guard<std::mutex> lock(requestQueueMutex_);
    requests.swap(requestQueue_);
  }
  for (QueuedTransfer& item : requests) {
    if (item.response) parkForEngineThread(item.response);
  }
  std::vector<HttpResponse*> responses;
  {
    std::lock_guard<std::mutex> lock(responseQueueMutex_);
    responses.swap(responseQueue_);
  }
  for (HttpResponse* response : responses) parkForEngineThread(response);
  decreaseThreadUse();
}

void HttpClient::networkThreadAlone(HttpResponse* response, std::string caFile) {
  char failureText[kHttpFailureTextSize] = {0};
  performRequest(response, failureText, caFile);
  {
    std::lock_guard<std::mutex> lock(schedulerMutex_);
    if (scheduler_) {
      // Made in the capture, so the worker keeps no copy that could be the last.
      scheduler_->performFunctionInEngineThread([hold = std::make_shared<DeliveryHold>(this, response)] {
        HttpResponse* delivered = hold->response;
        hold->response = nullptr;
        hold->client->applyCallback(delivered);
        releaseUndelivered(delivered);
      });
      response = nullptr;
    }
  }
  // Detached before the answer came: it is dropped, with no callback.
  if (response) parkForEngineThread(response);
  decreaseThreadUse();  // the use counted by sendImmediate
}

// Delivers everything performed so far, in send order: a delivery dropped from
// the scheduler leaves its response here, and the next one takes it along.
void HttpClient::deliverQueuedResponses() {
  for (;;) {
    HttpResponse* response = nullptr;
    {
      std::lock_guard<std::mutex> lock(responseQueueMutex_);
      if (responseQueue_.empty()) return;
      response = responseQueue_.front();
      responseQueue_.erase(responseQueue_.begin());
    }
    applyCallback(response);
    releaseUndelivered(response);
  }
}

void HttpClient::applyCallback(HttpResponse* response) {
  HttpRequest* request = response->getHttpRequest();
  if (request->getCallback()) {
    request->getCallback()(this, response);
  } else if (request->getTarget() && request->getTargetHandler()) {
    (request->getTarget()->*request->getTargetHandler())(this, response);
  }
}

void HttpClient::performRequest(HttpResponse* response, char* failureText, const std::string& caFile) {
  HttpTransferLimits limits;
  limits.connectTimeoutSeconds = getTimeoutForConnect();
  limits.idleTimeoutSeconds = getTimeoutForRead();
  limits.maxRequestSeconds = getMaxRequestSeconds();
  limits.maxBodyBytes = getMaxBodyBytes();
  performHttpTransfer(response, limits, caFile, failureText);
}

void HttpClient::increaseThreadUse() {
  std::lock_guard<std::mutex> lock(threadUseMutex_);
  ++threadUseCount_;
}

void HttpClient::decreaseThreadUse() {
  bool last = false;
  {
    std::lock_guard<std::mutex> lock(threadUseMutex_);
    last = --threadUseCount_ == 0;
  }
  if (last) delete this;
}

void HttpClient::setTimeoutForConnect(int value) {
  std::lock_guard<std::mutex> lock(connectTimeoutMutex_);
  connectTimeout_ = value;
}

int HttpClient::getTimeoutForConnect() {
  std::lock_guard<std::mutex> lock(connectTimeoutMutex_);
  return connectTimeout_;
}

void HttpClient::setTimeoutForRead(int value) {
  std::lock_guard<std::mutex> lock(readTimeoutMutex_);
  readTimeout_ = value;
}

int HttpClient::getTimeoutForRead() {
  std::lock_guard<std::mutex> lock(readTimeoutMutex_);
  return readTimeout_;
}

void HttpClient::setMaxRequestSeconds(int value) {
  std::lock_guard<std::mutex> lock(maxRequestSecondsMutex_);
  maxRequestSeconds_ = value;
}

int HttpClient::getMaxRequestSeconds() {
  std::lock_guard<std::mutex> lock(maxRequestSecondsMutex_);
  return maxRequestSeconds_;
}

void HttpClient::setMaxBodyBytes(int64_t value) {
  std::lock_guard<std::mutex> lock(maxBodyBytesMutex_);
  maxBodyBytes_ = value;
}

int64_t HttpClient::getMaxBodyBytes() {
  std::lock_guard<std::mutex> lock(maxBodyBytesMutex_);
  return maxBodyBytes_;
}

}  // namespace gx::network
