#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "publisher-sdk/net/JsonValue.h"
#include "support/TlsFront.h"

struct mg_context;
struct mg_connection;

namespace vx::test {

// One request as the fake publisher server saw it.
struct FakeRequest {
  std::string method;
  std::string path;  // the route: the URI after the API prefix
  std::string query;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  // The decoded parameters: the scrambled body's object, the form fields or the
  // query's fields (texts). Nothing when a body did not decode.
  std::optional<JsonValue> params;

  std::string header(const std::string& lowerName) const;
  // A text parameter; "" when absent or not a text.
  std::string param(const char* key) const;
  // A text parameter, or a number as its decimal text; "" otherwise.
  std::string paramText(const char* key) const;
};

// The whole number a parameter's text spells; 0 when it spells none.
int fakeWholeNumber(const std::string& text);
// A JSON object of the fields, as the fakes' replies are built.
JsonValue fakeObject(std::initializer_list<std::pair<const char*, JsonValue>> fields);

// What the fake answers.
struct FakeReply {
  enum class Body { kScrambled, kJson, kRaw };
  enum class Fault {
    kNone,
    kStall,   // holds the request until the server stops or stalls are released
    kClose,   // closes the connection without a reply
    kChunks,  // the raw bytes in two writes with a pause between
  };
  int status = 200;
  std::string contentType = "text/html";
  Body body = Body::kScrambled;
  JsonValue json;
  std::string raw;
  std::string location;  // a Location header (redirects)
  std::vector<std::string> fields;  // more header lines, "Name: value"
  Fault fault = Fault::kNone;

  // Base64 without line breaks, as the publisher's server writes it.
  static FakeReply scrambled(JsonValue value, int status = 200);
  static FakeReply plainJson(JsonValue value, std::string contentType = "application/json", int status = 200);
  static FakeReply bytes(std::string raw, std::string contentType, int status = 200);
  static FakeReply stall();
  static FakeReply closed();
  static FakeReply inTwoChunks(std::string raw, std::string contentType = "text/html");
};

// The publisher's server on loopback (civetweb on 127.0.0.1, port chosen by the
// system), speaking both transports: scrambled bodies with the test key table,
// and form fields or query fields with JSON replies.
class PublisherFakeServer {
 public:
  using Handler = std::function<FakeReply(const FakeRequest&)>;

  struct Options {
    std::u16string keys;          // the scramble key table (64 entries)
    std::string certificateFile;  // leaf certificate and key: serve https
    std::string apiPrefix = "/sdkapicoupon2/";
    // The largest scrambled request body unpacked. Requests are decoded on the
    // server's threads, which never read the SDK host's settings.
    std::uint64_t requestCap = 16u << 20;
  };

  explicit PublisherFakeServer(Options options);
  ~PublisherFakeServer();
  PublisherFakeServer(const PublisherFakeServer&) = delete;
  PublisherFakeServer& operator=(const PublisherFakeServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" (or https), without a path.
  std::string origin() const;

  // Answers every request on `path` (after the API prefix) that no scripted reply takes.
  void route(const std::string& path, Handler handler);
  // Replies taken one per request, before the route's handler.
  void script(const std::string& path, FakeReply reply);
  // Requests on `path` without "Authorization: Bearer <token>" get a 401.
  void requireBearer(const std::string& path, std::string token);
  // Requests that carry no Authorization header at all pass those checks (a
  // password login hands out no token); another token still gets the 401.
  void setBearerOptional(bool optional);

  std::vector<FakeRequest> requests() const;
  // Hears each request as it is logged, before its reply is written (on the
  // server's threads, one at a time, in the log's order).
  void setRequestListener(std::function<void(const FakeRequest&)> listener);
  // The bodies answered so far, with their route, in order.
  struct SentReply {
    std::string path;
    FakeReply::Body kind;
    std::string body;
  };
  std::vector<SentReply> replies() const;
  std::size_t requestCount() const;
  // Ends every stalled request (they close without a reply).
  void releaseStalls();
  // Back to no routes, scripts, token checks or logged requests; stalls end, and
  // requests still being answered finish first, so none outlives the test that
  // sent it. Starting the server takes long (civetweb stops on a 2 s poll), so
  // test suites share one and reset it per test.
  void reset();

  // The scrambled body of a value as the server writes it.
  std::string scramble(const JsonValue& value) const;

 private:
  static int onRequest(mg_connection* conn);
  void handle(mg_connection* conn);
  FakeReply answer(const FakeRequest& request);

  Options options_;
  mg_context* ctx_ = nullptr;
  int port_ = 0;
  std::unique_ptr<gx::test::TlsFront> tls_;
  mutable std::mutex mutex_;
  std::condition_variable stallEnded_;
  std::uint64_t stallGeneration_ = 0;
  std::condition_variable answered_;
  int answering_ = 0;  // requests inside handle()
  std::map<std::string, Handler> routes_;
  std::map<std::string, std::deque<FakeReply>> scripted_;
  std::map<std::string, std::string> bearer_;
  bool bearerOptional_ = false;
  std::vector<FakeRequest> log_;
  std::function<void(const FakeRequest&)> requestListener_;
  std::vector<SentReply> sent_;
};

}  // namespace vx::test
