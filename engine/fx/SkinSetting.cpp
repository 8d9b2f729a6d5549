/*
 * Keeps one set of process-wide values for skinned models behind static getters and setters. The
 * accessors work on a single function-local object, so a stored value is what the next reader
 * gets. Getters of text, lists, colours and vectors return references, not snapshots: a caller
 * that needs a value to stay put must copy it. The light accessors check a one-based index before
 * they touch their arrays.
 */
#include "fx/SkinSetting.h"

namespace gx {

namespace {

// The member initialisers are the defaults that readers get until a setter runs.
struct SkinSettingValues {
  int32_t frameRate = 30;
  bool shadowEnabled = true;
  float shadowAngle = 160.0f;
  float shadowLength = 0.5f;
  SkinSetting::ShadowColor shadowColor = {0.0f, 0.0f, 0.0f, 0.3f};
  std::vector<std::string> preloadActionNames;
  std::string meshFileName = "/skin";
  bool scriptSwitch = true;
  std::string flowResourcePath = "EffectSystem/Texture/";
  int32_t scriptValue = 0;
  // Slot 0 is light 1: by default it points along +z, is blue and has power 2.
  Vec3 lightDirections[3] = {Vec3(0, 0, 1), Vec3(0, 1, 0), Vec3(1, 0, 0)};
  Vec3 lightColors[3] = {Vec3(0, 0, 1), Vec3(0, 1, 0), Vec3(1, 0, 0)};
  float lightPowers[3] = {2.0f, 2.0f, 2.0f};
};

// Built on first use, so that readers during static initialisation see the defaults.
SkinSettingValues& skinSettingValues() {
  // Constructed by the first caller and never rebuilt, so references handed out by the getters
  // stay valid while the process runs.
  static SkinSettingValues values;
  return values;
}

// Keeps index - 1 inside the three-slot arrays: index 3 reaches slot 2, while 0 and 4 are refused.
bool skinSettingLightIndexValid(int index) { return index >= 1 && index <= 3; }

// The vector getters return a reference even for a bad index, so the zero must outlive the call; a
// temporary would dangle.
const Vec3 kSkinSettingZeroVec3(0, 0, 0);

}  // namespace

void SkinSetting::setFrameRate(int32_t rate) { skinSettingValues().frameRate = rate; }
int32_t SkinSetting::getFrameRate() { return skinSettingValues().frameRate; }
void SkinSetting::setShadowEnabled(bool enabled) { skinSettingValues().shadowEnabled = enabled; }
bool SkinSetting::isShadowEnabled() { return skinSettingValues().shadowEnabled; }
void SkinSetting::setShadowParam1(float angle) { skinSettingValues().shadowAngle = angle; }
float SkinSetting::getShadowParam1() { return skinSettingValues().shadowAngle; }
void SkinSetting::setShadowParam2(float length) { skinSettingValues().shadowLength = length; }
float SkinSetting::getShadowParam2() { return skinSettingValues().shadowLength; }
void SkinSetting::setShadowColor(float r, float g, float b, float a) { skinSettingValues().shadowColor = {r, g, b, a}; }
const SkinSetting::ShadowColor& SkinSetting::getShadowColor() { return skinSettingValues().shadowColor; }

void SkinSetting::setPreloadActionNames(const std::vector<std::string>& names) {
  std::vector<std::string>& stored = skinSettingValues().preloadActionNames;
  // A caller may pass the very list getPreloadActionNames returned; there is nothing to copy then.
  if (&names == &stored) return;
  stored = names;
}
const std::vector<std::string>& SkinSetting::getPreloadActionNames() { return skinSettingValues().preloadActionNames; }

// A running preload job keeps the name it started with; a queued one reads the value when its turn
// comes.
void SkinSetting::setMeshFileName(const std::string& name) { skinSettingValues().meshFileName = name; }
const std::string& SkinSetting::getMeshFileName() { return skinSettingValues().meshFileName; }
void SkinSetting::setScriptSwitch(bool on) { skinSettingValues().scriptSwitch = on; }
bool SkinSetting::isScriptSwitch() { return skinSettingValues().scriptSwitch; }
void SkinSetting::setFlowResourcePath(const std::string& path) { skinSettingValues().flowResourcePath = path; }
const std::string& SkinSetting::getFlowResourcePath() { return skinSettingValues().flowResourcePath; }
void SkinSetting::setScriptValue(int32_t value) { skinSettingValues().scriptValue = value; }
int32_t SkinSetting::getScriptValue() { return skinSettingValues().scriptValue; }

void SkinSetting::setLightDirection(int index, const Vec3& direction) {
  if (skinSettingLightIndexValid(index)) skinSettingValues().lightDirections[index - 1] = direction;
}
const Vec3& SkinSetting::getLightDirection(int index) {
  return skinSettingLightIndexValid(index) ? skinSettingValues().lightDirections[index - 1] : kSkinSettingZeroVec3;
}
void SkinSetting::setLightColor(int index, const Vec3& color) {
  if (skinSettingLightIndexValid(index)) skinSettingValues().lightColors[index - 1] = color;
}
const Vec3& SkinSetting::getLightColor(int index) {
  return skinSettingLightIndexValid(index) ? skinSettingValues().lightColors[index - 1] : kSkinSettingZeroVec3;
}
void SkinSetting::setLightPower(int index, float power) {
  if (skinSettingLightIndexValid(index)) skinSettingValues().lightPowers[index - 1] = power;
}
float SkinSetting::getLightPower(int index) {
  return skinSettingLightIndexValid(index) ? skinSettingValues().lightPowers[index - 1] : 0.0f;
}

}  // namespace gx
