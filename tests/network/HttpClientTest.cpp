#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HttpTestSupport.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

namespace {

using gx::network::HttpClient;
using gx::network::HttpRequest;
using gx::network::HttpResponse;
using gx::network::RequestMethod;
using gx::test::HttpReply;

// What one callback saw of its response.
struct SeenResponse {
  std::string tag;
  bool succeeded = false;
  int64_t code = 0;
  std::string body;
  std::string header;
  std::string error;
};

class HttpClientTest : public gxtest::HttpFixture {
 protected:
  void TearDown() override {
    HttpClient::destroyInstance();
    // What a client detached earlier in the test left behind (destroyInstance
    // of no client releases nothing).
    HttpClient::releaseLeftRequests();
    gxtest::HttpFixture::TearDown();
  }
  // A request that records its response under `tag`.
  HttpRequest* makeRequest(const std::string& tag, const std::string& url, RequestMethod method = RequestMethod::GET) {
    auto* request = new HttpRequest();
    request->setTag(tag);
    request->setUrl(url);
    request->setMethod(method);
    request->setResponseCallback([this](HttpClient*, HttpResponse* response) {
      SeenResponse seen;
      seen.tag = response->getHttpRequest()->getTag();
      seen.succeeded = response->isSucceed();
      seen.code = response->getResponseCode();
      seen.body.assign(response->getResponseData().begin(), response->getResponseData().end());
      seen.header.assign(response->getResponseHeader().begin(), response->getResponseHeader().end());
      seen.error = response->getErrorText();
      seen_.push_back(seen);
    });
    return request;
  }
  void send(HttpRequest* request, bool immediate = false) {
    if (immediate) {
      HttpClient::getInstance()->sendImmediate(request);
    } else {
      HttpClient::getInstance()->send(request);
    }
    request->release();
  }
  std::vector<std::string> tags() const {
    std::vector<std::string> out;
    for (const SeenResponse& seen : seen_) out.push_back(seen.tag);
    return out;
  }
  std::vector<SeenResponse> seen_;
};

TEST_F(HttpClientTest, QueuedRequestsAreAnsweredInSendOrder) {
  HttpReply slow;
  slow.body = "first";
  slow.delayMs = 200;
  server().on("/a", slow);
  server().on("/b", HttpReply{200, "second"});
  server().on("/c", HttpReply{200, "third"});
  send(makeRequest("a", server().url("/a")));
  send(makeRequest("b", server().url("/b")));
  send(makeRequest("c", server().url("/c")));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 3; }));
  EXPECT_EQ(tags(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(seen_[0].body, "first");
  EXPECT_EQ(seen_[2].body, "third");
  // One at a time: the server saw them in send order too.
  const auto requests = server().requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].path, "/a");
  EXPECT_EQ(requests[2].path, "/c");
}

TEST_F(HttpClientTest, AnImmediateRequestOvertakesASlowQueuedOne) {
  HttpReply slow;
  slow.delayMs = 500;
  server().on("/slow", slow);
  server().on("/fast", HttpReply{200, "fast"});
  send(makeRequest("slow", server().url("/slow")));
  send(makeRequest("fast", server().url("/fast")), true);
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 2; }));
  EXPECT_EQ(tags(), (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpClientTest, DestroyInstanceBeforeAnySendDropsTheClientAtOnce) {
  HttpClient* client = HttpClient::getInstance();
  ASSERT_NE(client, nullptr);
  client->setTimeoutForConnect(5);
  client->setTimeoutForRead(7);
  HttpClient::destroyInstance();
  HttpClient::destroyInstance();  // nothing left to detach
  HttpClient* fresh = HttpClient::getInstance();
  EXPECT_EQ(fresh->getTimeoutForConnect(), 30);
  EXPECT_EQ(fresh->getTimeoutForRead(), 60);
  // A null request starts the queue thread and queues nothing; an immediate one does nothing.
  fresh->send(nullptr);
  fresh->sendImmediate(nullptr);
  settle(100);
  EXPECT_TRUE(server().requests().empty());
}

// The director (and its scheduler) can go before the client; detaching then must not
// reach the freed scheduler.
TEST_F(HttpClientTest, DestroyInstanceAfterTheDirectorWentIsSafe) {
  ASSERT_NE(HttpClient::getInstance(), nullptr);
  director_->release();
  director_ = gx::Director::getInstance();
  HttpClient::destroyInstance();
  HttpClient* fresh = HttpClient::getInstance();
  ASSERT_NE(fresh, nullptr);
  server().on("/after", HttpReply{200, "after"});
  send(makeRequest("after", server().url("/after")));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 1; }));
  EXPECT_EQ(seen_[0].body, "after");
}

TEST_F(HttpClientTest, DestroyInstanceDuringARequestDeliversNothing) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate" : "queued");
    server().reset();
    HttpReply slow;
    slow.delayMs = 300;
    server().on("/slow", slow);
    send(makeRequest("slow", server().url("/slow")), immediate);
    ASSERT_TRUE(framesUntil([&] { return server().requests().size() == 1; }));
    HttpClient::destroyInstance();
    settle(700);
    EXPECT_TRUE(seen_.empty());
  }
}

// Reference counts are not atomic: what a detached client's threads leave behind
// waits for the engine thread instead of being released on the worker.
TEST_F(HttpClientTest, RequestsLeftByADetachedClientAreReleasedOnTheEngineThread) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate" : "queued");
    server().reset();
    HttpReply slow;
    slow.delayMs = 200;
    server().on("/left", slow);
    HttpRequest* request = makeRequest("left", server().url("/left"));
    request->retain();  // the test's own hold, to watch the count
    send(request, immediate);
    ASSERT_TRUE(framesUntil([&] { return server().requests().size() == 1; }));
    HttpClient::destroyInstance();
    // The answer comes, the worker ends and leaves the request parked: the test's
    // hold, the client's and the response's. No frame runs meanwhile.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (HttpClient::leftRequestCount() == 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(HttpClient::leftRequestCount(), 1u);
    EXPECT_EQ(request->getReferenceCount(), 3u);
    ASSERT_NE(HttpClient::getInstance(), nullptr);
    EXPECT_EQ(request->getReferenceCount(), 1u);
    EXPECT_TRUE(seen_.empty());
    request->release();
    HttpClient::destroyInstance();
  }
}

TEST_F(HttpClientTest, ADeliveryQueuedBeforeDestroyInstanceOutlivesTheQueueThread) {
  server().on("/done", HttpReply{200, "done"});
  send(makeRequest("done", server().url("/done")));
  // No frame runs: the answer waits in the scheduler while the client is
  // detached and its queue thread ends.
  for (int i = 0; i < 400 && server().requests().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(server().requests().size(), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  HttpClient::destroyInstance();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  settle(100);  // the delivery runs on the kept client and finds nothing to deliver
  EXPECT_TRUE(seen_.empty());
}

// Scripts may clear the scheduler's queue of functions for the engine thread.
// A queued response whose delivery went that way goes out with the next one,
// so later responses are not each one delivery late.
TEST_F(HttpClientTest, AQueuedResponseWhoseDeliveryWasDroppedGoesOutWithTheNext) {
  server().on("/a", HttpReply{200, "a"});
  server().on("/b", HttpReply{200, "b"});
  send(makeRequest("a", server().url("/a")));
  for (int i = 0; i < 400 && server().requests().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(server().requests().size(), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a's delivery waits in the scheduler
  director_->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
  send(makeRequest("b", server().url("/b")));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 2; }, 3000)) << seen_.size();
  EXPECT_EQ(tags(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(seen_[1].body, "b");
  settle(100);
  EXPECT_EQ(seen_.size(), 2u);
}

// Counts where its last reference went.
class ThreadRecordingRequest : public HttpRequest {
 public:
  ThreadRecordingRequest(std::mutex* mutex, std::vector<std::thread::id>* releasedOn)
      : mutex_(mutex), releasedOn_(releasedOn) {}
  ~ThreadRecordingRequest() override {
    std::lock_guard<std::mutex> lock(*mutex_);
    releasedOn_->push_back(std::this_thread::get_id());
  }

 private:
  std::mutex* mutex_;
  std::vector<std::thread::id>* releasedOn_;
};

// Immediate deliveries dropped from the scheduler, even while their worker is
// still handing them over, leave their requests for the engine thread: reference
// counts are not atomic and releasing a request may run engine code.
TEST_F(HttpClientTest, DroppedImmediateDeliveriesReleaseTheirRequestsOnTheEngineThread) {
  server().on("/x", HttpReply{200, "x"});
  constexpr size_t kRequests = 48;
  std::mutex mutex;
  std::vector<std::thread::id> releasedOn;
  for (size_t i = 0; i < kRequests; ++i) {
    auto* request = new ThreadRecordingRequest(&mutex, &releasedOn);
    request->setUrl(server().url("/x"));
    request->setResponseCallback([this](HttpClient*, HttpResponse*) { seen_.push_back(SeenResponse{}); });
    HttpClient::getInstance()->sendImmediate(request);
    request->release();
  }
  gx::Scheduler* scheduler = director_->getScheduler();
  // Cleared over and over while the workers hand their deliveries in, then once more.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server().requests().size() < kRequests && std::chrono::steady_clock::now() < giveUp) {
    for (int i = 0; i < 1000; ++i) scheduler->removeAllFunctionsToBePerformedInEngineThread();
  }
  ASSERT_EQ(server().requests().size(), kRequests);
  for (auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
       std::chrono::steady_clock::now() < end;) {
    scheduler->removeAllFunctionsToBePerformedInEngineThread();
  }
  scheduler->removeAllFunctionsToBePerformedInEngineThread();
  {
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_TRUE(releasedOn.empty()) << releasedOn.size() << " released before the engine thread took them";
  }
  ASSERT_NE(HttpClient::getInstance(), nullptr);  // takes what was left
  settle(100);
  EXPECT_TRUE(seen_.empty());
  std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(releasedOn.size(), kRequests);
  for (const std::thread::id& id : releasedOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(HttpClientTest, SendsHeaderLinesAndBodiesAsTheMethodAllows) {
  server().on("/echo", HttpReply{200, "ok"});
  HttpRequest* post = makeRequest("post", server().url("/echo"), RequestMethod::POST);
  post->setHeaders({"X-NoSpace:abc", "X-OneSpace: abc", "Token", "X-Bad: a\r\nX-Injected: b"});
  send(post);
  HttpRequest* get = makeRequest("get", server().url("/echo"), RequestMethod::GET);
  get->setRequestData("ignored", 7);
  send(get);
  HttpRequest* put = makeRequest("put", server().url("/echo"), RequestMethod::PUT);
  put->setRequestData("put body", 8);
  send(put);
  send(makeRequest("delete", server().url("/echo"), RequestMethod::DELETE));
  send(makeRequest("none", server().url("/echo"), RequestMethod::NONE));
  HttpRequest* full = makeRequest("post body", server().url("/echo"), RequestMethod::POST);
  full->setRequestData("a=1&b=2", 7);
  send(full);
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 6; }));

  const auto requests = server().requests();
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].header("X-NoSpace"), "abc");
  EXPECT_EQ(requests[0].header("X-OneSpace"), "abc");
  EXPECT_EQ(requests[0].header("Token"), "Token");
  EXPECT_FALSE(requests[0].hasHeader("X-Injected"));
  EXPECT_FALSE(requests[0].hasHeader("X-Bad"));
  EXPECT_EQ(requests[0].body, "");
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].body, "");
  EXPECT_EQ(requests[2].method, "PUT");
  EXPECT_EQ(requests[2].body, "put body");
  EXPECT_EQ(requests[3].method, "DELETE");
  EXPECT_EQ(requests[4].method, "GET");  // no method named: the default
  EXPECT_EQ(requests[5].body, "a=1&b=2");
}

TEST_F(HttpClientTest, KeepsOnlyTheFinalResponseOfARedirect) {
  HttpReply moved;
  moved.status = 302;
  moved.body = "moved body";
  moved.headers = {{"Location", "/to"}, {"X-Stage", "first"}};
  server().on("/from", moved);
  HttpReply final;
  final.body = "final body";
  final.headers = {{"X-Stage", "final"}};
  server().on("/to", final);
  send(makeRequest("r", server().url("/from")));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 1; }));
  const SeenResponse& r = seen_[0];
  EXPECT_TRUE(r.succeeded);
  EXPECT_EQ(r.code, 200);
  EXPECT_EQ(r.body, "final body");
  EXPECT_EQ(r.header.rfind("HTTP/1.1 200 OK\n", 0), 0u) << r.header;
  EXPECT_NE(r.header.find("\nX-Stage: final"), std::string::npos) << r.header;
  EXPECT_EQ(r.header.find("first"), std::string::npos) << r.header;
  ASSERT_FALSE(r.header.empty());
  EXPECT_NE(r.header.back(), '\n');
}

TEST_F(HttpClientTest, AnHttpErrorStatusIsAnAnsweredRequest) {
  send(makeRequest("missing", server().url("/nothing-here")));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 1; }));
  EXPECT_TRUE(seen_[0].succeeded);
  EXPECT_EQ(seen_[0].code, 404);
  EXPECT_EQ(seen_[0].body, "not found");
  EXPECT_EQ(seen_[0].header.rfind("HTTP/1.1 404 Not Found\n", 0), 0u) << seen_[0].header;
}

TEST_F(HttpClientTest, FailedTransfersCarryLibcurlsText) {
  HttpReply cut;
  cut.body = std::string(4000, 'x');
  cut.cutShort = true;
  server().on("/cut", cut);
  const std::string refused = "http://127.0.0.1:" + std::to_string(gx::test::closedLoopbackPort()) + "/";
  HttpReply toFile;
  toFile.status = 302;
  toFile.headers = {{"Location", "file:///etc/hostname"}};
  server().on("/to-file", toFile);  // redirects go to http and https only
  const std::string badUrls[] = {refused, "http://[::1", "gopherx://127.0.0.1/", server().url("/cut"),
                                 server().url("/to-file")};
  for (const std::string& url : badUrls) send(makeRequest(url, url));
  ASSERT_TRUE(framesUntil([&] { return seen_.size() == 5; }));
  for (const SeenResponse& r : seen_) {
    SCOPED_TRACE(r.tag);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.code, -1);
    EXPECT_FALSE(r.error.empty());
    EXPECT_LE(r.error.size(), 255u);
    EXPECT_TRUE(r.body.empty());
    EXPECT_TRUE(r.header.empty());
  }
}

// A target whose handler records the call and which counts its deletion.
class RecordingTarget : public gx::Ref {
 public:
  explicit RecordingTarget(int* deleted) : deleted_(deleted) {}
  ~RecordingTarget() override { ++*deleted_; }
  void onResponse(HttpClient*, HttpResponse* response) { codes.push_back(response->getResponseCode()); }
  std::vector<int64_t> codes;

 private:
  int* deleted_;
};

TEST_F(HttpClientTest, CallsTheTargetsHandlerAndReleasesTheTargetOnce) {
  server().on("/t", HttpReply{200, "t"});
  int deleted = 0;
  auto* target = new RecordingTarget(&deleted);
  auto* request = new HttpRequest();
  request->setUrl(server().url("/t"));
  request->setResponseCallback(target, GX_HTTP_RESPONSE_HANDLER(RecordingTarget::onResponse));
  auto* silent = new HttpRequest();  // neither callback nor target: performed, nothing called
  silent->setUrl(server().url("/t"));
  HttpClient::getInstance()->send(silent);
  silent->release();
  HttpClient::getInstance()->send(request);
  request->release();
  ASSERT_TRUE(framesUntil([&] { return target->codes.size() == 1; }));
  EXPECT_EQ(target->codes[0], 200);
  EXPECT_EQ(server().requests().size(), 2u);
  EXPECT_EQ(deleted, 0);
  target->release();  // the request's reference went with the delivered response
  EXPECT_EQ(deleted, 1);
}

}  // namespace
