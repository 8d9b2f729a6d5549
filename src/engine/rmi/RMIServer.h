#pragma once
#include <cstdint>

#include "engine/rmi/ServerTasks.h"
#include "engine/rmi/UpdateDtTask.h"

namespace cde {

// The framework's runtime: its settings, the process reactor over the framework's
// message queue, and the tasks that could run the loops on threads of their own.
// The client starts no thread: the network tick drives the reactor pass by pass.
class CRMIServer {
 public:
  static CRMIServer* getInstance();

  CRMIServer() = default;
  virtual ~CRMIServer() = default;
  CRMIServer(const CRMIServer&) = delete;
  CRMIServer& operator=(const CRMIServer&) = delete;

  // Writes the time settings and installs the asio reactor; 0.
  virtual int init(int argc = 0, char** argv = nullptr);
  // Starts nothing; 0.
  virtual int start();
  // Stops the message queue and the reactor and closes every communicator; 0.
  virtual int stop();
  // Closes what is still open and destroys the reactor, the managers and the
  // settings, empties the pools; 0. A later init starts afresh.
  virtual int release();
  // Blocks until SIGINT, SIGTERM or SIGUSR1 arrives, then notifies the shutdown
  // condition; the signals' previous dispositions and this thread's mask are back
  // when it returns.
  virtual void waitForShutdown();

 private:
  CProactorThread proactorThread_;
  CReactorThread reactorThread_;
  CFlushTask flushTask_;
  CUpdateDtTask updateDtTask_;
};

}  // namespace cde
