#pragma once
// Process-wide settings of the skinned models: update rate, flat shadows, the three
// specular lights, where meshes and flow textures are found and which actions the
// preloader loads. Plain static values, main thread only: the preloader copies
// what its workers need when a job starts.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Vec3.h"

namespace gx {

class SkinSetting {
 public:
  struct ShadowColor {
    float r, g, b, a;
  };

  static int32_t getVersion() { return 5204; }

  static void setFrameRate(int32_t rate);
  static int32_t getFrameRate();
  static void setShadowEnabled(bool enabled);
  static bool isShadowEnabled();
  // Angle (degrees) and length of the lean of flat shadows.
  static void setShadowParam1(float angle);
  static float getShadowParam1();
  static void setShadowParam2(float length);
  static float getShadowParam2();
  static void setShadowColor(float r, float g, float b, float a);
  static const ShadowColor& getShadowColor();
  static void setPreloadActionNames(const std::vector<std::string>& names);
  static const std::vector<std::string>& getPreloadActionNames();
  static void setMeshFileName(const std::string& name);
  static const std::string& getMeshFileName();
  static void setScriptSwitch(bool on);
  static bool isScriptSwitch();
  static void setFlowResourcePath(const std::string& path);
  static const std::string& getFlowResourcePath();
  static void setScriptValue(int32_t value);
  static int32_t getScriptValue();

  // Lights count from 1 to 3; any other index reads zero and sets nothing.
  static void setLightDirection(int index, const Vec3& direction);
  static const Vec3& getLightDirection(int index);
  static void setLightColor(int index, const Vec3& color);
  static const Vec3& getLightColor(int index);
  static void setLightPower(int index, float power);
  static float getLightPower(int index);
};

}  // namespace gx
