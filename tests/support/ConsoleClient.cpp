#include "support/ConsoleClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace gx::test {

namespace {

// Sends the bytes to the loopback port and reads until `complete` holds, the
// peer closes or a generous bound passes; what came back.
template <typename Complete>
std::string exchangeOnLoopback(int port, const std::string& bytes, Complete complete) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string text;
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!complete(text)) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
      pollfd p{fd, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
      char buffer[512];
      const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      text.append(buffer, static_cast<size_t>(n));
    }
  }
  close(fd);
  return text;
}

}  // namespace

std::string askConsoleVersion(int port, const std::string& token) {
  // The greeting, the prompt after the token, the version and its prompt; a
  // refusal closes the connection.
  return exchangeOnLoopback(port, "auth " + token + "\nversion\n", [](const std::string& text) {
    return text.find("gx-") != std::string::npos && text.size() >= 2 && text.compare(text.size() - 2, 2, "> ") == 0;
  });
}

std::string getFromDebugServer(int port, const std::string& target, const std::string& token) {
  std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
  if (!token.empty()) request += "X-Debug-Token: " + token + "\r\n";
  return exchangeOnLoopback(port, request + "\r\n", [](const std::string&) { return false; });
}

}  // namespace gx::test
