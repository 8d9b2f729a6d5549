#include "host/LocalNotificationHost.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <cstdio>
#include <ctime>
#include <random>

#include "base/Director.h"
#include "base/StringUtils.h"
#include "base/Value.h"
#include "host/DesktopNotifications.h"
#include "host/HandOverWriter.h"
#include "host/NotificationHandOver.h"
#include "host/UserTimers.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"

namespace tolvik {

const char* const kDefaultNotificationSound = "default";

namespace {

const char kUnitStart[] = "tolvik-notification-";
const auto& kFileEnd = desktop::kHandedNotificationEnd;
// Unit names end at 255 characters: the bundle's part stays well below that.
constexpr size_t kMaxBundlePart = 100;
constexpr size_t kUnitIdLength = 16;
// The longest the end of the game waits for the desktop's answers.
constexpr int kExitBoundMs = 2000;

// A text of the application info file; "" when it has none.
std::string infoText(const char* key) {
  gx::FileUtils* files = gx::FileUtils::getInstance();
  if (!files) return "";
  const gx::ValueMap info = files->getValueMapFromFile(gx::Application::kInfoFile);
  auto found = info.find(key);
  if (found == info.end() || found->second.getType() != gx::Value::Type::STRING) return "";
  return found->second.asString();
}

bool isUnitId(const std::string& text) {
  return text.size() == kUnitIdLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

int machineUtcOffset() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

// A named sound plays from the game's resources; the default one gives no hint.
std::string notificationSoundFile(const LocalNotificationRequest& request) {
  if (request.sound.empty() || request.sound == kDefaultNotificationSound) return "";
  gx::FileUtils* files = gx::FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(request.sound);
  return !path.empty() && path[0] == '/' && files->isFileExist(path) ? path : "";
}

}  // namespace

LocalNotificationHost& LocalNotificationHost::instance() {
  static LocalNotificationHost host;
  return host;
}

LocalNotificationHost::LocalNotificationHost() : unitRandom_(std::random_device()()) { reset(); }

LocalNotificationHost::~LocalNotificationHost() = default;

int64_t LocalNotificationHost::now() const { return clock_ ? clock_() : static_cast<int64_t>(std::time(nullptr)); }

std::string LocalNotificationHost::gameName() const {
  // The name the device shows under the game's icon, from the application info file.
  const std::string name = infoText("CFBundleName");
  if (!name.empty()) return name;
  gx::Director* director = gx::Director::peekInstance();
  gx::GLView* view = director ? director->getOpenGLView() : nullptr;
  return view && !view->getViewName().empty() ? view->getViewName() : "Tolvik";
}

void LocalNotificationHost::schedule(const LocalNotificationRequest& request) {
  scheduled.push_back(request);
  scheduled.back().body = gx::StringUtils::cutUTF8Text(request.body, kMaxNotificationBody);
  if (ticking_) return;
  ticking_ = true;
  desktop::everySecond([this] {
    showDue();
    ticking_ = !scheduled.empty();
    return ticking_;
  });
}

void LocalNotificationHost::showDue() {
  std::vector<LocalNotificationRequest> due;
  const int64_t at = now();
  // Taken off the list first: a request shown is never shown twice, whatever the
  // service does meanwhile.
  auto firstLater = std::stable_partition(scheduled.begin(), scheduled.end(),
                                          [at](const LocalNotificationRequest& r) { return r.fireDate <= at; });
  if (firstLater == scheduled.begin()) return;
  std::stable_sort(scheduled.begin(), firstLater,
                   [](const LocalNotificationRequest& a, const LocalNotificationRequest& b) {
                     return a.fireDate < b.fireDate;
                   });
  // A bounded pass: the rest stay due for the next one.
  const auto taken = scheduled.begin() + static_cast<std::ptrdiff_t>(
                                             std::min<size_t>(kMaxShownPerPass, firstLater - scheduled.begin()));
  due.assign(scheduled.begin(), taken);
  scheduled.erase(scheduled.begin(), taken);
  if (!desktop_) desktop_ = std::make_unique<desktop::NotificationService>();
  const std::string name = gameName();
  // Sent without waiting: the service answers through the main context.
  for (const LocalNotificationRequest& request : due) {
    if (auto writing = writing_.find(request.unit); writing != writing_.end()) {
      // Its file is still being written: shown here, and its timer never asked for.
      writing->second.shown = true;
    } else if (!request.unit.empty()) {
      // Handed over too: shown here only if its timer has not taken it, and
      // the timer goes.
      if (!desktop::claimHandedNotification(handedFile(request.unit))) continue;
      timers().stop(request.unit);
    }
    shown.push_back(desktop_->show({name, request.body, notificationSoundFile(request), request.badge}));
  }
}

void LocalNotificationHost::cancelAll() {
  std::vector<LocalNotificationRequest> dropped;
  dropped.swap(scheduled);
  for (const LocalNotificationRequest& request : dropped) {
    if (!request.unit.empty()) takeBack(request.unit);
  }
  std::vector<uint64_t> closing;
  closing.swap(shown);
  if (desktop_) {
    for (uint64_t id : closing) desktop_->close(id);
  }
}

desktop::UserTimers& LocalNotificationHost::timers() {
  if (!timers_) timers_ = std::make_unique<desktop::UserTimers>();
  return *timers_;
}

desktop::HandOverWriter& LocalNotificationHost::writer() {
  if (!writer_) {
    writer_ = std::make_unique<desktop::HandOverWriter>(
        [this](const std::vector<std::pair<std::string, bool>>& units) { filesWritten(units); });
  }
  return *writer_;
}

// Sixteen random hex digits: the request's own part of its units' name.
std::string LocalNotificationHost::unitId() {
  char text[kUnitIdLength + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(unitRandom_()));
  return text;
}

std::string LocalNotificationHost::handOverFolder() const {
  if (!handOverFolder_.empty()) return handOverFolder_;
  gx::FileUtils* files = gx::FileUtils::getInstance();
  return files ? files->getWritablePath() + desktop::kHandOverFolderName : "";
}

std::string LocalNotificationHost::handedFile(const std::string& unit) const {
  return handOverFolder() + unit + kFileEnd;
}

std::string LocalNotificationHost::program() const {
  if (!program_.empty()) return program_;
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : "";
}

std::string LocalNotificationHost::unitPrefix() const {
  const std::string bundle = infoText("CFBundleIdentifier");
  std::string part = desktop::unitNamePart(bundle.empty() ? "tolvik" : bundle);
  if (part.size() > kMaxBundlePart) {
    // FNV-1a: the same text gives the same name in every run and every build.
    uint32_t fnv = 2166136261u;
    for (unsigned char c : part) fnv = (fnv ^ c) * 16777619u;
    char hash[24];
    std::snprintf(hash, sizeof hash, ".%08x", static_cast<unsigned>(fnv));
    part = part.substr(0, kMaxBundlePart - 9) + hash;
  }
  return kUnitStart + part + "-";
}

void LocalNotificationHost::handOverToSystem() {
  if (timers().managerMissing()) return;
  ++handOverRound_;
  round_ = {gameName(), unitPrefix(), program()};
  if (handingOver_) return;  // the slices under way take this round's requests too
  handingOver_ = true;
  if (handOverSlice()) return;
  desktop::everyFewMilliseconds([this, generation = generation_] {
    return generation != generation_ || handOverSlice();
  });
}

bool LocalNotificationHost::handOverSlice() {
  if (timers().managerMissing() || round_.command.empty()) {
    handingOver_ = false;
    return true;
  }
  const int64_t at = now();
  std::vector<desktop::HandOverFile> files;
  size_t next = 0;
  const bool done = desktop::runSlice([&] {
    while (next < scheduled.size()) {
      LocalNotificationRequest& request = scheduled[next++];
      // One due now is the game's to show, at its next tick or at its end.
      if (!request.unit.empty() || request.fireDate <= at || request.handOverRound == handOverRound_) continue;
      request.handOverRound = handOverRound_;
      request.unit = round_.prefix + unitId();
      writing_[request.unit] = {request.fireDate, false};
      files.push_back({request.unit, handedFile(request.unit),
                       {round_.name, request.body, notificationSoundFile(request), request.badge}});
      return false;
    }
    return true;
  });
  writer().write(std::move(files));
  if (done) handingOver_ = false;
  return done;
}

void LocalNotificationHost::filesWritten(const std::vector<std::pair<std::string, bool>>& units) {
  std::vector<std::string> unwanted;
  for (const auto& [unit, written] : units) {
    auto found = writing_.find(unit);
    if (found == writing_.end()) {
      // Taken back meanwhile: its file may have come after its removal.
      if (written) unwanted.push_back(handedFile(unit));
      continue;
    }
    if (written && !found->second.shown) {
      // Its timer is asked for a slice at a time, as thousands may come at once.
      toStart_.push_back(unit);
      continue;
    }
    const bool shown = found->second.shown;
    writing_.erase(found);
    if (written) unwanted.push_back(handedFile(unit));
    if (!shown) handOverAnswered(unit, false);
  }
  writer().remove(std::move(unwanted));
  if (toStart_.empty() || starting_) return;
  starting_ = true;
  if (startTimersSlice()) return;
  desktop::everyFewMilliseconds([this, generation = generation_] {
    return generation != generation_ || startTimersSlice();
  });
}

bool LocalNotificationHost::startTimersSlice() {
  desktop::UserTimers& manager = timers();
  std::vector<std::string> unwanted;
  const bool done = desktop::runSlice([&] {
    if (toStart_.empty()) return true;
    const std::string unit = std::move(toStart_.front());
    toStart_.pop_front();
    auto found = writing_.find(unit);
    if (found == writing_.end()) return false;  // taken back: its file went with it
    const Writing writing = found->second;
    writing_.erase(found);
    if (writing.shown) {
      unwanted.push_back(handedFile(unit));
      return false;
    }
    // The request's text stays in the file: the command names only the file.
    manager.start({unit, writing.fireDate, "Notification of " + desktop::validUtf8(round_.name),
                   {round_.command, "--show-notification", handedFile(unit)}},
                  [this, unit](bool started) { handOverAnswered(unit, started); });
    return false;
  });
  writer().remove(std::move(unwanted));
  if (done) starting_ = false;
  return done;
}

void LocalNotificationHost::handOverAnswered(const std::string& unit, bool started) {
  if (started) return;
  // Not handed after all: the game keeps it and shows it while it runs.
  writer().remove({handedFile(unit)});
  unhanded_.insert(unit);
  if (sweeping_) return;
  sweeping_ = true;
  desktop::everyFewMilliseconds([this, generation = generation_] {
    if (generation == generation_) sweepUnhanded();
    return true;
  });
}

void LocalNotificationHost::sweepUnhanded() {
  sweeping_ = false;
  for (LocalNotificationRequest& request : scheduled) {
    if (!request.unit.empty() && unhanded_.count(request.unit)) request.unit.clear();
  }
  unhanded_.clear();
}

void LocalNotificationHost::takeBack(const std::string& unit) {
  writing_.erase(unit);
  writer().remove({handedFile(unit)});
  timers().stop(unit);
}

void LocalNotificationHost::takeBackFromSystem() {
  const std::string folder = handOverFolder();
  const std::string prefix = unitPrefix();
  DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> units;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const size_t end = name.size() - std::min(name.size(), sizeof kFileEnd - 1);
    // Only this game's files, in the shape its own names have.
    if (name.compare(0, prefix.size(), prefix) != 0 || name.compare(end, std::string::npos, kFileEnd) != 0 ||
        end < prefix.size() || !isUnitId(name.substr(prefix.size(), end - prefix.size()))) {
      continue;
    }
    units.push_back(name.substr(0, end));
  }
  ::closedir(dir);
  for (const std::string& unit : units) {
    const bool ours = std::any_of(scheduled.begin(), scheduled.end(),
                                  [&unit](const LocalNotificationRequest& r) { return r.unit == unit; });
    if (!ours) takeBack(unit);
  }
}

size_t LocalNotificationHost::pendingWithSystem() const {
  return (timers_ ? timers_->pending() : 0) + (writer_ ? writer_->pending() : 0) + toStart_.size() +
         unhanded_.size() + (handingOver_ ? 1 : 0);
}

bool LocalNotificationHost::anyDue() const {
  const int64_t at = now();
  return std::any_of(scheduled.begin(), scheduled.end(),
                     [at](const LocalNotificationRequest& r) { return r.fireDate <= at; });
}

void LocalNotificationHost::handOverAtExit() {
  handOverToSystem();
  // The process ends after this: what is due is shown, a pass at a time, and
  // what was asked must get out first; two seconds at most in all.
  desktop::runMainContextWhile(
      [this] {
        if (anyDue()) showDue();
        return anyDue() || pendingWithSystem() > 0 || unansweredOnDesktop() > 0;
      },
      kExitBoundMs);
}

size_t LocalNotificationHost::unansweredOnDesktop() const { return desktop_ ? desktop_->unanswered() : 0; }

void LocalNotificationHost::reset() {
  cancelAll();
  ++generation_;
  handingOver_ = false;
  sweeping_ = false;
  writing_.clear();
  toStart_.clear();
  starting_ = false;
  unhanded_.clear();
  writer_.reset();
  desktop_.reset();
  timers_.reset();
  handOverFolder_.clear();
  program_.clear();
  clock_ = nullptr;
  utcOffset_ = machineUtcOffset();
  firstWeekday_ = 0;
  badge = 0;
  registeredTypes = 0;
}

}  // namespace tolvik
