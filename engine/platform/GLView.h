#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/Size.h"
#include "base/Vec2.h"

namespace gx {

// The window the director draws into: its design resolution, visible area,
// viewport, event poll, buffer swap and touch entry points. The platform's GL view
// implements it; the director only holds it through this interface.
class GLView : public Ref {
 public:
  ~GLView() override;

  // The size, in points, the game lays itself out for.
  virtual Size getDesignResolutionSize() const = 0;
  virtual Size getVisibleSize() const = 0;
  virtual Vec2 getVisibleOrigin() const = 0;
  virtual void setViewPortInPoints(float x, float y, float w, float h) = 0;

  virtual void pollEvents() = 0;
  virtual void swapBuffers() = 0;
  // Stops the frame caller and gives up the view's own reference.
  virtual void end() = 0;

  // Touches by platform id, in view coordinates (origin top-left).
  virtual void handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]) = 0;
  virtual void handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]) = 0;
  virtual void handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]) = 0;
  virtual void handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]) = 0;

 protected:
  GLView() = default;
};

}  // namespace gx
