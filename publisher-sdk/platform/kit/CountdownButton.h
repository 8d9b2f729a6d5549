#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/Button.h"

namespace vx::kit {

// A button that counts down once a second on the SDK clock (a "send the code
// again" button). While counting it is disabled and titled by the change block.
class CountdownButton : public Button {
 public:
  using ChangeBlock = std::function<std::string(CountdownButton&, int secondsLeft)>;
  using FinishBlock = std::function<std::string(CountdownButton&, int seconds)>;

  using Button::Button;
  ~CountdownButton() override;

  void onChange(ChangeBlock block) { change_ = std::move(block); }
  void onFinish(FinishBlock block) { finish_ = std::move(block); }
  // Restarting cancels a countdown in progress.
  void start(int seconds);
  void stop();
  bool isCounting() const { return counting_; }

 private:
  void tick(std::uint64_t run, int left);

  ChangeBlock change_;
  FinishBlock finish_;
  int seconds_ = 0;
  bool counting_ = false;
  std::uint64_t run_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vx::kit
