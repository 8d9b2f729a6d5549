// Round trips of small calls between the framework's client and the framework's
// own server side, both in this process on one reactor pass, against a plain
// asio client and echo server exchanging the same frames on one thread.
#include <benchmark/benchmark.h>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <memory>
#include <string>

#include "engine/rmi/Communicator.h"
#include "engine/rmi/Context.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIConnectionEvent.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/RMIServer.h"
#include "engine/rmi/Session.h"
#include "framework/reactor/Reactor.h"
#include "framework/serialize/SerializeStream.h"
#include "support/RmiLoopbackServer.h"

namespace {

using cdf::CHandle;

// Both benchmarks send this value and compare it with what comes back, so a reply counts only when
// it carries 7 again.
constexpr int32_t kRoundTripArgument = 7;
constexpr int kRoundTripsPerIteration = 1000;

// The clock is refreshed first so that time-based checks inside the reactor pass see time move on
// while the benchmark spins.
void roundTripPass() {
  cdf::CDateTime::refreshNow();
  cdf::CReactor::getInstance()->runOnce();
}

// Raising the shared counter is how a reply ends the wait in BM_RmiLoopbackRoundTrips, and it does
// so only for the right value.
class RoundTripReply : public cde::CRMIObject {
 public:
  explicit RoundTripReply(int64_t* answered) : answered_(answered) {}
  void onResponse(cdf::CSerializeStream& stream) override {
    int32_t value = 0;
    stream.read(value);
    if (value == kRoundTripArgument) ++*answered_;
  }
  void onException(const cdf::CException&) override {}

 private:
  // Borrowed from the benchmark's local variable, which must outlive any pending reply.
  int64_t* answered_;
};

void BM_RmiLoopbackRoundTrips(benchmark::State& state) {
  cde::CRMIServer* runtime = cde::CRMIServer::getInstance();
  runtime->init();
  runtime->start();
  {
    // Both sides send at once, as the pass's idle check does once the millisecond
    // clock has moved on; without it every round trip waits two clock ticks.
    gx::test::RmiLoopbackServer server(gx::test::RmiLoopbackServer::Framing::Cdf, true);
    CHandle<cde::CClientSession> session;
    cde::CCommunicatorManager::getInstance()->createSession(1, server.endpoint(), session,
                                                            new cde::CRMIConnectionEvent());
    session->getCommunicator()->connect();
    while (!session->getConnection()) roundTripPass();
    CHandle<cde::CRMIConnection> connection = session->getConnection();
    int64_t answered = 0;
    cdf::CSerializeStream stream;
    for (auto _ : state) {
      for (int i = 0; i < kRoundTripsPerIteration; ++i) {
        // One call is in flight at a time: the wait below spins while the counter still equals
        // this snapshot, so the fifth call starts at 4 and ends at 5.
        const int64_t before = answered;
        cde::CContext context;
        context.session = session;
        context.connection = connection;
        stream.clear();
        cde::CCallHead head;
        head.operation = gx::test::kLoopEcho;
        CHandle<cde::CRMIObjectBind> bind;
        cde::COutgoing outgoing;
        // Order matters here: the stream is cleared, prepared for the call, given its argument,
        // and only then handed to invoke.
        outgoing.perpareInvoke(context, stream, head, new RoundTripReply(&answered), bind, cde::kMessageCall);
        stream.writeInt(kRoundTripArgument);
        outgoing.invoke(context, head, stream, bind);
        connection->flush();
        while (answered == before) roundTripPass();
      }
    }
    state.counters["round trips/s"] = benchmark::Counter(static_cast<double>(answered), benchmark::Counter::kIsRate);
  }
  // Released after the inner block closes, so the loopback server, session and connection handles
  // are destroyed first.
  runtime->release();
}
BENCHMARK(BM_RmiLoopbackRoundTrips)->Unit(benchmark::kMillisecond)->UseRealTime();

// Needs four readable bytes, lowest first: 07 00 00 00 gives 7. Widening before the shift keeps a
// high top byte out of the sign bit of int.
uint32_t roundTripLittle32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Appends the lowest byte first, the inverse of roundTripLittle32: 300 becomes 2C 01 00 00.
void roundTripPut32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A plain asio echo server: reads one frame, answers each call in it with the
// reply frame the framework's server writes (status 0, the argument back).
class PlainRoundTripServer {
 public:
  // Port 0 lets the system pick a free port, which port() then reports. A single accept is posted,
  // so one client is served.
  explicit PlainRoundTripServer(asio::io_context& service) : acceptor_(service), socket_(service) {
    asio::ip::tcp::endpoint where(asio::ip::make_address("127.0.0.1"), 0);
    acceptor_.open(where.protocol());
    acceptor_.bind(where);
    acceptor_.listen();
    acceptor_.async_accept(socket_, [this](const asio::error_code& error) {
      if (error) return;
      socket_.set_option(asio::ip::tcp::no_delay(true));
      readHeader();
    });
  }
  uint16_t port() const { return acceptor_.local_endpoint().port(); }

 private:
  // Reads one lead byte and a four-byte body length, then exactly that body. The next read starts
  // after answer() has finished writing, so the member buffers are not reused while an operation
  // still needs them.
  void readHeader() {
    asio::async_read(socket_, asio::buffer(header_), [this](const asio::error_code& error, size_t) {
      if (error) return;
      body_.resize(roundTripLittle32(header_ + 1));
      asio::async_read(socket_, asio::buffer(body_), [this](const asio::error_code& e, size_t) {
        if (!e) answer();
      });
    });
  }
  // The client's 14-byte body has the call id at offsets 3 to 6 and the argument at 10 to 13. The
  // reply packet is 2 + 4 + 1 + 4 = 11 bytes, 12 with its size byte, and 17 with the frame header.
  // The fixed offsets rely on this exact request layout.
  void answer() {
    // Entry size, mark count, type, call id, flag, operation, then the argument.
    std::string packet("\x00\x01", 2);
    packet.append(reinterpret_cast<const char*>(body_.data() + 3), 4);
    packet += '\0';
    packet.append(reinterpret_cast<const char*>(body_.data() + 10), 4);
    std::string entries(1, static_cast<char>(packet.size()));
    entries += packet;
    out_.assign(1, '\x10');
    roundTripPut32(out_, static_cast<uint32_t>(entries.size()));
    out_ += entries;
    asio::async_write(socket_, asio::buffer(out_), [this](const asio::error_code& error, size_t) {
      if (!error) readHeader();
    });
  }

  asio::ip::tcp::acceptor acceptor_;
  asio::ip::tcp::socket socket_;
  unsigned char header_[5];
  std::vector<unsigned char> body_;
  std::string out_;
};

void BM_PlainAsioRoundTrips(benchmark::State& state) {
  asio::io_context service;
  PlainRoundTripServer server(service);
  asio::ip::tcp::socket client(service);
  bool connected = false;
  // Client and server share one io_context, so each poll() runs ready handlers of both without
  // blocking. restart() clears the stopped state that poll() leaves when work runs out, which
  // would make later polls return at once.
  client.async_connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()),
                       [&](const asio::error_code&) { connected = true; });
  while (!connected) service.poll(), service.restart();
  client.set_option(asio::ip::tcp::no_delay(true));
  int64_t answered = 0;
  int32_t nextId = 0;
  std::string frame;
  unsigned char header[5];
  std::vector<unsigned char> in;
  for (auto _ : state) {
    for (int i = 0; i < kRoundTripsPerIteration; ++i) {
      // The explicit length keeps both zero bytes; without it the literal would give an empty
      // string.
      std::string packet("\x00\x00", 2);
      roundTripPut32(packet, static_cast<uint32_t>(++nextId));
      packet += '\x01';
      packet += static_cast<char>(gx::test::kLoopEcho);
      packet += '\0';
      roundTripPut32(packet, kRoundTripArgument);
      frame.assign(1, '\x10');
      // The extra one covers the entry size byte: a 13-byte packet gives a body length of 14.
      roundTripPut32(frame, static_cast<uint32_t>(packet.size() + 1));
      frame += static_cast<char>(packet.size());
      frame += packet;
      bool done = false;
      // The handlers capture locals by reference, which holds because the loop below does not
      // leave this scope until done is set.
      asio::async_write(client, asio::buffer(frame), [&](const asio::error_code& error, size_t) {
        if (error) return;
        asio::async_read(client, asio::buffer(header), [&](const asio::error_code& e, size_t) {
          if (e) return;
          in.resize(roundTripLittle32(header + 1));
          asio::async_read(client, asio::buffer(in), [&](const asio::error_code& e2, size_t) {
            // In the 12-byte reply body the argument follows the size byte, two lead bytes, four
            // id bytes and a zero byte, hence offset 8.
            if (!e2 && static_cast<int32_t>(roundTripLittle32(in.data() + 8)) == kRoundTripArgument) ++answered;
            done = true;
          });
        });
      });
      while (!done) service.poll(), service.restart();
    }
  }
  state.counters["round trips/s"] = benchmark::Counter(static_cast<double>(answered), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainAsioRoundTrips)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
