/*
 * Turns a scene node into a control: touches from the event dispatcher pass through hit and clip
 * tests, set the highlight, climb to parent widgets and end in touch and click callbacks. The
 * bright and highlight flags decide which look hook of a derived class runs. Focus is shared by
 * all widgets through two static pointers, changed by setFocused and the dispatch around it. A
 * widget has to go through init after construction, since the constructor alone sets up no
 * renderers, focus handler or anchor.
 */
#pragma once
// The base of every UI control: touch with hit testing through the visiting
// camera, three visual states, absolute or percent size and position, flipping
// by negative scale, touch, click and generic callbacks, keyboard focus, layout
// parameters and cloning.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/ProtectedNode.h"

namespace gx {

class Camera;
class Event;
class EventListenerTouchOneByOne;
class GLProgramState;
class Texture2D;
class Touch;
struct Vec3;

namespace ui {

class LayoutComponent;
class LayoutParameter;

// What a layout asks of the widgets it places.
class LayoutParameterProtocol {
 public:
  virtual ~LayoutParameterProtocol() = default;
  virtual LayoutParameter* getLayoutParameter() const = 0;
};

// Instances are reference counted: create() returns an autoreleased widget, or null when init
// fails, and the caller retains it or adds it to a parent to keep it.
class Widget : public ProtectedNode, public LayoutParameterProtocol {
 public:
  // The order matches the D-pad key codes, which are turned into a direction by subtraction, so
  // the values must stay in step with them.
  enum class FocusDirection : int32_t { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
  enum class PositionType : int32_t { ABSOLUTE = 0, PERCENT = 1 };
  enum class SizeType : int32_t { ABSOLUTE = 0, PERCENT = 1 };
  // CANCELED also reports a release that happens off the widget, not just a touch that was
  // interrupted.
  enum class TouchEventType : int32_t { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
  enum class TextureResType : int32_t { LOCAL = 0, PLIST = 1 };
  enum class BrightStyle : int32_t { NONE = -1, NORMAL = 0, HIGHLIGHT = 1 };

  using TouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ClickCallback = std::function<void(Ref*)>;
  using EventCallback = std::function<void(Ref*, int)>;
  using FocusChangedCallback = std::function<void(Widget*, Widget*)>;
  using NextFocusCallback = std::function<Widget*(FocusDirection)>;

  class FocusNavigationController;

  static Widget* create();
  ~Widget() override;

  // ---- states ----
  virtual void setEnabled(bool enabled);
  // The widget's own flag; a touch also needs every ancestor widget to be enabled.
  bool isEnabled() const { return enabled_; }
  // Changes the look alone: a widget that is enabled but not bright still takes touches.
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setBrightStyle(BrightStyle style);
  BrightStyle getBrightStyle() const { return brightStyle_; }
  void setHighlighted(bool highlight);
  bool isHighlighted() const { return highlight_; }

  // ---- touch ----
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Without a touch listener this does nothing, so call it after setTouchEnabled(true).
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const;
  // Decides whether the parent hears of this widget's touches; the default interceptTouchEvent
  // does not consult the parent's own setting when passing them further up.
  void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
  bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
  // Holds one callback: a second call replaces the first, and an empty function removes it.
  void addTouchEventListener(const TouchCallback& callback) { touchEventCallback_ = callback; }
  void addClickEventListener(const ClickCallback& callback) { clickEventCallback_ = callback; }
  virtual void addGenericEventListener(const EventCallback& callback) { eventCallback_ = callback; }
  // Written before the hit test, so a touch that misses the widget can change it too.
  const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
  const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
  const Vec2& getTouchEndPosition() const { return touchEndPosition_; }
  Camera* getHittingCamera() const { return hittingCamera_; }
  bool isAffectedByClipping() const { return affectByClipping_; }

  virtual bool hitTest(const Vec2& pt, const Camera* camera, Vec3* p) const;
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  bool isClippingParentContainsPoint(const Vec2& pt);
  void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
  // Override this to react to the touches of child widgets; sender stays the widget first touched
  // while the call climbs.
  virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
  // The test against the camera being visited.
  virtual bool hitTest(const Vec2& pt);

  // Scales the touch area about its centre: 1 keeps the content size, 2 doubles it on that axis.
  void setHitFactor(const Vec2& factor) { hitFactor_ = factor; }
  const Vec2& getHitFactor() const { return hitFactor_; }

  // ---- flip and scale ----
  virtual void setFlippedX(bool flippedX);
  virtual bool isFlippedX() const { return flippedX_; }
  virtual void setFlippedY(bool flippedY);
  virtual bool isFlippedY() const { return flippedY_; }
  void setScaleX(float scaleX) override;
  float getScaleX() const override;
  void setScaleY(float scaleY) override;
  float getScaleY() const override;
  void setScale(float scale) override;
  float getScale() const override;
  void setScale(float scaleX, float scaleY) override;

  // ---- size and position ----
  using Node::setPosition;
  void setPosition(const Vec2& position) override;
  void setContentSize(const Size& size) override;
  virtual void setSize(const Size& size) { setContentSize(size); }
  virtual void setSizePercent(const Vec2& percent);
  const Vec2& getSizePercent();
  void setSizeType(SizeType type);
  SizeType getSizeType() const { return sizeType_; }
  const Size& getCustomSize() const { return customSize_; }
  virtual const Size& getLayoutSize() { return getContentSize(); }
  void setPositionPercent(const Vec2& percent);
  const Vec2& getPositionPercent();
  void setPositionType(PositionType type);
  PositionType getPositionType() const { return positionType_; }
  virtual void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
  void setUnifySizeEnabled(bool enable) { unifySize_ = enable; }
  bool isUnifySizeEnabled() const { return unifySize_; }
  // While on, onEnter no longer updates size and position.
  void setLayoutComponentEnabled(bool enable) { usingLayoutComponent_ = enable; }
  bool isLayoutComponentEnabled() const { return usingLayoutComponent_; }
  void updateSizeAndPosition();
  void updateSizeAndPosition(const Size& parentSize);
  Vec2 getWorldPosition() const;
  void applyTextureSizeToContent(const Size& size);
  void refreshDisplayedColorAndOpacity();
  virtual Node* getVirtualRenderer() { return this; }
  virtual Size getVirtualRendererSize() const { return getContentSize(); }

  float getLeftBoundary() const;
  float getBottomBoundary() const;
  float getRightBoundary() const;
  float getTopBoundary() const;
  static void setContentSizeInsteadBoundingBox(bool on);
  static bool isContentSizeInsteadBoundingBox();

  // ---- identity and script storage ----
  void setActionTag(int tag) { actionTag_ = tag; }
  int getActionTag() const { return actionTag_; }
  void setCallbackType(const std::string& type) { callbackType_ = type; }
  const std::string& getCallbackType() const { return callbackType_; }
  void setCallbackName(const std::string& name) { callbackName_ = name; }
  const std::string& getCallbackName() const { return callbackName_; }
  std::string getDescription() const override;

  // ---- layout parameters ----
  void setLayoutParameter(LayoutParameter* parameter);
  LayoutParameter* getLayoutParameter() const override;

  // ---- focus ----
  void setFocused(bool focus);
  bool isFocused() const { return focused_; }
  // Consulted when a touch ends on the widget; requestFocus ignores it.
  void setFocusEnabled(bool enable) { focusEnabled_ = enable; }
  bool isFocusEnabled() const { return focusEnabled_; }
  void requestFocus();
  static Widget* getCurrentFocusedWidget();
  virtual Widget* findNextFocusedWidget(FocusDirection direction, Widget* current);
  void dispatchFocusEvent(Widget* widgetLoseFocus, Widget* widgetGetFocus);
  void onFocusChange(Widget* widgetLostFocus, Widget* widgetGetFocus);
  static void enableDpadNavigation(bool enable);
  static FocusNavigationController* getFocusNavigationController();
  // init points this at onFocusChange, which moves the focused flags and the static pointer. A
  // handler put in its place has to call onFocusChange itself to keep that bookkeeping going.
  FocusChangedCallback onFocusChanged;
  // Asked twice when the answer is not null, once to test it and once to use it, so it must give
  // the same widget both times.
  NextFocusCallback onNextFocusedWidget;

  // ---- cloning ----
  Widget* clone();

  // Program states for derived widgets that grey themselves.
  static GLProgramState* getNormalGLProgramState(Texture2D* texture);
  static GLProgramState* getGrayGLProgramState(Texture2D* texture);

  // ---- node overrides ----
  void onEnter() override;
  void onExit() override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  bool init() override;

  Widget();

 protected:
  virtual void handleSizeChanged();
  // Called from init and not from the constructor, so a derived override runs.
  virtual void createRenderers() {}
  virtual void showNormalState() {}
  virtual void showPressedState() {}
  virtual void showDisabledState() {}
  virtual void finishTouch();
  virtual void cancelTouch();
  // Runs on each visit of a visible widget, before the node and its children are visited, so it
  // should cost little when nothing has changed.
  virtual void adaptRenderers() {}
  virtual Widget* newCloneInstance();
  // The model arrives as a plain Widget; an override casts it and copies what its own class adds.
  virtual void copyOwnProperties(Widget* model) {}
  virtual void cloneChildWidgets(Widget* model);

  void copyProperties(Widget* model);
  bool isAncestorsEnabled() const;
  bool isAncestorsVisible() const;
  Size parentContentSize() const;
  LayoutComponent* layoutComponent();
  void raiseTouchEvent(TouchEventType type);
  // A callback may take the widget out of its parent, and the parent may hold the
  // last reference: before a callback is raised the widget is held to the end of the
  // frame (the autorelease pool's next clear). Code after a callback asks
  // leftSceneSince(wasRunning) before it goes on with the widget's children.
  void holdUntilFrameEnd();
  // Take wasRunning from isRunning() before the callback. A widget that was not running to begin
  // with yields false, so it is not mistaken for one that left the scene.
  bool leftSceneSince(bool wasRunning) const { return wasRunning && !isRunning(); }

  bool usingLayoutComponent_ = false;
  bool unifySize_ = false;
  bool enabled_ = true;
  bool bright_ = true;
  bool touchEnabled_ = false;
  bool highlight_ = false;
  bool affectByClipping_ = false;
  bool ignoreSize_ = false;
  bool propagateTouchEvents_ = true;
  BrightStyle brightStyle_ = BrightStyle::NONE;
  SizeType sizeType_ = SizeType::ABSOLUTE;
  PositionType positionType_ = PositionType::ABSOLUTE;
  int actionTag_ = 0;
  Size customSize_;
  Vec2 sizePercent_;
  Vec2 positionPercent_;
  bool hitted_ = false;
  // A borrowed pointer; no reference is held on the camera.
  Camera* hittingCamera_ = nullptr;
  // Set while touch is enabled, with one reference held, and null otherwise.
  EventListenerTouchOneByOne* touchListener_ = nullptr;
  Vec2 touchBeganPosition_;
  Vec2 touchMovePosition_;
  Vec2 touchEndPosition_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  // Holds one reference to each parameter, given back by the destructor.
  std::map<int, LayoutParameter*> layoutParameters_;
  int layoutParameterType_ = 0;
  bool focused_ = false;
  bool focusEnabled_ = true;
  TouchCallback touchEventCallback_;
  ClickCallback clickEventCallback_;
  EventCallback eventCallback_;
  std::string callbackType_;
  std::string callbackName_;
  Vec2 hitFactor_{1, 1};

 private:
  friend class FocusNavigationController;
  // Not retained; the destructor of the focused widget clears it.
  static Widget* focusedWidget_;
  // Exists while D-pad navigation is on and is owned here: enableDpadNavigation(false) or the
  // focused widget's destructor deletes it.
  static FocusNavigationController* focusNavigationController_;
};

}  // namespace ui
}  // namespace gx
