#pragma once
// GL programs of the skinned models, built on first use and kept in the engine's
// program cache under keys made from their feature values. Callers clone the
// shared program state before setting their own uniforms.
#include <cstdint>
#include <string>

namespace gx {

class GLProgramState;

class SkinShader {
 public:
  // Feature bits of the model program.
  enum : int64_t {
    kSkinned = 1,
    kWhite = 2,
    kAlpha = 4,
    kFlow = 8,
    kFlowMask = 16,
    kFlowLight = 32,
    kFlow2 = 64,
    kFlowMask2 = 128,
    kFlowLight2 = 256,
    kTwoTextureAlpha = 512,
    kSpecular = 1024,
  };

  static GLProgramState* getProgram(int64_t bits);
  static GLProgramState* getProgramShadow(int skinned, int alphaTest, int twoTextureAlpha, int clip);
  static GLProgramState* getProgramWater(int twoTextureAlpha);
  static GLProgramState* getProgramClip();

  // The sources each getter compiles (defines first), and the cache keys.
  static std::string programKey(int64_t bits);
  static void programSources(int64_t bits, std::string& vertex, std::string& fragment);
  static std::string shadowKey(int skinned, int alphaTest, int twoTextureAlpha, int clip);
  static void shadowSources(int skinned, int alphaTest, int twoTextureAlpha, int clip, std::string& vertex,
                            std::string& fragment);
  static std::string waterKey(int twoTextureAlpha);
  static void waterSources(int twoTextureAlpha, std::string& vertex, std::string& fragment);
  static void clipSources(std::string& vertex, std::string& fragment);
};

}  // namespace gx
