#pragma once
// Fetches a missing effect file and every model, texture and particle file it
// names through the resource manager, then tells every waiting caller the result.
// One check per effect path; results are kept for the process. No time-out.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace gx {
class EventListenerCustom;
class Ref;
}

namespace gx::fx {

class DownloadChecker {
 public:
  using CallBack = std::function<void(bool)>;

  // See FxEffect::checkExistAndDownload. With an `owner`, the callback runs only
  // while the owner still exists.
  static void check(const std::string& name, CallBack callback, Ref* owner = nullptr);
  // Whether a result is stored for `name`, and the pending check of `name` (or null).
  static bool hasResult(const std::string& name, bool* result = nullptr);
  static DownloadChecker* pending(const std::string& name);
  // Drops every pending check (its callbacks uncalled) and every result.
  static void purge();

  const std::string& getName() const { return name_; }
  const std::vector<std::string>& getFiles() const { return files_; }
  const std::vector<std::string>& getParticles() const { return particles_; }

  ~DownloadChecker();

 private:
  explicit DownloadChecker(std::string name);
  void listen();
  void startContentCheck();
  void onArrived(const std::string& path);
  bool listFile(std::vector<std::string>& list, const std::string& path);
  void stopListening();
  void finish(bool result);

  std::string name_;
  std::vector<std::string> files_;
  std::vector<std::string> particles_;
  std::unordered_set<std::string> seen_;
  struct Waiter {
    CallBack callback;
    Ref* owner;
  };
  void addWaiter(CallBack callback, Ref* owner);

  std::vector<Waiter> callbacks_;
  EventListenerCustom* listener_ = nullptr;
  bool waitingForEffect_ = false;  // the effect file itself is downloading
};

}  // namespace gx::fx
