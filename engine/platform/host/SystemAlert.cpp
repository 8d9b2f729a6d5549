#include "platform/host/SystemAlert.h"

#include <deque>
#include <string>

#include "base/Log.h"
#include "base/StringUtils.h"

namespace gx::host {

namespace {

AlertPresenter* s_testPresenter = nullptr;
std::deque<AlertTexts> s_waiting;
bool s_showing = false;
// Numbers the alert shown; an answer for any other number is stale.
unsigned long s_shownSerial = 0;

// A text past this many bytes is cut (between characters) and ends in "…": an
// alert a player can read, and a dialog the toolkit lays out at once.
constexpr size_t kAlertTextBytes = 4096;

std::string boundedAlertText(const std::string& text) { return StringUtils::cutUTF8Text(text, kAlertTextBytes); }

AlertPresenter* currentPresenter() { return s_testPresenter ? s_testPresenter : windowAlertPresenter(); }

void showNext() {
  while (!s_showing && !s_waiting.empty()) {
    AlertPresenter* presenter = currentPresenter();
    if (!presenter) {
      s_waiting.clear();
      return;
    }
    const AlertTexts texts = std::move(s_waiting.front());
    s_waiting.pop_front();
    const unsigned long serial = ++s_shownSerial;
    s_showing = true;
    // The presenter may answer inside present: the answer then shows the next one.
    const bool shown = presenter->present(texts, [serial] {
      if (serial != s_shownSerial || !s_showing) return;
      s_showing = false;
      showNext();
    });
    if (!shown && serial == s_shownSerial) {
      gx::log("alert: could not be shown");
      s_showing = false;
    }
  }
}

}  // namespace

void showSystemAlert(const AlertTexts& given) {
  const AlertTexts texts{boundedAlertText(given.title), boundedAlertText(given.message), boundedAlertText(given.button)};
  gx::log("alert: %s: %s [%s]", texts.title.c_str(), texts.message.c_str(), texts.button.c_str());
  if (!currentPresenter()) return;
  s_waiting.push_back(texts);
  showNext();
}

size_t waitingSystemAlerts() { return s_waiting.size(); }

void setAlertPresenter(AlertPresenter* presenter) {
  s_testPresenter = presenter;
  s_waiting.clear();
  s_showing = false;
  ++s_shownSerial;
}

}  // namespace gx::host
