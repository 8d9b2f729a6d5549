#include "platform/host/SystemAlert.h"

#include <deque>

#include "base/Log.h"

namespace gx::host {

namespace {

AlertPresenter* s_testPresenter = nullptr;
std::deque<AlertTexts> s_waiting;
bool s_showing = false;
// Numbers the alert shown; an answer for any other number is stale.
unsigned long s_shownSerial = 0;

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

void showSystemAlert(const AlertTexts& texts) {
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
