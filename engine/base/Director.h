#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/EventHost.h"
#include "base/Mat4.h"
#include "base/Ref.h"
#include "base/Size.h"
#include "base/StatsDisplay.h"
#include "base/Vec2.h"

namespace gx {

class ActionManager;
class Console;
class EventCustom;
class EventDispatcher;
class GLView;
class LabelAtlas;
class Node;
class RenderBackend;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;
struct Color4F;

enum class MATRIX_STACK_TYPE : int {
  MATRIX_STACK_MODELVIEW = 0,
  MATRIX_STACK_PROJECTION = 1,
  MATRIX_STACK_TEXTURE = 2,
};

// The one object that runs the game: it owns the scheduler, the action manager,
// the event dispatcher, the texture cache, the renderer and the debug console,
// keeps the scene stack and the running scene, and draws one frame each time the
// frame caller calls mainLoop. Engine thread only, except peekInstance and the
// read-only queries the console makes from its thread.
class Director : public Ref, public EventHost {
 public:
  enum class Projection : int { _2D = 0, _3D = 1, CUSTOM = 2, DEFAULT = _3D };

  static const char* const EVENT_BEFORE_SET_NEXT_SCENE;
  static const char* const EVENT_AFTER_SET_NEXT_SCENE;
  static const char* const EVENT_AFTER_DRAW;
  static const char* const EVENT_BEFORE_DRAW;
  static const char* const EVENT_AFTER_VISIT;
  static const char* const EVENT_BEFORE_UPDATE;
  static const char* const EVENT_AFTER_UPDATE;
  static const char* const EVENT_PROJECTION_CHANGED;
  static const char* const EVENT_RESET;

  // Reasons passed with an animation interval change.
  static constexpr int kReasonGame = 0;
  static constexpr int kReasonEngine = 1;
  static constexpr int kReasonPause = 4;

  // The director, created on first use.
  static Director* getInstance();
  // The director if one exists and has finished its init, else null; never creates
  // one. Safe from any thread (loggers, workers, the console).
  static Director* peekInstance();
  // Hands a log line to the published director's console. A director lets its
  // console go only after every forward that began before it started to stop has
  // ended. Safe from any thread.
  static void forwardLogLine(const char* line);

  ~Director() override;
  bool init();

  // ---- animation (virtual in this order) ----
  virtual void startAnimation(int reason);
  virtual void setAnimationInterval(float interval, int reason);
  virtual void handleTouchesBegin(intptr_t id, float x, float y);
  virtual void handleTouchesMove(intptr_t id, float x, float y);
  virtual void handleTouchesEnd(intptr_t id, float x, float y);
  virtual void handleTouchesCancel(intptr_t id, float x, float y);

  void startAnimation() { startAnimation(kReasonEngine); }
  void setAnimationInterval(float interval) { setAnimationInterval(interval, kReasonGame); }
  void stopAnimation();
  void pause();
  void resume();
  float getAnimationInterval() const { return animationInterval_; }

  // ---- owned services ----
  Scheduler* getScheduler() const { return scheduler_.load(); }
  void setScheduler(Scheduler* scheduler);
  ActionManager* getActionManager() const { return actionManager_; }
  void setActionManager(ActionManager* actionManager);
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
  void setEventDispatcher(EventDispatcher* dispatcher);
  TextureCache* getTextureCache() const { return textureCache_; }
  void createTextureCache();
  void destroyTextureCache();
  Console* getConsole() const { return console_.load(); }
  Renderer* getRenderer() const;
  RenderBackend* getRenderBackend() const { return backend_.get(); }
  Node* getNotificationNode() const { return notificationNode_; }
  void setNotificationNode(Node* node);

  // ---- frame loop ----
  void mainLoop();
  void mainLoop(float dt);
  void drawScene();
  float getDeltaTime() const { return deltaTime_; }
  void setNextDeltaTimeZero(bool zero) { nextDeltaTimeZero_ = zero; }
  bool isNextDeltaTimeZero() const { return nextDeltaTimeZero_; }
  unsigned int getTotalFrames() const { return totalFrames_; }
  bool isPaused() const { return paused_; }
  bool isValid() const { return !invalid_; }
  float getFrameRate() const { return frameRate_; }
  float getSecondsPerFrame() const { return secondsPerFrame_; }
  // One frame of the statistics overlay: builds the labels when flagged, counts
  // the frame (every half second the window becomes a new frame rate) and, when
  // drawing with the overlay on, refreshes the texts and submits the six labels.
  void showStats(bool draw);
  // Releases any statistics labels and builds the six again from the built-in
  // character grid (cached as "/gx_fps_images").
  void createStatsLabel();
  // The overlay's label for a line; null when it is not built.
  LabelAtlas* getStatsLabel(StatsDisplay::Line line) const { return statsLabels_[line]; }
  // Re-reads the frame rate, statistics flag and projection from the configuration.
  void setDefaultValues();
  // Milliseconds of wall-clock time at the start of this main-loop pass (wraps).
  static uint32_t getMainLoopTime();
  // Replaces the wall clock that getMainLoopTime reads at the start of each pass
  // (process-wide); null restores the wall clock.
  static void setMainLoopTimeSource(std::function<uint32_t()> source);
  // Scripts' frame-skip pattern: true, false, ... at 30 fps or more; two of three
  // after 60 calls in a row below 30.
  bool checkSkipRender();
  int getTargetPlatform() const { return 1; }

  // ---- scenes ----
  void runWithScene(Scene* scene);
  void pushScene(Scene* scene);
  void replaceScene(Scene* scene);
  void popScene();
  void popToRootScene() { popToSceneStackLevel(1); }
  void popToSceneStackLevel(int level);
  Scene* getRunningScene() const { return runningScene_; }
  bool isSendCleanupToScene() const { return sendCleanupToScene_; }
  // True while a scene asked for waits for the next frame's switch.
  bool isSceneSwitchPending() const { return nextScene_ != nullptr; }
  size_t getSceneStackSize() const { return scenesStack_.size(); }

  // ---- ending and restarting ----
  void end() { purgeDirectorInNextLoop_ = true; }
  void restart() { restartDirectorInNextLoop_ = true; }
  // At the next main-loop pass the director purges itself and, instead of ending
  // the process, calls the callback (which builds the next director).
  void runPurification(std::function<void()> callback);
  // A purge without a purification ends the process with status 0, unless the
  // owner of the frame loop set a handler (process-wide): the purge then tells
  // it, after the director is gone, and returns; the owner ends the program.
  static void setEndRequestHandler(std::function<void()> handler);
  // The owner hears first that such an end begins, before anything of the
  // director is torn down (the scene's exit, the view's end): the window's
  // teardown may wait on the display server, so the owner can bound it.
  static void setEndNoticeHandler(std::function<void()> handler);
  void purgeCachedData();

  // ---- view, window and projection ----
  // A non-null view is remembered for later directors; null means the remembered one.
  void setOpenGLView(GLView* view);
  // A view being destroyed stops being the remembered one and the director's own.
  static void forgetOpenGLView(GLView* view);
  GLView* getOpenGLView() const { return openGLView_; }
  Size getWinSize() const { return winSizeInPoints_; }
  Size getWinSizeInPixels() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  float getContentScaleFactor() const { return contentScaleFactor_; }
  // Pixels per point. A factor outside the range is refused (logged, the old
  // one kept): points are divided by it into pixel counts that must stay ints.
  static constexpr float kMinContentScaleFactor = 0.01f;
  static constexpr float kMaxContentScaleFactor = 100.0f;
  static bool acceptsContentScaleFactor(float factor) {
    return factor >= kMinContentScaleFactor && factor <= kMaxContentScaleFactor;
  }
  void setContentScaleFactor(float factor);
  void setViewport();
  float getZEye() const;
  void setClearColor(const Color4F& color);
  void setGLDefaultValues();
  void setAlphaBlending(bool on);
  void setDepthTest(bool on);
  void setProjection(Projection projection);
  Projection getProjection() const { return projection_.load(); }
  // The view's design resolution changed: the window size follows it, the
  // statistics labels are rebuilt and the projection is applied again.
  void onDesignResolutionChanged(const Size& designSize);

  // ---- matrix stacks ----
  void initMatrixStack();
  void resetMatrixStack() { initMatrixStack(); }
  // As many projection stacks as the multi-view built-in uniforms have matrices.
  static constexpr size_t kMaxProjectionStacks = 4;
  // Counts above kMaxProjectionStacks are logged and cut to it.
  void initProjectionMatrixStack(size_t count);
  size_t getProjectionMatrixStackCount() const { return projectionMatrixStackList_.size(); }
  void pushMatrix(MATRIX_STACK_TYPE type);
  void popMatrix(MATRIX_STACK_TYPE type);
  void loadIdentityMatrix(MATRIX_STACK_TYPE type);
  void loadMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
  void multiplyMatrix(MATRIX_STACK_TYPE type, const Mat4& mat);
  const Mat4& getMatrix(MATRIX_STACK_TYPE type) const;
  void pushProjectionMatrix(size_t index);
  void popProjectionMatrix(size_t index);
  void loadProjectionIdentityMatrix(size_t index);
  void loadProjectionMatrix(const Mat4& mat, size_t index);
  void multiplyProjectionMatrix(const Mat4& mat, size_t index);
  const Mat4& getProjectionMatrix(size_t index) const;

  // ---- coordinates ----
  void computeClipTransform(Mat4* out) const;
  Vec2 convertToGL(const Vec2& point) const;
  Vec2 convertToUI(const Vec2& point) const;

  // ---- statistics ----
  void setDisplayStats(bool show) { displayStats_.store(show); }
  bool isDisplayStats() const { return displayStats_.load(); }

  // EventHost
  Scene* getRunningSceneForEvents() override { return runningScene_; }
  Vec2 convertViewPointToGL(const Vec2& point) override { return convertToGL(point); }
  uint64_t viewConversionStamp() const override { return matrixStamp_; }

 protected:
  Director();

 private:
  void calculateDeltaTime();
  void setNextScene();
  // Another scene was asked for while a transition runs: the transition ends at once
  // and its incoming scene becomes the running scene, which the switch then leaves.
  void finishRunningTransition();
  void dispatchDirectorEvent(EventCustom* event);
  void reset();
  void restartDirector();
  // The frame-rate, draw-call and vertex labels, or all six.
  void releaseStatsLabels(bool memoryLabelsToo);
  // Runs as the last thing of a main-loop pass: destroys the director, so no
  // member of it may be touched afterwards.
  static void purgeDirector(Director* director);
  static void clearPurification();

  bool purgeDirectorInNextLoop_ = false;
  bool restartDirectorInNextLoop_ = false;

  std::vector<Mat4> modelViewMatrixStack_;
  std::vector<std::vector<Mat4>> projectionMatrixStackList_;
  std::vector<Mat4> textureMatrixStack_;
  // A new value (unique across directors) whenever a matrix stack or the view changes.
  static uint64_t nextMatrixStamp();
  void matricesChanged() { matrixStamp_ = nextMatrixStamp(); }
  uint64_t matrixStamp_ = nextMatrixStamp();
  // convertToGL's projection x model-view and its inverse, kept while the stamp holds.
  struct GLConversion {
    uint64_t stamp = 0;
    Mat4 transform;
    Mat4 inverse;
    float zClip = 0;
  };
  mutable GLConversion glConversion_;

  std::atomic<Scheduler*> scheduler_{nullptr};
  ActionManager* actionManager_ = nullptr;
  EventDispatcher* eventDispatcher_ = nullptr;
  EventCustom* eventBeforeSetNextScene_ = nullptr;
  EventCustom* eventAfterSetNextScene_ = nullptr;
  EventCustom* eventAfterDraw_ = nullptr;
  EventCustom* eventBeforeDraw_ = nullptr;
  EventCustom* eventAfterVisit_ = nullptr;
  EventCustom* eventBeforeUpdate_ = nullptr;
  EventCustom* eventAfterUpdate_ = nullptr;
  EventCustom* eventProjectionChanged_ = nullptr;
  EventCustom* eventResetDirector_ = nullptr;

  float deltaTime_ = 0.0f;
  bool deltaTimePassedByCaller_ = false;

  GLView* openGLView_ = nullptr;
  TextureCache* textureCache_ = nullptr;

  float animationInterval_ = 1.0f / 60;
  float oldAnimationInterval_ = 1.0f / 60;

  std::atomic<bool> displayStats_{false};
  float frameRate_ = 0.0f;
  bool paused_ = false;
  unsigned int totalFrames_ = 0;
  float secondsPerFrame_ = 1.0f;

  Scene* runningScene_ = nullptr;
  Scene* nextScene_ = nullptr;
  bool sendCleanupToScene_ = false;
  // The send-cleanup flag the running transition was switched to with.
  bool transitionSendCleanup_ = false;
  std::vector<Scene*> scenesStack_;

  std::chrono::steady_clock::time_point lastUpdate_;
  bool nextDeltaTimeZero_ = false;

  std::atomic<Projection> projection_{Projection::DEFAULT};
  Size winSizeInPoints_;
  float contentScaleFactor_ = 1.0f;
  Node* notificationNode_ = nullptr;

  std::unique_ptr<RenderBackend> backend_;
  std::atomic<Console*> console_{nullptr};
  // The statistics labels need building (after construction, a view change and a
  // content scale change).
  bool isStatusLabelUpdated_ = true;
  StatsDisplay stats_;
  LabelAtlas* statsLabels_[StatsDisplay::LINE_COUNT] = {};
  bool invalid_ = true;
};

}  // namespace gx
