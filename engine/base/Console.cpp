#include "base/Console.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "base/AccessToken.h"
#include "base/ConsoleClientTable.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/LogOutput.h"
#include "base/Scheduler.h"

namespace gx {

namespace {

constexpr int kPollTimeoutMs = 16;
constexpr int kListenBacklog = 50;
// A client that stops reading must not hold the server thread (and with it
// stop()) forever.
constexpr int kSocketTimeoutSeconds = 5;
const char kConsoleRefusal[] = "Console: not authorised\n";
const char kConsoleFull[] = "Console: too many clients\n";
// Connections taken in one pass of the loop at most.
constexpr int kAcceptsPerPass = 64;
// With no descriptor to be had the listening socket stays readable: it rests
// this long, or the loop would spin.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// Refusals closer together than this are one burst.
constexpr auto kRefusalBurstGap = std::chrono::seconds(1);

std::mutex& tokenMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& tokenStorage() {
  static std::string token;
  return token;
}

// Where a generated token is written when the console listens; empty: nowhere.
std::string& tokenFileStorage() {
  static std::string path;
  return path;
}

// ", token in PATH" for the listening line once the file is written; the token
// itself is never logged.
std::string publishConsoleToken() {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(tokenMutex());
    path = tokenFileStorage();
  }
  if (path.empty()) return "";
  return publishAccessToken("Console", path, Console::getAuthToken());
}

std::string tooManyConsoleClients() {
  return "Console: too many clients (" + std::to_string(Console::kMaxClients) + ", and " +
         std::to_string(Console::kMaxWaitingClients) + " waiting to authorise): more are closed at once";
}

std::string tooManyWaitingConsoleClients() {
  return "Console: more than " + std::to_string(Console::kMaxWaitingClients) +
         " connections waiting to authorise: the one that waited longest is closed for each new one";
}

bool consoleAddressIsLoopback(int family, const void* address) {
  if (family == AF_INET) return (ntohl(static_cast<const in_addr*>(address)->s_addr) >> 24) == 127;
  const auto* v6 = static_cast<const in6_addr*>(address);
  return IN6_IS_ADDR_LOOPBACK(v6) || (IN6_IS_ADDR_V4MAPPED(v6) && v6->s6_addr[12] == 127);
}

}  // namespace

Console::Console() : clientTable_(std::make_shared<ClientTable>()) { addBuiltInCommands(); }

Console::~Console() { stop(); }

std::string Console::getAuthToken() {
  std::lock_guard<std::mutex> lock(tokenMutex());
  std::string& token = tokenStorage();
  if (token.empty()) token = makeAccessToken();
  return token;
}

bool Console::setAuthToken(const std::string& token) {
  const bool printable =
      std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7F; });
  if (!printable || token.size() < kMinTokenLength || token.size() > kMaxTokenLength) {
    gx::log("Console: a token of %zu characters is refused: a token is %zu to %zu printable characters without "
            "blanks",
            token.size(), kMinTokenLength, kMaxTokenLength);
    return false;
  }
  std::lock_guard<std::mutex> lock(tokenMutex());
  tokenStorage() = token;
  return true;
}

void Console::setAuthTokenFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(tokenMutex());
  tokenFileStorage() = path;
}

void Console::setBindAddress(const std::string& address) {
  std::lock_guard<std::mutex> lock(bindAddressMutex_);
  bindAddress_ = address;
}

bool Console::listenOnTCP(int port) {
  char serv[29];
  std::snprintf(serv, sizeof serv, "%d", port);

  addrinfo hints{};
  hints.ai_flags = AI_PASSIVE;
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* res = nullptr;
  const int rc = getaddrinfo(nullptr, serv, &hints, &res);
  if (rc != 0) {
    gx::log("Console: cannot listen on port %s: %s", serv, gai_strerror(rc));
    return false;
  }

  std::string address;
  {
    std::lock_guard<std::mutex> lock(bindAddressMutex_);
    address = bindAddress_;
  }

  int listenfd = -1;
  int failure = 0;  // why the last address could not be had
  addrinfo* bound = nullptr;
  for (addrinfo* ai = res; ai; ai = ai->ai_next) {
    listenfd = socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
    if (listenfd < 0) {
      failure = errno;
      continue;
    }
    const int on = 1;
    setsockopt(listenfd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Loopback unless a bind address is set; an address that does not parse
    // leaves the loopback address in place.
    if (ai->ai_family == AF_INET) {
      auto* sin = reinterpret_cast<sockaddr_in*>(ai->ai_addr);
      sin->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (!address.empty()) inet_pton(AF_INET, address.c_str(), &sin->sin_addr);
    } else if (ai->ai_family == AF_INET6) {
      auto* sin6 = reinterpret_cast<sockaddr_in6*>(ai->ai_addr);
      sin6->sin6_addr = in6addr_loopback;
      if (!address.empty()) inet_pton(AF_INET6, address.c_str(), &sin6->sin6_addr);
    }
    if (bind(listenfd, ai->ai_addr, ai->ai_addrlen) == 0) {
      bound = ai;
      break;
    }
    failure = errno;
    close(listenfd);
    listenfd = -1;
  }

  if (!bound) {
    gx::log("Console: cannot listen on port %s: %s", serv, std::strerror(failure));
    freeaddrinfo(res);
    return false;
  }

  if (listen(listenfd, kListenBacklog) != 0) {
    gx::log("Console: cannot listen on port %s: %s", serv, std::strerror(errno));
    close(listenfd);
    freeaddrinfo(res);
    return false;
  }

  char text[INET6_ADDRSTRLEN] = {};
  const void* addr = nullptr;
  int shownPort = port;
  // The address as bound: port 0 has become the one the system chose.
  sockaddr_storage actual{};
  socklen_t actualLength = sizeof actual;
  if (getsockname(listenfd, reinterpret_cast<sockaddr*>(&actual), &actualLength) == 0 &&
      actual.ss_family == bound->ai_family) {
    std::memcpy(bound->ai_addr, &actual, std::min<size_t>(actualLength, bound->ai_addrlen));
  }
  if (bound->ai_family == AF_INET) {
    auto* sin = reinterpret_cast<sockaddr_in*>(bound->ai_addr);
    addr = &sin->sin_addr;
    shownPort = ntohs(sin->sin_port);
  } else {
    auto* sin6 = reinterpret_cast<sockaddr_in6*>(bound->ai_addr);
    addr = &sin6->sin6_addr;
    shownPort = ntohs(sin6->sin6_port);
  }
  if (inet_ntop(bound->ai_family, addr, text, sizeof text)) {
    gx::log("Console: listening on  %s : %d%s", text, shownPort, publishConsoleToken().c_str());
    if (!consoleAddressIsLoopback(bound->ai_family, addr))
      gx::log("Console: %s is not a loopback address: other machines can reach the console", text);
  } else {
    printErr("inet_ntop: %s\n", std::strerror(errno));  // as perror words it
  }
  freeaddrinfo(res);

  if (!listenOnFileDescriptor(listenfd)) {
    close(listenfd);  // the socket bound above would otherwise leak
    return false;
  }
  return true;
}

bool Console::listenOnFileDescriptor(int fd) {
  if (running_.load()) {
    gx::log("Console already started. 'stop' it before calling 'listen' again");
    return false;
  }
  if (serverThread_.joinable()) serverThread_.join();  // a loop that ended by itself
  listenSocket_.store(fd);
  running_.store(true);
  endThread_.store(false);
  serverThread_ = std::thread(&Console::serverLoop, this);
  return true;
}

void Console::stop() {
  if (running_.load()) endThread_.store(true);
  if (serverThread_.joinable() && serverThread_.get_id() != std::this_thread::get_id()) {
    serverThread_.join();
  }
}

int Console::getListenPort() const {
  const int fd = listenSocket_.load();
  if (fd < 0 || !running_.load()) return 0;
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return 0;
  if (ss.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
  if (ss.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port);
  return 0;
}

void Console::addCommand(const Command& command) {
  std::lock_guard<std::mutex> lock(commandsMutex_);
  auto it = commands_.find(command.name);
  if (it == commands_.end()) {
    commands_.emplace(command.name, command);
  } else {
    it->second.help = command.help;
    it->second.callback = command.callback;
  }
}

bool Console::findCommand(const std::string& name, Command* out) {
  std::lock_guard<std::mutex> lock(commandsMutex_);
  auto it = commands_.find(name);
  if (it == commands_.end()) return false;
  *out = it->second;
  return true;
}

void Console::log(const char* text) {
  if (!text || !sendDebugStrings_.load()) return;
  std::lock_guard<std::mutex> lock(debugStringsMutex_);
  if (debugStrings_.size() >= kMaxDebugStrings) debugStrings_.pop_front();
  debugStrings_.emplace_back(text);
}

// ---- server thread -------------------------------------------------------

void Console::serverLoop() {
  pthread_setname_np(pthread_self(), "gx-console");
  clientSockets_.clear();
  authorisedClients_.clear();
  pendingAuth_.clear();
  inputs_.clear();
  closingClients_.clear();
  refusalBursts_.clear();
  lastCountedRefusal_ = {};
  refusalsInBurst_ = 0;
  acceptPausedUntil_ = {};
  const int listenfd = listenSocket_.load();
  // Connections are taken until none waits, never waiting for one.
  const int listenFlags = fcntl(listenfd, F_GETFL);
  if (listenFlags >= 0) fcntl(listenfd, F_SETFL, listenFlags | O_NONBLOCK);

  std::vector<pollfd> fds;
  while (!endThread_.load()) {
    dropLateClients();
    fds.clear();
    const bool acceptPaused = acceptPausedUntil_ > std::chrono::steady_clock::now();
    fds.push_back(pollfd{listenfd, static_cast<short>(acceptPaused ? 0 : POLLIN), 0});
    for (int fd : clientSockets_) {
      const short events = POLLIN | (clientTable_->hasOutput(fd) ? POLLOUT : 0);
      fds.push_back(pollfd{fd, events, 0});
    }

    // Lines that only wait for their turn are taken in the next pass without waiting.
    const int nready = poll(fds.data(), fds.size(), hasLineWaiting() ? 0 : kPollTimeoutMs);
    if (nready < 0) {
      if (errno != EINTR) {
        log("Abnormal error in select()\n");
        // A lasting error (more descriptors polled than the process may now
        // have, no memory) must not make the loop spin: it rests as a wait would.
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollTimeoutMs));
      }
      continue;
    }
    if (nready == 0 && !hasLineWaiting()) {
      flushDebugStrings();
      dropClientsThatDoNotRead();
      continue;
    }

    std::vector<int> toRemove;
    for (size_t i = 1; i < fds.size(); ++i) {
      const int fd = fds[i].fd;
      auto input = inputs_.find(fd);
      if (input != inputs_.end() && hasWholeLine(input->second)) {
        // Its next line waits here already: its turn comes whatever the socket says.
        if (fds[i].revents & POLLOUT) clientTable_->flush(fd);
        if (!parseCommand(fd)) toRemove.push_back(fd);
        if (closingClients_.count(fd)) toRemove.push_back(fd);
        continue;
      }
      if (!fds[i].revents) continue;
      if (fds[i].revents & POLLOUT) clientTable_->flush(fd);
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      int waiting = 0;
      if (ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0) {
        // Readable with nothing waiting: a peek of 0 means the peer has closed.
        char c;
        const ssize_t peeked = recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
        if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK &&
                            errno != EINTR)) {
          toRemove.push_back(fd);
        }
        continue;
      }
      if (!parseCommand(fd)) toRemove.push_back(fd);
      if (closingClients_.count(fd)) toRemove.push_back(fd);
    }
    for (int fd : toRemove) dropClient(fd);
    closingClients_.clear();
    // After the clients: a token that arrived is taken before new connections
    // could make its client's room theirs.
    if (fds[0].revents & POLLIN) acceptClients();

    flushDebugStrings();
    dropClientsThatDoNotRead();
  }

  for (int fd : clientSockets_) clientTable_->close(fd);
  clientSockets_.clear();
  authorisedClients_.clear();
  pendingAuth_.clear();
  inputs_.clear();
  close(listenfd);
  listenSocket_.store(-1);
  running_.store(false);
}

void Console::acceptClients() {
  for (int taken = 0; taken < kAcceptsPerPass; ++taken) {
    if (acceptPausedUntil_ > std::chrono::steady_clock::now()) return;  // a burst of refusals
    const int fd = accept4(listenSocket_.load(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) {
        acceptPausedUntil_ = std::chrono::steady_clock::now() + kAcceptPause;
        logRefusalBurst("Console: cannot take connections now: no descriptor to be had");
      }
      return;
    }
    clientSockets_.push_back(fd);
    clientTable_->add(fd);
    pendingAuth_[fd] = PendingAuth{std::chrono::steady_clock::now() + kAuthDeadline, std::string()};
    sendPrompt(fd);
    timeval timeout{kSocketTimeoutSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // A client that sent its token with its connection is served at once and
    // needs no room among those waiting.
    if (!authorise(fd)) {
      dropClient(fd);
      continue;
    }
    if (pendingAuth_.size() > kMaxWaitingClients) evictOldestWaiting();
  }
}

void Console::evictOldestWaiting() {
  auto oldest = pendingAuth_.begin();
  for (auto it = pendingAuth_.begin(); it != pendingAuth_.end(); ++it) {
    if (it->second.deadline < oldest->second.deadline) oldest = it;
  }
  if (oldest == pendingAuth_.end()) return;
  const int fd = oldest->first;
  // Reset rather than closed in turn: nothing of it is left to the system.
  const linger reset{1, 0};
  setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  dropClient(fd);
  logRefusalBurst(tooManyWaitingConsoleClients().c_str());
}

void Console::countRefusal() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastCountedRefusal_ > kRefusalBurstGap) refusalsInBurst_ = 0;
  lastCountedRefusal_ = now;
  if (++refusalsInBurst_ < kRefusalsBeforePause) return;
  refusalsInBurst_ = 0;
  acceptPausedUntil_ = now + kAcceptPause;
}

void Console::logRefusalBurst(const char* line) {
  const auto now = std::chrono::steady_clock::now();
  auto [last, first] = refusalBursts_.try_emplace(line, now);
  const bool newBurst = first || now - last->second > kRefusalBurstGap;
  last->second = now;
  if (newBurst) gx::log("%s", line);
}

void Console::dropClient(int fd) {
  for (auto it = clientSockets_.begin(); it != clientSockets_.end(); ++it) {
    if (*it == fd) {
      clientSockets_.erase(it);
      // Ended before it was authorised: displaced, refused, late, or gone by itself.
      if (authorisedClients_.erase(fd) == 0) countRefusal();
      pendingAuth_.erase(fd);
      inputs_.erase(fd);
      clientTable_->close(fd);
      return;
    }
  }
}

void Console::dropClientsThatDoNotRead() {
  std::vector<int> full;
  for (int fd : clientSockets_) {
    if (clientTable_->overflowed(fd)) full.push_back(fd);
  }
  for (int fd : full) {
    gx::log("Console: a client did not read its answers and was disconnected");
    dropClient(fd);
  }
}

void Console::flushDebugStrings() {
  std::deque<std::string> lines;
  {
    std::unique_lock<std::mutex> lock(debugStringsMutex_, std::try_to_lock);
    if (!lock.owns_lock() || debugStrings_.empty()) return;
    // Sent outside the lock: a slow client must not stall the threads that log.
    lines.swap(debugStrings_);
  }
  for (const std::string& line : lines) {
    for (int fd : clientSockets_) {
      if (authorisedClients_.count(fd)) sendBytes(fd, line.data(), line.size());
    }
  }
}

// The first line of a client must be "auth <token>"; anything else ends the
// connection without running a command. The line is taken as it arrives, never
// waiting for the next byte, so a client that trickles it cannot hold the
// server thread; the deadline and the length cap end such a client.
bool Console::authorise(int fd) {
  auto pending = pendingAuth_.find(fd);
  if (pending == pendingAuth_.end()) return false;
  std::string& line = pending->second.line;
  char buffer[kMaxAuthLine];
  const size_t room = kMaxAuthLine - line.size();
  // Peek first: bytes after the newline are the client's first command.
  const ssize_t peeked = recv(fd, buffer, room, MSG_PEEK | MSG_DONTWAIT);
  if (peeked == 0) return false;
  if (peeked < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  const void* newline = std::memchr(buffer, '\n', static_cast<size_t>(peeked));
  const size_t wanted =
      newline ? static_cast<size_t>(static_cast<const char*>(newline) - buffer) + 1 : static_cast<size_t>(peeked);
  const ssize_t got = recv(fd, buffer, wanted, MSG_DONTWAIT);
  if (got <= 0) return false;
  line.append(buffer, static_cast<size_t>(got));
  if (line.back() == '\n') {
    std::string complete = std::move(line);
    pendingAuth_.erase(pending);
    return checkAuthLine(fd, std::move(complete));
  }
  if (line.size() < kMaxAuthLine) return true;  // more to come
  pendingAuth_.erase(pending);
  sendBytes(fd, kConsoleRefusal, sizeof kConsoleRefusal - 1);
  return false;
}

bool Console::checkAuthLine(int fd, std::string text) {
  trimWhitespace(text);
  static const char kPrefix[] = "auth ";
  const size_t prefixLength = sizeof kPrefix - 1;
  if (text.compare(0, prefixLength, kPrefix) == 0) {
    std::string token = text.substr(prefixLength);
    trimWhitespace(token);
    if (sameAccessToken(token, getAuthToken())) {
      if (authorisedClients_.size() >= kMaxClients) {
        sendBytes(fd, kConsoleFull, sizeof kConsoleFull - 1);
        logRefusalBurst(tooManyConsoleClients().c_str());
        return false;
      }
      authorisedClients_.insert(fd);
      sendPrompt(fd);
      return true;
    }
  }
  sendBytes(fd, kConsoleRefusal, sizeof kConsoleRefusal - 1);
  return false;
}

void Console::dropLateClients() {
  if (pendingAuth_.empty() && inputs_.empty()) return;
  const auto now = std::chrono::steady_clock::now();
  std::vector<int> late;
  for (const auto& entry : pendingAuth_) {
    if (entry.second.deadline <= now) late.push_back(entry.first);
  }
  for (int fd : late) {
    sendBytes(fd, kConsoleRefusal, sizeof kConsoleRefusal - 1);
    dropClient(fd);
  }
  late.clear();
  for (const auto& entry : inputs_) {
    const auto deadline = entry.second.deadline;
    if (deadline != std::chrono::steady_clock::time_point{} && deadline <= now) late.push_back(entry.first);
  }
  for (int fd : late) {
    gx::log("Console: a client took too long over one line and was disconnected");
    dropClient(fd);
  }
}

bool Console::parseCommand(int fd) { return authorisedClients_.count(fd) ? readClientInput(fd) : authorise(fd); }

// Takes what the client has sent without waiting for more and handles one
// command line of it (with the upload it starts), or the upload parts that
// came; false when the client is to go. A client with a whole line waiting is
// not read from: its further lines stay in its socket, so a flooding client
// holds at most one read's worth here, and each pass runs one line of each
// client in turn.
bool Console::readClientInput(int fd) {
  ClientInput& input = inputs_[fd];
  if (!hasWholeLine(input)) {
    char buffer[kMaxCommandLine + 1];
    const ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got == 0) return false;
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    input.pending.append(buffer, static_cast<size_t>(got));
  }
  bool ranLine = false;
  for (;;) {
    if (closingClients_.count(fd)) return true;
    if (clientTable_->overflowed(fd)) return true;  // dropped once the pass ends
    bool progressed = false;
    switch (input.mode) {
      case ClientInput::Mode::Line:
        if (!ranLine) ranLine = progressed = takeCommandLine(fd, input);
        break;
      case ClientInput::Mode::UploadName: progressed = takeUploadName(fd, input); break;
      case ClientInput::Mode::UploadData: progressed = takeUploadData(fd, input); break;
      case ClientInput::Mode::Discard: progressed = discardLine(fd, input); break;
    }
    if (!progressed) break;
  }
  const auto now = std::chrono::steady_clock::now();
  if (input.mode != ClientInput::Mode::Line) {
    input.deadline = now + kLineDeadline;  // an upload may be long: it only has to keep moving
  } else if (input.pending.empty() || hasWholeLine(input)) {
    input.deadline = {};  // a line that waits only for its turn is not late
  } else if (input.deadline == std::chrono::steady_clock::time_point{}) {
    input.deadline = now + kLineDeadline;
  }
  return true;
}

bool Console::hasWholeLine(const ClientInput& input) {
  if (input.mode != ClientInput::Mode::Line) return false;
  const std::string& pending = input.pending;
  const size_t newline = pending.find('\n');
  if (pending.size() >= 6 && (newline == std::string::npos || newline >= 6) && pending.compare(0, 6, "upload") == 0)
    return pending.size() >= 7;  // the byte after "upload" decides
  return newline != std::string::npos || pending.size() >= kMaxCommandLine;
}

bool Console::hasLineWaiting() const {
  for (const auto& entry : inputs_)
    if (hasWholeLine(entry.second)) return true;
  return false;
}

// One command line from the bytes received, when a whole one is there: up to a
// newline or kMaxCommandLine bytes. A line that begins with "upload" is decided by
// the byte after it. False when more bytes are needed.
bool Console::takeCommandLine(int fd, ClientInput& input) {
  std::string& pending = input.pending;
  const size_t newline = pending.find('\n');
  if (pending.size() >= 6 && (newline == std::string::npos || newline >= 6) && pending.compare(0, 6, "upload") == 0) {
    if (pending.size() < 7) return false;
    const char next = pending[6];
    pending.erase(0, 7);
    input.deadline = {};
    if (next == ' ') {
      input.mode = ClientInput::Mode::UploadName;
      input.uploadName.clear();
    } else {
      sendWithZero(fd, "upload: invalid args! Type 'help' for options\n");
      sendPrompt(fd);
    }
    return true;
  }
  std::string line;
  if (newline != std::string::npos && newline < kMaxCommandLine) {
    // A line of six bytes or more keeps its newline; the trimming of the tokens
    // takes it off again.
    line = pending.substr(0, newline < 6 ? newline : newline + 1);
    pending.erase(0, newline + 1);
  } else if (pending.size() >= kMaxCommandLine) {
    line = pending.substr(0, kMaxCommandLine);
    pending.erase(0, kMaxCommandLine);
  } else {
    return false;
  }
  input.deadline = {};
  runCommandLine(fd, line);
  return true;
}

void Console::runCommandLine(int fd, const std::string& line) {
  std::vector<std::string> args = splitArguments(line);
  if (args.empty()) {
    sendWithZero(fd, "Unknown command. Type 'help' for options\n");
    sendPrompt(fd);
    return;
  }

  trimWhitespace(args[0]);
  Command command;
  if (findCommand(args[0], &command)) {
    std::string argText;
    for (size_t i = 1; i < args.size(); ++i) {
      trimWhitespace(args[i]);
      if (i > 1) argText += ' ';
      argText += args[i];
    }
    if (command.callback) command.callback(fd, argText);
  } else {
    sendWithZero(fd, "Unknown command. Type 'help' for options\n");
  }
  // A client that asked to leave gets nothing more.
  if (!closingClients_.count(fd)) sendPrompt(fd);
}

// Drops the rest of a refused upload's line, so it is not taken for a command.
bool Console::discardLine(int fd, ClientInput& input) {
  const size_t newline = input.pending.find('\n');
  if (newline == std::string::npos) {
    input.pending.clear();
    return false;
  }
  input.pending.erase(0, newline + 1);
  input.mode = ClientInput::Mode::Line;
  input.deadline = {};
  sendPrompt(fd);
  return true;
}

void Console::runOnEngineThread(std::function<void()> work) {
  Director* director = Director::peekInstance();
  Scheduler* scheduler = director ? director->getScheduler() : nullptr;
  if (!scheduler) return;
  scheduler->performFunctionInEngineThread(std::move(work));
}

void Console::replyOnEngineThread(int fd, std::function<void(int)> reply) {
  Director* director = Director::peekInstance();
  Scheduler* scheduler = director ? director->getScheduler() : nullptr;
  if (!scheduler) return;
  const uint64_t serial = clientTable_->serialOf(fd);
  std::shared_ptr<ClientTable> table = clientTable_;
  scheduler->performFunctionInEngineThread(
      [table, fd, serial, reply] { table->withClient(fd, serial, reply); });
}

bool Console::sendToClient(int fd, const void* data, size_t length) {
  const uint64_t serial = clientTable_->serialOf(fd);
  if (serial == 0) return false;
  bool sent = false;
  clientTable_->withClient(fd, serial, [&](int client) {
    sendBytes(client, data, length);
    sent = true;
  });
  return sent;
}

// ---- wire helpers --------------------------------------------------------

void Console::sendBytes(int fd, const void* data, size_t length) {
  if (std::shared_ptr<ClientTable> table = ClientTable::owning(fd)) {
    table->queueOutput(fd, data, length);
    return;
  }
  const char* p = static_cast<const char*>(data);
  while (length > 0) {
    const ssize_t n = send(fd, p, length, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += n;
    length -= static_cast<size_t>(n);
  }
}

void Console::sendFormatted(int fd, const char* format, ...) {
  char buffer[16386];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return;
  size_t length = static_cast<size_t>(n);
  if (length > sizeof buffer - 1) length = sizeof buffer - 1;
  sendBytes(fd, buffer, length);
}

void Console::sendPrompt(int fd) { sendBytes(fd, "> ", 2); }

void Console::sendWithZero(int fd, const char* text) {
  sendBytes(fd, text, std::strlen(text) + 1);
}

std::vector<std::string> Console::splitArguments(const std::string& text) {
  std::vector<std::string> tokens;
  std::istringstream stream(text);
  std::string token;
  while (std::getline(stream, token, ' ')) tokens.push_back(token);
  return tokens;
}

void Console::trimWhitespace(std::string& text) {
  size_t end = text.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  text.erase(end);
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  text.erase(0, start);
}

}  // namespace gx
