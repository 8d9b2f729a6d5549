// A real window under Xvfb: it opens, draws frames, and mouse events from SDL
// reach a touch listener as began, moved and ended.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouch.h"
#include "base/Touch.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "support/SceneDoubles.h"

extern char** environ;

namespace gx {
namespace {

// Starts Xvfb on the first free display number from 90 and stops it at the end.
class VirtualDisplay {
 public:
  bool start() {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return false;
    for (int number = 90; number < 120; ++number) {
      const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (access(lock.c_str(), F_OK) == 0 || access(socket.c_str(), F_OK) == 0) continue;
      display_ = ":" + std::to_string(number);
      std::string program = "/usr/bin/Xvfb", screen = "-screen", index = "0",
                  geometry = "1024x768x24", noListen = "-nolisten", tcp = "tcp";
      char* argv[] = {program.data(), display_.data(), screen.data(), index.data(),
                      geometry.data(), noListen.data(), tcp.data(), nullptr};
      if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
      for (int i = 0; i < 100; ++i) {
        if (access(socket.c_str(), F_OK) == 0) {
          setenv("DISPLAY", display_.c_str(), 1);
          return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      stop();
    }
    return false;
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }
  ~VirtualDisplay() { stop(); }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

void pushMouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  SDL_PushEvent(&event);
}

TEST(WindowSmoke, OpensDrawsFramesAndTurnsTheMouseIntoTouches) {
  VirtualDisplay display;
  if (!display.start()) GTEST_SKIP() << "Xvfb is not available";

  NativeGLView::Options options;
  options.flavour = NativeGLView::Flavour::Window;
  options.width = 320;
  options.height = 240;
  options.multiSampling = true;
  options.samples = 4;
  std::unique_ptr<NativeGLView> native = NativeGLView::create(options);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->getWidth(), 320);
  EXPECT_EQ(native->getHeight(), 240);

  Director* director = Director::getInstance();
  GLViewImpl* view = GLViewImpl::createWithEAGLView(std::move(native));
  ASSERT_NE(view, nullptr);
  director->setOpenGLView(view);
  auto* scene = new testing::FakeScene();
  director->runWithScene(scene);
  scene->release();

  std::vector<std::string> seen;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&seen](Touch* t, Event*) {
    seen.push_back("began " + std::to_string(static_cast<int>(t->getLocationInView().x)));
    return true;
  };
  listener->onTouchMoved = [&seen](Touch* t, Event*) {
    seen.push_back("moved " + std::to_string(static_cast<int>(t->getLocationInView().x)));
  };
  listener->onTouchEnded = [&seen](Touch* t, Event*) {
    seen.push_back("ended " + std::to_string(static_cast<int>(t->getLocationInView().x)));
  };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

  const unsigned before = director->getTotalFrames();
  pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  pushMouse(SDL_MOUSEMOTION, 30, 20);
  pushMouse(SDL_MOUSEBUTTONUP, 40, 20);
  for (int i = 0; i < 3; ++i) director->mainLoop(1.0f / 60);
  EXPECT_EQ(director->getTotalFrames() - before, 3u);
  EXPECT_EQ(seen, (std::vector<std::string>{"began 10", "moved 30", "ended 40"}));

  director->release();
}

}  // namespace
}  // namespace gx
