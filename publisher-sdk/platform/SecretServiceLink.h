#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vx {

// The desktop's Secret Service as the keychain sees it, spoken to from a worker
// thread of its own so that no caller ever waits on the service: every call to
// the service is bound to two seconds, after which it is cancelled and the
// service counts as absent for that call. The worker connects, reads the
// keychain's items once (the service's copy then lives here), and writes what
// the keychain changes, in the order it changed it; a write the service did not
// take waits here and is tried again at the next attempt. Nothing here asks the
// user anything: a locked collection is left alone.
//
// The keychain's calls (everything but the worker) come from one thread.
class SecretServiceLink {
 public:
  enum class Reach {
    Unknown,  // no answer yet
    Ready,    // connected, items read, the default collection unlocked
    Silent,   // the service took a call and did not answer within the bound
    Locked,   // the default collection is locked (or there is none)
    Absent,   // no Secret Service on the bus
  };
  // What the link knows of one item.
  struct Item {
    bool known = false;                // the service's items were read, or this run wrote it
    std::optional<std::string> value;  // absent: no such item
  };

  static constexpr std::chrono::milliseconds kBound{2000};

  // Starts the worker, which connects and reads the items at once.
  SecretServiceLink();
  // Gives the writes still waiting one more bounded attempt, then cancels what
  // runs and ends the worker; answers how many writes the service never took.
  // The link answers item() and takeStored() after it, and writes nothing more.
  std::size_t finish();
  ~SecretServiceLink();
  SecretServiceLink(const SecretServiceLink&) = delete;
  SecretServiceLink& operator=(const SecretServiceLink&) = delete;

  // Waits until the first attempt ends (at most the bound and a little), and
  // answers how it went, with the reason when it is not Ready.
  Reach waitForFirstAnswer(std::string* why);
  Reach reach() const;

  Item item(const std::string& service) const;
  // Takes the change at once (item() answers it from now on) and has the worker
  // write it; an empty value removes the item.
  void write(const std::string& service, std::optional<std::string> value);
  // Asks the worker for another attempt when something waits on the service
  // (items not read, writes not taken); does nothing while one runs.
  void retry();
  // Items the service took since the last call (their plain copies may go).
  std::vector<std::string> takeStored();
  // Writes the service has not taken yet.
  std::size_t waitingWrites() const;

  // Test and worker internals.
  struct Worker;

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Reach reach_ = Reach::Unknown;
  std::string why_;
  bool firstDone_ = false;
  bool attempt_ = true;  // the worker has something to try
  bool busy_ = false;    // the worker is trying it
  bool stopping_ = false;
  bool itemsRead_ = false;
  std::map<std::string, std::optional<std::string>> items_;    // the service's copy, with this run's writes
  std::map<std::string, std::optional<std::string>> waiting_;  // writes not yet taken
  std::vector<std::string> stored_;
  std::unique_ptr<Worker> worker_;
  std::thread thread_;
};

}  // namespace vx
