// Console commands over the GL view: the resolution report and change, and
// simulated taps and swipes.
#include <cctype>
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

// The frame the simulated touches land in, read on the console thread like the
// resolution report; empty without a view.
Size touchFrameSize() {
  Director* director = Director::peekInstance();
  GLView* view = director ? director->getOpenGLView() : nullptr;
  return view ? view->getFrameSize() : Size::ZERO;
}

// A coordinate a finger on the frame could have: finite and within [0, limit].
bool isOnFrame(float value, float limit) { return std::isfinite(value) && value >= 0 && value <= limit; }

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

  // Coordinates off the frame (or not finite) are refused: a swipe steps once per
  // point of distance, so a huge one would queue work without end.
  const Size frame = touchFrameSize();
  float coordinates[4] = {};
  for (size_t i = 1; i < tokens.size(); ++i) {
    const float value = static_cast<float>(utils::atof(tokens[i].c_str()));
    const float limit = i % 2 == 1 ? frame.width : frame.height;
    if (!isOnFrame(value, limit)) {
      sendFormatted(fd, "touch: invalid arguments.\n");
      return;
    }
    coordinates[i - 1] = value;
  }

  std::srand(static_cast<unsigned>(std::time(nullptr)));
  touchId_ = std::rand();
  const intptr_t id = touchId_;
  if (tokens[0] == "tap") {
    queueTouch(Phase::Begin, id, coordinates[0], coordinates[1]);
    queueTouch(Phase::End, id, coordinates[0], coordinates[1]);
    return;
  }

  const float x1 = coordinates[0], y1 = coordinates[1];
  const float x2 = coordinates[2], y2 = coordinates[3];
  queueTouch(Phase::Begin, id, x1, y1);
  float x = x1, y = y1;
  float dx = std::fabs(x1 - x2), dy = std::fabs(y1 - y2);
  // Never more moves than the frame's diagonal has points.
  const long maxSteps = std::lround(std::ceil(std::hypot(frame.width, frame.height)));
  long steps = 0;
  // The minor axis steps by the remaining ratio, so the last steps catch up.
  if (dx > dy) {
    while (dx > 1 && steps++ < maxSteps) {
      x += x1 < x2 ? 1 : -1;
      if (y1 < y2) y += dy / dx;
      else if (y1 > y2) y -= dy / dx;
      queueTouch(Phase::Move, id, x, y);
      dx -= 1;
    }
  } else {
    while (dy > 1 && steps++ < maxSteps) {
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
