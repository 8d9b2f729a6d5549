#include "host/LocalNotificationHost.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <random>

#include "base/Director.h"
#include "base/Value.h"
#include "host/DesktopNotifications.h"
#include "host/NotificationHandOver.h"
#include "host/UserTimers.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"

namespace tolvik {

const char* const kDefaultNotificationSound = "default";

namespace {

const char kUnitStart[] = "tolvik-notification-";
const char kFileEnd[] = ".notification";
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

// Sixteen random hex digits: the request's own part of its units' name.
std::string unitId() {
  std::random_device random;
  char text[kUnitIdLength + 1];
  std::snprintf(text, sizeof text, "%08x%08x", static_cast<unsigned>(random()), static_cast<unsigned>(random()));
  return text;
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

LocalNotificationHost::LocalNotificationHost() { reset(); }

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
  due.assign(scheduled.begin(), firstLater);
  scheduled.erase(scheduled.begin(), firstLater);
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(), [](const LocalNotificationRequest& a, const LocalNotificationRequest& b) {
    return a.fireDate < b.fireDate;
  });
  if (!desktop_) desktop_ = std::make_unique<desktop::NotificationService>();
  const std::string name = gameName();
  // Sent without waiting: the service answers through the main context.
  for (const LocalNotificationRequest& request : due) {
    if (!request.unit.empty()) {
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

std::string LocalNotificationHost::handOverFolder() const {
  if (!handOverFolder_.empty()) return handOverFolder_;
  gx::FileUtils* files = gx::FileUtils::getInstance();
  return files ? files->getWritablePath() + "notifications/" : "";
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
  desktop::UserTimers& manager = timers();
  if (manager.managerMissing()) return;
  const int64_t at = now();
  const std::string name = gameName();
  const std::string prefix = unitPrefix();
  const std::string command = program();
  for (LocalNotificationRequest& request : scheduled) {
    // One due now is the game's to show, at its next tick or at its end.
    if (!request.unit.empty() || request.fireDate <= at || command.empty()) continue;
    const std::string unit = prefix + unitId();
    const std::string file = handedFile(unit);
    if (!desktop::writeHandedNotification(file, {name, request.body, notificationSoundFile(request), request.badge}))
      continue;
    request.unit = unit;
    // The request's text stays in the file: the command names only the file.
    manager.start({unit, request.fireDate, "Notification of " + desktop::validUtf8(name),
                   {command, "--show-notification", file}},
                  [this, unit](bool started) { handOverAnswered(unit, started); });
  }
}

void LocalNotificationHost::handOverAnswered(const std::string& unit, bool started) {
  if (started) return;
  // Not handed after all: the game keeps it and shows it while it runs.
  desktop::claimHandedNotification(handedFile(unit));
  for (LocalNotificationRequest& request : scheduled) {
    if (request.unit == unit) request.unit.clear();
  }
}

void LocalNotificationHost::takeBack(const std::string& unit) {
  desktop::claimHandedNotification(handedFile(unit));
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

size_t LocalNotificationHost::pendingWithSystem() const { return timers_ ? timers_->pending() : 0; }

void LocalNotificationHost::handOverAtExit() {
  showDue();
  handOverToSystem();
  // The process ends after this: what was asked must get out first.
  desktop::runMainContextWhile([this] { return pendingWithSystem() > 0 || unansweredOnDesktop() > 0; },
                               kExitBoundMs);
}

size_t LocalNotificationHost::unansweredOnDesktop() const { return desktop_ ? desktop_->unanswered() : 0; }

void LocalNotificationHost::reset() {
  cancelAll();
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
