/*
 * Reads layer descriptions from a JSON file and turns them into textures, colours and moving
 * transforms, which it sets as uniforms on the caller's program states. parse takes the layers
 * from a process-wide cache, requests files that are missing and starts over once they have
 * arrived; textures are loaded when no file is missing. The caller then registers its program
 * states with addProgramState, advances the clock with addTime and calls updateUniforms before
 * drawing. Layer records are shared by effects that show the same path, while textures, time and
 * program states belong to a single effect.
 */
#include "fx/SkinFlowEffect.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>

#include <rapidjson/document.h>

#include "base/Configuration.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/MissingResourceReporter.h"
#include "base/NumberUtils.h"
#include "base/Vec3.h"
#include "fx/SkinSetting.h"
#include "fx/SkinSprite3DCache.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {

namespace {

using SkinFlowLayerList = std::vector<SkinFlowLayer>;

// Maps a requested path to its layers. The map is never destroyed, nothing is erased from it, and
// each list sits behind its own pointer, so an effect can hold a raw `layers_` while the map grows
// and rehashes.
std::unordered_map<std::string, std::unique_ptr<SkinFlowLayerList>>& skinFlowLayerCache() {
  static auto* cache = [] {
    auto* map = new std::unordered_map<std::string, std::unique_ptr<SkinFlowLayerList>>();
    map->max_load_factor(1.0f);
    return map;
  }();
  return *cache;
}

// The file format fixes the JSON types; a value of another type is taken as absent.
// A number past float's range makes the whole file unreadable (`ok` turns false).
float skinFlowNumber(const rapidjson::Value& object, const char* key, float fallback, bool* ok) {
  auto member = object.FindMember(key);
  if (member == object.MemberEnd() || !member->value.IsNumber()) return fallback;
  const double value = member->value.GetDouble();
  if (!utils::fitsFloat(value)) {
    *ok = false;
    return fallback;
  }
  return static_cast<float>(value);
}

std::string skinFlowString(const rapidjson::Value& object, const char* key) {
  auto member = object.FindMember(key);
  if (member == object.MemberEnd() || !member->value.IsString()) return std::string();
  return std::string(member->value.GetString(), member->value.GetStringLength());
}

std::string skinFlowFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// An element that is not an object gives a default layer and does not make the file unreadable.
// Its empty texture name ends the texture list in loadTextures.
SkinFlowLayer skinFlowReadLayer(const rapidjson::Value& object, const std::string& path, bool* ok) {
  SkinFlowLayer layer;
  if (!object.IsObject()) return layer;
  auto light = object.FindMember("light");
  layer.light = light != object.MemberEnd() && light->value.IsBool() && light->value.GetBool();
  // Each factor fits a float; their product must too, or the colour is infinite.
  const double product = double(skinFlowNumber(object, "bright", 1, ok)) * skinFlowNumber(object, "alpha", 1, ok);
  if (!utils::fitsFloat(product)) *ok = false;
  // With bright 2 and alpha 0.5, k is 1, and a color of 0xFF8000 then gives about (1, 0.502, 0).
  // The 1 used after a failure is never seen, because readSkinFlowLayers throws the records away.
  const float k = *ok ? static_cast<float>(product) : 1.0f;
  float red = 1, green = 1, blue = 1;
  auto color = object.FindMember("color");
  if (color != object.MemberEnd() && color->value.IsInt64()) {
    const int64_t rgb = color->value.GetInt64();
    red = ((rgb >> 16) & 0xFF) / 255.0f;
    green = ((rgb >> 8) & 0xFF) / 255.0f;
    blue = (rgb & 0xFF) / 255.0f;
  }
  layer.color = Vec4(k * red, k * green, k * blue, 0);
  layer.uSpeed = skinFlowNumber(object, "uSpeed", 0, ok);
  layer.vSpeed = skinFlowNumber(object, "vSpeed", 0, ok);
  layer.uvScaleX = skinFlowNumber(object, "uvScaleX", 1, ok);
  layer.uvScaleY = skinFlowNumber(object, "uvScaleY", 1, ok);
  layer.uvRotate = skinFlowNumber(object, "uvRotate", 0, ok);
  layer.uvOffsetX = skinFlowNumber(object, "uvOffsetX", 0, ok);
  layer.uvOffsetY = skinFlowNumber(object, "uvOffsetY", 0, ok);
  // Joining an empty name would give the bare folder, and a layer without a texture
  // must end the texture list.
  const std::string texture = skinFlowString(object, "texture");
  if (!texture.empty()) layer.texture = SkinSprite3DCache::joinPath(SkinSetting::getFlowResourcePath(), texture);
  const std::string mask = skinFlowString(object, "mask");
  if (!mask.empty()) layer.mask = SkinSprite3DCache::joinPath(skinFlowFolderOf(path), mask);
  return layer;
}

// Returns null for an empty path, a file that can't be found or unreadable text. These failures
// are not cached, so a later call, for instance after a download, tries again.
SkinFlowLayerList* skinFlowLoadLayers(const std::string& path) {
  if (path.empty()) return nullptr;
  auto& cache = skinFlowLayerCache();
  auto found = cache.find(path);
  if (found != cache.end()) return found->second.get();
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(path);
  if (fullPath.empty()) return nullptr;
  const int units = Configuration::getInstance()->getMaxTextureUnits();
  // Two units are set aside and each layer counts as two, a texture and a mask: 8 units allow 3
  // layers, and 2 or fewer allow none. An empty list is still a valid result and is cached.
  const size_t limit = static_cast<size_t>(std::max(0, units - 2) / 2);
  auto layers = std::make_unique<SkinFlowLayerList>();
  if (!readSkinFlowLayers(files->getStringFromFile(fullPath), path, limit, layers.get())) return nullptr;
  SkinFlowLayerList* result = layers.get();
  cache.emplace(path, std::move(layers));
  return result;
}

// The returned listener carries an extra reference, which the caller gives back through
// skinFlowDropListener. The event isn't filtered here, so `onArrived` has to compare the name
// itself.
EventListenerCustom* skinFlowListen(std::function<void(const char*)> onArrived) {
  EventListenerCustom* listener =
      EventListenerCustom::create("missing_resource_get", [onArrived = std::move(onArrived)](EventCustom* event) {
        const char* name = static_cast<const char*>(event->getUserData());
        if (name != nullptr) onArrived(name);
      });
  listener->retain();
  Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

// Without a Director there is no dispatcher to leave, but the reference is still given back. The
// pointer must become null, because isReady takes a non-null listener as a download in progress.
void skinFlowDropListener(EventListenerCustom*& listener) {
  if (listener == nullptr) return;
  if (Director* director = Director::peekInstance()) director->getEventDispatcher()->removeEventListener(listener);
  listener->release();
  listener = nullptr;
}

// GL_REPEAT tiles the image, so scrolled coordinates may run outside 0 to 1. The reference taken
// here is given back in releaseTextures.
Texture2D* skinFlowLoadTexture(const std::string& path) {
  Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path);
  if (texture == nullptr) return nullptr;
  texture->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
  texture->retain();
  return texture;
}

}  // namespace

bool readSkinFlowLayers(const std::string& text, const std::string& path, size_t limit,
                        std::vector<SkinFlowLayer>* layers) {
  layers->clear();
  rapidjson::Document document;
  // The iterative parser keeps its nesting state off the call stack, so deeply nested text can't
  // exhaust it.
  document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
  if (document.HasParseError() || !document.IsArray()) return false;
  // Only the layers the GPU can show are kept: a file of a million elements
  // makes no more records than one of `limit`. The ones past it were empty
  // records, which nothing reads.
  const size_t kept = std::min<size_t>(document.Size(), limit);
  layers->reserve(kept);
  bool ok = true;
  for (size_t i = 0; i < kept && ok; ++i) {
    layers->push_back(skinFlowReadLayer(document[static_cast<rapidjson::SizeType>(i)], path, &ok));
  }
  // One number out of range also discards the layers read before it, so a caller never sees a
  // partial list.
  if (!ok) layers->clear();
  return ok;
}

// The listeners capture `this`, so they go first. The layers stay, since the cache owns them.
SkinFlowEffect::~SkinFlowEffect() {
  removeListeners();
  releaseTextures();
  clearProgramStates();
}

void SkinFlowEffect::removeListeners() {
  skinFlowDropListener(fileListener_);
  skinFlowDropListener(textureListener_);
}

void SkinFlowEffect::releaseTextures() {
  for (Texture2D* texture : flowTextures_) texture->release();
  for (Texture2D* texture : maskTextures_) texture->release();
  flowTextures_.clear();
  maskTextures_.clear();
  flowTextures_.reserve(2);
  maskTextures_.reserve(2);
}

// Each call for a new path cancels the waits of the previous one. While the file itself is being
// downloaded, the old layers and textures stay in place but isReady is false. An empty path, or
// one that can't be loaded, drops the old effect and still runs `done`.
void SkinFlowEffect::parse(const std::string& requested, std::function<void()> done) {
  if (requested == path_) return;
  const std::string path = requested;  // may live in a listener about to be dropped
  path_ = path;
  removeListeners();
  MissingResourceReporter* reporter = MissingResourceReporter::get();
  FileUtils* files = FileUtils::getInstance();
  if (!path.empty() && !files->isFileExist(path) && reporter != nullptr && reporter->isFileExistGame(path)) {
    reporter->toDownloadRes(path);
    fileListener_ = skinFlowListen([this, path, done](const char* name) {
      if (path != name) return;
      // With path_ still set, the repeated call would return at its first check.
      path_.clear();
      parse(path, done);
    });
    return;
  }
  layers_ = skinFlowLoadLayers(path);
  time_ = 0;
  releaseTextures();
  missing_.clear();
  missing_.reserve(4);
  if (layers_ != nullptr) {
    for (const SkinFlowLayer& layer : *layers_) {
      // `ready` lives in the shared record, so once one effect has found all the files, later ones
      // skip the disk checks.
      if (layer.ready) continue;
      for (const std::string* file : {&layer.texture, &layer.mask}) {
        if (file->empty() || files->isFileExist(*file)) continue;
        // These pointers lead into the cached layers, whose strings stay at the same address.
        missing_.push_back(file);
        if (reporter != nullptr) reporter->toDownloadRes(*file);
      }
    }
    if (!missing_.empty()) {
      textureListener_ = skinFlowListen([this, path, done](const char* name) { onTextureArrived(name, done); });
      return;
    }
    for (SkinFlowLayer& layer : *layers_) layer.ready = true;
    loadTextures();
  }
  if (done) done();
}

void SkinFlowEffect::onTextureArrived(const char* name, const std::function<void()>& done) {
  for (size_t i = 0; i < missing_.size(); ++i) {
    if (*missing_[i] != name) continue;
    // Order doesn't matter here, so the last entry fills the gap.
    missing_[i] = missing_.back();
    missing_.pop_back();
    break;
  }
  if (!missing_.empty()) return;
  // parse drops the listener that owns `done`, and path_ must be empty to get past its first
  // check, so both values are copied out beforehand.
  const std::string path = path_;
  const std::function<void()> callback = done;
  path_.clear();
  parse(path, callback);
}

void SkinFlowEffect::loadTextures() {
  MissingResourceReporter* reporter = MissingResourceReporter::get();
  for (const SkinFlowLayer& layer : *layers_) {
    // The first layer without a texture name ends the list, even if later layers have one.
    if (layer.texture.empty()) break;
    if (reporter != nullptr) reporter->getDefaultLoadingImage();
    if (Texture2D* texture = skinFlowLoadTexture(layer.texture)) flowTextures_.push_back(texture);
    if (!layer.mask.empty()) {
      if (Texture2D* mask = skinFlowLoadTexture(layer.mask)) maskTextures_.push_back(mask);
    }
  }
}

float SkinFlowEffect::addTime(float seconds) {
  time_ += seconds;
  dirty_ = true;
  return time_;
}

// layers_ is already set while textures are being waited for, so the listeners have to be checked
// as well.
bool SkinFlowEffect::isReady() const {
  return layers_ != nullptr && fileListener_ == nullptr && textureListener_ == nullptr;
}

bool SkinFlowEffect::isLightLayer(int index) const {
  if (index < 0 || index >= getFlowCount() || layers_ == nullptr) return false;
  return (*layers_)[index].light;
}

// Sets the values that stay fixed while the effect runs. The transforms come from refreshUniforms,
// which has to follow. Only the first two layers reach the shader, however many were loaded. The
// state is retained until clearProgramStates.
void SkinFlowEffect::addProgramState(GLProgramState* state) {
  if (state == nullptr || flowTextures_.empty() || layers_ == nullptr) return;
  state->retain();
  programStates_.push_back(state);
  state->setUniformVec4("u_flowColor", (*layers_)[0].color);
  state->setUniformTexture("u_flow", flowTextures_[0]);
  if (flowTextures_.size() >= 2) {
    state->setUniformVec4("u_flowColor2", (*layers_)[1].color);
    state->setUniformTexture("u_flow2", flowTextures_[1]);
  }
  if (!maskTextures_.empty()) state->setUniformTexture("u_flowMask", maskTextures_[0]);
  if (maskTextures_.size() >= 2) state->setUniformTexture("u_flowMask2", maskTextures_[1]);
}

void SkinFlowEffect::clearProgramStates() {
  for (GLProgramState* state : programStates_) state->release();
  programStates_.clear();
}

// Each result is a row to apply to (x, y, 1). The last terms turn the image about its centre: with
// scale 1, no offsets and 90 degrees, u is (0, -1, 1) and v is (1, 0, 0), so (0.5, 0.5) stays
// where it is.
void SkinFlowEffect::computeTransform(int index, Vec3& u, Vec3& v) const {
  const SkinFlowLayer& layer = (*layers_)[index];
  const Texture2D* texture = flowTextures_[index];
  // The lower bound of 1 keeps the scroll term from dividing by zero.
  const float width = static_cast<float>(std::max(1, texture->getPixelsWide()));
  const float height = static_cast<float>(std::max(1, texture->getPixelsHigh()));
  const float r = layer.uvRotate * 0.017453292f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  const float sx = layer.uvScaleX;
  const float sy = layer.uvScaleY;
  // Whole turns are invisible on a repeating texture, and dropping them keeps the offset small as
  // time grows. With vSpeed 2, 4 seconds and a width of 64, the shift is 120 / 64 = 1.875, which
  // becomes 0.875. Negative shifts keep their sign.
  const auto frac = [](float a) { return a - std::trunc(a); };
  u = Vec3(sx * c, -sx * s, frac(time_ * layer.vSpeed * 15 / width) + layer.uvOffsetX + sx * (0.5f - 0.5f * c + 0.5f * s));
  v = Vec3(sy * s, sy * c, frac(time_ * layer.uSpeed * 15 / height) + layer.uvOffsetY + sy * (0.5f - 0.5f * s - 0.5f * c));
}

// Writes whether or not time has moved, which newly added program states need, since they start
// without transforms.
void SkinFlowEffect::refreshUniforms() {
  if (!isReady() || flowTextures_.empty()) return;
  Vec3 u, v;
  computeTransform(0, u, v);
  for (GLProgramState* state : programStates_) {
    state->setUniformVec3("u_flowURotOffset", u);
    state->setUniformVec3("u_flowVRotOffset", v);
  }
  if (flowTextures_.size() < 2) return;
  computeTransform(1, u, v);
  for (GLProgramState* state : programStates_) {
    state->setUniformVec3("u_flowURotOffset2", u);
    state->setUniformVec3("u_flowVRotOffset2", v);
  }
}

// Several addTime calls between two draws cost a single recalculation.
void SkinFlowEffect::updateUniforms() {
  if (!dirty_) return;
  dirty_ = false;
  refreshUniforms();
}

}  // namespace gx
