#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vx {
class VirtualClock;
namespace kit {
class View;
class Window;
}  // namespace kit
}  // namespace vx

namespace vx::test {

// Drives the SDK's screens the way a player does: finds a control by its
// accessibility identifier or its shown text in the front-most window that has
// it, taps its centre through the UI host (so hit testing, covers and hidden
// views count), types into the first responder, and waits on the virtual clock.
class ScreenDriver {
 public:
  explicit ScreenDriver(VirtualClock& clock) : clock_(clock) {}

  // The visible view with the identifier or text, front-most window first.
  kit::View* find(const std::string& key) const;
  // As find, swiping through the shown lists when it is not on screen.
  kit::View* reveal(const std::string& key);
  // Taps the centre of `key`; false (with the view tree printed) when it is not
  // shown or something else takes the touch.
  bool tap(const std::string& key);
  // Taps the button of the front-most alert's action with the title; false
  // without such an alert.
  bool tapAlert(const std::string& title);
  // Taps the centre of `view` through the host; false when another view takes it.
  bool tapView(kit::View& view);
  // Taps the table row holding `key` (the table selects it).
  bool tapRow(const std::string& key);
  // Taps the field, then types into it.
  bool typeInto(const std::string& key, const std::string& text);
  void type(const std::string& text);
  void pressReturn();

  // Pumps the SDK's main queue, moving the virtual clock on by `step` whenever
  // the queue has nothing due, until `done` holds. Gives up after `virtualLimit`
  // seconds of virtual time or `wallLimit` of real time (loopback replies),
  // printing the front window's view tree.
  bool waitUntil(const std::function<bool()>& done, double virtualLimit = 5, double step = 0.05,
                 std::chrono::milliseconds wallLimit = std::chrono::seconds(5));
  // Moves the clock on by `seconds` in steps, running what falls due.
  void advance(double seconds, double step = 0.05);
  // Runs what is due now and what the loopback brings in within `span`.
  void settle(std::chrono::milliseconds span = std::chrono::milliseconds(30));

  // Class, identifier, text and frame of every view of the front window, indented.
  static std::string dumpViewTree();
  // The view's class as C++ names it.
  static std::string className(const kit::View& view);

 private:
  VirtualClock& clock_;
};

}  // namespace vx::test
