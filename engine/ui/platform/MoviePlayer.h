#pragma once
// The host's movie player: a file or a network address decoded by Debian's
// FFmpeg libraries on a thread of its own, its pictures drawn over the scene at
// its view's frame and its sound played on the audio engine's OpenAL device. It
// runs the playback states and delivers its state-changed and finished
// notifications on the main thread at the next frame. Pictures follow the sound
// when the movie has sound and a device plays it (the clock waits while sound
// that is on its way has not come), the director's frames otherwise; after a
// start or a seek the clock waits, within a bound, for the first picture. On a
// fixed-step clock (headless) a frame waits, within a bound, for the picture of
// its time. Main thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Rect.h"

namespace gx {
class EventDispatcher;
class EventListenerCustom;
class Scheduler;
namespace ui {

class MovieDecoder;
class MovieSoundOutput;
struct MoviePictureCounts;
class MovieSurface;
class SoundChunkQueue;
class VideoFrameQueue;

class MoviePlayerController {
 public:
  enum class PlaybackState : int { Stopped = 0, Playing = 1, Paused = 2, Interrupted = 3 };
  enum class SourceType : int { Unknown = 0, File = 1, Streaming = 2 };
  enum class ScalingMode : int { None = 0, AspectFit = 1, AspectFill = 2, Fill = 3 };

  // The player's view, laid over the game view; its frame in the GL view's points
  // from the top left.
  struct View {
    Rect frame;
    bool hidden = false;
    bool inSuperview = false;
    bool userInteraction = true;
    bool clearBackground = false;
  };

  // A file player (path) or a streaming one (network address). Opening begins at once.
  // `asked` is the file name behind an address that may be empty (none found).
  static std::shared_ptr<MoviePlayerController> create(SourceType type, const std::string& address,
                                                       const std::string& asked = std::string());
  ~MoviePlayerController();
  MoviePlayerController(const MoviePlayerController&) = delete;
  MoviePlayerController& operator=(const MoviePlayerController&) = delete;

  void play();
  void pause();
  void stop();
  PlaybackState getPlaybackState() const { return state_; }
  double getCurrentPlaybackTime() const { return currentTime_; }
  // Seeks to the key frame at or before the time and decodes forward to it.
  void setCurrentPlaybackTime(double seconds);
  // 0 while unknown.
  double getDuration() const { return duration_; }

  SourceType getSourceType() const { return sourceType_; }
  const std::string& getContentURL() const { return contentURL_; }
  ScalingMode getScalingMode() const { return scalingMode_; }
  void setScalingMode(ScalingMode mode) { scalingMode_ = mode; }
  bool isFullscreen() const { return fullscreen_; }
  void setFullscreen(bool on, bool animated) { fullscreen_ = on; }
  bool allowsAirPlay() const { return airPlay_; }
  void setAllowsAirPlay(bool on) { airPlay_ = on; }
  int getControlStyle() const { return controlStyle_; }
  void setControlStyle(int style) { controlStyle_ = style; }
  View& view() { return view_; }
  const View& view() const { return view_; }

  // Observers; called from the frame after the change.
  std::function<void()> onPlaybackStateDidChange;
  std::function<void()> onPlaybackDidFinish;

  // One frame's time: pending notifications go out, then playback moves on.
  void tick(float dt);

  // What is on screen and what is ready, for tools and tests.
  // The movie has sound that plays.
  bool hasSound() const;
  // The start time of the picture drawn; negative before the first.
  double getShownPictureTime() const;
  // No picture up to the time is still to come: one after it is queued (or the
  // movie ended or failed). Pictures the decoder let go behind the clock never
  // come, so the one shown may be older than the time's.
  bool isPictureReadyAt(double seconds) const;
  // What became of the pictures: decoded, shown, or dropped behind the clock.
  MoviePictureCounts getPictureCounts() const;

 private:
  MoviePlayerController(SourceType type, const std::string& address);
  void start();
  void setState(PlaybackState state);
  void postFinished(bool atEnd);
  void deliver();
  void settle();
  void restart(double seconds);
  // The clock starts counting now (a play, a seek, a stop).
  void markClockStart();
  void checkDecoder();
  void advanceClock(float dt);
  // Starting afresh, no picture of the time is decoded yet: the clock waits.
  bool awaitingFirstPicture();
  // The sound is where the clock is, or on its way there.
  bool soundLeadsClock() const;
  double frameStep(float dt);
  void takePictures();
  static bool onSyntheticClock();
  static bool onRealTimeClock();
  void checkEnd();
  void draw();

  SourceType sourceType_;
  std::string contentURL_;
  std::string addressForLog_;
  std::string fileAsked_;
  std::string refusal_;  // why the address may not be opened
  PlaybackState state_ = PlaybackState::Stopped;
  double currentTime_ = 0;
  double duration_ = 0;
  ScalingMode scalingMode_ = ScalingMode::AspectFit;
  bool fullscreen_ = false;
  bool airPlay_ = true;
  int controlStyle_ = 1;
  View view_;
  // A notification waiting for the next frame. A state change goes out while the
  // state is still the one it reports; a stop's finish while the player rests
  // stopped; the end's finish while no seek or stop came after it.
  struct Notice {
    bool finished;
    bool atEnd;
    PlaybackState state;
    uint64_t generation;
  };
  std::vector<Notice> pending_;
  Scheduler* scheduler_ = nullptr;
  EventDispatcher* dispatcher_ = nullptr;
  EventListenerCustom* drawListener_ = nullptr;
  EventListenerCustom* frameListener_ = nullptr;

  // The pipeline: decoder thread -> queues -> sound output and surface. The
  // decoder's thread shares the queues: it may end after the player.
  std::shared_ptr<VideoFrameQueue> pictures_;
  std::shared_ptr<SoundChunkQueue> sound_;
  std::unique_ptr<MovieDecoder> decoder_;
  std::unique_ptr<MovieSoundOutput> soundOutput_;
  std::unique_ptr<MovieSurface> surface_;
  uint64_t generation_ = 0;
  bool opened_ = false;
  bool failed_ = false;
  bool played_ = false;  // pictures show from the first play on
  bool soundClock_ = false;  // the sound set the clock this frame
  // Since the movie started afresh (opened, a stop, a seek): whether a picture
  // came, and until when the clock waits for one (unset: not waiting yet).
  bool pictureCame_ = false;
  std::chrono::steady_clock::time_point firstPictureBy_;
  // Where the clock was last set by a command: the first frame that starts
  // after it counts from then.
  bool clockStarted_ = false;
  bool clockStartedInTick_ = false;
  std::chrono::steady_clock::time_point clockStart_;
  // When this frame's step ended (its update began), and which frame that was.
  std::chrono::steady_clock::time_point frameStart_;
  unsigned int frameStartFrame_ = ~0u;
  bool ticking_ = false;
  bool endPosted_ = false;  // the end's finish waits for the next frame
  bool ended_ = false;      // the clip played to its end; play starts it again
};

}  // namespace ui
}  // namespace gx
