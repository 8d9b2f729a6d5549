/*
 * Answers HTTP requests from a test with replies the test has set up, and records what came in and
 * what went out. A civetweb worker enters at onRequest(), handle() parses the request, answer()
 * picks the reply, and handle() encodes, logs and writes it. Workers and the test's thread share
 * the routes, scripted replies, tokens, logs and stall counter under one mutex, which is not held
 * while a route's handler runs or a reply is written. With a certificate, a TLS front passes
 * connections on to the plain server.
 */
#include "support/PublisherFakeServer.h"

#include <civetweb.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "CivetwebStop.h"
#include "publisher-sdk/net/Base64.h"
#include "publisher-sdk/net/DecodeGzipBase64.h"
#include "publisher-sdk/net/GzipUtility.h"

namespace vx::test {
namespace {

std::string fakeLower(std::string s) {
  // tolower() is undefined for negative values, so bytes above 127 go through unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

int fakeHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes form text: "a+b%21" gives "a b!". A percent sign without two hex digits after it is kept
// as it stands.
std::string fakeUnescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() + 0 && fakeHexDigit(text[i + 1]) >= 0 &&
               fakeHexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(fakeHexDigit(text[i + 1]) * 16 + fakeHexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

JsonValue fakeFormFields(const std::string& text) {
  JsonValue fields = JsonValue::object();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    std::string pair = text.substr(start, end - start);
    std::size_t eq = pair.find('=');
    // Without "=", eq is npos and the whole pair becomes the key: "a=1&b" gives a as "1" and b as
    // an empty string.
    std::string key = fakeUnescape(pair.substr(0, eq));
    std::string value = eq == std::string::npos ? "" : fakeUnescape(pair.substr(eq + 1));
    // Skips the empty pairs left by "&&" or a leading "&".
    if (!pair.empty()) fields.append(key, value);
    start = end + 1;
  }
  return fields;
}

const char* fakeReason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

void fakeSendHead(mg_connection* conn, const FakeReply& reply, std::size_t length) {
  // Collects all the optional header lines, not just the location. Each gets its line end here, so
  // entries in reply.fields must come without one, and an empty result leaves the head well
  // formed.
  std::string location = reply.location.empty() ? "" : "Location: " + reply.location + "\r\n";
  for (const std::string& field : reply.fields) location += field + "\r\n";
  mg_printf(conn, "HTTP/1.1 %d %s\r\nContent-Type: %s\r\nContent-Length: %zu\r\n%sConnection: close\r\n\r\n",
            reply.status, fakeReason(reply.status), reply.contentType.c_str(), length, location.c_str());
}

}  // namespace

// handle() stores names in lower case, so a name with capitals finds nothing.
std::string FakeRequest::header(const std::string& lowerName) const {
  auto it = headers.find(lowerName);
  return it == headers.end() ? "" : it->second;
}

std::string FakeRequest::param(const char* key) const {
  if (!params) return "";
  const JsonValue* value = params->find(key);
  return value && value->isString() ? value->asString() : "";
}

// Unlike param(), also turns a number into text, so a test can read a field the same way whether a
// JSON body held 7 or "7". Other types give an empty string.
std::string FakeRequest::paramText(const char* key) const {
  if (!params) return "";
  const JsonValue* value = params->find(key);
  if (!value) return "";
  if (value->isString()) return value->asString();
  if (value->isNumber()) return std::to_string(value->asInt());
  return "";
}

// Reads leading digits and ignores what follows: "12abc" gives 12. Text without a number, or one
// too large for int, gives 0.
int fakeWholeNumber(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}

JsonValue fakeObject(std::initializer_list<std::pair<const char*, JsonValue>> fields) {
  JsonValue object = JsonValue::object();
  for (const auto& field : fields) object.set(field.first, field.second);
  return object;
}

// Leaves the body kind and content type at the defaults of FakeReply.
FakeReply FakeReply::scrambled(JsonValue value, int status) {
  FakeReply r;
  r.status = status;
  r.json = std::move(value);
  return r;
}

FakeReply FakeReply::plainJson(JsonValue value, std::string contentType, int status) {
  FakeReply r;
  r.status = status;
  r.body = Body::kJson;
  r.contentType = std::move(contentType);
  r.json = std::move(value);
  return r;
}

FakeReply FakeReply::bytes(std::string raw, std::string contentType, int status) {
  FakeReply r;
  r.status = status;
  r.body = Body::kRaw;
  r.contentType = std::move(contentType);
  r.raw = std::move(raw);
  return r;
}

FakeReply FakeReply::stall() {
  FakeReply r;
  r.fault = Fault::kStall;
  return r;
}

FakeReply FakeReply::closed() {
  FakeReply r;
  r.fault = Fault::kClose;
  return r;
}

// Content-Length still covers the whole body; only the writes are split, by handle().
FakeReply FakeReply::inTwoChunks(std::string raw, std::string contentType) {
  FakeReply r = bytes(std::move(raw), std::move(contentType));
  r.fault = Fault::kChunks;
  return r;
}

PublisherFakeServer::PublisherFakeServer(Options options) : options_(std::move(options)) {
  // https goes through a TLS front of our own: the system's civetweb cannot load
  // the TLS functions of the installed OpenSSL.
  std::vector<const char*> opts = {"listening_ports", "127.0.0.1:0", "num_threads", "32", "enable_keep_alive", "no",
                                   nullptr};
  mg_callbacks callbacks;
  // Callbacks left unset must be null, or civetweb would call through garbage.
  std::memset(&callbacks, 0, sizeof(callbacks));
  callbacks.begin_request = &PublisherFakeServer::onRequest;
  ctx_ = mg_start(&callbacks, this, opts.data());
  if (!ctx_) throw std::runtime_error("the fake publisher server did not start");
  // Port 0 in the options lets the system choose a free port, so the real one has to be read back.
  mg_server_port ports[4];
  int n = mg_get_server_ports(ctx_, 4, ports);
  if (n < 1) {
    mg_stop(ctx_);
    throw std::runtime_error("the fake publisher server has no port");
  }
  port_ = ports[0].port;
  if (!options_.certificateFile.empty()) {
    // The destructor does not run when a constructor throws, so civetweb is stopped by hand before
    // the error goes on.
    try {
      tls_ = std::make_unique<gx::test::TlsFront>(options_.certificateFile, port_);
    } catch (...) {
      mg_stop(ctx_);
      throw;
    }
    // From here port_ is the front's port, the one clients use; civetweb's own was handed to the
    // front above.
    port_ = tls_->port();
  }
}

PublisherFakeServer::~PublisherFakeServer() {
  // Order matters: stalled workers are woken first so that they can finish, then the front goes,
  // then the server it forwards to.
  releaseStalls();
  tls_.reset();
  gx::stopCivetwebPromptly(ctx_);
}

std::string PublisherFakeServer::origin() const {
  return std::string(options_.certificateFile.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_);
}

void PublisherFakeServer::route(const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = std::move(handler);
}

// Replies queue up per path and are used once each, in order, ahead of any route. When the queue
// is empty the route answers again.
void PublisherFakeServer::script(const std::string& path, FakeReply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  scripted_[path].push_back(std::move(reply));
}

void PublisherFakeServer::requireBearer(const std::string& path, std::string token) {
  std::lock_guard<std::mutex> lock(mutex_);
  bearer_[path] = std::move(token);
}

void PublisherFakeServer::setBearerOptional(bool optional) {
  std::lock_guard<std::mutex> lock(mutex_);
  bearerOptional_ = optional;
}

std::vector<FakeRequest> PublisherFakeServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return log_;
}

std::size_t PublisherFakeServer::requestCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return log_.size();
}

void PublisherFakeServer::releaseStalls() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A counter rather than a flag: each waiter compares it with the value it saw, so stalls that
    // begin later wait again without anything to switch back.
    ++stallGeneration_;
  }
  stallEnded_.notify_all();
}

void PublisherFakeServer::reset() {
  // Called before locking, since it takes the same non-recursive mutex.
  releaseStalls();
  // The wait gives up the lock, which onRequest() needs to lower the count. Waiting for zero keeps
  // a late request from writing into the cleared logs. After 15 seconds the clearing goes ahead
  // regardless; the request listener stays set.
  std::unique_lock<std::mutex> lock(mutex_);
  // A request ends within the stall bound once its client is gone.
  answered_.wait_for(lock, std::chrono::seconds(15), [this] { return answering_ == 0; });
  routes_.clear();
  scripted_.clear();
  bearer_.clear();
  bearerOptional_ = false;
  log_.clear();
  sent_.clear();
}

void PublisherFakeServer::setRequestListener(std::function<void(const FakeRequest&)> listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  requestListener_ = std::move(listener);
}

std::vector<PublisherFakeServer::SentReply> PublisherFakeServer::replies() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sent_;
}

// Encodes the JSON as base64, adds a key value to each character, and writes the sums in decimal,
// joined by "_" between "x" and "y", before compressing. With key values 1 and 2, "QU" (81, 85)
// becomes "x82_87y". A failure to write or compress gives an empty string.
std::string PublisherFakeServer::scramble(const JsonValue& value) const {
  std::string json, error;
  if (!writeJson(value, &json, &error)) return "";
  std::string base64 = base64Encode(json);
  std::string text = "x";
  for (std::size_t i = 0; i < base64.size(); ++i) {
    if (i) text += '_';
    // The key repeats every 64 characters, so options_.keys needs at least 64 entries.
    text += std::to_string(static_cast<unsigned char>(base64[i]) + static_cast<unsigned>(options_.keys[i % 64]));
  }
  text += 'y';
  return zqtLFCGzipUtillity::gzipData(text).value_or("");
}

int PublisherFakeServer::onRequest(mg_connection* conn) {
  auto* self = static_cast<PublisherFakeServer*>(mg_get_user_data(mg_get_context(conn)));
  {
    std::lock_guard<std::mutex> lock(self->mutex_);
    // Counts the request until its reply is written or dropped, which is what reset() waits on.
    ++self->answering_;
  }
  self->handle(conn);
  {
    std::lock_guard<std::mutex> lock(self->mutex_);
    --self->answering_;
  }
  self->answered_.notify_all();
  // A non-zero result tells civetweb that the request has been dealt with.
  return 1;
}

FakeReply PublisherFakeServer::answer(const FakeRequest& request) {
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    log_.push_back(request);
    // Runs with the mutex held, so a listener that calls back into a locking method of this
    // server, such as requests(), would deadlock.
    if (requestListener_) requestListener_(request);
    auto token = bearer_.find(request.path);
    const std::string sent = request.header("authorization");
    // Checked before the scripted replies, so a refused request does not use one up. With the
    // optional setting a request without the header passes, but a wrong token still gets 401.
    if (token != bearer_.end() && sent != "Bearer " + token->second && !(bearerOptional_ && sent.empty())) {
      return FakeReply::bytes("unauthorized", "text/plain", 401);
    }
    auto queue = scripted_.find(request.path);
    if (queue != scripted_.end() && !queue->second.empty()) {
      FakeReply reply = std::move(queue->second.front());
      queue->second.pop_front();
      return reply;
    }
    auto it = routes_.find(request.path);
    if (it == routes_.end()) return FakeReply::bytes("no route", "text/plain", 404);
    // Copied so that it can run after the lock is released; a handler may therefore call route(),
    // script() or requests().
    handler = it->second;
  }
  return handler(request);
}

void PublisherFakeServer::handle(mg_connection* conn) {
  const mg_request_info* info = mg_get_request_info(conn);
  FakeRequest request;
  request.method = info->request_method ? info->request_method : "";
  // Unnormalised, so a doubled slash shows.
  const char* rawUri = info->local_uri_raw ? info->local_uri_raw : info->local_uri;
  std::string uri = rawUri ? rawUri : "";
  // Routes, scripts and tokens are matched without the prefix: with "/api" as prefix, "/api/login"
  // is looked up as "/login". Other paths stay whole.
  request.path = uri.rfind(options_.apiPrefix, 0) == 0 ? uri.substr(options_.apiPrefix.size()) : uri;
  request.query = info->query_string ? info->query_string : "";
  for (int i = 0; i < info->num_headers; ++i) {
    // A header sent twice keeps its last value.
    request.headers[fakeLower(info->http_headers[i].name)] = info->http_headers[i].value;
  }
  char buffer[16384];
  for (int n; (n = mg_read(conn, buffer, sizeof(buffer))) > 0;) request.body.append(buffer, static_cast<std::size_t>(n));

  std::string type = fakeLower(request.header("content-type"));
  // The method and content type decide where the parameters come from. A request other than GET
  // with an empty body leaves them unset, and param() then returns an empty string.
  if (request.method == "GET") {
    request.params = fakeFormFields(request.query);
  } else if (type.rfind("application/x-www-form-urlencoded", 0) == 0) {
    request.params = fakeFormFields(request.body);
  } else if (!request.body.empty()) {
    request.params = DecodeGzipBase64::decodingJSON(request.body, options_.keys, options_.requestCap);
  }

  FakeReply reply = answer(request);
  if (reply.fault == FakeReply::Fault::kStall) {
    std::unique_lock<std::mutex> lock(mutex_);
    std::uint64_t generation = stallGeneration_;
    // Ends on releaseStalls() or after 10 seconds, then returns without writing anything. The
    // bound is shorter than the wait in reset().
    stallEnded_.wait_for(lock, std::chrono::seconds(10), [this, generation] { return stallGeneration_ != generation; });
    return;
  }
  if (reply.fault == FakeReply::Fault::kClose) return;
  std::string body;
  switch (reply.body) {
    case FakeReply::Body::kScrambled: body = scramble(reply.json); break;
    case FakeReply::Body::kJson: {
      std::string error;
      writeJson(reply.json, &body, &error);
      break;
    }
    case FakeReply::Body::kRaw: body = reply.raw; break;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Logged before writing, so a client that has its reply can already find it in replies().
    // Stalled and closed requests never get here.
    sent_.push_back({request.path, reply.body, body});
  }
  fakeSendHead(conn, reply, body.size());
  if (reply.fault == FakeReply::Fault::kChunks) {
    // Five bytes go out as two and then three; the pause makes it likely that the client reads
    // them separately.
    std::size_t half = body.size() / 2;
    mg_write(conn, body.data(), half);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    mg_write(conn, body.data() + half, body.size() - half);
    return;
  }
  mg_write(conn, body.data(), body.size());
}

}  // namespace vx::test
