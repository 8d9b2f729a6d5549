#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/AffineTransform.h"
#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "base/Rect.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "base/Vec3.h"

namespace gx {

class Action;
class ActionManager;
class Camera;
class Component;
class ComponentRegistry;
class Director;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class Renderer;
class Scene;
class Scheduler;
class Touch;

// The base of everything in the scene graph: an ordered list of retained children,
// one parent, identity (tag, name, user data), a transform built from position,
// rotation, scale, skew and anchor, a displayed colour and opacity, and hooks into
// the director's scheduler, action manager and event dispatcher.
//
// The node keeps its dispatcher informed: setDirtyForNode when its local or global
// z order changes or its children were re-sorted; resume/pause resume or pause its
// listeners (not recursively); its destructor removes them.
class Node : public Ref {
 public:
  using Children = std::vector<Node*>;

  // Visit flags passed from parent to child.
  static constexpr uint32_t FLAGS_TRANSFORM_DIRTY = 1;
  static constexpr uint32_t FLAGS_CONTENT_SIZE_DIRTY = 2;
  static constexpr uint32_t FLAGS_DIRTY_MASK = FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY;

  static Node* create();
  // Nodes currently part of a running scene.
  static int getAttachedNodeCount();

  // A node that init has not run on; scripts make nodes this way with "new".
  Node();
  ~Node() override;

  virtual std::string getDescription() const;

  // ---- z order ----
  virtual void setLocalZOrder(int localZOrder);
  virtual void setZOrder(int localZOrder) { setLocalZOrder(localZOrder); }
  // Stores the z in the sort key only: no sorting, no arrival change.
  virtual void _setLocalZOrder(int z);
  virtual int getLocalZOrder() const { return localZOrder_; }
  virtual int getZOrder() const { return getLocalZOrder(); }
  virtual void setGlobalZOrder(float globalZOrder);
  virtual float getGlobalZOrder() const { return globalZOrder_; }
  void updateOrderOfArrival();
  uint32_t getOrderOfArrival() const { return orderOfArrival_; }

  // ---- transform inputs (NodeTransform.cpp) ----
  virtual void setScaleX(float scaleX);
  virtual float getScaleX() const { return scaleX_; }
  virtual void setScaleY(float scaleY);
  virtual float getScaleY() const { return scaleY_; }
  virtual void setScaleZ(float scaleZ);
  virtual float getScaleZ() const { return scaleZ_; }
  virtual void setScale(float scale);
  virtual float getScale() const { return scaleX_; }
  virtual void setScale(float scaleX, float scaleY);
  virtual void setPosition(const Vec2& position);
  virtual void setPositionNormalized(const Vec2& position);
  virtual void setNormalizedPosition(const Vec2& position) { setPositionNormalized(position); }
  virtual const Vec2& getPosition() const { return position_; }
  virtual const Vec2& getPositionNormalized() const { return normalizedPosition_; }
  virtual const Vec2& getNormalizedPosition() const { return getPositionNormalized(); }
  virtual void setPosition(float x, float y);
  virtual void getPosition(float* x, float* y) const;
  virtual void setPositionX(float x);
  virtual float getPositionX() const { return position_.x; }
  virtual void setPositionY(float y);
  virtual float getPositionY() const { return position_.y; }
  virtual void setPosition3D(const Vec3& position);
  virtual Vec3 getPosition3D() const { return Vec3(position_.x, position_.y, positionZ_); }
  virtual void setPositionZ(float positionZ);
  virtual void setVertexZ(float z) { setPositionZ(z); }
  virtual float getPositionZ() const { return positionZ_; }
  virtual float getVertexZ() const { return getPositionZ(); }
  virtual void setSkewX(float skewX);
  virtual float getSkewX() const { return skewX_; }
  virtual void setSkewY(float skewY);
  virtual float getSkewY() const { return skewY_; }
  virtual void setAnchorPoint(const Vec2& anchorPoint);
  virtual const Vec2& getAnchorPoint() const { return anchorPoint_; }
  virtual const Vec2& getAnchorPointInPoints() const { return anchorPointInPoints_; }
  virtual void setContentSize(const Size& contentSize);
  virtual const Size& getContentSize() const { return contentSize_; }
  virtual void setVisible(bool visible);
  virtual bool isVisible() const { return visible_; }
  virtual void setRotation(float rotation);
  virtual float getRotation() const { return rotationZ_X_; }
  virtual void setRotation3D(const Vec3& rotation);
  virtual Vec3 getRotation3D() const { return Vec3(rotationX_, rotationY_, rotationZ_X_); }
  virtual void setRotationQuat(const Quaternion& quat);
  virtual Quaternion getRotationQuat() const { return rotationQuat_; }
  virtual void setRotationSkewX(float rotationX);
  virtual void setRotationX(float rotationX) { setRotationSkewX(rotationX); }
  virtual float getRotationSkewX() const { return rotationZ_X_; }
  virtual float getRotationX() const { return getRotationSkewX(); }
  virtual void setRotationSkewY(float rotationY);
  virtual void setRotationY(float rotationY) { setRotationSkewY(rotationY); }
  virtual float getRotationSkewY() const { return rotationZ_Y_; }
  virtual float getRotationY() const { return getRotationSkewY(); }
  virtual void setIgnoreAnchorPointForPosition(bool ignore);
  virtual void ignoreAnchorPointForPosition(bool ignore) { setIgnoreAnchorPointForPosition(ignore); }
  virtual bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  // ---- children (Node.cpp) ----
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  virtual Node* getChildByTag(int tag) const;
  virtual Node* getChildByName(const std::string& name) const;
  // Calls the callback with each node below this one whose name matches the
  // pattern ("//" prefix: any depth; "a/b": b children of a children; "/.." suffix:
  // from the parent); a callback result of true stops the walk.
  virtual void enumerateChildren(const std::string& name,
                                 const std::function<bool(Node*)>& callback) const;
  virtual Children& getChildren() { return children_; }
  virtual const Children& getChildren() const { return children_; }
  virtual ssize_t getChildrenCount() const { return static_cast<ssize_t>(children_.size()); }
  virtual void setParent(Node* parent);
  virtual Node* getParent() { return parent_; }
  virtual const Node* getParent() const { return parent_; }
  virtual void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  virtual void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int localZOrder);
  virtual void sortAllChildren();

  // ---- identity ----
  virtual int getTag() const { return tag_; }
  virtual void setTag(int tag) { tag_ = tag; }
  virtual std::string getName() const { return name_; }
  virtual void setName(const std::string& name);
  virtual void* getUserData() { return userData_; }
  virtual const void* getUserData() const { return userData_; }
  virtual void setUserData(void* userData) { userData_ = userData; }
  virtual Ref* getUserObject() { return userObject_; }
  virtual const Ref* getUserObject() const { return userObject_; }
  virtual void setUserObject(Ref* userObject);
  virtual void setGLProgram(GLProgram* program);
  GLProgram* getGLProgram() const;
  virtual void setGLProgramState(GLProgramState* state);
  virtual GLProgramState* getGLProgramState() const { return programState_; }

  // ---- life cycle (NodeLifecycle.cpp) ----
  virtual bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  virtual void onExitTransitionDidStart();
  virtual void cleanup();
  void setOnEnterCallback(std::function<void()> callback) { onEnterCallback_ = std::move(callback); }
  void setOnExitCallback(std::function<void()> callback) { onExitCallback_ = std::move(callback); }
  void setonEnterTransitionDidFinishCallback(std::function<void()> callback) {
    onEnterTransitionDidFinishCallback_ = std::move(callback);
  }
  void setonExitTransitionDidStartCallback(std::function<void()> callback) {
    onExitTransitionDidStartCallback_ = std::move(callback);
  }

  // ---- drawing ----
  virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {}
  virtual void draw();
  virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
  virtual void visit();
  virtual Scene* getScene() const;
  virtual Rect getBoundingBox() const;
  virtual Rect boundingBox() const { return getBoundingBox(); }

  // ---- services ----
  virtual void setEventDispatcher(EventDispatcher* dispatcher);
  virtual EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
  virtual void setActionManager(ActionManager* actionManager);
  virtual ActionManager* getActionManager() { return actionManager_; }
  virtual const ActionManager* getActionManager() const { return actionManager_; }
  virtual Action* runAction(Action* action);
  virtual void setScheduler(Scheduler* scheduler);
  virtual Scheduler* getScheduler() { return scheduler_; }
  virtual const Scheduler* getScheduler() const { return scheduler_; }
  virtual void resume();
  virtual void pause();
  virtual void update(float delta);

  // ---- matrices ----
  virtual void updateTransform();
  virtual const Mat4& getNodeToParentTransform() const;
  virtual AffineTransform getNodeToParentAffineTransform() const;
  virtual Mat4 getNodeToParentTransform(Node* ancestor) const;
  virtual AffineTransform getNodeToParentAffineTransform(Node* ancestor) const;
  virtual void setNodeToParentTransform(const Mat4& transform);
  virtual AffineTransform nodeToParentTransform() const { return getNodeToParentAffineTransform(); }
  virtual const Mat4& getParentToNodeTransform() const;
  virtual AffineTransform getParentToNodeAffineTransform() const;
  virtual AffineTransform parentToNodeTransform() const { return getParentToNodeAffineTransform(); }
  virtual Mat4 getNodeToWorldTransform() const;
  virtual AffineTransform getNodeToWorldAffineTransform() const;
  virtual AffineTransform nodeToWorldTransform() const { return getNodeToWorldAffineTransform(); }
  virtual Mat4 getWorldToNodeTransform() const;
  virtual AffineTransform getWorldToNodeAffineTransform() const;
  virtual AffineTransform worldToNodeTransform() const { return getWorldToNodeAffineTransform(); }

  // ---- components ----
  virtual bool addComponent(Component* component);
  virtual bool removeComponent(const std::string& name);
  virtual bool removeComponent(Component* component);
  virtual void removeAllComponents();
  Component* getComponent(const std::string& name);

  // ---- colour and opacity (NodeColor.cpp) ----
  virtual uint8_t getOpacity() const { return realOpacity_; }
  virtual uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setOpacity(uint8_t opacity);
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);
  virtual bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }
  virtual void setCascadeOpacityEnabled(bool enabled);
  virtual const Color3B& getColor() const { return realColor_; }
  virtual const Color3B& getDisplayedColor() const { return displayedColor_; }
  virtual void setColor(const Color3B& color);
  virtual void updateDisplayedColor(const Color3B& parentColor);
  virtual bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }
  virtual void setCascadeColorEnabled(bool enabled);
  virtual void setOpacityModifyRGB(bool value) {}
  virtual bool isOpacityModifyRGB() const { return false; }

  virtual void setCameraMask(uint16_t mask, bool applyChildren = true);
  virtual uint16_t getCameraMask() const { return cameraMask_; }
  virtual bool init() { return true; }
  virtual void updateCascadeOpacity();
  virtual void disableCascadeOpacity();
  virtual void updateCascadeColor();
  virtual void disableCascadeColor();
  virtual void applyDisplayedColor() {}

  // ---- non-virtual helpers ----
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void scheduleUpdateWithPriorityLua(int handlerId, int priority);
  void unscheduleUpdate();
  void scheduleEveryFrame(SEL_SCHEDULE selector) { schedule(selector, 0.0f); }
  void schedule(SEL_SCHEDULE selector, float interval);
  void unschedule(SEL_SCHEDULE selector);
  bool isScheduled(const std::string& key) const;
  int getUpdateScriptHandler() const { return updateScriptHandler_; }
  int getScriptKind() const { return scriptKind_; }

  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  void stopActionsByFlags(unsigned int flags);
  Action* getActionByTag(int tag);
  ssize_t getNumberOfRunningActions() const;
  ssize_t getNumberOfRunningActionsByTag(int tag) const;

  // Extra transform multiplied onto the local matrix; null removes it.
  void setAdditionalTransform(const Mat4* additionalTransform);
  void setAdditionalTransform(const AffineTransform& additionalTransform);

  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(Touch* touch) const;

  // Recomputes the model-view matrix when needed and returns the flags for the children.
  uint32_t processParentTransform(const Mat4& parentTransform, uint32_t parentFlags);
  bool isVisibleToVisitingCamera() const;
  const Mat4& getModelViewTransform() const { return modelViewTransform_; }
  bool isTransitionFinished() const { return transitionFinished_; }

 protected:
  // The rest of the node-to-parent matrix once `transform_` holds the rotation (when
  // the transform is dirty): position, scale, skew, anchor and the additional transform.
  const Mat4& finishNodeToParentTransform() const;
  // The middle of a visit: children below zero, this node's own draw when the camera
  // sees it, then the rest of the children, all under the model-view transform.
  void visitChildrenAroundDraw(Renderer* renderer, uint32_t flags, bool drawSelf);
  // Empties `list` first, then takes each node out of the tree (exit if running,
  // cleanup when asked) and releases it: callbacks see a list that no longer holds them.
  void detachAllFrom(Children& list, bool cleanup);

  // Marks the local matrix, its inverse and the children's model-view stale.
  void markTransformDirty() {
    transformDirty_ = inverseDirty_ = transformUpdated_ = true;
    movedOnly_ = false;
  }
  void updateRotationQuat();
  void updateRotation3D();
  // Detaches one child (exit, cleanup, parent cleared) and erases it from the list.
  void detachChild(Node* child, ssize_t index, bool doCleanup);
  void insertChild(Node* child, int z);
  // The add steps shared by every overload; the caller sets the tag or name.
  bool addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag);
  bool isScriptBound() const;
  void sendScriptNodeEvent(int actionCode);
  // Whether adding child here would make a cycle or steal it from another parent;
  // logs the refusal.
  bool refusesChild(const Node* child, const char* what) const;
  // Whether child is in one of this node's child lists (setParent asks it).
  virtual bool holdsChild(const Node* child) const;
  // Whether list holds node; the last entry is looked at first (a child just added).
  static bool listHolds(const Children& list, const Node* node);
  void forgetLooseChild(Node* node);

  float rotationX_ = 0;
  float rotationY_ = 0;
  float rotationZ_X_ = 0;
  float rotationZ_Y_ = 0;
  Quaternion rotationQuat_;
  float scaleX_ = 1, scaleY_ = 1, scaleZ_ = 1;
  Vec2 position_;
  float positionZ_ = 0;
  Vec2 normalizedPosition_;
  bool usingNormalizedPosition_ = false;
  bool normalizedPositionDirty_ = false;
  float skewX_ = 0, skewY_ = 0;
  Vec2 anchorPointInPoints_;
  Vec2 anchorPoint_;
  Size contentSize_;
  bool contentSizeDirty_ = true;
  Mat4 modelViewTransform_;
  mutable Mat4 transform_;
  mutable bool transformDirty_ = true;
  // Only setPosition dirtied transform_ since it was worked out here (not set from
  // outside): it is brought up to date by its translation alone, with the anchor's
  // part kept from then.
  mutable bool movedOnly_ = false;
  mutable bool transformWorkedOut_ = false;
  mutable Vec2 anchorTranslation_;
  mutable Mat4 inverse_;
  mutable bool inverseDirty_ = true;
  mutable Mat4* additionalTransform_ = nullptr;  // [0] the extra, [1] the base copy
  mutable bool additionalTransformDirty_ = false;
  bool transformUpdated_ = true;
  uint32_t orderOfArrival_ = 0;
  int localZOrder_ = 0;
  float globalZOrder_ = 0;
  Children children_;
  Node* parent_ = nullptr;
  // Nodes whose parent was set to this node without being in its child lists:
  // they lose their parent pointer when this node goes away.
  Children looseChildren_;
  bool looseChild_ = false;  // this node is in its parent's looseChildren_
  Director* director_ = nullptr;
  int tag_ = -1;
  std::string name_;
  size_t hashOfName_ = 0;
  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;
  GLProgramState* programState_ = nullptr;
  Scheduler* scheduler_ = nullptr;
  ActionManager* actionManager_ = nullptr;
  EventDispatcher* eventDispatcher_ = nullptr;
  bool running_ = false;
  bool visible_ = true;
  bool ignoreAnchorPointForPosition_ = false;
  bool reorderChildDirty_ = false;
  bool transitionFinished_ = false;
  int updateScriptHandler_ = 0;
  int scriptKind_ = 0;
  ComponentRegistry* componentContainer_ = nullptr;
  uint8_t displayedOpacity_ = 255;
  uint8_t realOpacity_ = 255;
  Color3B displayedColor_{255, 255, 255};
  Color3B realColor_{255, 255, 255};
  bool cascadeColorEnabled_ = false;
  bool cascadeOpacityEnabled_ = false;
  uint16_t cameraMask_ = 1;
  std::function<void()> onEnterCallback_;
  std::function<void()> onExitCallback_;
  std::function<void()> onEnterTransitionDidFinishCallback_;
  std::function<void()> onExitTransitionDidStartCallback_;

  static uint32_t s_globalOrderOfArrival;
  static int s_attachedNodeCount;
};

// Whether the screen point, seen through the camera, hits the rectangle in the
// node's plane; the hit point in node space goes to hitPoint when given.
bool screenPointHitsNodeRect(const Vec2& point, const Camera* camera, const Mat4& worldToNode,
                             const Rect& rect, Vec3* hitPoint = nullptr);

}  // namespace gx
