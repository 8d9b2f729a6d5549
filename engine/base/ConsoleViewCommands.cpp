// Console commands over the GL view: the resolution report and change, and
// simulated taps and swipes.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "base/Console.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/NumberUtils.h"
#include "base/Scheduler.h"
#include "platform/GLView.h"

namespace gx {

namespace {

void runOnView(std::function<void(GLView*)> work) {
  Director* director = Director::peekInstance();
  Scheduler* scheduler = director ? director->getScheduler() : nullptr;
  if (!scheduler) return;
  scheduler->performFunctionInEngineThread([work] {
    Director* current = Director::peekInstance();
    if (GLView* view = current ? current->getOpenGLView() : nullptr) work(view);
  });
}

// One float that spans the whole token, with no leading blanks.
bool isFloatText(const std::string& token) {
  if (token.empty() || std::isspace(static_cast<unsigned char>(token[0]))) return false;
  char* end = nullptr;
  std::strtof(token.c_str(), &end);
  return end == token.c_str() + token.size();
}

enum class Phase { Begin, Move, End };

void queueTouch(Phase phase, intptr_t id, float x, float y) {
  runOnView([phase, id, x, y](GLView* view) {
    intptr_t ids[1] = {id};
    float xs[1] = {x};
    float ys[1] = {y};
    if (phase == Phase::Begin) view->handleTouchesBegin(1, ids, xs, ys);
    else if (phase == Phase::Move) view->handleTouchesMove(1, ids, xs, ys);
    else view->handleTouchesEnd(1, ids, xs, ys);
  });
}

}  // namespace

void Console::commandResolution(int fd, const std::string& args) {
  if (args.empty()) {
    Director* director = Director::peekInstance();
    GLView* view = director ? director->getOpenGLView() : nullptr;
    const Size points = director ? director->getWinSize() : Size::ZERO;
    const Size pixels = director ? director->getWinSizeInPixels() : Size::ZERO;
    const Size design = view ? view->getDesignResolutionSize() : Size::ZERO;
    const int policy = view ? static_cast<int>(view->getResolutionPolicy()) : 0;
    const Rect visible = view ? view->getVisibleRect() : Rect::ZERO;
    sendFormatted(fd,
                  "Window Size:\n\t%d x %d (points)\n\t%d x %d (pixels)\n\t%d x %d (design "
                  "resolution)\nResolution Policy: %d\nVisible Rect:\n\torigin: %d x %d\n\tsize: "
                  "%d x %d\n",
                  static_cast<int>(points.width), static_cast<int>(points.height),
                  static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                  static_cast<int>(design.width), static_cast<int>(design.height), policy,
                  static_cast<int>(visible.origin.x), static_cast<int>(visible.origin.y),
                  static_cast<int>(visible.size.width), static_cast<int>(visible.size.height));
    return;
  }
  int width = 0, height = 0, policy = 0, consumed = 0;
  if (std::sscanf(args.c_str(), "%d %d %d%n", &width, &height, &policy, &consumed) != 3 ||
      args.find_first_not_of(" \t", static_cast<size_t>(consumed)) != std::string::npos) {
    // Text that is not three integers changes nothing.
    gx::log("Console: resolution needs three integers, got '%s'", args.c_str());
    return;
  }
  runOnView([width, height, policy](GLView* view) {
    view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                  static_cast<ResolutionPolicy>(policy));
  });
}

void Console::commandTouch(int fd, const std::string& args) {
  if (args == "help" || args == "-h") {
    sendFormatted(fd,
                  "available touch directives:\n"
                  "\ttap x y: simulate touch tap at (x,y)\n"
                  "\tswipe x1 y1 x2 y2: simulate touch swipe from (x1,y1) to (x2,y2).\n");
    return;
  }
  const std::vector<std::string> tokens = splitArguments(args);
  if (tokens.empty() || (tokens[0] != "tap" && tokens[0] != "swipe")) return;
  const size_t wanted = tokens[0] == "tap" ? 3 : 5;
  bool valid = tokens.size() == wanted;
  for (size_t i = 1; valid && i < tokens.size(); ++i) valid = isFloatText(tokens[i]);
  if (!valid) {
    sendFormatted(fd, "touch: invalid arguments.\n");
    return;
  }

  std::srand(static_cast<unsigned>(std::time(nullptr)));
  touchId_ = std::rand();
  const intptr_t id = touchId_;
  if (tokens[0] == "tap") {
    const float x = static_cast<float>(utils::atof(tokens[1].c_str()));
    const float y = static_cast<float>(utils::atof(tokens[2].c_str()));
    queueTouch(Phase::Begin, id, x, y);
    queueTouch(Phase::End, id, x, y);
    return;
  }

  const float x1 = static_cast<float>(utils::atof(tokens[1].c_str()));
  const float y1 = static_cast<float>(utils::atof(tokens[2].c_str()));
  const float x2 = static_cast<float>(utils::atof(tokens[3].c_str()));
  const float y2 = static_cast<float>(utils::atof(tokens[4].c_str()));
  queueTouch(Phase::Begin, id, x1, y1);
  float x = x1, y = y1;
  float dx = std::fabs(x1 - x2), dy = std::fabs(y1 - y2);
  // The minor axis steps by the remaining ratio, so the last steps catch up.
  if (dx > dy) {
    while (dx > 1) {
      x += x1 < x2 ? 1 : -1;
      if (y1 < y2) y += dy / dx;
      else if (y1 > y2) y -= dy / dx;
      queueTouch(Phase::Move, id, x, y);
      dx -= 1;
    }
  } else {
    while (dy > 1) {
      if (x1 < x2) x += dx / dy;
      else if (x1 > x2) x -= dx / dy;
      y += y1 < y2 ? 1 : -1;
      queueTouch(Phase::Move, id, x, y);
      dy -= 1;
    }
  }
  queueTouch(Phase::End, id, x2, y2);
}

}  // namespace gx
