// GLSL ES 1.00 sources of the skinned-model programs. The engine puts its own
// header (precision, GX_MVPMatrix, GX_NormalMatrix, GX_Texture0/1) before them.
#include "fx/SkinShaderSources.h"

namespace gx {

// The v coordinate is flipped on the way out: 0.25 in the mesh becomes 0.75 in the fragment
// shader. Since a_position is a vec4, GL fills w with 1 when the mesh supplies three components.
// The normal attribute is declared only under SPECULAR, so other variants need no normals in the
// mesh.
const char* const kSkinModelVertex = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
#ifdef SPECULAR
attribute vec3 a_normal;
varying vec3 v_normal;
#endif
varying mediump vec2 TextureCoordOut;

void main() {
  gl_Position = GX_MVPMatrix * a_position;
  TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
#ifdef SPECULAR
  v_normal = normalize(GX_NormalMatrix * a_normal);
#endif
}
)";

// Blends up to four bones per vertex. A bone takes three vec4 rows of an affine matrix, so bone 5
// reads palette entries 15 to 17, and indices must stay below 60. The weight tests are nested: a
// second weight of zero also skips the third and fourth, so weights must come largest first.
// skinRows() has to run before skinPoint(), which only takes dot products with the blended rows.
// The macro is made of ordinary literals that join with the raw strings around it; each GLSL line
// carries its own newline.
#define SKIN_SHADER_PALETTE                                                        \
  "attribute vec3 a_position;\n"                                                   \
  "attribute vec4 a_blendWeight;\n"                                                \
  "attribute vec4 a_blendIndex;\n"                                                 \
  "attribute vec2 a_texCoord;\n"                                                   \
  "const int SKINNING_JOINT_COUNT = 60;\n"                                         \
  "uniform vec4 u_matrixPalette[SKINNING_JOINT_COUNT * 3];\n"                      \
  "vec4 skinRow0; vec4 skinRow1; vec4 skinRow2;\n"                                 \
  "void skinRows() {\n"                                                            \
  "  float w = a_blendWeight[0];\n"                                                \
  "  int i = int(a_blendIndex[0]) * 3;\n"                                          \
  "  skinRow0 = u_matrixPalette[i] * w;\n"                                         \
  "  skinRow1 = u_matrixPalette[i + 1] * w;\n"                                     \
  "  skinRow2 = u_matrixPalette[i + 2] * w;\n"                                     \
  "  w = a_blendWeight[1];\n"                                                      \
  "  if (w > 0.0) {\n"                                                             \
  "    i = int(a_blendIndex[1]) * 3;\n"                                            \
  "    skinRow0 += u_matrixPalette[i] * w;\n"                                      \
  "    skinRow1 += u_matrixPalette[i + 1] * w;\n"                                  \
  "    skinRow2 += u_matrixPalette[i + 2] * w;\n"                                  \
  "    w = a_blendWeight[2];\n"                                                    \
  "    if (w > 0.005) {\n"                                                         \
  "      i = int(a_blendIndex[2]) * 3;\n"                                          \
  "      skinRow0 += u_matrixPalette[i] * w;\n"                                    \
  "      skinRow1 += u_matrixPalette[i + 1] * w;\n"                                \
  "      skinRow2 += u_matrixPalette[i + 2] * w;\n"                                \
  "      w = a_blendWeight[3];\n"                                                  \
  "      if (w > 0.01) {\n"                                                        \
  "        i = int(a_blendIndex[3]) * 3;\n"                                        \
  "        skinRow0 += u_matrixPalette[i] * w;\n"                                  \
  "        skinRow1 += u_matrixPalette[i + 1] * w;\n"                              \
  "        skinRow2 += u_matrixPalette[i + 2] * w;\n"                              \
  "      }\n"                                                                      \
  "    }\n"                                                                        \
  "  }\n"                                                                          \
  "}\n"                                                                            \
  "vec4 skinPoint(vec4 p) { return vec4(dot(p, skinRow0), dot(p, skinRow1), dot(p, skinRow2), 1.0); }\n"

// Skins in model space first, then applies the engine matrices. The normal gets w = 0, so the
// translation in the fourth column of the rows drops out and only the linear part turns it.
const char* const kSkinModelVertexSkinned = SKIN_SHADER_PALETTE R"(#ifdef SPECULAR
attribute vec3 a_normal;
varying vec3 v_normal;
#endif
varying mediump vec2 TextureCoordOut;

void main() {
  skinRows();
  gl_Position = GX_MVPMatrix * skinPoint(vec4(a_position, 1.0));
  TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
#ifdef SPECULAR
  vec4 n = vec4(a_normal, 0.0);
  vec3 skinnedNormal = vec3(dot(n, skinRow0), dot(n, skinRow1), dot(n, skinRow2));
  v_normal = normalize(GX_NormalMatrix * skinnedNormal);
#endif
}
)";

// The order of steps matters. Alpha is settled first, since both the 0.7 cut and the whitening
// read it; at rate 0.5 and alpha 1, a red of 0.2 becomes 0.6. Flow and specular are added after
// the u_color tint, so it does not affect them. Each flow offset vector is one row of a 2D
// transform: (1, 0, 0.25) shifts u by 0.25, while the mask is sampled at the unmoved uv and stays
// fixed on the model. Light variants square the masked flow, turning 0.5 into 0.25. Light powers
// must be above zero, because GLSL leaves pow(0, 0) undefined.
const char* const kSkinModelFragment = R"(varying mediump vec2 TextureCoordOut;
uniform vec4 u_color;
#ifdef RGD
uniform sampler2D u_alphaTexture;
#endif
#ifdef USE_WRITE
uniform float u_whiteRate;
#endif
#ifdef USE_FLOW
uniform vec3 u_flowURotOffset;
uniform vec3 u_flowVRotOffset;
uniform sampler2D u_flow;
uniform vec4 u_flowColor;
#ifdef USE_FLOW_MASK
uniform sampler2D u_flowMask;
#endif
#ifdef USE_FLOW2
uniform vec3 u_flowURotOffset2;
uniform vec3 u_flowVRotOffset2;
uniform sampler2D u_flow2;
uniform vec4 u_flowColor2;
#ifdef USE_FLOW_MASK2
uniform sampler2D u_flowMask2;
#endif
#endif
#endif
#ifdef SPECULAR
varying vec3 v_normal;
uniform vec4 u_lightDirPow1;
uniform vec4 u_lightDirPow2;
uniform vec4 u_lightDirPow3;
uniform vec3 u_lightColor1;
uniform vec3 u_lightColor2;
uniform vec3 u_lightColor3;
uniform sampler2D u_specularTexture;
#endif

void main() {
  vec2 uv = TextureCoordOut;
  vec4 color = texture2D(GX_Texture0, uv);
#ifdef RGD
  color.a = texture2D(u_alphaTexture, uv).r;
#endif
#ifdef USE_ALPHA
  if (color.a < 0.7) discard;
#endif
#ifdef USE_WRITE
  float v = u_whiteRate * color.a;
  color.rgb = mix(color.rgb, vec3(1.0), v);
#endif
  vec4 result = color * u_color;
#ifdef USE_FLOW
  vec2 flowUV = vec2(uv.x * u_flowURotOffset.x + uv.y * u_flowURotOffset.y + u_flowURotOffset.z,
                     uv.x * u_flowVRotOffset.x + uv.y * u_flowVRotOffset.y + u_flowVRotOffset.z);
  vec4 flow = texture2D(u_flow, flowUV) * u_flowColor;
#ifdef USE_FLOW_MASK
  flow *= texture2D(u_flowMask, uv);
#endif
#ifdef USE_FLOW_LIGHT
  result += flow * flow;
#else
  result += flow;
#endif
#ifdef USE_FLOW2
  vec2 flowUV2 = vec2(uv.x * u_flowURotOffset2.x + uv.y * u_flowURotOffset2.y + u_flowURotOffset2.z,
                      uv.x * u_flowVRotOffset2.x + uv.y * u_flowVRotOffset2.y + u_flowVRotOffset2.z);
  vec4 flow2 = texture2D(u_flow2, flowUV2) * u_flowColor2;
#ifdef USE_FLOW_MASK2
  flow2 *= texture2D(u_flowMask2, uv);
#endif
#ifdef USE_FLOW_LIGHT2
  result += flow2 * flow2;
#else
  result += flow2;
#endif
#endif
#endif
#ifdef SPECULAR
  vec3 normal = normalize(v_normal);
  vec3 light = pow(max(0.0, dot(normal, u_lightDirPow1.xyz)), u_lightDirPow1.w) * u_lightColor1
             + pow(max(0.0, dot(normal, u_lightDirPow2.xyz)), u_lightDirPow2.w) * u_lightColor2
             + pow(max(0.0, dot(normal, u_lightDirPow3.xyz)), u_lightDirPow3.w) * u_lightColor3;
  result.rgb += light * texture2D(u_specularTexture, uv).rgb;
#endif
  gl_FragColor = result;
}
)";

// Flattens a point onto the plane y = 0 of the space u_matrixShadowPre maps into. The lean must be
// added before y is cleared, because it grows with height: at y = 2 and a scale of (0.5, 0), x
// moves by 1. RealY saves the height for the CLIP test, also before it is lost.
#define SKIN_SHADOW_BODY \
  "uniform mat4 u_matrixShadowPre;\n" \
  "uniform vec2 u_shadowYScale;\n" \
  "#ifdef CLIP\n" \
  "varying float RealY;\n" \
  "#endif\n" \
  "#ifdef USE_ALPHA\n" \
  "varying mediump vec2 TextureCoordOut;\n" \
  "#endif\n" \
  "\n" \
  "vec4 shadowPosition(vec4 position) {\n" \
  "  vec4 p = u_matrixShadowPre * position;\n" \
  "  p.x += u_shadowYScale.x * p.y;\n" \
  "  p.z += u_shadowYScale.y * p.y;\n" \
  "#ifdef CLIP\n" \
  "  RealY = p.y;\n" \
  "#endif\n" \
  "  p.y = 0.0;\n" \
  "  return GX_MVPMatrix * p;\n" \
  "}\n" \
  "\n"

const char* const kSkinShadowVertex = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
)" SKIN_SHADOW_BODY R"(
void main() {
  gl_Position = shadowPosition(a_position);
#ifdef USE_ALPHA
  TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
#endif
}
)";

// The palette comes first because it declares a_position and a_texCoord; the shadow step then
// flattens the already skinned point.
const char* const kSkinShadowVertexSkinned = SKIN_SHADER_PALETTE SKIN_SHADOW_BODY R"(
void main() {
  skinRows();
  gl_Position = shadowPosition(skinPoint(vec4(a_position, 1.0)));
#ifdef USE_ALPHA
  TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
#endif
}
)";

// RealY is interpolated, so a triangle crossing height zero is cut per pixel, not dropped whole.
// RGD picks the red channel as the alpha source. The sampler uniform is u_aplhaTexture here but
// u_alphaTexture in the model fragment, so code that sets it must use the name of its program.
const char* const kSkinShadowFragment = R"(#ifdef CLIP
varying float RealY;
#endif
#ifdef USE_ALPHA
varying mediump vec2 TextureCoordOut;
uniform sampler2D u_aplhaTexture;
#endif

void main() {
#ifdef CLIP
  if (RealY < 0.0) discard;
#endif
#ifdef USE_ALPHA
  vec4 a = texture2D(u_aplhaTexture, TextureCoordOut);
#ifdef RGD
  if (a.r < 0.7) discard;
#else
  if (a.a < 0.7) discard;
#endif
#endif
  gl_FragColor = vec4(1.0, 1.0, 1.0, 1.0);
}
)";

// The scrolling normal map bends the lookup into GX_Texture1, with 0.5 in the map meaning no
// shift. At uv.y = 1 the rate is 0 and the lookup is undistorted at full blend; at uv.y = 0 the
// rate is 0.12 and the blend (1 - 0.96) * 1.5 = 0.06, almost pure u_color. uv.y must not exceed 1,
// as pow of a negative base is undefined. The gather term grows away from uv.x = 0.5.
const char* const kSkinWaterFragment = R"(varying mediump vec2 TextureCoordOut;
uniform vec4 u_color;
uniform float u_flowOffset;
uniform float u_gatherRate;
uniform sampler2D u_reflect;

void main() {
  vec2 uv = TextureCoordOut;
  vec3 normal = texture2D(GX_Texture0, vec2(uv.x, uv.y + u_flowOffset)).xyz * 2.0 - 1.0;
  float rate = 0.12 * pow(1.0 - uv.y, 1.5);
  vec2 colorUV = vec2(uv.x + normal.x * rate + (uv.x - 0.5) * u_gatherRate * rate, uv.y + normal.y * rate);
  vec4 color = texture2D(GX_Texture1, colorUV);
  float blend = min(1.0, (1.0 - rate * 8.0) * 1.5);
  gl_FragColor = mix(u_color, color, blend);
}
)";

// Needs positions only, with no texture coordinates or uniforms of its own.
const char* const kSkinClipVertex = R"(attribute vec4 a_position;

void main() {
  gl_Position = GX_MVPMatrix * a_position;
}
)";

const char* const kSkinClipFragment = R"(void main() {
  gl_FragColor = vec4(1.0, 1.0, 1.0, 1.0);
}
)";

#undef SKIN_SHADER_PALETTE
#undef SKIN_SHADOW_BODY

}  // namespace gx
