#pragma once

#include <string>

namespace tolvik {

class AppDelegate;

struct LaunchOptions {
  bool window = false;
  int width = 0;  // 0: the presented device's screen
  int height = 0;
};

// The start-up of the client over the host layer: context attributes, the
// native view (a window or a headless surface) wrapped in the engine's GL view
// and handed to the director, then the application's run.
class AppController {
 public:
  // False, with a message on stderr, when no GL view could be made.
  static bool launch(AppDelegate& application, const LaunchOptions& options);
};

}  // namespace tolvik
