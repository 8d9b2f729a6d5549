/*
 * Forwards music and effect calls to the platform engine and keeps that engine from being created
 * too early. Calls that preload or play a file resolve its path, set s_simplePlatformStarted and
 * then reach the platform engine, which is made on demand; the other calls check the flag first.
 * Volumes for the music and the effects as a whole are clamped on the way. The statics here have
 * no lock, so callers must keep these calls from overlapping.
 */
#include "audio/SimpleAudioEngine.h"

#include <algorithm>
#include <new>
#include <string>

#include "audio/SimpleAudioEnginePlatform.h"
#include "platform/FileUtils.h"
#include "platform/MissingFileLog.h"

namespace GxAudio {

namespace {

SimpleAudioEngine* s_simpleAudioInstance = nullptr;
// True from the first preload or play until end(). It has to be set or checked before
// simplePlatform() is called, because sharedEngine() creates the engine when there is none.
bool s_simplePlatformStarted = false;

// A null name becomes an empty one, since a std::string cannot be built from a null pointer.
std::string simpleAudioFullPath(const char* filePath) {
  return gx::FileUtils::getInstance()->fullPathForFilename(filePath ? filePath : "");
}

// The path of a file to play or load; one that is not there is named in the log
// (once per path), beside whatever the player then says about the empty path.
std::string simpleAudioFileToPlay(const char* filePath) {
  std::string path = simpleAudioFullPath(filePath);
  // No name was given, so there is none to log; the resolved path still goes on to the player.
  if (!filePath || !*filePath) return path;
  // A relative name that is found is there (the lookup is cached); only an
  // absolute one is given back unchecked.
  gx::FileUtils* files = gx::FileUtils::getInstance();
  if (path.empty() || (files->isAbsolutePath(filePath) && !files->isFileExist(path))) {
    gx::logMissingFile("SimpleAudioEngine", filePath);
  }
  return path;
}

platform::SimpleAudioEngine* simplePlatform() { return platform::SimpleAudioEngine::sharedEngine(); }

// 1.5 gives 1 and -0.2 gives 0. NaN also gives 0, because the comparison inside std::max fails and
// its first argument is kept; with those two arguments swapped NaN would come out as 1.
float clampSimpleAudioVolume(float volume) { return std::min(1.0f, std::max(0.0f, volume)); }

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::peekInstance() { return s_simpleAudioInstance; }

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
  if (!s_simpleAudioInstance) s_simpleAudioInstance = new (std::nothrow) SimpleAudioEngine();
  return s_simpleAudioInstance;
}

// Pointers from getInstance() dangle after this call. With the flag cleared, the next preload or
// play builds a new platform engine.
void SimpleAudioEngine::end() {
  delete s_simpleAudioInstance;
  s_simpleAudioInstance = nullptr;
  if (s_simplePlatformStarted) platform::SimpleAudioEngine::end();
  s_simplePlatformStarted = false;
}

void SimpleAudioEngine::preloadBackgroundMusic(const char* filePath) {
  const std::string path = simpleAudioFileToPlay(filePath);
  s_simplePlatformStarted = true;
  simplePlatform()->preloadBackgroundMusic(path);
}

void SimpleAudioEngine::playBackgroundMusic(const char* filePath, bool loop) {
  const std::string path = simpleAudioFileToPlay(filePath);
  s_simplePlatformStarted = true;
  simplePlatform()->playBackgroundMusic(path, loop);
}

void SimpleAudioEngine::stopBackgroundMusic(bool) {
  if (s_simplePlatformStarted) simplePlatform()->stopBackgroundMusic();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
  if (s_simplePlatformStarted) simplePlatform()->pauseBackgroundMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
  if (s_simplePlatformStarted) simplePlatform()->resumeBackgroundMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic() {
  if (s_simplePlatformStarted) simplePlatform()->rewindBackgroundMusic();
}

bool SimpleAudioEngine::willPlayBackgroundMusic() {
  // The order of the && matters: asking the platform first would build the whole sound stack just
  // to answer a question.
  return s_simplePlatformStarted && simplePlatform()->willPlayBackgroundMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() {
  return s_simplePlatformStarted && simplePlatform()->isBackgroundMusicPlaying();
}

float SimpleAudioEngine::getBackgroundMusicVolume() {
  return s_simplePlatformStarted ? simplePlatform()->backgroundMusicVolume() : 0.0f;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
  // A volume set before the first preload or play is dropped, not stored for later, so callers set
  // it after one of those.
  if (s_simplePlatformStarted) simplePlatform()->setBackgroundMusicVolume(clampSimpleAudioVolume(volume));
}

float SimpleAudioEngine::getEffectsVolume() {
  return s_simplePlatformStarted ? simplePlatform()->effectsVolume() : 0.0f;
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
  if (s_simplePlatformStarted) simplePlatform()->setEffectsVolume(clampSimpleAudioVolume(volume));
}

unsigned int SimpleAudioEngine::playEffect(const char* filePath, bool loop, float pitch, float pan, float gain) {
  const std::string path = simpleAudioFileToPlay(filePath);
  s_simplePlatformStarted = true;
  // Pitch, pan and gain go on as given, without the clamp of the volume setters. The number
  // returned is the one to pass to pauseEffect(), resumeEffect() and stopEffect().
  return simplePlatform()->playEffect(path, loop, pitch, pan, gain);
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId) {
  if (s_simplePlatformStarted) simplePlatform()->pauseEffect(soundId);
}

void SimpleAudioEngine::pauseAllEffects() {
  if (s_simplePlatformStarted) simplePlatform()->pauseAllEffects();
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId) {
  if (s_simplePlatformStarted) simplePlatform()->resumeEffect(soundId);
}

void SimpleAudioEngine::resumeAllEffects() {
  if (s_simplePlatformStarted) simplePlatform()->resumeAllEffects();
}

void SimpleAudioEngine::stopEffect(unsigned int soundId) {
  if (s_simplePlatformStarted) simplePlatform()->stopEffect(soundId);
}

void SimpleAudioEngine::stopAllEffects() {
  if (s_simplePlatformStarted) simplePlatform()->stopAllEffects();
}

void SimpleAudioEngine::preloadEffect(const char* filePath) {
  const std::string path = simpleAudioFileToPlay(filePath);
  s_simplePlatformStarted = true;
  simplePlatform()->preloadEffect(path);
}

void SimpleAudioEngine::unloadEffect(const char* filePath) {
  // Resolved by the same lookup as in preloadEffect() and playEffect(), so the buffer manager is
  // asked about the path it was given then. A missing file is not logged, as nothing is about to
  // be read.
  const std::string path = simpleAudioFullPath(filePath);
  if (s_simplePlatformStarted) simplePlatform()->unloadEffect(path);
}

}  // namespace GxAudio
