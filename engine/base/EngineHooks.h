#pragma once

#include <functional>

namespace gx {

// Process-wide entry points through which the director reaches singletons of
// later subsystems (fonts, caches, file services, user defaults, the application
// object) without depending on them. Each subsystem installs its own function
// when it starts (typically when its singleton is first created); a slot with no
// function does nothing. Engine thread only.
enum class EngineHook : int {
  // Torn down by every director reset, in this order (the file utilities and the
  // async task pool go between the program state cache and the user defaults).
  PurgeFontConfigurations,  // FontFNT::purgeConfigurationCache
  PurgeFontAtlases,         // FontAtlasCache::purgeAllAtlases
  ShutdownFontRasteriser,   // FontFreeType::shutdownFreeTypeLibrary
  FreeImmediateDrawing,     // DrawPrimitives::free
  DestroyAnimationCache,    // AnimationCache::destroyInstance
  DestroySpriteFrameCache,  // SpriteFrameCache::destroyInstance
  DestroyProgramCache,      // GLProgramCache::destroyInstance
  DestroyProgramStateCache, // GLProgramStateCache::destroyInstance
  DestroyUserDefault,       // UserDefault::destroyInstance
  // Used by Director::purgeCachedData.
  RemoveUnusedSpriteFrames,  // SpriteFrameCache::removeUnusedSpriteFrames
  // Run by every director reset before any cache goes: joins the skin
  // preloader's worker and drops its jobs.
  StopSkinPreloader,  // SkinPreloader
  Count
};

void setEngineHook(EngineHook hook, std::function<void()> function);
// Runs the installed function, if any.
void runEngineHook(EngineHook hook);

// The application object's frame caller: told the animation interval (seconds)
// and the reason (0 game, 1 engine, 4 pause) whenever the director starts it.
using AnimationIntervalSink = std::function<void(float interval, int reason)>;
void setAnimationIntervalSink(AnimationIntervalSink sink);
void notifyAnimationInterval(float interval, int reason);

}  // namespace gx
