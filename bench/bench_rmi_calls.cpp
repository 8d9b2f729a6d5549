// Calls with reply objects through the whole RMI road (call, group batching,
// frame, socket, reply matching, reply object) against a plain asio client that
// writes and reads the same bytes. Both talk to one responder that answers every
// call frame with one frame of golden replies. Target: at most 1,200 instructions a
// call at 10,000 in flight; the ratios to plain asio are reported. Under callgrind,
// the instructions of one call are the inclusive cost of rmiRoadRound divided by the
// calls to CountingReply::onResponse (the replies matched), and of plainAsioRound
// divided by its calls times the window.
#include <benchmark/benchmark.h>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/rmi/ChannelManager.h"
#include "engine/rmi/Communicator.h"
#include "engine/rmi/Context.h"
#include "engine/rmi/ObjectAdapter.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMIConfig.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIConnectionEvent.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/Session.h"
#include "engine/rmi/SessionManager.h"
#include "framework/reactor/AsioTimerReactorImpl.h"
#include "framework/reactor/Reactor.h"
#include "framework/serialize/SerializeStream.h"

namespace {

using cdf::CHandle;

constexpr int kCallsPerRound = 10000;
constexpr uint16_t kBenchOperation = 0x2A;
constexpr int32_t kBenchArgument = 7;

void putLittle32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t getLittle32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Group entry size: one byte below 255, else 255 and four bytes.
size_t getEntrySize(const unsigned char* p, uint32_t& n) {
  if (p[0] < 255) {
    n = p[0];
    return 1;
  }
  n = getLittle32(p + 1);
  return 5;
}

std::string frameAround(const std::string& body) {
  std::string frame(1, '\x10');
  putLittle32(frame, static_cast<uint32_t>(body.size()));
  return frame + body;
}

// Answers each call of a received frame with status 0 and the int 7, all replies
// of one frame in one frame.
class CallResponder {
 public:
  CallResponder() {
    asio::ip::tcp::endpoint where(asio::ip::make_address("127.0.0.1"), 0);
    acceptor_.open(where.protocol());
    acceptor_.bind(where);
    acceptor_.listen(16);
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { acceptLoop(); });
  }
  ~CallResponder() {
    stop_ = true;
    asio::error_code ignored;
    asio::ip::tcp::socket poke(service_);
    poke.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), ignored);
    thread_.join();
    for (auto& s : sockets_) s->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    for (auto& t : answerThreads_) t.join();
  }
  std::string endpoint() const { return "127.0.0.1:" + std::to_string(port_); }
  uint16_t port() const { return port_; }

 private:
  void acceptLoop() {
    while (!stop_) {
      auto socket = std::make_shared<asio::ip::tcp::socket>(service_);
      asio::error_code error;
      acceptor_.accept(*socket, error);
      if (error || stop_) break;
      socket->set_option(asio::ip::tcp::no_delay(true));
      sockets_.push_back(socket);
      answerThreads_.emplace_back([socket] { answerLoop(*socket); });
    }
  }
  static void answerLoop(asio::ip::tcp::socket& socket) {
    std::vector<unsigned char> body;
    std::string replies;
    unsigned char header[5];
    for (;;) {
      asio::error_code error;
      asio::read(socket, asio::buffer(header), error);
      if (error) return;
      body.resize(getLittle32(header + 1));
      asio::read(socket, asio::buffer(body), error);
      if (error) return;
      replies.clear();
      for (size_t pos = 0; pos < body.size();) {
        uint32_t n;
        pos += getEntrySize(body.data() + pos, n);
        const unsigned char* packet = body.data() + pos;
        const uint32_t marks = packet[0];  // calls here carry fewer than 255 mark bytes
        const unsigned char* id = packet + 1 + marks + 1;
        replies += '\x0B';
        replies += std::string("\x00\x01", 2);
        replies.append(reinterpret_cast<const char*>(id), 4);
        replies += '\0';
        putLittle32(replies, kBenchArgument);
        pos += n;
      }
      const std::string frame = frameAround(replies);
      asio::write(socket, asio::buffer(frame), error);
      if (error) return;
    }
  }

  asio::io_context service_;
  asio::ip::tcp::acceptor acceptor_{service_};
  uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::vector<std::shared_ptr<asio::ip::tcp::socket>> sockets_;
  std::vector<std::thread> answerThreads_;
};

class CountingReply : public cde::CRMIObject {
 public:
  explicit CountingReply(int64_t* answered) : answered_(answered) {}
  void onResponse(cdf::CSerializeStream& stream) override {
    int32_t value = 0;
    stream.read(value);
    if (value == kBenchArgument) ++*answered_;
  }
  void onException(const cdf::CException&) override { ++*answered_; }

 private:
  int64_t* answered_;
};

void netPass() {
  cdf::CDateTime::refreshNow();
  cdf::CReactor::getInstance()->runOnce();
}

// One round of the road: `window` calls sent, then passes until all are answered.
// Not inlined, so an instruction count can be taken over the rounds alone.
// The reply objects are the round's call records, kept from round to round (pooled:
// their last release leaves them to their owner), so a call allocates nothing.
__attribute__((noinline)) void rmiRoadRound(const CHandle<cde::CClientSession>& session,
                                            const CHandle<cde::CRMIConnection>& connection,
                                            cdf::CSerializeStream& stream, const std::vector<CountingReply*>& replies,
                                            int64_t& asked, int64_t& answered) {
  const int window = static_cast<int>(replies.size());
  // One context for the round's calls, as the script face keeps one for its calls.
  cde::CContext context;
  context.session = session;
  context.connection = connection;
  for (int i = 0; i < window; ++i) {
    stream.clear();
    cde::CCallHead head;
    head.operation = kBenchOperation;
    CHandle<cde::CRMIObjectBind> bind;
    cde::COutgoing outgoing;
    outgoing.perpareInvoke(context, stream, head, CHandle<cde::CRMIObject>(replies[i]), bind, cde::kMessageCall);
    stream.writeInt(kBenchArgument);
    outgoing.invoke(context, head, stream, bind);
  }
  asked += window;
  // What the pass's idle check does once its clock has moved on.
  connection->flush();
  while (answered < asked) netPass();
}

void BM_RmiRoadCalls(benchmark::State& state) {
  const int window = static_cast<int>(state.range(0));
  auto* reactor = new cdf::CAsioTimerReactorImpl(0, nullptr, nullptr);
  cdf::CReactor::setInstance(new cdf::CReactor(reactor));
  reactor->setTimeoutChecks([](const cdf::CDateTime& now) { cde::CChannelManager::getInstance().checkTimeouts(now); },
                            [](const cdf::CDateTime& now) { cde::CSessionManager::getInstance()->checkTimeouts(now); });
  cde::CRMIConfig::getInstance()->setIncomingTimeoutSeconds(10);
  CallResponder responder;
  CHandle<cde::CClientSession> session;
  cde::CCommunicatorManager::getInstance()->createSession(1, responder.endpoint(), session,
                                                          new cde::CRMIConnectionEvent());
  session->getCommunicator()->connect();
  while (!session->getConnection()) netPass();
  CHandle<cde::CRMIConnection> connection = session->getConnection();
  int64_t answered = 0;
  int64_t asked = 0;
  std::vector<CountingReply*> replies;
  for (int i = 0; i < window; ++i) {
    replies.push_back(new CountingReply(&answered));
    replies.back()->setPooled(true);
  }
  cdf::CSerializeStream stream;  // one request stream for every call, as the script face has
  for (auto _ : state) {
    for (int done = 0; done < kCallsPerRound; done += window) {
      rmiRoadRound(session, connection, stream, replies, asked, answered);
    }
  }
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(answered), benchmark::Counter::kIsRate);
  CHandle<cde::CCommunicator> removed;
  cde::CCommunicatorManager::getInstance()->removeEndpoint(responder.endpoint(), removed);
  for (int i = 0; i < 50; ++i) netPass();
  cde::CCommunicatorManager::destroyInstance();
  cde::CSessionManager::destroyInstance();
  cde::CObjectAdapter::destroyInstance();
  cdf::CReactor::destroyInstance();
  for (CountingReply* reply : replies) delete reply;
}
BENCHMARK(BM_RmiRoadCalls)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same call and reply bytes with plain asio: one frame of calls per window,
// replies read and matched by id.
struct PlainAsioClient {
  explicit PlainAsioClient(asio::ip::tcp::socket& s) : socket(s) {}
  asio::ip::tcp::socket& socket;
  int32_t nextId = 0;
  int64_t answered = 0;
  std::string body;
  std::vector<unsigned char> in;
  std::vector<char> waiting;  // one flag per call id of the window
};

__attribute__((noinline)) void plainAsioRound(PlainAsioClient& c, int window) {
  unsigned char header[5];
  c.body.clear();
  c.waiting.assign(window, 1);
  const int32_t firstId = c.nextId + 1;
  for (int i = 0; i < window; ++i) {
    c.body += '\x0D';
    c.body += std::string("\x00\x00", 2);
    putLittle32(c.body, static_cast<uint32_t>(++c.nextId));
    c.body += '\x01';
    c.body += static_cast<char>(kBenchOperation);
    c.body += '\0';
    putLittle32(c.body, kBenchArgument);
  }
  asio::write(c.socket, asio::buffer(frameAround(c.body)));
  int left = window;
  while (left > 0) {
    asio::read(c.socket, asio::buffer(header));
    c.in.resize(getLittle32(header + 1));
    asio::read(c.socket, asio::buffer(c.in));
    for (size_t pos = 0; pos < c.in.size();) {
      uint32_t n;
      pos += getEntrySize(c.in.data() + pos, n);
      const unsigned char* packet = c.in.data() + pos;
      const int32_t id = static_cast<int32_t>(getLittle32(packet + 2));
      const int32_t value = static_cast<int32_t>(getLittle32(packet + 7));
      if (packet[1] == 1 && packet[6] == 0 && value == kBenchArgument && id >= firstId && id - firstId < window &&
          c.waiting[id - firstId]) {
        c.waiting[id - firstId] = 0;
        ++c.answered;
        --left;
      }
      pos += n;
    }
  }
}

void BM_PlainAsioCalls(benchmark::State& state) {
  const int window = static_cast<int>(state.range(0));
  CallResponder responder;
  asio::io_context service;
  asio::ip::tcp::socket socket(service);
  socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), responder.port()));
  socket.set_option(asio::ip::tcp::no_delay(true));
  PlainAsioClient client(socket);
  for (auto _ : state) {
    for (int done = 0; done < kCallsPerRound; done += window) plainAsioRound(client, window);
  }
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(client.answered), benchmark::Counter::kIsRate);
  asio::error_code ignored;
  socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket.close(ignored);
}
BENCHMARK(BM_PlainAsioCalls)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
