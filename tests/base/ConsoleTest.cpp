#include "base/Console.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/StoredFile.h"
#include "renderer/GLStateCache.h"
#include "support/DescriptorFlood.h"
#include "support/SceneDoubles.h"
#include "support/SocketDescriptors.h"
#include "support/TempDir.h"
#include "support/TestGLView.h"

namespace gx {
namespace {

using namespace std::string_literals;

const std::string kUnknown = "Unknown command. Type 'help' for options\n"s + '\0';

// A console client over loopback that reads with a time limit.
class Client {
 public:
  // A receive buffer size other than 0 is set before connecting.
  explicit Client(int port, int receiveBuffer = 0) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~Client() { close(fd_); }

  bool connected() const { return connected_; }
  void send(const std::string& text) { ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL); }

  // Reads until the text received ends with the suffix, or the time is up.
  std::string readUntil(const std::string& suffix, int limitMs = 5000) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(),
                                                        suffix) != 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      char buffer[4096];
      const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      text.append(buffer, static_cast<size_t>(n));
    }
    return text;
  }

  // Whatever arrives within a short time.
  std::string drain(int limitMs = 150) { return readUntil(std::string(1 << 20, '\x01'), limitMs); }

  // True when the server closed the connection.
  bool closedByServer() {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0) return false;
    char c;
    return recv(fd_, &c, 1, 0) == 0;
  }

  // True when the server has closed the connection by now; takes what was sent.
  bool closedNow() {
    for (;;) {
      char buffer[256];
      const ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n > 0) continue;
      return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    }
  }

  // True when the server ends the connection within the time, found without
  // reading anything (what it left unread resets the connection).
  bool hungUpWithoutReading(int limitMs) {
    pollfd p{fd_, POLLRDHUP, 0};
    return poll(&p, 1, limitMs) > 0 && (p.revents & (POLLHUP | POLLERR | POLLRDHUP)) != 0;
  }

  // Connects, reads the greeting and presents the token.
  bool authorise() {
    if (readUntil("> ") != "> ") return false;
    send("auth " + Console::getAuthToken() + "\n");
    return readUntil("> ") == "> ";
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director_ = Director::getInstance();
    console_ = director_->getConsole();
    ASSERT_NE(console_, nullptr);
    ASSERT_TRUE(console_->listenOnTCP(0));
    port_ = console_->getListenPort();
    ASSERT_GT(port_, 0);
  }
  void TearDown() override { director_->release(); }

  // Draws frames so that work the console queued for the engine thread runs.
  void frames(int count = 3) {
    for (int i = 0; i < count; ++i) director_->mainLoop(0.016f);
  }

  Director* director_ = nullptr;
  Console* console_ = nullptr;
  int port_ = 0;
};

TEST_F(ConsoleTest, GreetsWithThePromptOnlyAndListensOnLoopback) {
  Client client(port_);
  ASSERT_TRUE(client.connected());
  EXPECT_EQ(client.drain(), "> ");
}

TEST_F(ConsoleTest, ClientWithoutTheTokenIsRefusedAndDisconnected) {
  for (const std::string& first :
       {"help\n"s, "auth wrong-token\n"s, "auth\n"s, "\n"s, std::string(Console::kMaxAuthLine, 'a')}) {
    SCOPED_TRACE(first.substr(0, 20));
    Client client(port_);
    ASSERT_EQ(client.readUntil("> "), "> ");
    client.send(first);
    EXPECT_EQ(client.readUntil("\n"), "Console: not authorised\n");
    EXPECT_TRUE(client.closedByServer());
  }
  EXPECT_FALSE(Console::setAuthToken(""));
  ASSERT_TRUE(Console::setAuthToken("host-chosen-token"));
  Client client(port_);
  EXPECT_TRUE(client.authorise());
}

TEST_F(ConsoleTest, SlowOrSilentClientsAreDroppedAtTheAuthDeadlineWhileOthersAreServed) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  Client silent(port_), trickling(port_);
  ASSERT_EQ(silent.readUntil("> "), "> ");
  ASSERT_EQ(trickling.readUntil("> "), "> ");
  Client worker(port_);
  ASSERT_TRUE(worker.authorise());

  // The trickle never ends its line; each byte comes well within any per-byte time-out.
  const std::string prefix = "auth ";
  Clock::duration silentClosed{}, tricklingClosed{};
  for (size_t i = 0; Clock::now() - start < std::chrono::seconds(9); ++i) {
    if (tricklingClosed == Clock::duration{}) trickling.send(std::string(1, i < prefix.size() ? prefix[i] : 'x'));
    worker.send("version\n");
    ASSERT_EQ(worker.readUntil("gx-3.16\n> ", 1000), "gx-3.16\n> ") << "served while others wait";
    if (silentClosed == Clock::duration{} && silent.closedNow()) silentClosed = Clock::now() - start;
    if (tricklingClosed == Clock::duration{} && trickling.closedNow()) tricklingClosed = Clock::now() - start;
    if (silentClosed != Clock::duration{} && tricklingClosed != Clock::duration{}) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  for (Clock::duration closed : {silentClosed, tricklingClosed}) {
    EXPECT_GE(closed, Console::kAuthDeadline - std::chrono::milliseconds(500));
    EXPECT_LE(closed, Console::kAuthDeadline + std::chrono::seconds(2));
  }
}

// The descriptors of this process that are the console's sockets: those whose
// local port is the console's.
size_t consoleSockets(int port) {
  std::set<std::string> inodes;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // the heading
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
    fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
    const size_t colon = local.find(':');
    if (colon != std::string::npos && std::stoi(local.substr(colon + 1), nullptr, 16) == port)
      inodes.insert("socket:[" + inode + "]");
  }
  size_t count = 0;
  std::error_code ignored;  // with no descriptor to list them, none is counted
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ignored);
       it != std::filesystem::directory_iterator(); it.increment(ignored)) {
    count += inodes.count(std::filesystem::read_symlink(it->path(), ignored).string());
  }
  return count;
}

// A limit on descriptor numbers under which `spare` more can be had past the
// highest open now (the limit bounds the numbers, not the count).
rlim_t descriptorLimitWith(size_t spare) {
  int highest = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    highest = std::max(highest, std::stoi(entry.path().filename().string()));
  return rlim_t(highest) + 1 + spare;
}

// The CPU time the console's thread has taken, in seconds.
double consoleCpuSeconds() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::ifstream(task.path() / "comm") >> name;
    if (name != "gx-console") continue;
    // The time it has run, in nanoseconds: the first field of its scheduler statistics.
    uint64_t ran = 0;
    std::ifstream(task.path() / "schedstat") >> ran;
    return double(ran) / 1e9;
  }
  return -1;
}

// Another process that runs `peer` with the console's loopback address and a
// descriptor that reads end-of-file once the descriptor returned is closed.
template <class Peer>
int startPeerProcess(int port, pid_t* pid, Peer peer) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  *pid = fork();
  if (*pid == 0) {
    close(ends[1]);
    rlimit most{};
    getrlimit(RLIMIT_NOFILE, &most);
    most.rlim_cur = std::min<rlim_t>(most.rlim_max, 4096);
    setrlimit(RLIMIT_NOFILE, &most);
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    peer(address, ends[0]);
    _exit(0);
  }
  close(ends[0]);
  return ends[1];
}

// Connects to the port about a thousand times a second, holding its last 3,000
// connections (longer than a case lasts) and never sending a byte.
int startConnectionFlood(int port, pid_t* pid) {
  return startPeerProcess(port, pid, [](const sockaddr_in& address, int stop) {
    static int held[3000];
    std::fill(std::begin(held), std::end(held), -1);
    for (size_t next = 0;; next = (next + 1) % std::size(held)) {
      char c;
      if (read(stop, &c, 1) == 0) return;
      if (held[next] >= 0) close(held[next]);
      held[next] = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      connect(held[next], reinterpret_cast<const sockaddr*>(&address), sizeof address);
      usleep(1000);
    }
  });
}

// Holds `count` (at most 16) connections that never send a byte, each made
// again as soon as the console closes it. The child allocates nothing: the
// parent's threads may have held the allocator when it forked.
int startIdleHolders(int port, size_t count, pid_t* pid) {
  count = std::min<size_t>(count, 16);
  return startPeerProcess(port, pid, [count](const sockaddr_in& address, int stop) {
    auto connectOne = [&address] {
      const int fd = socket(AF_INET, SOCK_STREAM, 0);
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
      return fd;
    };
    pollfd fds[17];
    fds[0] = pollfd{stop, POLLIN, 0};
    for (size_t i = 1; i <= count; ++i) fds[i] = pollfd{connectOne(), POLLIN, 0};
    for (;;) {
      if (poll(fds, count + 1, 100) < 0 && errno != EINTR) return;
      if (fds[0].revents) return;
      for (size_t i = 1; i <= count; ++i) {
        if (!fds[i].revents) continue;
        char buffer[256];
        const ssize_t got = recv(fds[i].fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0 || (got < 0 && (errno == EAGAIN || errno == EINTR))) continue;
        close(fds[i].fd);
        fds[i].fd = connectOne();
      }
    }
  });
}

// A flood of connections that never authorise, from another process, while
// this one has few descriptors to spare: the console holds no more than its
// clients and those waiting, closing the one that waited longest for each new
// one with one log line for the burst and resting from accepting after a few,
// so the files the program reads stay readable and the flood costs little; and
// with no descriptor left at all it rests rather than spins.
TEST_F(ConsoleTest, AFloodOfConnectionsLeavesDescriptorsAndTakesLittleCpu) {
  gx::test::TempDir folder;
  const std::string store = folder.path() + "user-defaults.xml", keychain = folder.path() + "keychain";
  ASSERT_TRUE(writeStoredFile(store, "<plist/>", 0600));
  ASSERT_TRUE(writeStoredFile(keychain, "{}", 0600));
  const size_t most = 1 + Console::kMaxClients + Console::kMaxWaitingClients;
  const std::string displaced =
      "Console: more than " + std::to_string(Console::kMaxWaitingClients) + " connections waiting to authorise";
  enum class Limit { kSpare, kNoneLeft, kBelowOpen };
  const struct {
    const char* name;
    Limit limit;
    size_t spare;
    std::string line;  // empty: none on the standard output
  } cases[] = {
      {"room for the console's clients", Limit::kSpare, most + 16, displaced},
      {"no descriptor left", Limit::kNoneLeft, 0, "Console: cannot take connections now"},
      // Each connection taken frees the descriptor of the one it displaces (a
      // burst of its own: the case before lasts longer than a burst's gap).
      {"one descriptor past those waiting", Limit::kSpare, 1 + Console::kMaxWaitingClients, displaced},
      // Fewer than the console polls: its wait fails for as long as that lasts.
      {"a limit below the descriptors open", Limit::kBelowOpen, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The clients of a flood before are gone (their descriptors free no number later).
    for (int i = 0; i < 200 && consoleSockets(port_) > 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(consoleSockets(port_), 1u);
    const size_t otherSockets = gx::test::socketDescriptors() - 1;  // all but the listening one
    ::testing::internal::CaptureStdout();
    pid_t flooder = -1;
    const int stopFlood = startConnectionFlood(port_, &flooder);
    ASSERT_GE(stopFlood, 0);
    // Under way before the clock starts (a fork of a large process takes a while).
    for (int i = 0; i < 500 && consoleSockets(port_) < 4; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double cpuBefore = consoleCpuSeconds();
    ASSERT_GE(cpuBefore, 0);
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    rlimit low = saved;
    low.rlim_cur = c.limit == Limit::kBelowOpen ? 3 : descriptorLimitWith(c.spare);
    const auto start = std::chrono::steady_clock::now();
    // Every number under the limit taken: what the console frees, it takes again.
    std::optional<gx::test::DescriptorFlood> noneLeft;
    if (c.limit == Limit::kNoneLeft) {
      noneLeft.emplace();
      ASSERT_TRUE(noneLeft->full());
    } else {
      ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    }
    size_t held = 0, reads = 0, readsOk = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1500)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (c.spare <= most) continue;  // the console may take all there is: nothing is opened here
      const size_t now = gx::test::socketDescriptors();
      held = std::max(held, now > otherSockets ? now - otherSockets : most + 1);  // not even the listing could be opened
      for (const auto& [path, kind] : {std::pair{store, StoredFileKind::kUserStore},
                                       std::pair{keychain, StoredFileKind::kSdkKeychain}}) {
        std::string bytes;
        ++reads;
        readsOk += readStoredFile(path, kind, &bytes).ok();
      }
    }
    if (noneLeft) noneLeft->free();
    setrlimit(RLIMIT_NOFILE, &saved);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = consoleCpuSeconds() - cpuBefore;
    close(stopFlood);
    waitpid(flooder, nullptr, 0);
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_LT(cpu, wall / 4) << "the console's thread took " << cpu << " s of " << wall << " s";
    if (!c.line.empty()) {
      EXPECT_NE(log.find(c.line), std::string::npos) << log;
      EXPECT_EQ(log.find(c.line), log.rfind(c.line)) << "one line for the burst: " << log;
    }
    if (c.spare <= most) continue;
    EXPECT_LE(held, most);
    EXPECT_GE(held, 1 + Console::kMaxWaitingClients) << "the flood reached the console";
    EXPECT_EQ(readsOk, reads);
  }
  // Once the flood has gone, a client is served again.
  bool served = false;
  for (int i = 0; i < 100 && !served; ++i) {
    Client client(port_);
    served = client.authorise();
    if (!served) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(served);
}

// Connections that never send a byte, made again as soon as they are closed,
// fill the room of those waiting to authorise; the owner of the token still
// gets in every time, whether it sends the token with its connection or a
// moment after the greeting (displacing a holder, whose return displaces the
// next, until the burst rests accepting).
TEST_F(ConsoleTest, TheOwnerGetsInPastIdleConnectionsThatReconnectAtOnce) {
  ::testing::internal::CaptureStdout();
  pid_t holders = -1;
  const int stopHolders = startIdleHolders(port_, Console::kMaxWaitingClients, &holders);
  ASSERT_GE(stopHolders, 0);
  for (int i = 0; i < 200 && consoleSockets(port_) < 1 + Console::kMaxWaitingClients; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(consoleSockets(port_), 1 + Console::kMaxWaitingClients) << "the holders fill the room";
  const std::string auth = "auth " + Console::getAuthToken() + "\n";
  int servedAtOnce = 0, servedAfterGreeting = 0;
  constexpr int kTries = 10;
  for (int i = 0; i < kTries; ++i) {
    Client eager(port_);
    eager.send(auth + "version\n");
    servedAtOnce += eager.readUntil("gx-3.16\n> ") == "> > gx-3.16\n> ";
    Client patient(port_);
    if (patient.readUntil("> ") == "> ") {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      patient.send(auth + "version\n");
      servedAfterGreeting += patient.readUntil("gx-3.16\n> ") == "> gx-3.16\n> ";
    }
  }
  close(stopHolders);
  waitpid(holders, nullptr, 0);
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(servedAtOnce, kTries);
  EXPECT_EQ(servedAfterGreeting, kTries);
  const std::string line = "Console: more than " + std::to_string(Console::kMaxWaitingClients) +
                           " connections waiting to authorise";
  EXPECT_NE(log.find(line), std::string::npos) << "the patient owner displaced a holder: " << log;
}

// A client that sends the token as its first line is served until the clients
// it may have are all authorised: one more is closed at once.
TEST_F(ConsoleTest, OneClientPastTheMostIsClosedAtOnce) {
  std::vector<std::unique_ptr<Client>> clients;
  for (size_t i = 0; i < Console::kMaxClients; ++i) {
    clients.push_back(std::make_unique<Client>(port_));
    ASSERT_TRUE(clients.back()->authorise()) << i;
  }
  Client extra(port_);
  ASSERT_EQ(extra.readUntil("> "), "> ");
  extra.send("auth " + Console::getAuthToken() + "\n");
  EXPECT_EQ(extra.readUntil("\n"), "Console: too many clients\n");
  EXPECT_TRUE(extra.closedByServer());
  clients.pop_back();
  bool served = false;
  for (int i = 0; i < 100 && !served; ++i) {
    Client another(port_);
    served = another.authorise();
    if (!served) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(served) << "a place that came free is taken";
}

TEST_F(ConsoleTest, AnAuthorisedClientTricklingALineWaitsAloneUntilItsLineDeadline) {
  using Clock = std::chrono::steady_clock;
  Client trickling(port_), other(port_);
  ASSERT_TRUE(trickling.authorise());
  ASSERT_TRUE(other.authorise());
  const auto start = Clock::now();
  Clock::duration closed{};
  // A byte every 0.8 s: each within any per-byte time-out, the line never whole in time.
  for (size_t i = 0; Clock::now() - start < Console::kLineDeadline + std::chrono::seconds(3); ++i) {
    if (closed == Clock::duration{}) trickling.send(std::string(1, "version"[i % 7]));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto asked = Clock::now();
    other.send("version\n");
    ASSERT_EQ(other.readUntil("gx-3.16\n> ", 1000), "gx-3.16\n> ") << "served while the trickle goes on";
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count(), 1000);
    if (closed == Clock::duration{} && trickling.closedNow()) closed = Clock::now() - start;
    if (closed != Clock::duration{}) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  }
  EXPECT_GE(closed, Console::kLineDeadline - std::chrono::milliseconds(500));
  EXPECT_LE(closed, Console::kLineDeadline + std::chrono::seconds(2));

  // A line longer than the cap is read in pieces of the cap, each a line.
  other.send(std::string(Console::kMaxCommandLine + 100, 'x') + "\n");
  EXPECT_EQ(other.readUntil(kUnknown + "> " + kUnknown + "> "), kUnknown + "> " + kUnknown + "> ");
  // An upload that trickles waits alone too.
  other.send("upload slo");  // the name is not finished, so no file is opened
  Client third(port_);
  ASSERT_TRUE(third.authorise());
  third.send("version\n");
  EXPECT_EQ(third.readUntil("gx-3.16\n> ", 1000), "gx-3.16\n> ");
}

// A client that sends commands and never reads their answers fills its own
// queue and is dropped (one log line); the others are answered meanwhile.
TEST_F(ConsoleTest, AClientThatNeverReadsIsDroppedOnceItsQueueIsFullAndOthersAreAnswered) {
  Client flood(port_, 16 << 10), other(port_);
  ASSERT_TRUE(flood.authorise());
  ASSERT_TRUE(other.authorise());
  ::testing::internal::CaptureStdout();
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "help\n";
  flood.send(lines);
  const auto asked = std::chrono::steady_clock::now();
  other.send("version\n");
  EXPECT_EQ(other.readUntil("gx-3.16\n> ", 1000), "gx-3.16\n> ");
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
  // The flooding client's answers fill the socket buffers, then its queue: then it goes.
  EXPECT_TRUE(flood.hungUpWithoutReading(20000));
  other.send("version\n");
  EXPECT_EQ(other.readUntil("gx-3.16\n> ", 1000), "gx-3.16\n> ");
  const std::string log = ::testing::internal::GetCapturedStdout();
  const std::string line = "Console: a client did not read its answers and was disconnected";
  const size_t at = log.find(line);
  EXPECT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
}

// As many authorised clients as the console holds but one each send 40,000
// lines at once; one line of each client runs per pass, so another client's
// line waits a pass or two, not for the flood: fewer than three lines of each
// flooder run before it.
TEST_F(ConsoleTest, AFloodFromManyClientsDelaysAnotherClientsLineByAFewPassesAtMost) {
  constexpr int kFlooders = int(Console::kMaxClients) - 1;
  constexpr int kLines = 40000;
  // The console goes on running the flood's lines after the test's body has
  // returned, until the director stops it: the counts outlive the body.
  struct Counts {
    std::atomic<int> counted{0};
    std::atomic<int> countedAtMark{-1};
  };
  const auto counts = std::make_shared<Counts>();
  std::atomic<int>& counted = counts->counted;
  std::atomic<int>& countedAtMark = counts->countedAtMark;
  console_->addCommand({"count", "", [counts](int, const std::string&) { counts->counted.fetch_add(1); }});
  console_->addCommand(
      {"mark", "", [counts](int, const std::string&) { counts->countedAtMark.store(counts->counted.load()); }});
  std::vector<std::unique_ptr<Client>> flooders;
  for (int i = 0; i < kFlooders; ++i) {
    flooders.push_back(std::make_unique<Client>(port_));
    ASSERT_TRUE(flooders.back()->authorise()) << i;
  }
  Client polite(port_);
  ASSERT_TRUE(polite.authorise());
  std::string lines;
  for (int i = 0; i < kLines; ++i) lines += "count\n";
  for (auto& flooder : flooders) flooder->send(lines);
  // The flood is under way.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (counted.load() < kFlooders && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const int before = counted.load();
  ASSERT_GE(before, kFlooders);
  const auto asked = std::chrono::steady_clock::now();
  polite.send("mark\n");
  EXPECT_EQ(polite.readUntil("> ", 30000), "> ");
  const auto answeredMs =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - asked).count() / 1000.0;
  std::printf("answer under a flood of %d clients: %.2f ms\n", kFlooders, answeredMs);
  ASSERT_GE(countedAtMark.load(), 0);
  EXPECT_LE(countedAtMark.load() - before, 3 * kFlooders);
  EXPECT_LT(countedAtMark.load(), kFlooders * kLines / 2);  // long before the flood ended
}

TEST_F(ConsoleTest, HelpListsTheCommandsInByteOrderWithTabsByNameLength) {
  Client client(port_);
  ASSERT_TRUE(client.authorise());
  client.send("help\n");
  const std::string expected =
      "\nAvailable commands:\n"s + '\0' +
      "\tallocator\t\tDisplay allocator diagnostics for all allocators\n"
      "\tconfig\t\t\tPrint the Configuration object\n"
      "\tdebugmsg\t\tWhether or not to forward the debug messages on the console. Args: [on | "
      "off]\n"
      "\tdirector\t\tdirector commands, type -h or [director help] to list supported "
      "directives\n"
      "\texit\t\t\tClose connection to the console\n"
      "\tfileutils\t\tFlush or print the FileUtils info. Args: [flush | ] \n"
      "\tfps\t\t\tTurn on / off the FPS. Args: [on | off] \n"
      "\thelp\t\t\tPrint this message\n"
      "\tprojection\t\tChange or print the current projection. Args: [2d | 3d]\n"
      "\tresolution\t\tChange or print the window resolution. Args: [width height "
      "resolution_policy | ]\n"
      "\tscenegraph\t\tPrint the scene graph\n"
      "\ttexture\t\t\tFlush or print the TextureCache info. Args: [flush | ] \n"
      "\ttouch\t\t\tsimulate touch event via console, type -h or [touch help] to list "
      "supported directives\n"
      "\tupload\t\t\tupload file. Args: [filename base64_encoded_data]\n"
      "\tversion\t\t\tprint version string \n"
      "> ";
  EXPECT_EQ(client.readUntil("\tversion\t\t\tprint version string \n> "), expected);
}

TEST_F(ConsoleTest, RepliesToLinesAsTheProtocolFixes) {
  struct Case {
    std::string line;
    std::string reply;
  };
  const Case cases[] = {
      {"\n", kUnknown + "> "},
      {"\r\n", kUnknown + "> "},
      {"nosuch\n", kUnknown + "> "},
      {"version\r\n", "gx-3.16\n> "},
      {"debugmsg\n", "Debug message is: off\n> "},
      {"debugmsg  on\n", "Debug message is: off\n> "},  // two blanks: argument " on"
      {"fps maybe\n", "FPS is: off\n> "},
      {"projection\n", "Current projection: 3d\n> "},
      {"projection 4d\n", "Unsupported argument: '4d'. Supported arguments: '2d' or '3d'\n> "},
      {"director bogus\n", "> "},
      {"allocator x\n",
       "allocator diagnostics not available. GX_ENABLE_ALLOCATOR_DIAGNOSTICS must be set to 1 in "
       "gxConfig> "},
      // The byte after "upload" is taken; the rest of the line is read as the next one.
      {"uploadx\n", "upload: invalid args! Type 'help' for options\n"s + '\0' + "> " + kUnknown + "> "},
  };
  Client client(port_);
  ASSERT_TRUE(client.authorise());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    client.send(c.line);
    EXPECT_EQ(client.readUntil(c.reply), c.reply);
  }
}

TEST_F(ConsoleTest, ASecondListenFailsWithItsLogLineAndAStoppedConsoleListensAgain) {
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(console_->listenOnTCP(0));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Console already started. 'stop' it before calling 'listen' again\n"),
            std::string::npos);

  console_->stop();
  EXPECT_FALSE(console_->isRunning());
  ASSERT_TRUE(console_->listenOnTCP(0));
  Client client(console_->getListenPort());
  EXPECT_TRUE(client.authorise());
}

// A port that cannot be had is refused with the reason in the log; a bind
// address off loopback listens, and the log says other machines reach it.
TEST_F(ConsoleTest, AFailedListenSaysWhyAndABindAddressOffLoopbackIsNamed) {
  console_->stop();
  const int taken = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(taken, 1), 0);
  socklen_t length = sizeof addr;
  ASSERT_EQ(getsockname(taken, reinterpret_cast<sockaddr*>(&addr), &length), 0);
  const int port = ntohs(addr.sin_port);
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(console_->listenOnTCP(port));
  std::string out = ::testing::internal::GetCapturedStdout();
  close(taken);
  EXPECT_NE(out.find("Console: cannot listen on port " + std::to_string(port) + ": Address already in use\n"),
            std::string::npos)
      << out;

  struct Restore {
    Console* console;
    ~Restore() { console->setBindAddress(""); }
  } restore{console_};
  for (const char* address : {"127.0.0.1", "0.0.0.0"}) {
    SCOPED_TRACE(address);
    console_->setBindAddress(address);
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(console_->listenOnTCP(0));
    out = ::testing::internal::GetCapturedStdout();
    console_->stop();
    EXPECT_NE(out.find(std::string("Console: listening on  ") + address + " : "), std::string::npos) << out;
    const bool named = out.find(std::string("Console: ") + address +
                                " is not a loopback address: other machines can reach the console\n") !=
                       std::string::npos;
    EXPECT_EQ(named, std::string(address) == "0.0.0.0") << out;
  }
}

TEST_F(ConsoleTest, ForwardedLogLinesReachEveryClientOnceInOrder) {
  Client first(port_), second(port_);
  ASSERT_TRUE(first.authorise());
  ASSERT_TRUE(second.authorise());
  {
    Client leaver(port_);  // connects, authorises and goes: it must not disturb the rest
    ASSERT_TRUE(leaver.authorise());
  }
  gx::log("before forwarding");  // not queued: forwarding is off

  first.send("debugmsg on\n");
  ASSERT_EQ(first.readUntil("> "), "> ");
  EXPECT_TRUE(console_->isForwardingDebugStrings());

  std::thread worker([] { gx::log("line %d", 1); });
  worker.join();
  gx::log("line %d", 2);
  gx::log("ends with newline\n");
  const std::string longText(16381, 'x');
  gx::log("%s", longText.c_str());

  const std::string expected = "line 1\nline 2\nends with newline\n\n" + std::string(16380, 'x') + "\n";
  EXPECT_EQ(first.readUntil(expected), expected);
  EXPECT_EQ(second.readUntil(expected), expected);
  EXPECT_EQ(first.drain(), "");
}

TEST(LogTest, CutsLongMessagesAndAlwaysAddsANewline) {
  ::testing::internal::CaptureStdout();
  gx::log("%s", std::string(16381, 'y').c_str());
  gx::log("done\n");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string(16380, 'y') + "\ndone\n\n");
  EXPECT_EQ(Director::peekInstance(), nullptr) << "logging never creates the director";
}

TEST(LogTest, LinesFromOtherThreadsNeverReachAConsoleThatIsGoing) {
  ::testing::internal::CaptureStdout();
  std::atomic<bool> stop{false};
  std::atomic<int> lines{0};
  std::vector<std::thread> loggers;
  for (int t = 0; t < 4; ++t) {
    loggers.emplace_back([&] {
      while (!stop.load()) {
        gx::log("from a worker");
        lines.fetch_add(1);
      }
    });
  }
  while (lines.load() == 0) std::this_thread::yield();
  for (int i = 0; i < 100; ++i) {
    Director* director = Director::getInstance();
    ASSERT_NE(director, nullptr);
    director->release();
  }
  stop.store(true);
  for (std::thread& logger : loggers) logger.join();
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(Director::peekInstance(), nullptr);
}

TEST_F(ConsoleTest, DirectorCommandsRunOnTheEngineThread) {
  auto* scene = new gx::testing::FakeScene();
  scene->setDescription("<Scene>");
  auto* a = new gx::testing::FakeNode();
  auto* a1 = new gx::testing::FakeNode();
  auto* b = new gx::testing::FakeNode();
  a->setDescription("<A>");
  a1->setDescription("<A1>");
  b->setDescription("<B>");
  a->addChild(a1);
  scene->addChild(a);
  scene->addChild(b);
  for (Ref* node : std::initializer_list<Ref*>{a, a1, b}) node->release();
  director_->runWithScene(scene);
  scene->release();  // the director holds it now
  frames(1);

  Client client(port_);
  ASSERT_TRUE(client.authorise());
  client.send("scenegraph\n");
  ASSERT_EQ(client.readUntil("> "), "> ");
  frames();
  // The scene's default camera is its first child.
  const std::string report =
      "\n <Scene>\n- <Node | Tag = -1\n- <A>\n-- <A1>\n- <B>\nTotal Nodes: 5\n> ";
  EXPECT_EQ(client.readUntil(report), report);

  client.send("config\n");
  EXPECT_EQ(client.readUntil("> "), "> ");
  frames();
  EXPECT_GT(client.readUntil("> ").size(), 2u) << "the configuration report and a prompt";

  client.send("fps on\n");
  client.send("director pause\n");
  client.send("projection 2d\n");
  EXPECT_EQ(client.readUntil("> > > "), "> > > ");
  frames();
  EXPECT_TRUE(director_->isDisplayStats());
  EXPECT_TRUE(director_->isPaused());
  client.send("fps\n");
  EXPECT_EQ(client.readUntil("FPS is: on\n> "), "FPS is: on\n> ");

  client.send("exit\n");
  EXPECT_TRUE(client.closedByServer());
}

// ---- commands over files, textures and the GL view ----------------------------

class ConsoleViewTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    view_ = new gx::testing::TestGLView(Size(960, 640));
    view_->setFrameSize(960, 640);
    director_->setOpenGLView(view_);
    view_->release();  // the director holds it
  }
  void TearDown() override {
    ConsoleTest::TearDown();
    // Adopting the view set GL defaults through the state cache with no context
    // current; the next test's context starts from an empty cache.
    GL::invalidateStateCache();
  }
  gx::testing::TestGLView* view_ = nullptr;
};

TEST_F(ConsoleViewTest, FileTextureResolutionAndTouchRepliesAreByteExact) {
  struct Case {
    std::string line;
    std::string reply;
  };
  const Case cases[] = {
      {"fileutils bogus\n",
       "Unsupported argument: 'bogus'. Supported arguments: 'flush' or nothing> "},
      {"fileutils flush\n", "> "},
      {"texture 1\n", "Unsupported argument: '1'. Supported arguments: 'flush' or nothing> "},
      {"texture flush\n", "> "},
      {"resolution\n",
       "Window Size:\n\t960 x 640 (points)\n\t960 x 640 (pixels)\n\t960 x 640 (design "
       "resolution)\nResolution Policy: 5\nVisible Rect:\n\torigin: 0 x 0\n\tsize: 960 x 640\n> "},
      {"resolution 10 20 x\n", "> "},
      {"resolution wide\n", "> "},
      {"touch help\n",
       "available touch directives:\n\ttap x y: simulate touch tap at (x,y)\n\tswipe x1 y1 x2 y2: "
       "simulate touch swipe from (x1,y1) to (x2,y2).\n> "},
      {"touch tap 10\n", "touch: invalid arguments.\n> "},
      {"touch tap 10 1x\n", "touch: invalid arguments.\n> "},
      {"touch swipe 1 2 3\n", "touch: invalid arguments.\n> "},
      {"touch poke 1 2\n", "> "},
  };
  Client client(port_);
  ASSERT_TRUE(client.authorise());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    client.send(c.line);
    EXPECT_EQ(client.readUntil(c.reply), c.reply);
  }
  frames();
  EXPECT_TRUE(view_->touches.empty()) << "rejected touches queue nothing";

  client.send("texture\n");
  EXPECT_EQ(client.readUntil("> "), "> ");
  frames();
  EXPECT_EQ(client.readUntil("> "), "TextureCache dumpDebugInfo: 0 textures, for 0 KB (0.00 MB)\n> ")
      << "the empty cache's report, then the prompt";

  client.send("fileutils\n");
  EXPECT_EQ(client.readUntil("> "), "> ");
  frames();
  const std::string report = client.readUntil("> ");
  EXPECT_EQ(report.rfind("\nSearch Paths:\n", 0), 0u) << report;
  EXPECT_NE(report.find("\nResolution Order:\n"), std::string::npos);
  EXPECT_NE(report.find("\nWriteble Path:\n" + FileUtils::getInstance()->getWritablePath() + "\n"),
            std::string::npos);
  EXPECT_NE(report.find("\nFull Path Cache:\n"), std::string::npos);
}

TEST_F(ConsoleViewTest, TapAndSwipeReachTheViewInOrderWithOneId) {
  Client client(port_);
  ASSERT_TRUE(client.authorise());
  client.send("touch tap 10 20\n");
  client.send("touch swipe 0 0 10 0\n");
  client.send("touch swipe 0 0 1 1\n");
  EXPECT_EQ(client.readUntil("> > > "), "> > > ");
  frames();
  const auto& t = view_->touches;
  ASSERT_EQ(t.size(), 2u + 11u + 2u);
  EXPECT_EQ(t[0].phase, 'b');
  EXPECT_EQ(t[1].phase, 'e');
  EXPECT_EQ(t[0].id, t[1].id);
  EXPECT_FLOAT_EQ(t[1].x, 10);
  EXPECT_FLOAT_EQ(t[1].y, 20);
  EXPECT_EQ(t[2].phase, 'b');
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(t[2 + i].phase, 'm');
    EXPECT_FLOAT_EQ(t[2 + i].x, static_cast<float>(i));
    EXPECT_FLOAT_EQ(t[2 + i].y, 0);
    EXPECT_EQ(t[2 + i].id, t[2].id);
  }
  EXPECT_EQ(t[12].phase, 'e');
  EXPECT_FLOAT_EQ(t[12].x, 10);
  EXPECT_EQ(t[13].phase, 'b');  // a one-pixel diagonal: begin and end only
  EXPECT_EQ(t[14].phase, 'e');

  client.send("resolution 1136 640 2\n");
  EXPECT_EQ(client.readUntil("> "), "> ");
}

TEST_F(ConsoleViewTest, TouchesOffTheFrameAreRefusedAtOnceAndOthersAreStillServed) {
  Client client(port_), other(port_);
  ASSERT_TRUE(client.authorise());
  ASSERT_TRUE(other.authorise());
  const std::string refused = "touch: invalid arguments.\n> ";
  for (const char* line : {"touch swipe 0 0 1e30 0\n", "touch swipe 0 0 inf 0\n", "touch swipe nan 0 10 0\n",
                           "touch swipe 0 0 10 641\n", "touch tap -1 5\n", "touch tap 961 5\n",
                           "touch tap 5 -inf\n"}) {
    SCOPED_TRACE(line);
    client.send(line);
    EXPECT_EQ(client.readUntil(refused, 1000), refused);
    other.send("version\n");
    EXPECT_EQ(other.readUntil("gx-3.16\n> ", 1000), "gx-3.16\n> ");
  }
  frames();
  EXPECT_TRUE(view_->touches.empty());

  // Corner to corner: one move per point of the longer side, ending on the corner.
  client.send("touch swipe 0 0 960 640\n");
  EXPECT_EQ(client.readUntil("> ", 1000), "> ");
  frames();
  ASSERT_EQ(view_->touches.size(), 2u + 959u);
  EXPECT_EQ(view_->touches[959].phase, 'm');
  EXPECT_FLOAT_EQ(view_->touches[959].x, 959);
  EXPECT_EQ(view_->touches.back().phase, 'e');
  EXPECT_FLOAT_EQ(view_->touches.back().x, 960);
  EXPECT_FLOAT_EQ(view_->touches.back().y, 640);
}

TEST_F(ConsoleViewTest, UploadWritesCompleteGroupsIntoItsFolderAndRefusesBadNames) {
  gx::test::TempDir dir;
  FileUtils::getInstance()->setWritablePath(dir.path());
  Client client(port_);
  ASSERT_TRUE(client.authorise());

  // Two complete groups ("ABC", "DEF") and a short one that is dropped.
  client.send("upload data.bin QUJDREVGR0g\n");
  EXPECT_EQ(client.readUntil("> "), "> ");
  std::ifstream in(dir.path() + "upload/data.bin", std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), "ABCDEF");

  const std::string refused = "upload: invalid file name!\n"s + '\0' + "> ";
  for (const char* line : {"upload a/b QUJD\n", "upload .profile QUJD\n", "upload ..\\x QUJD\n",
                           "upload  QUJD\n"}) {
    SCOPED_TRACE(line);
    client.send(line);
    EXPECT_EQ(client.readUntil(refused), refused);
  }
  // The rest of a refused line is not taken for a command.
  client.send("version\n");
  EXPECT_EQ(client.readUntil("gx-3.16\n> "), "gx-3.16\n> ");
  std::ifstream none(dir.path() + "upload/b", std::ios::binary);
  EXPECT_FALSE(none.good());
  std::ifstream outside(dir.path() + "a", std::ios::binary);
  EXPECT_FALSE(outside.good());
}

TEST_F(ConsoleViewTest, ExitSendsNothingAndQueuedRepliesNeverReachANewClient) {
  Client leaving(port_);
  ASSERT_TRUE(leaving.authorise());
  leaving.send("scenegraph\n");
  EXPECT_EQ(leaving.readUntil("> "), "> ");
  leaving.send("exit\n");
  EXPECT_TRUE(leaving.closedByServer()) << "no prompt after exit";

  // The next client is likely to get the same descriptor number.
  Client next(port_);
  ASSERT_TRUE(next.authorise());
  frames();
  EXPECT_EQ(next.drain(), "") << "the report queued for the first client went nowhere";
  next.send("version\n");
  EXPECT_EQ(next.readUntil("gx-3.16\n> "), "gx-3.16\n> ");
}

}  // namespace
}  // namespace gx
