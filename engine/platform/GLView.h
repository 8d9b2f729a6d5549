#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "base/Vec2.h"

namespace gx {

class Renderer;
class Scene;
class Touch;

// Colour, depth and stencil bits asked of the native surface; one record for the
// process.
struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
};

// How the design resolution is mapped onto the frame.
enum class ResolutionPolicy : int32_t {
  STRETCH = 0,
  COVER = 1,
  CONTAIN = 2,
  FIXED_HEIGHT = 3,
  FIXED_WIDTH = 4,
  UNSET = 5,
};

// The drawing surface the director renders into: the frame size in pixels, the
// design resolution the game is laid out for and the policy between them, hence
// the scale factors and the viewport; viewport and scissor in design units; and
// the entry points that turn the platform's touches into touch events. The host's
// GLViewImpl implements the surface-specific operations.
class GLView : public Ref {
 public:
  ~GLView() override;

  virtual void end() = 0;
  virtual bool isOpenGLReady() { return false; }
  virtual void swapBuffers() = 0;
  virtual void setIMEKeyboardState(bool open) {}
  virtual bool windowShouldClose() { return false; }
  virtual void pollEventsForward() { pollEvents(); }
  virtual void pollEvents() {}

  virtual const Size& getFrameSize() const { return frameSize_; }
  virtual void setFrameSize(float width, float height);
  virtual void setFrameZoomFactor(float) {}
  virtual float getFrameZoomFactor() const { return 1.0f; }
  virtual void setCursorVisible(bool) {}
  virtual int getRetinaFactor() const { return 1; }
  virtual bool setContentScaleFactor(float) { return false; }
  virtual float getContentScaleFactor() const { return 1.0f; }
  virtual bool isRetinaDisplay() const { return false; }
  // The native view behind this one; null when there is none.
  virtual void* getEAGLView() const { return nullptr; }

  virtual Size getVisibleSize() const;
  virtual Vec2 getVisibleOrigin() const;
  virtual Rect getVisibleRect() const;
  virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  virtual Size getDesignResolutionSize() const { return designResolutionSize_; }
  virtual void setViewPortInPoints(float x, float y, float w, float h);
  virtual void setScissorInPoints(float x, float y, float w, float h);
  virtual bool isScissorEnabled();
  virtual Rect getScissorRect() const;
  virtual void setViewName(const std::string& name) { viewName_ = name; }

  // Touches by platform id, in frame pixels with the origin at the top left.
  virtual void handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]);
  virtual void handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]);
  virtual void handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[], float forces[],
                                 float maxForces[]);
  virtual void handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]);
  virtual void handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]);

  const std::string& getViewName() const { return viewName_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  const Rect& getViewPortRect() const { return viewPortRect_; }
  ResolutionPolicy getResolutionPolicy() const { return resolutionPolicy_; }
  // The touches of the occupied slots, in slot order.
  std::vector<Touch*> getAllTouches() const;
  void renderScene(Scene* scene, Renderer* renderer);

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  // Number of touch slots: a sixteenth finger gets no touch.
  static constexpr int kMaxTouches = 15;
  // Ends every finger still down without an event, so a new run starts clean.
  static void resetTouchSlots();

 protected:
  GLView() = default;
  void applyResolutionPolicy();

  Size frameSize_;
  Size designResolutionSize_;
  Rect viewPortRect_;
  std::string viewName_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  ResolutionPolicy resolutionPolicy_ = ResolutionPolicy::UNSET;

 private:
  void handleTouchesEndOrCancel(int code, int num, intptr_t ids[], float xs[], float ys[]);
};

}  // namespace gx
