#include "host/LocalNotificationHost.h"

#include <algorithm>
#include <ctime>

#include "base/Director.h"
#include "base/Value.h"
#include "host/DesktopNotifications.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"

namespace tolvik {

const char* const kDefaultNotificationSound = "default";

namespace {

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
  if (gx::FileUtils* files = gx::FileUtils::getInstance()) {
    const gx::ValueMap info = files->getValueMapFromFile(gx::Application::kInfoFile);
    auto name = info.find("CFBundleName");
    if (name != info.end() && name->second.getType() == gx::Value::Type::STRING && !name->second.asString().empty())
      return name->second.asString();
  }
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
  for (const LocalNotificationRequest& request : due)
    shown.push_back(desktop_->show({name, request.body, notificationSoundFile(request), request.badge}));
}

void LocalNotificationHost::cancelAll() {
  scheduled.clear();
  std::vector<uint64_t> closing;
  closing.swap(shown);
  if (desktop_) {
    for (uint64_t id : closing) desktop_->close(id);
  }
}

size_t LocalNotificationHost::unansweredOnDesktop() const { return desktop_ ? desktop_->unanswered() : 0; }

void LocalNotificationHost::reset() {
  cancelAll();
  desktop_.reset();
  clock_ = nullptr;
  utcOffset_ = machineUtcOffset();
  firstWeekday_ = 0;
  badge = 0;
  registeredTypes = 0;
}

}  // namespace tolvik
