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
}

namespace gx::fx {

class DownloadChecker {
 public:
  using CallBack = std::function<void(bool)>;

  // See FxEffect::checkExistAndDownload.
  static void check(const std::string& name, CallBack callback);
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
  void listFile(std::vector<std::string>& list, const std::string& path);
  bool listParticleModel(const std::string& particlePath, bool request);
  void finish(bool result);

  std::string name_;
  std::vector<std::string> files_;
  std::vector<std::string> particles_;
  std::unordered_set<std::string> seen_;
  std::vector<CallBack> callbacks_;
  EventListenerCustom* listener_ = nullptr;
  bool contentChecked_ = false;
};

}  // namespace gx::fx
