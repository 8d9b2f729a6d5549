// The built-in programs: which shader texts make each type, and the precision switch.
#include <string>

#include "base/Configuration.h"
#include "base/StringUtils.h"
#include "renderer/GLProgramCache.h"
#include "renderer/ShaderRoles.h"
#include "renderer/ShaderSources.h"

namespace gx::shader_roles {

namespace {

using namespace gx::shaders;

// Effect texts share their alpha lookup; the lit texture role is the lit colour
// role with texturing switched on.
const std::string& composed(int which) {
  // Built on the first call and kept until the program ends, so the c_str() pointers that the
  // roles take from it stay valid. The shared sampling text or the define goes in front of the
  // body because GLSL needs a declaration or macro ahead of its use. Entries 0 to 3 are the effect
  // texts and 4 is the lit texture text; the index must be 0 to 4.
  static const std::string texts[] = {
      std::string(keffectSampling_glsl) + keffectGray_frag,
      std::string(keffectSampling_glsl) + keffectWhite_frag,
      std::string(keffectSampling_glsl) + keffectColorMatrix_frag,
      std::string(keffectSampling_glsl) + keffectGlow_frag,
      std::string("#define GX_LIT_TEXTURE 1\n") + k3DLit_frag,
  };
  return texts[which];
}

const char* litColor = k3DLit_frag;
// Variables at namespace scope in one file are initialised from top to bottom, so this call builds
// all five texts and the effect roles further down only look theirs up.
const char* litTexture = composed(4).c_str();

// Vertex roles.
const char* vPositionTextureColor = kpositionTextureColor_vert;
// Shared by the plain, alpha test, colour, grey scale and separate-alpha NoMVP rows, and by the
// effects through effectVertex(), so an edit to this text reaches all of them.
const char* vPositionTextureColorNoMVP = kpositionTextureColor_noMVP_vert;
const char* vPositionColor = kpositionColor_vert;
const char* vPositionColorTexAsPointsize = kpositionColorTexAsPointsize_vert;
const char* vPositionTexture = kpositionTexture_vert;
const char* vPositionTextureUColor = kpositionTexture_uColor_vert;
const char* vPositionTextureA8Color = kpositionTextureA8Color_vert;
const char* vPositionUColor = kposition_uColor_vert;
const char* vPositionLengthTextureColor = kpositionColorLengthTexture_vert;
const char* vLabel = klabel_vert;
const char* vPositionTexture3D = k3DPositionTexture_vert;
const char* vSkinPositionTexture3D = k3DSkinPositionTexture_vert;
const char* vPositionNormal3D = k3DPositionNormal_vert;
const char* vSkinPositionNormal3D = k3DSkinPositionNormal_vert;
const char* vParticle3D = k3DParticle_vert;
const char* vSkybox = k3DSkybox_vert;
const char* vTerrain = k3DTerrain_vert;
const char* vCameraClear = kcameraClear_vert;
const char* vRadialGradient = klayerRadialGradient_vert;

// Fragment roles the switch leaves alone.
const char* fA8Color = kpositionTextureA8Color_frag;
const char* fGrayScale = kuiGrayScale_frag;
const char* fLabelDFNormal = klabelDistanceFieldNormal_frag;
const char* fLabelDFGlow = klabelDistanceFieldGlow_frag;
const char* fLabelNormal = klabelNormal_frag;
const char* fLabelOutline = klabelOutline_frag;
const char* fColor3D = k3DColor_frag;
const char* fColorTexture3D = k3DColorTexture_frag;
const char* fParticleTexture3D = k3DParticleTexture_frag;
const char* fParticleColor3D = k3DParticleColor_frag;
const char* fSkybox = k3DSkybox_frag;
const char* fTerrain = k3DTerrain_frag;
const char* fCameraClear = kcameraClear_frag;
const char* fETC1AsColor = ketc1AsPositionTextureColor_frag;
const char* fETC1AsGray = ketc1AsPositionTextureGray_frag;
const char* fRadialGradient = klayerRadialGradient_frag;
// No table row uses this role; it is handed out through alphaTestUColorFragment().
const char* fAlphaUColor = kpositionTextureAlpha_uColor_frag;

}  // namespace

// The twelve roles from here to effectGlow are the ones usePreciseFragmentTexts() points at
// rewritten texts. They have external linkage, unlike the roles above.
const char* textureColor = kpositionTextureColor_frag;
const char* textureColorNoMVP = kpositionTextureColor_frag;
// Starts with the same text as vertexColor but is a role of its own, so PositionUColor can be
// given a different text without touching the other colour programs.
const char* vertexColorForUColor = kpositionColor_frag;
const char* vertexColor = kpositionColor_frag;
const char* texture = kpositionTexture_frag;
const char* alphaTest = kpositionTextureColorAlphaTest_frag;
const char* textureUColor = kpositionTexture_uColor_frag;
const char* lengthTextureColor = kpositionColorLengthTexture_frag;
const char* effectGray = composed(0).c_str();
const char* effectWhite = composed(1).c_str();
const char* effectColorMatrix = composed(2).c_str();
const char* effectGlow = composed(3).c_str();

namespace {

// Rows hold the address of a role variable, not its text. When the precision switch repoints a
// role, the table needs no change: whoever reads through the row afterwards gets the new text. The
// last field is 1 in the lit rows, 2 in the bumped normal rows and 0 elsewhere.
const DefaultProgram kPrograms[] = {
    {0, ProgramKey::PositionTextureColor, &vPositionTextureColor, &textureColor, 0},
    {1, ProgramKey::PositionTextureColorNoMVP, &vPositionTextureColorNoMVP, &textureColorNoMVP, 0},
    {2, ProgramKey::PositionTextureColorAlphaTest, &vPositionTextureColor, &alphaTest, 0},
    {3, ProgramKey::PositionTextureColorAlphaTestNoMV, &vPositionTextureColorNoMVP, &alphaTest, 0},
    {4, ProgramKey::PositionColor, &vPositionColor, &vertexColor, 0},
    {5, ProgramKey::PositionColorTexAsPointsize, &vPositionColorTexAsPointsize, &vertexColor, 0},
    {6, ProgramKey::PositionColorNoMVP, &vPositionTextureColorNoMVP, &vertexColor, 0},
    {7, ProgramKey::PositionTexture, &vPositionTexture, &texture, 0},
    {8, ProgramKey::PositionTextureUColor, &vPositionTextureUColor, &textureUColor, 0},
    {9, ProgramKey::PositionTextureA8Color, &vPositionTextureA8Color, &fA8Color, 0},
    {10, ProgramKey::PositionUColor, &vPositionUColor, &vertexColorForUColor, 0},
    {11, ProgramKey::PositionLengthTextureColor, &vPositionLengthTextureColor, &lengthTextureColor, 0},
    {12, ProgramKey::LabelDFNormal, &vLabel, &fLabelDFNormal, 0},
    {13, ProgramKey::LabelDFGlow, &vLabel, &fLabelDFGlow, 0},
    {14, ProgramKey::UIGrayScale, &vPositionTextureColorNoMVP, &fGrayScale, 0},
    {15, ProgramKey::LabelNormal, &vLabel, &fLabelNormal, 0},
    {16, ProgramKey::LabelOutline, &vLabel, &fLabelOutline, 0},
    {17, ProgramKey::Position3D, &vPositionTexture3D, &fColor3D, 0},
    {18, ProgramKey::PositionTexture3D, &vPositionTexture3D, &fColorTexture3D, 0},
    {19, ProgramKey::SkinPositionTexture3D, &vSkinPositionTexture3D, &fColorTexture3D, 0},
    {20, ProgramKey::PositionNormal3D, &vPositionNormal3D, &litColor, 1},
    {21, ProgramKey::PositionNormalTexture3D, &vPositionNormal3D, &litTexture, 1},
    {22, ProgramKey::SkinPositionNormalTexture3D, &vSkinPositionNormal3D, &litTexture, 1},
    {23, ProgramKey::PositionBumpedNormalTexture3D, &vPositionNormal3D, &litTexture, 2},
    {24, ProgramKey::SkinPositionBumpedNormalTexture3D, &vSkinPositionNormal3D, &litTexture, 2},
    {26, ProgramKey::ParticleColor3D, &vParticle3D, &fParticleColor3D, 0},
    {25, ProgramKey::ParticleTexture3D, &vParticle3D, &fParticleTexture3D, 0},
    {27, ProgramKey::Skybox3D, &vSkybox, &fSkybox, 0},
    {28, ProgramKey::Terrain3D, &vTerrain, &fTerrain, 0},
    {29, ProgramKey::CameraClear, &vCameraClear, &fCameraClear, 0},
    {30, ProgramKey::ETC1ASPositionTextureColor, &vPositionTextureColor, &fETC1AsColor, 0},
    {31, ProgramKey::ETC1ASPositionTextureColorNoMVP, &vPositionTextureColorNoMVP, &fETC1AsColor, 0},
    {32, ProgramKey::ETC1ASPositionTextureGray, &vPositionTextureColor, &fETC1AsGray, 0},
    {33, ProgramKey::ETC1ASPositionTextureGrayNoMVP, &vPositionTextureColorNoMVP, &fETC1AsGray, 0},
    {34, ProgramKey::LayerRadialGradient, &vRadialGradient, &fRadialGradient, 0},
};

// The precise text of a role: its own "precision lowp float;" statement and
// lowp qualifiers dropped, so the preamble's medium precision applies.
const char* precise(const char* text) {
  // A fixed array never moves its strings, so pointers returned earlier stay valid. Each call uses
  // up one of the 16 slots for good, and the single caller takes 12.
  static std::string storage[16];
  static int used = 0;
  std::string s = text;
  // The whole statement has to go before the bare qualifier. In the other order "precision lowp
  // float;" would shrink to "precision float;", which is not valid GLSL and no longer matches the
  // first pattern. With this order, "precision lowp float;" and a line break followed by "varying
  // lowp vec4 c;" becomes "varying vec4 c;".
  for (const char* drop : {"precision lowp float;\n", "lowp "}) {
    const size_t length = std::char_traits<char>::length(drop);
    // After an erase the search resumes at the same position, which now holds the text that
    // followed, so neighbouring matches are found too.
    for (size_t at = s.find(drop); at != std::string::npos; at = s.find(drop, at)) s.erase(at, length);
  }
  storage[used] = std::move(s);
  return storage[used++].c_str();
}

}  // namespace

// Reads the role at the time of the call, so the result is the precise text once the switch has
// run. Only the single values listed match: a combination such as 3 gives null.
const char* effectFragment(int effectType) {
  switch (effectType) {
    case 4: return effectGray;
    case 2: return effectWhite;
    case 8: return effectColorMatrix;
    case 1: return effectGlow;
    default: return nullptr;
  }
}

const DefaultProgram* defaultPrograms(int* count) {
  *count = static_cast<int>(sizeof(kPrograms) / sizeof(kPrograms[0]));
  // The array is static, so the caller must not free it.
  return kPrograms;
}

const DefaultProgram* defaultProgram(int type) {
  // Searches by the type field because rows are not in type order: the row at index 25 has type
  // 26. An unknown type gives null.
  for (const DefaultProgram& p : kPrograms)
    if (p.type == type) return &p;
  return nullptr;
}

// Builds the text anew from the current configuration on each call; without a configuration each
// light maximum is 1. Every define starts after a line break, so the text can follow a line that
// has none, as the preprocessor needs each directive on its own line.
std::string lightDefines(bool normalMapping) {
  Configuration* config = Configuration::getInstance();
  std::string text = StringUtils::format(
      "\n#define MAX_DIRECTIONAL_LIGHT_NUM %d \n\n#define MAX_POINT_LIGHT_NUM %d \n\n#define MAX_SPOT_LIGHT_NUM %d \n",
      config ? config->getMaxDirLights() : 1, config ? config->getMaxPointLights() : 1,
      config ? config->getMaxSpotLights() : 1);
  if (normalMapping) text += "\n#define USE_NORMAL_MAPPING 1 \n";
  return text;
}

// This and the next two functions return roles that are private to this file and that the
// precision switch does not change.
const char* alphaTestUColorVertex() { return vPositionTextureUColor; }
const char* alphaTestUColorFragment() { return fAlphaUColor; }
const char* effectVertex() { return vPositionTextureColorNoMVP; }

void usePreciseFragmentTexts() {
  // Makes the switch happen once. A second pass would need another 12 slots in precise(), 24 in
  // all, and there are 16.
  static bool done = false;
  if (done) return;
  done = true;
  // Two roles that start with the same text, such as vertexColor and vertexColorForUColor, each
  // get their own copy. Text already fetched through a role before this point is not altered.
  for (const char** role : {&effectGray, &effectWhite, &effectColorMatrix, &effectGlow,
                            &textureColor, &textureColorNoMVP, &vertexColorForUColor, &vertexColor,
                            &texture, &alphaTest, &textureUColor, &lengthTextureColor})
    *role = precise(*role);
}

}  // namespace gx::shader_roles
