/*
 * Keeps the alerts and links of the shell in two lists on one shared object, in the order they
 * came, until clear() empties both.
 */
#include "host/ShellRecorders.h"

#include "base/Log.h"
#include "platform/Application.h"

namespace tolvik {

ShellRecorders& ShellRecorders::instance() {
  static ShellRecorders recorders;
  return recorders;
}

void ShellRecorders::showAlert(const std::string& title, const std::string& message, const std::string& button) {
  gx::log("alert: %s: %s [%s]", title.c_str(), message.c_str(), button.c_str());
  alerts.push_back({title, message, button});
}

bool ShellRecorders::openURL(const std::string& url) {
  // A refused link is neither kept nor logged, so urls holds accepted ones only.
  if (!gx::Application::isOpenableURL(url)) return false;
  urls.push_back(url);
  return true;
}

void ShellRecorders::clear() {
  alerts.clear();
  urls.clear();
}

}  // namespace tolvik
