#pragma once
// The system alert: a title, a message and one button. Every alert is logged; in a
// window run it is also shown as the desktop toolkit's message dialog over the
// game's window, one at a time: a second alert waits until the first is answered.
// Each text shows at most 4 KiB, the rest cut and marked with "…"; the dialog is
// never taller than the screen (a long message scrolls).
// The dialog is answered through the toolkit's per-frame pump, so showing one
// never blocks the game loop. Headless runs only log.
#include <functional>
#include <string>

namespace gx::host {

struct AlertTexts {
  std::string title, message, button;
};

// Where alerts are drawn. present shows one and calls `answered` once the player
// has answered it (then or later, from the toolkit's pump); false when it could
// not be shown, and `answered` is then never called.
class AlertPresenter {
 public:
  virtual ~AlertPresenter() = default;
  virtual bool present(const AlertTexts& texts, std::function<void()> answered) = 0;
};

void showSystemAlert(const AlertTexts& texts);
// Alerts waiting behind the one shown.
size_t waitingSystemAlerts();

// Tests: where alerts go instead of the toolkit (null: back to the toolkit). Drops
// what was waiting; answers to alerts shown before are ignored.
void setAlertPresenter(AlertPresenter* presenter);

// The toolkit's message dialog over the game's window; null in a headless run or
// where the toolkit cannot open a display.
AlertPresenter* windowAlertPresenter();

}  // namespace gx::host
