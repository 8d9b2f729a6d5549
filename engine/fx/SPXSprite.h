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

class EventListenerCustom;
class SPX_Action;
class SPX_Data;
class SPX_FrameNode;
class Texture2D;

class SPX_Sprite : public Layer {
 public:
  using FrameHandler = std::function<void(SPX_Sprite*, const std::string&, int)>;
  using SpriteHandler = std::function<void(SPX_Sprite*)>;
  using EachFrameHandler = std::function<void(SPX_Sprite*, float)>;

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

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void updateTransform() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  // Hands the current frame to the frame node when everything it names exists.
  void refreshFrame();
  SPX_FrameNode* getFrameNode() const { return frameNode_; }
  void setHSB(float hue, float saturation, float brightness);
  void setDiscolored(bool discolored);
  void setShaderWhiteEnabled(bool enabled);
  void setShaderWhiteRate(float rate);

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
  void removeDataListener();
  void computeBounds();
  void applyBounds();

 private:
  const SPX_Action* currentAction() const;

  SPX_Data* data_ = nullptr;
  std::map<std::string, FrameHandler> frameHandlers_;
  SpriteHandler clickHandler_;
  EachFrameHandler eachFrameHandler_;
  SpriteHandler dataLoadedHandler_;
  int dataLoadedCountdown_ = -1;
  SpriteHandler imageLoadedHandler_;
  int imageLoadedCountdown_ = -1;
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
  std::string missingName_;
};

}  // namespace gx
