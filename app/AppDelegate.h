#pragma once

#include "platform/Application.h"

namespace tolvik {

// The game's application object: context attributes, and what launching runs:
// the game shell, with the demo scene as the picture when the scripts ran none.
class AppDelegate : public gx::Application {
 public:
  // The engine HTTP client goes with the application.
  ~AppDelegate() override;
  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

}  // namespace tolvik
