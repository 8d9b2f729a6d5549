#include "ui/platform/MoviePlayer.h"

#include <algorithm>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "network/CurlTransport.h"
#include "platform/GLView.h"
#include "platform/host/DirectorCaller.h"
#include "ui/platform/MovieDecoder.h"
#include "ui/platform/MovieSoundOutput.h"
#include "ui/platform/MovieSurface.h"
#include "ui/platform/VideoFrameQueue.h"

namespace gx {

namespace {

// The time a frame's step runs to: the host caller's tick when it runs this
// frame in real time (its steps are the differences of its ticks), else now.
std::chrono::steady_clock::time_point frameStepEnd(const Director* director) {
  const DirectorCaller* caller = DirectorCaller::peek();
  if (caller && caller->getFixedTimeStep() <= 0 && director && caller->lastTickFrame() == director->getTotalFrames()) {
    const auto since = std::chrono::duration<double>(caller->lastTickTime());
    return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(since));
  }
  return std::chrono::steady_clock::now();
}

}  // namespace

namespace ui {

std::shared_ptr<MoviePlayerController> MoviePlayerController::create(SourceType type, const std::string& address,
                                                                     const std::string& asked) {
  std::shared_ptr<MoviePlayerController> player(new MoviePlayerController(type, address));
  player->fileAsked_ = asked;
  Director* director = Director::peekInstance();
  if (Scheduler* scheduler = director ? director->getScheduler() : nullptr) {
    // The tick holds the player only while it runs: an observer may drop the last owner.
    std::weak_ptr<MoviePlayerController> weak = player;
    scheduler->schedulePerFrame(
        [weak](float dt) {
          if (std::shared_ptr<MoviePlayerController> self = weak.lock()) self->tick(dt);
        },
        player.get(), 0, false);
    player->scheduler_ = scheduler;
  }
  // Pictures go over the scene once it is drawn, under the notification node
  // (the SDK's screens stay above the video).
  if (EventDispatcher* dispatcher = director ? director->getEventDispatcher() : nullptr) {
    MoviePlayerController* raw = player.get();
    player->drawListener_ =
        dispatcher->addCustomEventListener(Director::EVENT_AFTER_VISIT, [raw](EventCustom*) { raw->draw(); });
    player->drawListener_->retain();
    // When each frame's step ends: a command made later in the frame counts from then.
    player->frameListener_ = dispatcher->addCustomEventListener(Director::EVENT_BEFORE_UPDATE, [raw](EventCustom*) {
      Director* d = Director::peekInstance();
      raw->frameStart_ = frameStepEnd(d);
      if (d) raw->frameStartFrame_ = d->getTotalFrames();
    });
    player->frameListener_->retain();
    dispatcher->retain();
    player->dispatcher_ = dispatcher;
  }
  player->start();
  return player;
}

MoviePlayerController::MoviePlayerController(SourceType type, const std::string& address)
    : sourceType_(type), contentURL_(address) {}

MoviePlayerController::~MoviePlayerController() {
  Director* director = Director::peekInstance();
  if (scheduler_ && director && director->getScheduler() == scheduler_) scheduler_->unscheduleUpdate(this);
  if (dispatcher_) {
    dispatcher_->removeEventListener(drawListener_);
    drawListener_->release();
    dispatcher_->removeEventListener(frameListener_);
    frameListener_->release();
    dispatcher_->release();
  }
  // The reading ends first (the queues close): nothing comes while the rest goes.
  decoder_.reset();
}

void MoviePlayerController::start() {
  pictures_ = std::make_shared<VideoFrameQueue>();
  sound_ = std::make_shared<SoundChunkQueue>();
  surface_ = std::make_unique<MovieSurface>(*pictures_);
  MovieDecoder::Settings settings;
  settings.address = sourceType_ == SourceType::Streaming ? MovieAddress::forNetwork(contentURL_)
                                                          : MovieAddress::forFile(contentURL_, fileAsked_);
  addressForLog_ = settings.address.forLog;
  if (!settings.address.refusal.empty()) {
    refusal_ = settings.address.refusal;  // told at the next frame, like any failure to open
    return;
  }
  if (settings.address.network) settings.caFile = network::findCertificateAuthorityFile();
  // Until the drawn size is known, pictures are no larger than the view.
  Director* director = Director::peekInstance();
  if (GLView* glView = director ? director->getOpenGLView() : nullptr) {
    settings.maxWidth = static_cast<int>(glView->getFrameSize().width);
    settings.maxHeight = static_cast<int>(glView->getFrameSize().height);
  }
  decoder_ = std::make_unique<MovieDecoder>(std::move(settings), pictures_, sound_);
}

void MoviePlayerController::setState(PlaybackState state) {
  if (state == state_) return;
  state_ = state;
  pending_.push_back(Notice{false, false, state_, generation_});
}

void MoviePlayerController::postFinished(bool atEnd) { pending_.push_back(Notice{true, atEnd, state_, generation_}); }

// Once the end is told the clip rests stopped; a command given while the
// finish goes out (from its observer) finds it so, as it would a frame later.
void MoviePlayerController::settle() {
  if (ended_ && state_ != PlaybackState::Stopped) state_ = PlaybackState::Stopped;
}

void MoviePlayerController::play() {
  settle();
  played_ = true;
  // A clip that played to its end starts again.
  if (state_ == PlaybackState::Stopped && ended_) restart(0);
  ended_ = false;
  if (state_ != PlaybackState::Playing) markClockStart();
  setState(PlaybackState::Playing);
}

void MoviePlayerController::pause() {
  settle();
  if (state_ != PlaybackState::Playing) return;
  if (soundOutput_) {
    soundOutput_->pause();
    // The pictures hold at the sample the sound held at.
    if (soundClock_) currentTime_ = soundOutput_->position();
  }
  setState(PlaybackState::Paused);
}

void MoviePlayerController::stop() {
  settle();
  if (state_ == PlaybackState::Stopped) return;
  setState(PlaybackState::Stopped);
  postFinished(false);  // the platform reports a stop as a finish too
  restart(0);
}

void MoviePlayerController::setCurrentPlaybackTime(double seconds) {
  settle();
  seconds = std::max(seconds, 0.0);
  if (duration_ > 0) seconds = std::min(seconds, duration_);
  ended_ = false;
  restart(seconds);
}

void MoviePlayerController::markClockStart() {
  clockStarted_ = true;
  clockStartedInTick_ = ticking_;
  clockStart_ = std::chrono::steady_clock::now();
}

void MoviePlayerController::restart(double seconds) {
  currentTime_ = seconds;
  endPosted_ = false;
  pictureCame_ = false;
  firstPictureBy_ = {};
  ++generation_;
  pictures_->reset(generation_);
  sound_->reset(generation_);
  if (soundOutput_) soundOutput_->flush(seconds);
  if (decoder_) {
    decoder_->setClock(seconds, false);
    decoder_->seek(seconds, generation_);
  }
  // The clock counts from when the command is done: the queues' locks may have
  // been waited for.
  markClockStart();
}

bool MoviePlayerController::hasSound() const { return soundOutput_ != nullptr; }

MoviePictureCounts MoviePlayerController::getPictureCounts() const {
  return decoder_ ? decoder_->pictureCounts() : MoviePictureCounts();
}

double MoviePlayerController::getShownPictureTime() const {
  return surface_ && surface_->hasPicture() ? surface_->pictureTime() : -1;
}

bool MoviePlayerController::isPictureReadyAt(double seconds) const {
  if (failed_ || !decoder_ || decoder_->failed(nullptr)) return true;
  // Pictures come in time order: once one after the time is queued, every
  // picture up to it is there.
  bool ready = false;
  pictures_->peek([&](const VideoFrame& picture) { ready = ready || picture.pts > seconds; });
  return ready || decoder_->ended(generation_);
}

void MoviePlayerController::draw() {
  if (!played_ || !view_.inSuperview || view_.hidden || !surface_ || !surface_->hasPicture()) return;
  Director* director = Director::peekInstance();
  GLView* glView = director ? director->getOpenGLView() : nullptr;
  if (!glView) return;
  const Size frame = glView->getFrameSize();
  const float scale = glView->getContentScaleFactor();
  // The view's frame (points from the top left) back in GL pixels from the bottom left.
  Rect area(0, 0, frame.width, frame.height);
  if (!fullscreen_) {
    area = Rect(view_.frame.origin.x * scale,
                frame.height - (view_.frame.origin.y + view_.frame.size.height) * scale,
                view_.frame.size.width * scale, view_.frame.size.height * scale);
  }
  // Aspect fit letterboxes; every other mode stretches.
  const bool keepAspect = scalingMode_ == ScalingMode::AspectFit;
  if (decoder_) {
    decoder_->setDrawnSize(static_cast<int>(area.size.width), static_cast<int>(area.size.height), keepAspect);
  }
  surface_->draw(area, keepAspect, static_cast<int>(frame.width), static_cast<int>(frame.height));
}

}  // namespace ui
}  // namespace gx
