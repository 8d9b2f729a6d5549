// A WebSocket client's handling of what a peer sends: fragments gathered into
// messages under the size cap, the UTF-8 check of text as it arrives, close
// frames and their codes, and sends cut into fragments that the socket takes in
// part. The library's network is left out: the program defines the few library
// functions the client calls, and the fuzzer plays the library's network thread,
// calling the client's event callback with frames the input describes. Every
// delivered message is checked against what was sent.
#include <libwebsockets.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "FuzzLeakChecks.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/WebSocket.h"
#include "network/WebSocketShared.h"

using gx::network::WebSocket;
using gx::network::WsThreadHelper;

namespace {

// The library's view of one connection, as the fuzzer sets it for each callback.
struct FakeConnection {
  WebSocket* socket = nullptr;
  bool binary = false;
  bool final = true;
  size_t framePayloadLeft = 0;
  size_t writeLimit = SIZE_MAX;  // bytes one write takes
};

struct FakeLibrary {
  std::mutex mutex;
  std::condition_variable wake;
  bool woken = false;
  FakeConnection* connected = nullptr;  // the last connection made, until taken
  int closeStatus = 0;
};

FakeLibrary& fakeLibrary() {
  static FakeLibrary* library = new FakeLibrary();
  return *library;
}

int g_fakeContext = 0;
int g_fakeVhost = 0;

FakeConnection* fakeOf(struct lws* wsi) { return reinterpret_cast<FakeConnection*>(wsi); }

}  // namespace

extern "C" {

void lws_set_log_level(int, void (*)(int, const char*)) {}

struct lws_context* lws_create_context(const struct lws_context_creation_info*) {
  return reinterpret_cast<struct lws_context*>(&g_fakeContext);
}

void lws_context_destroy(struct lws_context*) {}

struct lws_vhost* lws_create_vhost(struct lws_context*, const struct lws_context_creation_info*) {
  return reinterpret_cast<struct lws_vhost*>(&g_fakeVhost);
}

// Sleeps until woken; every wake counts as traffic, so the network thread does
// not pause between passes.
int lws_service(struct lws_context*, int) {
  FakeLibrary& library = fakeLibrary();
  std::unique_lock<std::mutex> lock(library.mutex);
  library.wake.wait_for(lock, std::chrono::milliseconds(50), [&] { return library.woken; });
  library.woken = false;
  gx::network::wsNoteNetworkTraffic();
  return 0;
}

void lws_cancel_service(struct lws_context*) {
  FakeLibrary& library = fakeLibrary();
  std::lock_guard<std::mutex> lock(library.mutex);
  library.woken = true;
  library.wake.notify_all();
}

struct lws* lws_client_connect_via_info(const struct lws_client_connect_info* info) {
  auto* connection = new FakeConnection();
  connection->socket = static_cast<WebSocket*>(info->userdata);
  auto* wsi = reinterpret_cast<struct lws*>(connection);
  if (info->pwsi) *info->pwsi = wsi;
  FakeLibrary& library = fakeLibrary();
  std::lock_guard<std::mutex> lock(library.mutex);
  library.connected = connection;
  library.wake.notify_all();
  return wsi;
}

void* lws_wsi_user(struct lws* wsi) { return fakeOf(wsi)->socket; }
const struct lws_protocols* lws_get_protocol(struct lws*) { return nullptr; }
int lws_callback_on_writable(struct lws*) { return 1; }
int lws_frame_is_binary(struct lws* wsi) { return fakeOf(wsi)->binary ? 1 : 0; }
size_t lws_remaining_packet_payload(struct lws* wsi) { return fakeOf(wsi)->framePayloadLeft; }
int lws_is_final_fragment(struct lws* wsi) { return fakeOf(wsi)->final ? 1 : 0; }
void lws_close_reason(struct lws*, enum lws_close_status status, unsigned char*, size_t) {
  fakeLibrary().closeStatus = status;
}
void lws_set_timer_usecs(struct lws*, lws_usec_t) {}
void lws_set_timeout(struct lws*, enum pending_timeout, int) {}
int lws_rx_flow_control(struct lws*, int) { return 0; }
int lws_write(struct lws* wsi, unsigned char*, size_t length, enum lws_write_protocol) {
  const size_t limit = fakeOf(wsi)->writeLimit;
  return static_cast<int>(length < limit ? length : limit);
}

}  // extern "C"

namespace {

// Whether the bytes are UTF-8 (no surrogates, no overlong forms, at most U+10FFFF).
bool isUtf8(const std::string& text) {
  size_t i = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  while (i < text.size()) {
    const unsigned char c = s[i];
    size_t n = 0;
    uint32_t low = 0;
    uint32_t v = 0;
    if (c < 0x80) { ++i; continue; }
    if (c >= 0xC2 && c <= 0xDF) { n = 1; low = 0x80; v = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 2; low = 0x800; v = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 3; low = 0x10000; v = c & 0x07; }
    else return false;
    if (text.size() - i <= n) return false;
    for (size_t k = 1; k <= n; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      v = (v << 6) | (s[i + k] & 0x3F);
    }
    if (v < low || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

class Recorder : public WebSocket::Delegate {
 public:
  void handleOpen(WebSocket*) override {}
  void handleMessage(WebSocket* ws, const WebSocket::Data& data) override {
    delivered.emplace_back(data.bytes, static_cast<size_t>(data.len));
    binary.push_back(data.isBinary);
    if (!data.isBinary && data.bytes[data.len] != '\0') __builtin_trap();
    if (destroyOnMessage && ws == socket) {
      delete socket;  // a handler may destroy the socket that called it
      socket = nullptr;
    }
  }
  void handleClose(WebSocket*) override { ++closes; }
  void handleError(WebSocket*, WebSocket::ErrorCode) override { ++errors; }

  WebSocket* socket = nullptr;
  bool destroyOnMessage = false;
  std::vector<std::string> delivered;
  std::vector<bool> binary;
  int closes = 0;
  int errors = 0;
};

// Reads the input front to back; past its end every read gives 0.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t u16() { return static_cast<uint16_t>(byte() | byte() << 8); }
  std::string bytes(size_t n) {
    n = n < size_ - at_ ? n : size_ - at_;
    std::string out(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

gx::Director* director() {
  static gx::Director* made = [] {
    gx::Director* d = gx::Director::getInstance();
    // A socket that lives for the whole run keeps the network thread up.
    static WebSocket* keeper = new WebSocket();
    (void)keeper;
    return d;
  }();
  return made;
}

// The end of the library's pass, then a frame: what the pass gathered reaches
// the delegate.
void runEngineThread() {
  {
    std::lock_guard<std::recursive_mutex> global(gx::network::wsGlobalMutex());
    if (gx::network::g_wsHelper) gx::network::g_wsHelper->postGatheredEvents();
  }
  director()->getScheduler()->update(0.0f);
}

FakeConnection* connect(WebSocket& socket, Recorder& recorder) {
  FakeLibrary& library = fakeLibrary();
  if (!socket.init(recorder, "ws://fuzz.invalid/")) __builtin_trap();
  std::unique_lock<std::mutex> lock(library.mutex);
  library.wake.wait_for(lock, std::chrono::seconds(10), [&] { return library.connected != nullptr; });
  FakeConnection* connection = library.connected;
  library.connected = nullptr;
  return connection;
}

int callback(FakeConnection* connection, lws_callback_reasons reason, const std::string& in = std::string()) {
  return WsThreadHelper::libraryCallback(reinterpret_cast<struct lws*>(connection), reason, nullptr,
                                         in.empty() ? nullptr : const_cast<char*>(in.data()), in.size());
}

constexpr int64_t kCaps[] = {0, 1, 7, 64, 1000, 70000};

}  // namespace

// The network thread allocates on its own schedule.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzleaks::perRunChecksOffUnlessAsked(argc, argv);
  return 0;
}

// Input: a set-up byte (message cap, invalid text accepted, handler destroys the
// socket), then events, each an event byte and its operands.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8192) return 0;
  director();
  Input input(data, size);
  const uint8_t setup = input.byte();
  const int64_t cap = kCaps[setup % 6];
  const bool acceptInvalid = setup & 0x08;

  Recorder recorder;
  recorder.destroyOnMessage = setup & 0x10;
  auto* socket = new WebSocket();
  recorder.socket = socket;
  socket->setMaxMessageSize(cap);
  socket->setAcceptInvalidUtf8(acceptInvalid);
  socket->setMaxPendingMessages(setup & 0x20 ? 2 : 0);
  FakeConnection* connection = connect(*socket, recorder);
  if (!connection) __builtin_trap();
  callback(connection, LWS_CALLBACK_CLIENT_ESTABLISHED);

  // What the harness expects: whole messages within the cap, of valid text.
  std::string message;
  bool messageBinary = false;
  bool inMessage = false;
  bool failed = false;
  bool failedByMessage = false;
  std::vector<std::string> expected;
  bool closed = false;
  int events = 0;
  while (!input.done() && !closed && ++events < 64) {
    const uint8_t event = input.byte();
    switch (event % 8) {
      case 0:
      case 1:
      case 2: {  // a frame: its flags, its bytes, and the size of the pieces it arrives in
        const bool binary = event & 0x10;
        const bool final = event & 0x20;
        const size_t length = input.u16() % 4096;
        const size_t piece = 1 + input.byte();
        const std::string frame = input.bytes(length);  // shorter when the input ends
        if (!inMessage) {
          messageBinary = binary;
          inMessage = true;
          message.clear();
        }
        connection->binary = binary;
        connection->final = final;
        size_t at = 0;
        do {
          const std::string bytes = frame.substr(at, piece);
          at += bytes.size();
          connection->framePayloadLeft = frame.size() - at;
          message += bytes;
          callback(connection, LWS_CALLBACK_CLIENT_RECEIVE, bytes);
        } while (at < frame.size());
        if (final) {
          inMessage = false;
          const bool fits = cap <= 0 || static_cast<int64_t>(message.size()) <= cap;
          if (!failed && fits && (messageBinary || acceptInvalid || isUtf8(message))) {
            expected.push_back(message);
          } else {
            failed = failedByMessage = true;
          }
        }
        break;
      }
      case 3: {  // the peer's close frame
        const std::string payload = input.bytes(input.byte() % 128);
        callback(connection, LWS_CALLBACK_WS_PEER_INITIATED_CLOSE, payload);
        closed = true;  // the library answers or ends the connection: nothing more arrives
        break;
      }
      case 4: {  // a send from the engine thread, then writable callbacks
        const std::string text = input.bytes(input.u16() % 2048);
        if (recorder.socket) {
          if (event & 0x10) {
            recorder.socket->send(reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<unsigned int>(text.size()));
          } else {
            recorder.socket->send(text);
          }
        }
        connection->writeLimit = 1 + input.byte() * 16;
        for (int i = 0; i < 4 && !closed; ++i) closed = callback(connection, LWS_CALLBACK_CLIENT_WRITEABLE) != 0;
        break;
      }
      case 5:
        callback(connection, LWS_CALLBACK_TIMER);
        break;
      case 6:
        runEngineThread();
        break;
      default:
        if (recorder.socket && (event & 0x10)) recorder.socket->closeAsync();
        closed = callback(connection, LWS_CALLBACK_CLIENT_WRITEABLE) != 0;
        break;
    }
    if (!recorder.socket) closed = true;
  }
  // The engine thread hands a socket's messages to its handlers for a few
  // milliseconds a frame and keeps the rest for the next: frames run until one
  // delivers nothing more.
  for (int frame = 0; frame < 100000; ++frame) {
    const size_t delivered = recorder.delivered.size();
    const int errors = recorder.errors;
    const bool alive = recorder.socket != nullptr;
    runEngineThread();
    if (recorder.delivered.size() == delivered && recorder.errors == errors && (recorder.socket != nullptr) == alive) {
      break;
    }
  }

  // Delivered messages are the whole, checked ones, in order; any other
  // message failed the connection, and nothing after it was delivered.
  const bool destroyed = recorder.socket == nullptr;
  if (recorder.delivered.size() > expected.size()) __builtin_trap();
  if (!destroyed && recorder.errors == 0 && recorder.delivered.size() != expected.size()) __builtin_trap();
  if (!destroyed && failedByMessage && recorder.errors == 0) __builtin_trap();
  for (size_t i = 0; i < recorder.delivered.size(); ++i) {
    if (recorder.delivered[i] != expected[i]) __builtin_trap();
    if (!recorder.binary[i] && !acceptInvalid && !isUtf8(recorder.delivered[i])) __builtin_trap();
    if (cap > 0 && static_cast<int64_t>(recorder.delivered[i].size()) > cap) __builtin_trap();
  }

  delete recorder.socket;  // the library then ends the connection it left
  callback(connection, LWS_CALLBACK_WSI_DESTROY);
  delete connection;
  director()->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
  return 0;
}
