/*
 * Binds shared SPX data to a scene node and plays it. setSource finds or loads the data, then
 * binds it at once, waits for its images, or shows a default file while the missing one is
 * fetched; bindLoaded reselects the remembered action. While playing, update times the current
 * frame and calls nextFrame, and draw hands the result to the child frame node. Binding adds a use
 * to the data's count and unbinding gives it back, which keeps the cache from freeing data on
 * show. update and visit retain the sprite, since a handler they call may release it.
 */
#include "fx/SPXSprite.h"

#include <cstdio>
#include <new>

#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/MissingResourceReporter.h"
#include "fx/SPXData.h"
#include "fx/SPXFrameNode.h"
#include "fx/SPXManager.h"

namespace gx {

SPX_Sprite* SPX_Sprite::create() {
  auto* sprite = new (std::nothrow) SPX_Sprite();
  if (sprite && sprite->init()) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

std::string SPX_Sprite::frameHandlerKey(const std::string& actionName, int frame) {
  // The longest suffix is two underscores, the 11 characters of -2147483648 and the terminator, 14
  // in all, so it is never cut.
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "__%d", frame);
  return actionName + suffix;
}

bool SPX_Sprite::init() {
  if (!Layer::init()) return false;
  // applyBounds puts the SPX origin on the node's position through the anchor point, so the
  // position has to honour the anchor.
  setIgnoreAnchorPointForPosition(false);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

// Both listeners capture this, so they are unregistered before the sprite goes; binding null then
// gives back the use of the data.
SPX_Sprite::~SPX_Sprite() {
  removeDataListener();
  removeImageListener();
  bindData(nullptr);
}

// Ends the wait for a missing file. The release balances the retain made in setSource, and calling
// this with no wait pending does nothing.
void SPX_Sprite::removeDataListener() {
  if (!dataListener_) return;
  if (Director* director = Director::peekInstance()) director->getEventDispatcher()->removeEventListener(dataListener_);
  dataListener_->release();
  dataListener_ = nullptr;
}

namespace {

// A fresh load of the file, cached on success; null when it cannot be loaded.
SPX_Data* spxSpriteLoadAndCache(const std::string& fileName) {
  auto* data = new (std::nothrow) SPX_Data();
  if (data == nullptr) return nullptr;
  if (data->load(fileName) != 0) {
    delete data;
    return nullptr;
  }
  SPX_Manager::cache()[fileName] = data;
  return data;
}

}  // namespace

void SPX_Sprite::setSource(const std::string& fileName, bool asynchronous) {
  if (data_ && fileName == data_->fileName) return;
  // Earlier waits end first, so a late event for the previous request cannot replace the file
  // asked for now.
  removeDataListener();
  removeImageListener();
  SPX_Data* data = SPX_Manager::findSpxData(fileName);
  if (data == nullptr) data = spxSpriteLoadAndCache(fileName);
  if (data == nullptr) {
    MissingResourceReporter* reporter = MissingResourceReporter::get();
    if (reporter == nullptr) return;
    const std::string fallback = reporter->getDefaultSPXSprite();
    // Without a default file nothing is shown, so nothing is asked for either.
    if (fallback.empty()) return;
    reporter->toDownloadRes(fileName);
    // When the default file is the one that failed, stopping here keeps the call below from
    // recursing without end.
    if (fallback == fileName) return;
    // This nested call drops any data listener, so the name and the listener for the missing file
    // are set only after it.
    setSource(fallback, false);
    missingName_ = fileName;
    dataListener_ = EventListenerCustom::create("missing_resource_get", [this](EventCustom* event) {
      onMissingResource(static_cast<const char*>(event->getUserData()));
    });
    dataListener_->retain();
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(dataListener_, 1);
    return;
  }
  // The old index belongs to the previous file's action table; bindLoaded picks the action again
  // by name.
  actionIndex_ = 0;
  if (asynchronous && !data->allImagesLoaded) {
    listenImageWithData(data);
    return;
  }
  bindLoaded(data);
}

// Until the event arrives the sprite keeps what it had bound. The wait takes its own use of the
// data, so removeUnusedSpxData cannot free it in the meantime.
void SPX_Sprite::listenImageWithData(SPX_Data* data) {
  if (data == nullptr) return;
  removeImageListener();
  if (data->loadImagesAsync() == 0 || data->allImagesLoaded) {
    bindLoaded(data);
    return;
  }
  waitingData_ = data;
  ++data->useCount;
  imageListener_ = EventListenerCustom::create("spx_data_all_image_loaded_key",
                                               [this](EventCustom* event) { onDataImagesLoaded(event); });
  imageListener_->retain();
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(imageListener_, 1);
}

void SPX_Sprite::onDataImagesLoaded(EventCustom* event) {
  // The event is shared by all SPX data, so only the one carrying the awaited data counts.
  if (event == nullptr || waitingData_ == nullptr || event->getUserData() != waitingData_) return;
  // Holds the sprite while its own listener, whose callback is still running, is removed.
  retain();
  // Bound before the waiting use is dropped, so the use count never touches the cache's 1.
  bindLoaded(waitingData_);
  removeImageListener();
  release();
}

void SPX_Sprite::removeImageListener() {
  if (imageListener_) {
    if (Director* director = Director::peekInstance()) director->getEventDispatcher()->removeEventListener(imageListener_);
    imageListener_->release();
    imageListener_ = nullptr;
  }
  if (waitingData_) {
    if (SPX_Manager::findSpxData(waitingData_->fileName) == waitingData_) --waitingData_->useCount;
    waitingData_ = nullptr;
  }
}

void SPX_Sprite::onMissingResource(const char* path) {
  // The event names whichever file has arrived; others are ignored and the wait goes on.
  if (path == nullptr || missingName_ != path) return;
  retain();
  removeDataListener();
  SPX_Data* data = SPX_Manager::findSpxData(missingName_);
  if (data == nullptr) data = spxSpriteLoadAndCache(missingName_);
  if (data) bindLoaded(data);
  release();
}

void SPX_Sprite::bindData(SPX_Data* data) {
  SPX_Data* old = data_;
  // The new use is added before the old one is dropped, so rebinding the same data goes from 2 to
  // 3 and back to 2 and never dips to the cache's own 1.
  if (data) ++data->useCount;
  data_ = data;
  // Data the cache already freed is not touched.
  if (old && SPX_Manager::findSpxData(old->fileName) == old) --old->useCount;
}

// Resets timing and flips but leaves the speed, the stopped state and the handlers alone. Null is
// ignored and keeps the current binding. The action index is kept if it fits the new data, which
// clone relies on.
void SPX_Sprite::initWithSpxData(SPX_Data* data) {
  if (data == nullptr) return;
  bindData(data);
  flipX_ = flipY_ = false;
  accumulated_ = 0;
  minInterval_ = 0;
  frameStart_ = 0;
  delayOffset_ = 0;
  lastTick_ = 0;
  imageTextures_.assign(data->images.size(), nullptr);
  // The frame node is made once and reused for later files, so it is added as a child only the
  // first time.
  if (!frameNode_) {
    frameNode_ = SPX_FrameNode::create(this);
    if (frameNode_) {
      frameNode_->setPosition(Vec2(0, 0));
      addChild(frameNode_);
    }
  } else {
    frameNode_->setOwner(this);
  }
  // The placeholder has no file name and no action to take bounds from, so the geometry step is
  // skipped.
  if (!data->fileName.empty()) {
    if (actionIndex_ < 0 || actionIndex_ >= static_cast<int>(data->actions.size())) actionIndex_ = 0;
    updateTransform();
    computeBounds();
    applyBounds();
  }
}

void SPX_Sprite::bindLoaded(SPX_Data* data) {
  // Binding comes first because reselectAction looks the name up in the new data's action table.
  initWithSpxData(data);
  reselectAction();
  // visit counts down from 2 and runs the handler when it reads 1, which is the second visit after
  // binding.
  dataLoadedCountdown_ = 2;
  imageLoadedCountdown_ = 2;
}

void SPX_Sprite::reselectAction() {
  std::string name = rememberedAction_;
  // With nothing remembered the first action is used, and setAction then remembers its name, so it
  // is also looked up in the next file.
  if (name.empty() && data_ && !data_->actions.empty()) name = data_->actions[0].name;
  setAction(name, rememberedStartFrame_);
}

std::string SPX_Sprite::getSource() const { return data_ ? data_->fileName : std::string(); }

// The result points into the bound data's action table and must not be kept across a change of
// source.
const SPX_Action* SPX_Sprite::currentAction() const {
  if (!data_ || actionIndex_ < 0 || actionIndex_ >= static_cast<int>(data_->actions.size())) return nullptr;
  return &data_->actions[static_cast<size_t>(actionIndex_)];
}

int SPX_Sprite::setAction(const std::string& name, int startFrame) {
  // Remembered even when there is no data or the name is unknown, so that bindLoaded can apply it
  // to a file that arrives later.
  rememberedAction_ = name;
  rememberedStartFrame_ = startFrame;
  if (!data_) return 0;
  int index = data_->getActionIndex(name.c_str());
  // Selecting the current action again returns its index without restarting it, and startFrame is
  // then not applied. An unknown name leaves the current action playing.
  if (index < 0 || index == actionIndex_) return index;
  frameChanged_ = true;
  const SPX_Action& action = data_->actions[static_cast<size_t>(index)];
  transform_ = action.transform;
  actionIndex_ = index;
  // A start frame outside the action falls back to 0: with 5 frames, 4 is kept and 5 becomes 0.
  frameIndex_ = startFrame > 0 && startFrame < static_cast<int>(action.frameRefs.size()) ? startFrame : 0;
  actionEnded_ = false;
  resetTiming_ = true;
  updateTransform();
  computeBounds();
  applyBounds();
  return index;
}

void SPX_Sprite::setFrameIndex(int index) {
  // Without a current action the count is 0, so no index passes.
  if (index < 0 || index >= getActionFrameCount()) return;
  frameIndex_ = index;
  resetTiming_ = true;
  updateTransform();
  computeBounds();
  applyBounds();
}

int SPX_Sprite::getActionFrameCount() const {
  const SPX_Action* action = currentAction();
  return action ? static_cast<int>(action->frameRefs.size()) : 0;
}

std::string SPX_Sprite::getActionName(int index) const {
  if (!data_) return std::string();
  // An index outside the table, such as -1, gives the current action's name instead.
  if (index >= 0 && index < static_cast<int>(data_->actions.size())) return data_->actions[static_cast<size_t>(index)].name;
  const SPX_Action* action = currentAction();
  return action ? action->name : std::string();
}

int SPX_Sprite::getActionIndexByName(const std::string& name) const {
  return data_ ? data_->getActionIndex(name.c_str()) : -1;
}

// Maps the position within the action to an index in the file's frame table, or -1 when there is
// none. The index itself is not checked against that table.
int SPX_Sprite::getCurrentFrameId() const {
  const SPX_Action* action = currentAction();
  if (!action || frameIndex_ < 0 || frameIndex_ >= static_cast<int>(action->frameRefs.size())) return -1;
  return action->frameRefs[static_cast<size_t>(frameIndex_)].frameIndex;
}

uint32_t SPX_Sprite::getFrameDelay() const {
  const SPX_Action* action = currentAction();
  if (!action || frameIndex_ < 0 || frameIndex_ >= static_cast<int>(action->frameRefs.size())) return 0;
  return static_cast<uint32_t>(action->frameRefs[static_cast<size_t>(frameIndex_)].delay + delayOffset_);
}

void SPX_Sprite::play() {
  if (!stopped_) return;
  stopped_ = false;
  scheduleUpdate();
}

void SPX_Sprite::stop() {
  if (stopped_) return;
  stopped_ = true;
  unscheduleUpdate();
}

void SPX_Sprite::gotoAndStop(int frame) {
  stop();
  if (frame >= 0 && frame < getActionFrameCount()) {
    setFrameIndex(frame);
    // Hands the frame over now instead of waiting for the next draw.
    refreshFrame();
  }
}

void SPX_Sprite::gotoAndPlay(int frame) {
  play();
  if (frame >= 0 && frame < getActionFrameCount()) setFrameIndex(frame);
}

void SPX_Sprite::nextFrame() {
  const SPX_Action* action = currentAction();
  // The name and frame are copied up front, because a handler may switch the action while the
  // later handlers still have to be told about this one.
  const std::string name = action ? action->name : std::string();
  const int shown = frameIndex_;
  auto callFrameHandler = [this, &name, shown](const std::string& key) {
    auto it = frameHandlers_.find(key);
    if (it == frameHandlers_.end() || !it->second) return;
    FrameHandler handler = it->second;  // the handler may replace itself
    handler(this, name, shown);
  };
  // Runs for the frame being left, before the index moves on.
  callFrameHandler(frameHandlerKey(name, shown));
  ++frameIndex_;
  if (frameIndex_ < getActionFrameCount()) {
    actionEnded_ = false;
    return;
  }
  frameIndex_ = 0;
  actionEnded_ = true;
  // The end of the action is reported under frame -1, first for this action, as in "run__-1", then
  // under "__-1" for whatever action ended. Both handlers receive the last frame's index.
  callFrameHandler(frameHandlerKey(name, -1));
  callFrameHandler(frameHandlerKey(std::string(), -1));
}

void SPX_Sprite::update(float dt) {
  retain();
  const uint32_t now = Director::getMainLoopTime();
  // Unsigned subtraction stays right when the clock wraps past its maximum.
  if (now - lastTick_ >= minInterval_) {
    if (resetTiming_) {
      frameStart_ = now;
      resetTiming_ = false;
    }
    // Speed scales the elapsed time: a delay of 100 at speed 2 is reached after 50.
    if (speed_ * static_cast<float>(now - frameStart_) >= static_cast<float>(getFrameDelay())) {
      nextFrame();
      if (eachFrameHandler_) {
        EachFrameHandler handler = eachFrameHandler_;
        handler(this, accumulated_);
        accumulated_ = 0;
      }
      accumulated_ += dt;
      // Time beyond the delay is dropped, so one call advances at most one frame: 250 elapsed
      // against a delay of 100 still moves by one.
      frameStart_ = now;
    }
    lastTick_ = now;
  }
  release();
}

void SPX_Sprite::onEnter() {
  Node::onEnter();
  if (!stopped_) scheduleUpdate();
}

// stopped_ is left as it is, so onEnter resumes a sprite that was playing and leaves a stopped one
// still.
void SPX_Sprite::onExit() {
  Node::onExit();
  unscheduleUpdate();
}

void SPX_Sprite::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  retain();
  // Copies: a handler may replace itself.
  if (dataLoadedCountdown_ >= 0) {
    // Reads 2, 1 and 0 on three successive visits, runs the handler on the 1 and ends at -1, where
    // the countdown is off.
    if (dataLoadedCountdown_-- == 1 && dataLoadedHandler_) {
      SpriteHandler handler = dataLoadedHandler_;
      handler(this);
    }
  }
  if (imageLoadedCountdown_ >= 0) {
    if (imageLoadedCountdown_-- == 1 && imageLoadedHandler_) {
      SpriteHandler handler = imageLoadedHandler_;
      handler(this);
    }
  }
  Node::visit(renderer, parentTransform, parentFlags);
  release();
}

void SPX_Sprite::updateTransform() {
  const SPX_Action* action = currentAction();
  if (action) transform_ = action->transform;
  if (!frameNode_) return;
  // Clears the turn that code 6 or 7 may have left on the frame node.
  frameNode_->setRotation(0);
  flipX_ = flipY_ = false;
  // Codes 0 to 5 set the sprite's own rotation, replacing one set by a caller; 6 and 7 turn only
  // the frame node.
  switch (transform_) {
    case 0: setRotation(0); break;
    case 1: flipX_ = flipY_ = true; setRotation(0); break;
    case 2: flipX_ = true; setRotation(0); break;
    case 3: flipY_ = true; setRotation(0); break;
    case 4: flipX_ = true; setRotation(270); break;
    case 5: setRotation(90); break;
    case 6: frameNode_->setRotation(270); break;
    case 7: flipX_ = true; frameNode_->setRotation(90); break;
    default: break;
  }
}

void SPX_Sprite::draw(Renderer*, const Mat4&, uint32_t) { refreshFrame(); }

void SPX_Sprite::refreshFrame() {
  if (!isVisible() || !frameNode_ || !data_) return;
  const SPX_Action* action = currentAction();
  if (!action || frameIndex_ < 0 || frameIndex_ >= static_cast<int>(action->frameRefs.size())) return;
  const int frame = action->frameRefs[static_cast<size_t>(frameIndex_)].frameIndex;
  // The file's frame reference may lie outside the frame table; the frame node then keeps what it
  // had.
  if (frame < 0 || frame >= static_cast<int>(data_->frames.size())) return;
  frameNode_->setFrame(&data_->frames[static_cast<size_t>(frame)], this);
}

// This and the three setters below forward to the frame node. Before initWithSpxData has created
// it, the value is dropped and not remembered.
void SPX_Sprite::setHSB(float hue, float saturation, float brightness) {
  if (frameNode_) frameNode_->setHSB(hue, saturation, brightness);
}

void SPX_Sprite::setDiscolored(bool discolored) {
  if (frameNode_) frameNode_->setDiscolored(discolored);
}

void SPX_Sprite::setShaderWhiteEnabled(bool enabled) {
  if (frameNode_) frameNode_->setShaderWhiteEnabled(enabled);
}

void SPX_Sprite::setShaderWhiteRate(float rate) {
  if (frameNode_) frameNode_->setShaderWhiteRate(rate);
}

void SPX_Sprite::computeBounds() {
  if (!data_) return;
  const SPX_Action* action = currentAction();
  SPX_Rect r;
  if (action) r = action->bounds;
  // Falls back from the action's bounds to the file's, then to those of the action's first frame.
  if (r.isEmpty()) r = data_->fileBounds;
  if (r.isEmpty() && action && !action->frameRefs.empty()) {
    int frame = action->frameRefs[0].frameIndex;
    // A reference outside the frame table gives no bounds.
    if (frame >= 0 && frame < static_cast<int>(data_->frames.size())) r = data_->frames[static_cast<size_t>(frame)].bounds;
  }
  // SPX y grows downwards and node y upwards, so the bottom edge is negated: left -10, bottom 5,
  // size 40 by 100 gives origin (-10, -5).
  bounds_ = Rect(r.left, -r.bottom, r.width(), r.height());
}

void SPX_Sprite::applyBounds() {
  setContentSize(bounds_.size);
  // Moves the frame node so that the SPX origin lies inside the content box. Origin (-10, -5) with
  // size 40 by 100 puts it at (10, 5), and the anchor becomes (0.25, 0.05).
  Vec2 framePosition(-bounds_.origin.x, -bounds_.origin.y);
  // Mirrored in x, the origin is measured from the other edge: -10 + 40 = 30, an anchor x of 0.75.
  if (transform_ == 2) framePosition.x = bounds_.origin.x + bounds_.size.width;
  if (frameNode_) frameNode_->setPosition(framePosition);
  Vec2 anchor(bounds_.size.width != 0 ? framePosition.x / bounds_.size.width : 0,
              bounds_.size.height != 0 ? framePosition.y / bounds_.size.height : 0);
  setAnchorPoint(anchor);
}

// An unknown action name falls back to the current action, whereas SPX_Manager::getNamedPoint
// gives (0, 0). The point is in file coordinates, without flip or scale.
Vec2 SPX_Sprite::getNamedPoint(const std::string& pointName, const char* actionName) const {
  if (!data_) return Vec2(0, 0);
  const SPX_Action* action = currentAction();
  if (actionName) {
    int index = data_->getActionIndex(actionName);
    if (index >= 0) action = &data_->actions[static_cast<size_t>(index)];
  }
  if (!action) return Vec2(0, 0);
  auto it = action->namedPoints.find(pointName);
  if (it == action->namedPoints.end()) return Vec2(0, 0);
  return Vec2(static_cast<float>(it->second.first), static_cast<float>(it->second.second));
}

Texture2D* SPX_Sprite::getImageTexture(int index) const {
  if (index < 0 || index >= static_cast<int>(imageTextures_.size())) return nullptr;
  return imageTextures_[static_cast<size_t>(index)];
}

void SPX_Sprite::addFrameEventHandler(const std::string& actionName, int frame, FrameHandler handler) {
  frameHandlers_[frameHandlerKey(actionName, frame)] = std::move(handler);
}

void SPX_Sprite::removeFrameEventHandler(const std::string& actionName, int frame) {
  auto it = frameHandlers_.find(frameHandlerKey(actionName, frame));
  // The entry stays with an empty handler, which nextFrame skips.
  if (it != frameHandlers_.end()) it->second = nullptr;
}

}  // namespace gx
