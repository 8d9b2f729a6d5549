#pragma once
// The scene node that plays an SPX file: selects an action, advances its frames
// on the director's main-loop clock and calls handlers at chosen frames.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Rect.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "scene/Layer.h"

namespace gx {

class Event;
class EventCustom;
class EventListenerCustom;
class SPX_Action;
class SPX_Data;
class SPX_Frame;
class SPX_FrameNode;
class Texture2D;
class Touch;

class SPX_Sprite : public Layer {
 public:
  using FrameHandler = std::function<void(SPX_Sprite*, const std::string&, int)>;
  using SpriteHandler = std::function<void(SPX_Sprite*)>;
  using EachFrameHandler = std::function<void(SPX_Sprite*, float)>;
  using TouchHandler = std::function<void(SPX_Sprite*, const Vec2&, const std::string&)>;

  // An unbound sprite (autoreleased); SPX_Manager::createEmptySprite binds one.
  static SPX_Sprite* create();
  // The key of a frame handler: the action name, "__" and the frame (-1: the end).
  static std::string frameHandlerKey(const std::string& actionName, int frame);

  ~SPX_Sprite() override;
  bool init() override;

  void initWithSpxData(SPX_Data* data);
  // Loads (or takes from the cache) and binds the file. A file that cannot be
  // loaded is asked for download and the reporter's default file shown until
  // "missing_resource_get" names it. Images are bound as they load.
  void setSource(const std::string& fileName, bool asynchronous);
  std::string getSource() const;
  SPX_Data* getSpxData() const { return data_; }
  // Binds the data once its images have loaded; at once when nothing is missing.
  // The sprite counts as a user of the data while it waits.
  void listenImageWithData(SPX_Data* data);
  // Drop the pending wait for a missing file, or for the data's images.
  void removeDataListener();
  void removeImageListener();
  // A new sprite (autoreleased) on the same data, the current action at frame 0;
  // handlers and settings are not copied.
  SPX_Sprite* clone() const;

  int setAction(const std::string& name, int startFrame);
  void setFrameIndex(int index);
  int getFrameIndex() const { return frameIndex_; }
  bool isActionEnd() const { return actionEnded_; }
  int getActionFrameCount() const;
  std::string getActionName(int index) const;
  int getActionIndexByName(const std::string& name) const;
  int getCurrentFrameId() const;
  uint32_t getFrameDelay() const;
  void play();
  void stop();
  bool isStopped() const { return stopped_; }
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  void setSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
  float getSpeed() const { return speed_; }
  void setFrameDelayOffset(int milliseconds) { delayOffset_ = milliseconds; }
  void nextFrame();
  Vec2 getNamedPoint(const std::string& pointName, const char* actionName) const;
  Texture2D* getImageTexture(int index) const;
  const Rect& getBounds() const { return bounds_; }
  // The action's stored bounds in node space; the current bounds without data or
  // for an empty name, a zero rectangle for an unknown action.
  Rect getActionRect(const std::string& actionName) const;
  // The current frame's bounds size (scaled unless asked otherwise); the touch
  // size when there is no frame. Resets an out-of-range action or frame index.
  Size getFrameSize(bool unscaled);
  // The tallest frame of the current action, in whole units.
  float getMaxFrameHeight(bool unscaled);
  // A new frame node (autoreleased) holding the tiles of one frame of an action
  // (the current one when the name is null or unknown); null when there is no such frame.
  SPX_FrameNode* createFrameNode(const char* actionName, int framePosition);
  void setTouchSize(const Size& size) { touchSize_ = size; }
  const Size& getTouchSize() const { return touchSize_; }
  // Negates x when flip x is set and y when flip y is set.
  Vec2 flipPoint(const Vec2& point) const {
    return Vec2(flipX_ ? -point.x : point.x, flipY_ ? -point.y : point.y);
  }
  int getTransformCode() const { return transform_; }

  void addFrameEventHandler(const std::string& actionName, int frame, FrameHandler handler);
  void removeFrameEventHandler(const std::string& actionName, int frame);
  void addClickEventHandler(SpriteHandler handler) { clickHandler_ = std::move(handler); }
  void removeClickEventHandler() { clickHandler_ = nullptr; }
  void addLoadedDataEventHandler(SpriteHandler handler) { dataLoadedHandler_ = std::move(handler); }
  void removeLoadedDataEventHandler() { dataLoadedHandler_ = nullptr; }
  void addLoadedImageEventHandler(SpriteHandler handler) { imageLoadedHandler_ = std::move(handler); }
  void removeLoadedImageEventHandler() { imageLoadedHandler_ = nullptr; }
  void addEachFrameEventHandler(EachFrameHandler handler) { eachFrameHandler_ = std::move(handler); }
  void removeEachFrameEventHandler() { eachFrameHandler_ = nullptr; }
  void addTouchEventHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }
  void removeTouchEventHandler() { touchHandler_ = nullptr; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void updateTransform() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  // Hands the current frame to the frame node when everything it names exists.
  void refreshFrame();
  SPX_FrameNode* getFrameNode() const { return frameNode_; }
  void setHSB(float hue, float saturation, float brightness);
  void setDiscolored(bool discolored);
  void setShaderWhiteEnabled(bool enabled);
  void setShaderWhiteRate(float rate);

  // Whether the touch falls on the current frame's collision rectangles (or its
  // box when it has none); the touch size around the position without a frame.
  virtual bool hitTest(Touch* touch);
  virtual bool isFrameChanged() const { return frameChanged_; }
  virtual void setFrameChanged(bool changed) { frameChanged_ = changed; }
  virtual bool isFlipX() const { return flipX_; }
  virtual void setFlipX(bool flip) { flipX_ = flip; }
  virtual bool isFlipY() const { return flipY_; }
  virtual void setFlipY(bool flip) { flipY_ = flip; }
  virtual uint32_t getMinInterval() const { return minInterval_; }
  virtual void setMinInterval(uint32_t interval) { minInterval_ = interval; }

 protected:
  SPX_Sprite() = default;
  void bindData(SPX_Data* data);
  // Binds the data and starts the load countdowns (both handlers run on the second visit).
  void bindLoaded(SPX_Data* data);
  void reselectAction();
  void onMissingResource(const char* path);
  void onDataImagesLoaded(EventCustom* event);
  void computeBounds();
  void applyBounds();

 private:
  const SPX_Action* currentAction() const;
  // The frame of the table at that index; null outside the table.
  const SPX_Frame* frameAt(int frameId) const;

  SPX_Data* data_ = nullptr;
  std::map<std::string, FrameHandler> frameHandlers_;
  SpriteHandler clickHandler_;
  EachFrameHandler eachFrameHandler_;
  SpriteHandler dataLoadedHandler_;
  int dataLoadedCountdown_ = -1;
  SpriteHandler imageLoadedHandler_;
  int imageLoadedCountdown_ = -1;
  TouchHandler touchHandler_;
  int transform_ = 0;
  std::vector<Texture2D*> imageTextures_;
  std::string rememberedAction_;
  int rememberedStartFrame_ = 0;
  Rect bounds_;
  Size touchSize_;
  int actionIndex_ = 0;
  int frameIndex_ = 0;
  uint32_t frameStart_ = 0;
  uint32_t lastTick_ = 0;
  int delayOffset_ = 0;
  float speed_ = 1.0f;
  float accumulated_ = 0;
  bool stopped_ = false;
  bool actionEnded_ = true;
  bool resetTiming_ = true;
  bool frameChanged_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
  uint32_t minInterval_ = 0;
  SPX_FrameNode* frameNode_ = nullptr;
  EventListenerCustom* dataListener_ = nullptr;
  EventListenerCustom* imageListener_ = nullptr;
  SPX_Data* waitingData_ = nullptr;  // holds a use while its images load
  std::string missingName_;
};

}  // namespace gx
