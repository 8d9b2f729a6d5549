#pragma once

#include "base/Event.h"
#include "base/Vec2.h"

namespace gx {

// A mouse event; posted by scripts. Points are kept in view coordinates and
// converted to GL coordinates on request.
class EventMouse : public Event {
 public:
  enum class MouseEventType : int {
    MOUSE_NONE = 0,
    MOUSE_DOWN = 1,
    MOUSE_UP = 2,
    MOUSE_MOVE = 3,
    MOUSE_SCROLL = 4,
  };
  static constexpr int kButtonUnset = -1;

  explicit EventMouse(MouseEventType mouseEventType)
      : Event(Type::MOUSE), mouseEventType_(mouseEventType) {}

  MouseEventType getMouseEventType() const { return mouseEventType_; }

  // Moves the point; the first call also fixes the start point.
  void setCursorPosition(float x, float y);
  float getCursorX() const { return x_; }
  float getCursorY() const { return y_; }

  void setMouseButton(int button) { mouseButton_ = button; }
  int getMouseButton() const { return mouseButton_; }

  void setScrollData(float scrollX, float scrollY) {
    scrollX_ = scrollX;
    scrollY_ = scrollY;
  }
  float getScrollX() const { return scrollX_; }
  float getScrollY() const { return scrollY_; }

  Vec2 getLocationInView() const { return point_; }
  Vec2 getPreviousLocationInView() const { return prevPoint_; }
  Vec2 getStartLocationInView() const { return startPoint_; }
  Vec2 getLocation() const;
  Vec2 getPreviousLocation() const;
  Vec2 getStartLocation() const;
  // GL location minus GL previous location.
  Vec2 getDelta() const;

 private:
  MouseEventType mouseEventType_;
  int mouseButton_ = kButtonUnset;
  float x_ = 0;
  float y_ = 0;
  float scrollX_ = 0;
  float scrollY_ = 0;
  bool startPointCaptured_ = false;
  Vec2 startPoint_;
  Vec2 point_;
  Vec2 prevPoint_;
};

}  // namespace gx
