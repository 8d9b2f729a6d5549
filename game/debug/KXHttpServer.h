#pragma once
// A small HTTP server inside the game for debugging: each request is handed to a
// Lua handler on the main thread and the handler's text goes back as the raw
// response. One request is served at a time; others get a fixed busy answer.
// Without a handler the server hands out files from the writable folder.
//
// It is a remote-control port: it listens on loopback only (a bare port means
// 127.0.0.1, an entry naming another address is refused), and every request
// must carry the per-run token in the "X-Debug-Token" header; a request without
// it reaches neither Lua nor the files.
#include <atomic>
#include <string>
#include <vector>

#include "base/Ref.h"

struct mg_context;
struct mg_connection;

namespace gx {
class Scheduler;
}

class KXHttpServer : public gx::Ref {
 public:
  // The header a client sends the token in.
  static const char* const kTokenHeader;
  // Port list used when no setting names one.
  static const char* const kDefaultPorts;

  static KXHttpServer* getInstance();
  static void destroyInstance();
  static KXHttpServer* peekInstance();

  // The listening ports of later init calls (civetweb's "listening_ports" form,
  // e.g. "127.0.0.1:13140,127.0.0.1:13141" or "13140"); empty restores the default.
  // init keeps only loopback entries (getPort shows the list in use).
  static void setPortSetting(const std::string& ports);
  static std::string portSetting();
  // The token every request must present. Random from the system on first use,
  // once per process, unless a host sets one (an empty token is refused). Never logged.
  static std::string getAuthToken();
  // Reads "debugServerPorts" and "debugServerToken" from the settings file, when
  // present. Without a token there, the run's token goes to `tokenFile`.
  static void loadSettings(const std::string& path, const std::string& tokenFile);
  static bool setAuthToken(const std::string& token);
  // Where start() writes the token (owner-only) and which file its log line
  // names; empty: nowhere (the token is one the developer chose).
  static void setAuthTokenFile(const std::string& path);

  KXHttpServer();
  ~KXHttpServer() override;

  void init();
  void start();
  void stop();
  bool isRunning() const { return context_ != nullptr; }
  // True while a request waits for the main thread.
  bool hasPendingRequest() const;

  void registerRequestScript(int handlerId);
  void unregisterRequestScript();
  int getRequestScript() const { return handlerId_.load(); }
  void setResponse(const char* text);
  void pollRequest(float dt);

  const std::string& getPort() const { return ports_; }
  const std::string& getHost() const { return host_; }
  const std::string& getRoot() const { return root_; }
  static std::string getDocumentRoot();
  // The ports the running server listens on (empty when it does not run).
  std::vector<int> getListeningPorts() const;

  static std::string getLocalIPAddress();
  static std::string getIpByHostName(const std::string& name);

  // Server-thread side; public for the C callbacks only.
  int onBeginRequest(mg_connection* connection);
  void onEndRequest(const mg_connection* connection);

 private:
  struct PendingRequest {
    std::string method;
    std::string url;
    std::string query;
  };

  // Wakes a server thread that waits for the main thread; it then answers nothing.
  void releaseWaitingThread();
  void markHandled();

  std::string ports_;
  std::string host_;
  std::string root_;
  mg_context* context_ = nullptr;
  const mg_connection* pending_ = nullptr;
  PendingRequest pendingInfo_;
  std::atomic<int> handlerId_{0};
  bool hasReply_ = false;
  std::string reply_;
  // Guarded by the shared mutex.
  bool handled_ = false;
  bool closing_ = false;
  gx::Scheduler* scheduler_ = nullptr;
  std::string reportText_;
};
