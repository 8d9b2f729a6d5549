// The director's statistics overlay: six character-map labels over the built-in
// glyph grid, their texts from StatsDisplay, and the memory figures they show.
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "ui/FPSImage.h"
#include "ui/LabelAtlas.h"

namespace gx {

namespace {

// The glyph texture is cached under this one key: createStatsLabel removes it and adds it again by
// the same string, so both calls must share it.
const char* const kStatsGlyphTextureKey = "/gx_fps_images";
constexpr int kStatsGlyphWidth = 12;
constexpr int kStatsGlyphHeight = 32;

// The order the labels are made in.
constexpr StatsDisplay::Line kStatsCreationOrder[] = {
    StatsDisplay::FPS,           StatsDisplay::DRAW_CALLS,    StatsDisplay::VERTICES,
    StatsDisplay::TEXTURE_MEMORY, StatsDisplay::SCRIPT_MEMORY, StatsDisplay::TOTAL_MEMORY};

}  // namespace

float getTextureMemoryMB() {
  const Director* director = Director::peekInstance();
  const TextureCache* cache = director ? director->getTextureCache() : nullptr;
  return cache ? cache->getTotalTextureMemory() : 0.0f;
}

double getResidentMemoryMB() { return StatsDisplay::getResidentMemoryMB(); }

// The heap size is divided in double and narrowed last, so 3145728 bytes give 3.0. Without a
// script engine the figure is 0.
float getLuaMemoryMB() {
  ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine();
  if (!engine) return 0.0f;
  return static_cast<float>(static_cast<double>(engine->getScriptHeapBytes()) / 1024.0 / 1024.0);
}

// Gives back the reference createStatsLabel took on each label and nulls the slot, so a second
// call is harmless. The texts in stats_ are cleared even when the memory labels stay.
void Director::releaseStatsLabels(bool memoryLabelsToo) {
  for (int line = 0; line < StatsDisplay::LINE_COUNT; ++line) {
    const bool memory = line == StatsDisplay::TEXTURE_MEMORY || line == StatsDisplay::SCRIPT_MEMORY ||
                        line == StatsDisplay::TOTAL_MEMORY;
    if (memory && !memoryLabelsToo) continue;
    if (statsLabels_[line]) statsLabels_[line]->release();
    statsLabels_[line] = nullptr;
  }
  stats_.clear();
}

void Director::createStatsLabel() {
  const bool hadGlyphs = statsLabels_[StatsDisplay::FPS] != nullptr;
  releaseStatsLabels(true);
  // An FPS label from an earlier call means this is a rebuild. The old texture has to leave the
  // cache before addImage uses the same key again.
  if (hadGlyphs) {
    if (textureCache_) textureCache_->removeTextureForKey(kStatsGlyphTextureKey);
    if (FileUtils* files = FileUtils::peekInstance()) files->purgeCachedEntries();
  }

  // The default alpha format is shared by all texture creation, so it is saved here and put back
  // on every way out below.
  const PixelFormat previousFormat = Texture2D::getDefaultAlphaPixelFormat();
  Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
  Image* image = new (std::nothrow) Image();
  if (!image || !image->initWithImageData(getFPSImageData(), static_cast<ssize_t>(getFPSImageDataLength()))) {
    if (image) image->release();
    Texture2D::setDefaultAlphaPixelFormat(previousFormat);
    log("Director: the statistics glyphs cannot be decoded; no statistics are shown");
    return;
  }
  Texture2D* texture = textureCache_ ? textureCache_->addImage(image, kStatsGlyphTextureKey) : nullptr;
  // Our own reference to the image ends here, before the null check, so that both outcomes release
  // it.
  image->release();
  if (!texture) {
    Texture2D::setDefaultAlphaPixelFormat(previousFormat);
    return;
  }

  stats_.build(contentScaleFactor_, getVisibleOrigin());
  for (StatsDisplay::Line line : kStatsCreationOrder) {
    LabelAtlas* label = LabelAtlas::create();
    // A label that cannot be made leaves its slot null, which keeps showStats from drawing any
    // line.
    if (!label) continue;
    // Balanced by the release in releaseStatsLabels.
    label->retain();
    label->setIgnoreContentScaleFactor(true);
    label->initWithString(stats_.text(line), texture, kStatsGlyphWidth, kStatsGlyphHeight, '.');
    label->setScale(stats_.scale());
    label->setPosition(stats_.position(line));
    statsLabels_[line] = label;
  }
  Texture2D::setDefaultAlphaPixelFormat(previousFormat);
}

// Rebuilds the labels first if a rebuild was asked for, then either counts the frame or passes it
// to stats_ for new texts, and finally draws. With draw false no readings are gathered and nothing
// is visited, but stats_.frame still runs and can update frameRate_.
void Director::showStats(bool draw) {
  if (isStatusLabelUpdated_) {
    createStatsLabel();
    isStatusLabelUpdated_ = false;
  }
  bool labelsReady = stats_.isBuilt();
  for (const LabelAtlas* label : statsLabels_) labelsReady = labelsReady && label;
  // Only a drawing call can stop here; it still hands its time to stats_ so the frame is counted.
  if (draw && (!displayStats_.load() || !labelsReady)) {
    stats_.count(deltaTime_);
    return;
  }

  StatsDisplay::Readings readings;
  if (draw) {
    if (const Renderer* renderer = getRenderer()) {
      readings.drawCalls = static_cast<uint64_t>(renderer->getDrawnBatches());
      readings.vertices = static_cast<uint64_t>(renderer->getDrawnVertices());
    }
    readings.textureMB = getTextureMemoryMB();
    readings.residentMB = getResidentMemoryMB();
    readings.scriptMB = getLuaMemoryMB();
  }
  stats_.frame(deltaTime_, draw, secondsPerFrame_, readings, &frameRate_);
  if (!draw) return;

  // The lines' numbers are their drawing order: vertices first, total memory last.
  Renderer* renderer = getRenderer();
  // Every slot is non-null here, since a drawing call with a missing label has already returned.
  for (int line = 0; line < StatsDisplay::LINE_COUNT; ++line) {
    LabelAtlas* label = statsLabels_[line];
    const std::string& text = stats_.text(static_cast<StatsDisplay::Line>(line));
    // An unchanged text is not set again, which spares the label needless work.
    if (label->getString() != text) label->setString(text);
    if (renderer) label->visit(renderer, Mat4::IDENTITY, 0);
  }
}

}  // namespace gx
