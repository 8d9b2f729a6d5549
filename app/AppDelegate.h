#pragma once

#include "platform/Application.h"

namespace tolvik {

// The game's application object: context attributes, and what launching runs
// (for now the demo scene; the game shell's run function joins here).
class AppDelegate : public gx::Application {
 public:
  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

}  // namespace tolvik
