#include "support/RawPeer.h"

#include <poll.h>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <cstdio>

namespace gx::test {
namespace {

// The limit for one waitReady call, not for a whole step: a step that reads in several pieces gets
// a new 10 s for each piece.
constexpr int kStepTimeoutMs = 10000;
constexpr int kPollSliceMs = 20;

}  // namespace

// The io_context comes first because the acceptor and socket are built on it and must be destroyed
// before it. The socket calls are synchronous, so nothing has to run the context.
struct RawPeer::Impl {
  asio::io_context service;
  asio::ip::tcp::acceptor acceptor{service};
  asio::ip::tcp::socket socket{service};
};

RawPeer::RawPeer(int receiveBuffer) : impl_(new Impl()) {
  using asio::ip::tcp;
  tcp::endpoint where(asio::ip::make_address("127.0.0.1"), 0);
  impl_->acceptor.open(where.protocol());
  impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
  // Set before listen(), so that a connection is already sized by it when the handshake announces
  // the receive window.
  if (receiveBuffer > 0) impl_->acceptor.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
  impl_->acceptor.bind(where);
  impl_->acceptor.listen();
  // Binding to port 0 let the system choose, so the real number has to be read back.
  port_ = impl_->acceptor.local_endpoint().port();
}

// Opens nothing yet; the connect call in run() opens the socket.
RawPeer::RawPeer(ClientMode, uint16_t port) : impl_(new Impl()), port_(port), client_(true) {}

std::unique_ptr<RawPeer> RawPeer::connectTo(uint16_t port) {
  return std::make_unique<RawPeer>(ClientMode{}, port);
}

// Setting stop_ ends a wait within about one poll slice and keeps run() from starting another
// step. The join must come before the members go, as the steps use them through `this`.
RawPeer::~RawPeer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void RawPeer::fail(const std::string& what) {
  std::lock_guard<std::mutex> guard(lock_);
  failures_.push_back(what);
}

std::vector<std::string> RawPeer::failures() const {
  std::lock_guard<std::mutex> guard(lock_);
  return failures_;
}

std::string RawPeer::received() const {
  std::lock_guard<std::mutex> guard(lock_);
  return received_;
}

// True means the script has ended, not that it succeeded: done_ is also set after a failed step,
// so failures() still has to be checked.
bool RawPeer::waitDone(int timeoutMs) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done_) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Waits until the descriptor is ready for the events, in slices so a stopping peer
// does not hang; false on time-out or stop.
static bool waitReady(int fd, short events, const std::atomic<bool>& stop) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepTimeoutMs);
  while (!stop) {
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, kPollSliceMs);
    // A hang-up or socket error also counts as ready; the read that follows then reports it. A
    // negative result from poll just goes round again until the deadline.
    if (n > 0) return true;
    if (std::chrono::steady_clock::now() > until) return false;
  }
  return false;
}

RawPeer& RawPeer::send(const std::string& bytes) { return sendSplit(bytes, bytes.size() ? bytes.size() : 1, 0); }

// With 10 bytes and a chunk of 4 the writes are 4, 4 and 2 bytes. The chunk must be above 0 or the
// loop would not advance, which is why send() passes 1 for an empty string.
RawPeer& RawPeer::sendSplit(const std::string& bytes, size_t chunk, int pauseMs) {
  steps_.push_back([this, bytes, chunk, pauseMs] {
    for (size_t at = 0; at < bytes.size(); at += chunk) {
      asio::error_code error;
      asio::write(impl_->socket, asio::buffer(bytes.data() + at, std::min(chunk, bytes.size() - at)), error);
      if (error) {
        fail("send: " + error.message());
        return false;
      }
      if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return true;
  });
  return *this;
}

RawPeer& RawPeer::expect(const std::string& bytes) {
  steps_.push_back([this, bytes] {
    std::string got;
    char buffer[65536];
    while (got.size() < bytes.size()) {
      if (!waitReady(impl_->socket.native_handle(), POLLIN, stop_)) {
        fail("expect: timed out after " + std::to_string(got.size()) + " of " + std::to_string(bytes.size()) +
             " bytes");
        return false;
      }
      asio::error_code error;
      // The read is capped at what is still missing, so bytes meant for the next step stay in the
      // socket.
      const size_t n = impl_->socket.read_some(
          asio::buffer(buffer, std::min(sizeof buffer, bytes.size() - got.size())), error);
      if (error) {
        fail("expect: " + error.message() + " after " + std::to_string(got.size()) + " bytes");
        return false;
      }
      got.append(buffer, n);
    }
    {
      // Stored before the comparison, so that received() shows the bytes of a mismatch too.
      std::lock_guard<std::mutex> guard(lock_);
      received_ += got;
    }
    if (got != bytes) {
      fail("expect: got " + hex(got) + " wanted " + hex(bytes));
      return false;
    }
    return true;
  });
  return *this;
}

// The pauses let unread data pile up until the sender's writes stall. The content is not compared,
// only counted, and chunk must be above 0 for the count to advance.
RawPeer& RawPeer::readSlowly(size_t total, size_t chunk, int pauseMs) {
  steps_.push_back([this, total, chunk, pauseMs] {
    std::vector<char> buffer(chunk);
    size_t got = 0;
    while (got < total) {
      if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
      if (!waitReady(impl_->socket.native_handle(), POLLIN, stop_)) {
        fail("readSlowly: timed out after " + std::to_string(got) + " bytes");
        return false;
      }
      asio::error_code error;
      const size_t n = impl_->socket.read_some(asio::buffer(buffer.data(), std::min(chunk, total - got)), error);
      if (error) {
        fail("readSlowly: " + error.message() + " after " + std::to_string(got) + " bytes");
        return false;
      }
      // The guard lasts to the end of this pass, so the lock is free again during the next pause
      // and received() can follow the progress.
      std::lock_guard<std::mutex> guard(lock_);
      received_.append(buffer.data(), n);
      got += n;
    }
    return true;
  });
  return *this;
}

RawPeer& RawPeer::expectClosed() {
  steps_.push_back([this] {
    char buffer[4096];
    for (;;) {
      if (!waitReady(impl_->socket.native_handle(), POLLIN, stop_)) {
        fail("expectClosed: still open");
        return false;
      }
      asio::error_code error;
      const size_t n = impl_->socket.read_some(asio::buffer(buffer), error);
      if (error) return true;  // end of stream or reset: closed either way
      {
        std::lock_guard<std::mutex> guard(lock_);
        received_.append(buffer, n);
      }
      fail("expectClosed: " + std::to_string(n) + " unexpected bytes " + hex(std::string(buffer, n)));
      return false;
    }
  });
  return *this;
}

RawPeer& RawPeer::pause(int ms) {
  steps_.push_back([ms] {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return true;
  });
  return *this;
}

// Errors are ignored because the other side may have closed first, which is no failure of the
// script.
RawPeer& RawPeer::close() {
  steps_.push_back([this] {
    asio::error_code ignored;
    impl_->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    impl_->socket.close(ignored);
    return true;
  });
  return *this;
}

// The new thread reads steps_ without a lock, so the whole script must be queued before this call.
void RawPeer::start() { thread_ = std::thread([this] { run(); }); }

void RawPeer::run() {
  if (client_) {
    asio::error_code error;
    impl_->socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), error);
    if (error) {
      fail("connect: " + error.message());
    } else {
      // Turns off Nagle's algorithm, so small writes leave at once instead of being merged.
      impl_->socket.set_option(asio::ip::tcp::no_delay(true), error);
      for (auto& step : steps_) {
        if (stop_ || !step()) break;
      }
    }
    // Set last on both the client and the accepting path, so a test that sees done() also sees the
    // final failures and received bytes.
    done_ = true;
    return;
  }
  // Polling first keeps a test in which nobody connects from blocking forever in accept().
  if (!waitReady(impl_->acceptor.native_handle(), POLLIN, stop_)) {
    fail("accept: no connection");
  } else {
    asio::error_code error;
    impl_->acceptor.accept(impl_->socket, error);
    if (error) {
      fail("accept: " + error.message());
    } else {
      impl_->socket.set_option(asio::ip::tcp::no_delay(true), error);
      for (auto& step : steps_) {
        if (stop_ || !step()) break;
      }
    }
  }
  done_ = true;
}

// The bytes 0x01 0xAB give "01 AB". Reading them as unsigned char keeps values from 0x80 up from
// being sign-extended into eight digits.
std::string RawPeer::hex(const std::string& bytes) {
  std::string out;
  char digits[4];
  for (unsigned char c : bytes) {
    std::snprintf(digits, sizeof digits, out.empty() ? "%02X" : " %02X", c);
    out += digits;
  }
  return out;
}

// Characters that are not hex digits are skipped, so "0A ff" gives the two bytes 0x0A and 0xFF:
// the first digit of a pair waits in `high` until the second arrives.
std::string RawPeer::unhex(const std::string& text) {
  std::string out;
  int high = -1;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else continue;
    if (high < 0) {
      high = v;
    } else {
      out += static_cast<char>(high << 4 | v);
      high = -1;
    }
  }
  return out;
}

}  // namespace gx::test
