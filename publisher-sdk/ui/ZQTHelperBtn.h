#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/platform/kit/Button.h"

namespace vx {

class TimerSource;

// What the user centre's tab bar takes from the floating button: the block to
// run when the player logs out inside it.
class VXLogoutBlockHolder {
 public:
  virtual ~VXLogoutBlockHolder() = default;
  std::function<void()> logoutBlock;
};

// The floating assistant button: dragged anywhere, docked half hidden at the
// nearest edge when let go, a tap opens the user centre. It also runs the
// online-time reporter: every 120 s after a login it tells the server the
// player is still on, and covers the game when a minor's time is used up.
class ZQTHelperBtn : public kit::Button {
 public:
  using FailedBlockType = std::function<void(const std::string& message, const std::string& code)>;

  // Dock directions.
  enum : std::int32_t { kDockLeft = 0, kDockTop = 1, kDockRight = 2, kDockBottom = 3, kDockNone = 4 };
  static constexpr double kUploadInterval = 120;
  // The user centre's storyboard and scene.
  static constexpr const char* kUserCentreScene = "VXSuTabBarVC";

  // The one button, made on first call on the top window.
  static const std::shared_ptr<ZQTHelperBtn>& shared();
  static void show();
  static void hide();
  // Drops the shared button with its timer, before its UI host goes.
  static void destroyShared();

  ZQTHelperBtn();
  ~ZQTHelperBtn() override;

  // Starts the online-time timer (a running one is cancelled first).
  void startTimer();
  void requestTimer();
  // The logouts: no upload after this.
  void stopTimer();
  // A source is held and not cancelled (a -2 reply cancels it but leaves it
  // held until a logout).
  bool timerRunning() const;

  void doShowHelperVC();
  void endDo();
  void touchesMoved(const kit::Touch& touch) override;
  void touchesEnded(const kit::Touch& touch) override;

  std::int32_t checkingDirection() const;
  void startAnimation(std::int32_t direction);
  void recordScreenStatus();
  void moveWhenTouchToChangesStatus();
  void starMoveToCenter(kit::Point p);

  std::int32_t status() const { return status_; }
  void setStatus(std::int32_t status);
  std::int32_t btnAnimations() const { return btnAnimations_; }
  std::int32_t screenFlag() const { return screenFlag_; }
  bool isMoving() const { return isMoving_; }
  double keyWindowWidth() const { return keyWindowWidth_; }
  double keyWindowHeight() const { return keyWindowHeight_; }

  FailedBlockType FailedBlock;
  LoginResult loginData;

 private:
  // Creation: sizes from the top window, docked at its right edge.
  void setUp();
  void setIcon(const char* name);

  double keyWindowWidth_ = 0;
  double keyWindowHeight_ = 0;
  std::int32_t status_ = 0;
  std::int32_t btnAnimations_ = kDockNone;
  std::int32_t screenFlag_ = 0;
  bool isMoving_ = false;
  std::int32_t touchCount_ = 0;
  std::shared_ptr<TimerSource> timer_;
};

}  // namespace vx
