#pragma once
// Glue between the generated skinned-model bindings and the engine: model records
// have no Lua class, lights are numbered 1 to 3, and colours and light vectors reach
// scripts as tables (nil for a light number outside the range).
#include <string>

#include "base/Value.h"
#include "base/Vec3.h"
#include "fx/SkinBundle3D.h"
#include "fx/SkinSetting.h"
#include "fx/SkinSprite3DCache.h"

namespace tolvik {

// Loads the model's record only to answer whether it loads; the record is freed.
inline bool loadSkinSpriteData(const std::string& name) {
  gx::SkinSpriteData* data = gx::SkinSprite3DCache::load(name);
  delete data;
  return data != nullptr;
}

inline bool isSkinLightNumber(int light) { return light >= 1 && light <= 3; }

inline gx::Value skinVec3Value(const gx::Vec3& v) {
  return gx::Value(gx::ValueMap{{"x", gx::Value(v.x)}, {"y", gx::Value(v.y)}, {"z", gx::Value(v.z)}});
}

inline gx::Value skinLightColor(int light) {
  return isSkinLightNumber(light) ? skinVec3Value(gx::SkinSetting::getLightColor(light)) : gx::Value();
}
inline gx::Value skinLightDirection(int light) {
  return isSkinLightNumber(light) ? skinVec3Value(gx::SkinSetting::getLightDirection(light)) : gx::Value();
}
inline gx::Value skinLightPower(int light) {
  return isSkinLightNumber(light) ? gx::Value(gx::SkinSetting::getLightPower(light)) : gx::Value();
}
inline void setSkinLightColor(int light, const gx::Vec3& color) {
  if (isSkinLightNumber(light)) gx::SkinSetting::setLightColor(light, color);
}
inline void setSkinLightDirection(int light, const gx::Vec3& direction) {
  if (isSkinLightNumber(light)) gx::SkinSetting::setLightDirection(light, direction);
}
inline void setSkinLightPower(int light, double power) {
  if (isSkinLightNumber(light)) gx::SkinSetting::setLightPower(light, static_cast<float>(power));
}

inline gx::Value skinShadowColor() {
  const gx::SkinSetting::ShadowColor& c = gx::SkinSetting::getShadowColor();
  return gx::Value(gx::ValueMap{
      {"r", gx::Value(c.r)}, {"g", gx::Value(c.g)}, {"b", gx::Value(c.b)}, {"a", gx::Value(c.a)}});
}

}  // namespace tolvik
