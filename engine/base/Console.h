#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/Ref.h"

namespace gx {

// The debug console: a line-oriented command server on a TCP port that a script
// opens. A background thread accepts clients, reads command lines and runs the
// command table; log lines can be forwarded to the clients.
//
// It is a remote-control port, so it listens on 127.0.0.1 unless a bind address
// is set, and a client must first send "auth <token>" with the per-run token
// (random at start-up, or set by the host) before any command is accepted.
class Console : public Ref {
 public:
  struct Command {
    std::string name;
    std::string help;
    std::function<void(int fd, const std::string& args)> callback;
  };

  Console();
  ~Console() override;

  // Binds (IPv4), listens and starts the server thread.
  bool listenOnTCP(int port);
  // Starts the server thread on a descriptor that already listens (adopted).
  bool listenOnFileDescriptor(int fd);
  // Ends the server thread and waits for it; a stopped console may listen again.
  void stop();
  // Numeric address for the next listenOnTCP; empty means the loopback address.
  void setBindAddress(const std::string& address);
  // Inserts the command, or replaces help and callback of the one with that name.
  void addCommand(const Command& command);
  // Queues a copy of a log line for the clients while forwarding is on.
  void log(const char* text);
  // Sends the bytes to a client connected now; any other descriptor (closed, or a
  // file that reuses a client's old number) gets nothing and the answer is false.
  bool sendToClient(int fd, const void* data, size_t length);

  bool isRunning() const { return running_.load(); }
  // The port the console listens on, 0 while it does not.
  int getListenPort() const;
  bool isForwardingDebugStrings() const { return sendDebugStrings_.load(); }

  // The token a client must present ("auth <token>"). Generated from the system's
  // random source on first use, once per process; a host may set its own of
  // kMinTokenLength to kMaxTokenLength printable characters without blanks
  // (any other is refused with a log line). Never logged.
  static std::string getAuthToken();
  static bool setAuthToken(const std::string& token);
  // The token is written to this file, readable by its owner only, each time
  // the console starts listening, and the listening log line names the file (a
  // host sets it where it lets the token be generated). Empty: nowhere.
  static void setAuthTokenFile(const std::string& path);

  // Server routines shared with the command bodies.
  static void sendFormatted(int fd, const char* format, ...) __attribute__((format(printf, 2, 3)));
  static void sendPrompt(int fd);
  // Sends the text followed by one zero byte, as several fixed replies end.
  static void sendWithZero(int fd, const char* text);
  // To a console client: queued and written as its socket takes it, never
  // waiting. Any other descriptor is written to directly.
  static void sendBytes(int fd, const void* data, size_t length);
  static std::vector<std::string> splitArguments(const std::string& text);
  static void trimWhitespace(std::string& text);

  static constexpr size_t kMinTokenLength = 16;
  static constexpr size_t kMaxTokenLength = 1024;

  // A new client has this long, from its connection, to send its whole "auth"
  // line, and the line may be at most this long (newline included).
  static constexpr std::chrono::seconds kAuthDeadline{5};
  static constexpr size_t kMaxAuthLine = kMaxTokenLength + 16;

  // Clients held at once: authorised ones, and ones still to send their auth
  // line. An authorised one past the most is closed at once; a new connection
  // when the waiting ones are full closes the one that has waited longest, so
  // idle connections cannot keep the token out. One log line a burst.
  static constexpr size_t kMaxClients = 8;
  static constexpr size_t kMaxWaitingClients = 8;
  // This many connections ended unserved in a burst (displaced, refused, late
  // with their token, or gone before sending it) and accepting rests, as when
  // no descriptor is to be had: a flood costs the server thread a few accepts a
  // rest, not its rate.
  static constexpr int kRefusalsBeforePause = 4;
  // Once authorised, each command line must arrive whole within this time from
  // its first byte (an upload within this time of its last bytes), or the client
  // is dropped; a line is read as at most this many bytes, the rest as the next.
  static constexpr std::chrono::seconds kLineDeadline{5};
  static constexpr size_t kMaxCommandLine = 511;

  // Answers a client has not read yet wait in its queue up to this many bytes;
  // a client whose queue would pass it is disconnected.
  static constexpr size_t kMaxClientOutput = 4 * 1024 * 1024;

  // Most queued log lines kept while no client takes them; older lines go first.
  static constexpr size_t kMaxDebugStrings = 4096;
  // Uploads land in this folder under the writable path, at most this many bytes.
  static constexpr const char* kUploadFolder = "upload/";
  static constexpr size_t kMaxUploadBytes = 16 * 1024 * 1024;

  // The clients by descriptor, each with the serial it was accepted under, so
  // replies queued for later reach the client that asked and never a newer one
  // that got the same descriptor number.
  class ClientTable;

 private:
  // What an authorised client has sent and is not handled yet: the start of a
  // command line, or an upload streaming into its file. Bytes are taken as they
  // arrive, so a client that trickles them waits alone.
  struct ClientInput {
    enum class Mode { Line, UploadName, UploadData, Discard };
    ClientInput() = default;
    ClientInput(const ClientInput&) = delete;
    ClientInput& operator=(const ClientInput&) = delete;
    ~ClientInput();
    Mode mode = Mode::Line;
    std::string pending;
    std::chrono::steady_clock::time_point deadline{};  // none while nothing is under way
    std::string uploadName;
    FILE* uploadFile = nullptr;
    size_t uploadWritten = 0;
    bool uploadTooLarge = false;
  };

  void serverLoop();
  void acceptClients();
  // Makes room for a new connection: the one that has waited longest for its
  // token goes, reset.
  void evictOldestWaiting();
  // Counts a connection ended before it was authorised; a burst of them rests
  // accepting.
  void countRefusal();
  // Logs the line once for a burst of refusals of its kind (they come closer
  // together than a second), whatever other kinds come between.
  void logRefusalBurst(const char* line);
  bool parseCommand(int fd);
  bool readClientInput(int fd);
  // A whole command line waits in what the client sent, for its turn.
  static bool hasWholeLine(const ClientInput& input);
  bool hasLineWaiting() const;
  bool takeCommandLine(int fd, ClientInput& input);
  void runCommandLine(int fd, const std::string& line);
  bool takeUploadName(int fd, ClientInput& input);
  void openUpload(int fd, ClientInput& input);
  bool takeUploadData(int fd, ClientInput& input);
  void endUpload(int fd, ClientInput& input);
  bool discardLine(int fd, ClientInput& input);
  bool authorise(int fd);
  bool checkAuthLine(int fd, std::string line);
  void dropLateClients();
  // Drops the clients whose answers filled their queue, with one log line each.
  void dropClientsThatDoNotRead();
  void dropClient(int fd);
  void flushDebugStrings();
  bool findCommand(const std::string& name, Command* out);

  void addBuiltInCommands();
  void commandAllocator(int fd, const std::string& args);
  void commandConfig(int fd, const std::string& args);
  void commandDebugMsg(int fd, const std::string& args);
  void commandExit(int fd, const std::string& args);
  void commandFps(int fd, const std::string& args);
  void commandHelp(int fd, const std::string& args);
  void commandProjection(int fd, const std::string& args);
  void commandSceneGraph(int fd, const std::string& args);
  void commandDirector(int fd, const std::string& args);
  void commandVersion(int fd, const std::string& args);
  void commandFileUtils(int fd, const std::string& args);
  void commandResolution(int fd, const std::string& args);
  void commandTextures(int fd, const std::string& args);
  void commandTouch(int fd, const std::string& args);
  // Queues a reply for the engine thread; it runs only if the client is still
  // the one connected on that descriptor.
  void replyOnEngineThread(int fd, std::function<void(int fd)> reply);
  // Queues work for the engine thread; without a director there is no frame loop
  // to run it, so it is dropped.
  static void runOnEngineThread(std::function<void()> work);

  std::atomic<int> listenSocket_{-1};
  std::vector<int> clientSockets_;    // server thread only
  std::shared_ptr<ClientTable> clientTable_;
  std::set<int> authorisedClients_;   // server thread only
  // Clients still sending their auth line: the part received and the deadline.
  struct PendingAuth {
    std::chrono::steady_clock::time_point deadline;
    std::string line;
  };
  std::map<int, PendingAuth> pendingAuth_;  // server thread only
  std::map<int, ClientInput> inputs_;       // server thread only, authorised clients
  std::set<int> closingClients_;      // asked to leave by "exit"; closed after the line
  // Each kind of refusal line and when it last came.
  std::map<std::string, std::chrono::steady_clock::time_point> refusalBursts_;  // server thread only
  std::chrono::steady_clock::time_point lastCountedRefusal_{};  // server thread only
  int refusalsInBurst_ = 0;                                     // server thread only
  std::chrono::steady_clock::time_point acceptPausedUntil_{};  // server thread only
  std::thread serverThread_;
  std::atomic<bool> running_{false};
  std::atomic<bool> endThread_{false};

  mutable std::mutex commandsMutex_;  // addCommand runs on the main thread
  std::map<std::string, Command> commands_;

  std::atomic<bool> sendDebugStrings_{false};
  std::mutex debugStringsMutex_;
  std::deque<std::string> debugStrings_;

  intptr_t touchId_ = 0;
  std::string uploadFolder_;  // fetched on the first upload
  std::mutex bindAddressMutex_;
  std::string bindAddress_;
};

}  // namespace gx
