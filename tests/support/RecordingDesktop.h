#pragma once
// The desktop as tests see it: system alerts reach a recording presenter instead
// of the toolkit, and the links the application accepts reach a recording opener
// instead of xdg-open. An application object exists while it lives when none did.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/host/SystemAlert.h"

namespace gx::test {

class RecordingDesktop : public host::AlertPresenter {
 public:
  RecordingDesktop() {
    if (!Application::getInstance()) application_ = std::make_unique<BareApplication>();
    host::setAlertPresenter(this);
    Application::setURLOpener([this](const std::string& url) {
      urls.push_back(url);
      return true;
    });
  }
  ~RecordingDesktop() override {
    host::setAlertPresenter(nullptr);
    Application::setURLOpener(nullptr);
  }

  bool present(const host::AlertTexts& texts, std::function<void()> answered) override {
    alerts.push_back(texts);
    if (holdAnswers) {
      unanswered.push_back(std::move(answered));
    } else {
      answered();
    }
    return true;
  }
  std::vector<std::string> alertMessages() const {
    std::vector<std::string> messages;
    for (const auto& alert : alerts) messages.push_back(alert.message);
    return messages;
  }

  std::vector<host::AlertTexts> alerts;  // in the order they were shown
  std::vector<std::string> urls;
  // Keep the answers for the test to give (in `unanswered`) instead of answering at once.
  bool holdAnswers = false;
  std::vector<std::function<void()>> unanswered;

 private:
  struct BareApplication : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
  };
  std::unique_ptr<BareApplication> application_;
};

}  // namespace gx::test
