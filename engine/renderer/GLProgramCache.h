#pragma once
// The process-wide table of named GL programs: the engine's built-in programs,
// compiled at first use, the game's separate-alpha programs and, on demand, the
// programs of the game's sprite effects. Main thread only.
#include <string>
#include <unordered_map>

#include "base/Ref.h"

namespace gx {

class EventDispatcher;
class EventListenerCustom;
class GLProgram;

// Keys of the built-in programs.
namespace ProgramKey {
constexpr const char* PositionTextureColor = "ShaderPositionTextureColor";
constexpr const char* PositionTextureColorNoMVP = "ShaderPositionTextureColor_noMVP";
constexpr const char* PositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
constexpr const char* PositionTextureColorAlphaTestNoMV = "ShaderPositionTextureColorAlphaTest_NoMV";
constexpr const char* PositionColor = "ShaderPositionColor";
constexpr const char* PositionColorTexAsPointsize = "ShaderPositionColorTexAsPointsize";
constexpr const char* PositionColorNoMVP = "ShaderPositionColor_noMVP";
constexpr const char* PositionTexture = "ShaderPositionTexture";
constexpr const char* PositionTextureUColor = "ShaderPositionTexture_uColor";
constexpr const char* PositionTextureA8Color = "ShaderPositionTextureA8Color";
constexpr const char* PositionUColor = "ShaderPosition_uColor";
constexpr const char* PositionLengthTextureColor = "ShaderPositionLengthTextureColor";
constexpr const char* LabelDFNormal = "ShaderLabelDFNormal";
constexpr const char* LabelDFGlow = "ShaderLabelDFGlow";
constexpr const char* UIGrayScale = "ShaderUIGrayScale";
constexpr const char* LabelNormal = "ShaderLabelNormal";
constexpr const char* LabelOutline = "ShaderLabelOutline";
constexpr const char* Position3D = "Shader3DPosition";
constexpr const char* PositionTexture3D = "Shader3DPositionTexture";
constexpr const char* SkinPositionTexture3D = "Shader3DSkinPositionTexture";
constexpr const char* PositionNormal3D = "Shader3DPositionNormal";
constexpr const char* PositionNormalTexture3D = "Shader3DPositionNormalTexture";
constexpr const char* SkinPositionNormalTexture3D = "Shader3DSkinPositionNormalTexture";
constexpr const char* PositionBumpedNormalTexture3D = "Shader3DPositionBumpedNormalTexture";
constexpr const char* SkinPositionBumpedNormalTexture3D = "Shader3DSkinPositionBumpedNormalTexture";
constexpr const char* ParticleTexture3D = "Shader3DParticleTexture";
constexpr const char* ParticleColor3D = "Shader3DParticleColor";
constexpr const char* Skybox3D = "Shader3DSkybox";
constexpr const char* Terrain3D = "Shader3DTerrain";
constexpr const char* CameraClear = "ShaderCameraClear";
constexpr const char* ETC1ASPositionTextureColor = "#ShaderETC1ASPositionTextureColor";
constexpr const char* ETC1ASPositionTextureColorNoMVP = "#ShaderETC1ASPositionTextureColor_noMVP";
constexpr const char* ETC1ASPositionTextureGray = "#ShaderETC1ASPositionTextureGray";
constexpr const char* ETC1ASPositionTextureGrayNoMVP = "#ShaderETC1ASPositionTextureGray_noMVP";
constexpr const char* LayerRadialGradient = "ShaderLayerRadialGradient";
constexpr const char* PositionTextureAlphaTestUColor = "SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_U_COLOR";
}  // namespace ProgramKey

class GLProgramCache : public Ref {
 public:
  // Types of loadDefaultGLProgram: 0 to 34.
  static constexpr int kDefaultTypeCount = 35;

  static GLProgramCache* getInstance();
  static void destroyInstance();

  // The dispatcher whose "config_file_loaded" event rebuilds the lit programs;
  // without one the running director's is used. Takes effect for caches created
  // afterwards.
  static void setEventDispatcher(EventDispatcher* dispatcher);

  bool init();
  void loadDefaultGLPrograms();
  void loadDefaultGLProgram(GLProgram* program, int type);
  // Rebuilds every stored program in place, e.g. after the GL context was lost.
  void reloadDefaultGLPrograms();
  // Rebuilds the five lit 3D programs with the configured light counts.
  void reloadDefaultGLProgramsRelativeToLights();

  GLProgram* getGLProgram(const std::string& key) const;
  void addGLProgram(GLProgram* program, const std::string& key);
  // Compiles an effect program ("effect_program_<type>_<variant>") the first time it is asked for.
  void checkEffectShaderExist(const std::string& name);

  // Points the fragment sources that ask for low precision at texts that keep
  // the preamble's medium precision. Affects programs compiled afterwards.
  static void setPrecisionHeightShader();

  // The key of a default type, or null for an unlisted type.
  static const char* keyForType(int type);

 public:
  // Public: scripts make caches of their own with "new".
  GLProgramCache() = default;

 private:
  ~GLProgramCache() override;

  // Builds (or rebuilds) an effect program; false when the name is no effect program.
  bool loadEffectProgram(GLProgram* program, const std::string& name);
  void loadAlphaTestUColorProgram(GLProgram* program);

  std::unordered_map<std::string, GLProgram*> programs_;
  EventListenerCustom* lightsListener_ = nullptr;
  EventDispatcher* dispatcher_ = nullptr;
};

}  // namespace gx
