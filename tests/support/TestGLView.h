#pragma once
// A GL view for director tests: a design size, and counters of what the director
// asked of it. It draws nothing itself; pair it with HeadlessGL for pixels.

#include <cstdint>
#include <vector>

#include "platform/GLView.h"

namespace gx::testing {

class TestGLView : public GLView {
 public:
  struct Touch {
    char phase;  // 'b'egin, 'm'ove, 'e'nd, 'c'ancel
    intptr_t id;
    float x, y;
  };

  explicit TestGLView(Size design) : design_(design) {}

  Size getDesignResolutionSize() const override { return design_; }
  // A design the view takes as a game sets it: the policy applied to the frame.
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy) override {
    design_ = Size(width, height);
    GLView::setDesignResolutionSize(width, height, policy);
  }
  void setIMEKeyboardState(bool open) override { keyboardStates.push_back(open); }
  Size getVisibleSize() const override { return design_; }
  Vec2 getVisibleOrigin() const override { return Vec2::ZERO; }
  void setViewPortInPoints(float x, float y, float w, float h) override {
    viewport[0] = x;
    viewport[1] = y;
    viewport[2] = w;
    viewport[3] = h;
  }
  void pollEvents() override { ++polls; }
  void swapBuffers() override { ++swaps; }
  void end() override { ++ends; }

  void handleTouchesBegin(int n, intptr_t ids[], float xs[], float ys[]) override {
    record('b', n, ids, xs, ys);
  }
  void handleTouchesMove(int n, intptr_t ids[], float xs[], float ys[]) override {
    record('m', n, ids, xs, ys);
  }
  void handleTouchesEnd(int n, intptr_t ids[], float xs[], float ys[]) override {
    record('e', n, ids, xs, ys);
  }
  void handleTouchesCancel(int n, intptr_t ids[], float xs[], float ys[]) override {
    record('c', n, ids, xs, ys);
  }

  int polls = 0;
  int swaps = 0;
  int ends = 0;
  float viewport[4] = {0, 0, 0, 0};
  std::vector<Touch> touches;
  std::vector<bool> keyboardStates;  // every setIMEKeyboardState, in order

 private:
  void record(char phase, int n, intptr_t ids[], float xs[], float ys[]) {
    for (int i = 0; i < n; ++i) touches.push_back(Touch{phase, ids[i], xs[i], ys[i]});
  }

  Size design_;
};

}  // namespace gx::testing
