// GLSL ES 1.00 bodies of the effect programs. The engine puts its own header
// (precision, GX_MVPMatrix, GX_NormalMatrix, GX_Texture0/1) before them.
#include "fx/FxProgramSources.h"

namespace gx::fx {

// Without UV_EXTEND the texture coordinate goes through the same affine map as
// TextureTransform::map: axes (1, 0) and (0, -1) with offset (0, 1) take (0.25, 0.25) to (0.25,
// 0.75). With UV_EXTEND the vertices carry finished coordinates, the main ones in xy and the
// mask's in zw, and the axis and offset uniforms do not exist. HAS_VERTEX_ALPHA copies the alpha
// into all four channels and ignores the vertex rgb.
const char* const kFxPlainVertex = R"(attribute vec4 a_position;
#ifdef UV_EXTEND
attribute vec4 a_texCoord;
#else
attribute vec2 a_texCoord;
uniform vec2 u_uAxis;
uniform vec2 u_vAxis;
uniform vec2 u_uvOffset;
#ifdef TEXTURE1_MASK
uniform vec2 u_uAxisMask;
uniform vec2 u_vAxisMask;
uniform vec2 u_uvOffsetMask;
#endif
#endif
#ifdef HAS_VERTEX_COLOR
attribute vec4 a_color;
varying vec4 v_color;
#endif
#ifdef HAS_NORMAL
attribute vec3 a_normal;
varying vec3 v_normal;
#endif
#ifdef HORIZON_KILL
uniform mat4 u_horizonMatrix;
varying float v_horizon;
#endif
varying vec2 v_texCoord;
#ifdef TEXTURE1_MASK
varying vec2 v_maskCoord;
#endif

void main() {
  gl_Position = GX_MVPMatrix * a_position;
#ifdef HAS_NORMAL
  v_normal = normalize(GX_NormalMatrix * a_normal);
#endif
#ifdef UV_EXTEND
  v_texCoord = a_texCoord.xy;
#ifdef TEXTURE1_MASK
  v_maskCoord = a_texCoord.zw;
#endif
#else
  v_texCoord = u_uvOffset + u_uAxis * a_texCoord.x + u_vAxis * a_texCoord.y;
#ifdef TEXTURE1_MASK
  v_maskCoord = u_uvOffsetMask + u_uAxisMask * a_texCoord.x + u_vAxisMask * a_texCoord.y;
#endif
#endif
#ifdef HAS_VERTEX_COLOR
#ifdef HAS_VERTEX_ALPHA
  v_color = vec4(a_color.a);
#else
  v_color = a_color;
#endif
#endif
#ifdef HORIZON_KILL
  v_horizon = (u_horizonMatrix * a_position).y;
#endif
}
)";

// Builds the position from a_uvah alone: z times u_udhc.w is the angle, and w runs from 0 at the
// bottom to 1 at the top, blending the radius from u_udhc.y to u_udhc.x. With u_udhc (2, 4, 10,
// 6.28), z 0.25 and w 0.5, the angle is 1.57, the radius 3 and the height 5, so the point is about
// (0, 5, 3). No colour or normal varying is written, so the cylinder bit cannot be combined with
// bits whose fragment code reads them.
const char* const kFxCylinderVertex = R"(attribute vec4 a_uvah;
uniform vec4 u_udhc;
uniform vec2 u_uAxis;
uniform vec2 u_vAxis;
uniform vec2 u_uvOffset;
#ifdef TEXTURE1_MASK
uniform vec2 u_uAxisMask;
uniform vec2 u_vAxisMask;
uniform vec2 u_uvOffsetMask;
varying vec2 v_maskCoord;
#endif
#ifdef HORIZON_KILL
uniform mat4 u_horizonMatrix;
varying float v_horizon;
#endif
varying vec2 v_texCoord;

void main() {
  float angle = u_udhc.w * a_uvah.z;
  float radius = a_uvah.w * u_udhc.x + (1.0 - a_uvah.w) * u_udhc.y;
  vec4 position = vec4(cos(angle) * radius, a_uvah.w * u_udhc.z, sin(angle) * radius, 1.0);
  gl_Position = GX_MVPMatrix * position;
  v_texCoord = u_uvOffset + u_uAxis * a_uvah.x + u_vAxis * a_uvah.y;
#ifdef TEXTURE1_MASK
  v_maskCoord = u_uvOffsetMask + u_uAxisMask * a_uvah.x + u_vAxisMask * a_uvah.y;
#endif
#ifdef HORIZON_KILL
  v_horizon = (u_horizonMatrix * position).y;
#endif
}
)";

// Each joint takes three consecutive palette entries, the rows of an affine matrix, so joint 5
// reads entries 15 to 17. The weight tests are nested, so weights have to come in descending
// order: (0.5, 0, 0.5, 0) stops at the second, loses the third and halves the position, as nothing
// is renormalised. Normals use w = 0 so that the joint's translation does not move them. UV_EXTEND
// has no effect in this body; the texture uniforms are needed even then.
const char* const kFxSkinnedVertex = R"(attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_blendWeight;
attribute vec4 a_blendIndex;
const int SKINNING_JOINT_COUNT = 60;
uniform vec4 u_matrixPalette[SKINNING_JOINT_COUNT * 3];
uniform vec2 u_uAxis;
uniform vec2 u_vAxis;
uniform vec2 u_uvOffset;
#ifdef TEXTURE1_MASK
uniform vec2 u_uAxisMask;
uniform vec2 u_vAxisMask;
uniform vec2 u_uvOffsetMask;
varying vec2 v_maskCoord;
#endif
#ifdef HAS_VERTEX_COLOR
attribute vec4 a_color;
varying vec4 v_color;
#endif
#ifdef HAS_NORMAL
attribute vec3 a_normal;
varying vec3 v_normal;
#endif
#ifdef HORIZON_KILL
uniform mat4 u_horizonMatrix;
varying float v_horizon;
#endif
varying vec2 v_texCoord;

void main() {
  float w = a_blendWeight[0];
  int i = int(a_blendIndex[0]) * 3;
  vec4 row0 = u_matrixPalette[i] * w;
  vec4 row1 = u_matrixPalette[i + 1] * w;
  vec4 row2 = u_matrixPalette[i + 2] * w;
  w = a_blendWeight[1];
  if (w > 0.0) {
    i = int(a_blendIndex[1]) * 3;
    row0 += u_matrixPalette[i] * w;
    row1 += u_matrixPalette[i + 1] * w;
    row2 += u_matrixPalette[i + 2] * w;
    w = a_blendWeight[2];
    if (w > 0.005) {
      i = int(a_blendIndex[2]) * 3;
      row0 += u_matrixPalette[i] * w;
      row1 += u_matrixPalette[i + 1] * w;
      row2 += u_matrixPalette[i + 2] * w;
      w = a_blendWeight[3];
      if (w > 0.01) {
        i = int(a_blendIndex[3]) * 3;
        row0 += u_matrixPalette[i] * w;
        row1 += u_matrixPalette[i + 1] * w;
        row2 += u_matrixPalette[i + 2] * w;
      }
    }
  }
  vec4 p = vec4(a_position, 1.0);
  vec4 position = vec4(dot(p, row0), dot(p, row1), dot(p, row2), 1.0);
  gl_Position = GX_MVPMatrix * position;
#ifdef HAS_NORMAL
  vec4 n = vec4(a_normal, 0.0);
  v_normal = normalize(GX_NormalMatrix * vec3(dot(n, row0), dot(n, row1), dot(n, row2)));
#endif
  v_texCoord = u_uvOffset + u_uAxis * a_texCoord.x + u_vAxis * a_texCoord.y;
#ifdef TEXTURE1_MASK
  v_maskCoord = u_uvOffsetMask + u_uAxisMask * a_texCoord.x + u_vAxisMask * a_texCoord.y;
#endif
#ifdef HAS_VERTEX_COLOR
#ifdef HAS_VERTEX_ALPHA
  v_color = vec4(a_color.a);
#else
  v_color = a_color;
#endif
#endif
#ifdef HORIZON_KILL
  v_horizon = (u_horizonMatrix * position).y;
#endif
}
)";

const char* const kFxFragment = R"(#ifdef GL_ES
precision mediump float;
#endif
uniform vec4 u_color;
varying vec2 v_texCoord;
#ifdef TEXTURE1_MASK
uniform sampler2D u_textureMask;
varying vec2 v_maskCoord;
#endif
#ifdef HAS_VERTEX_COLOR
varying vec4 v_color;
#endif
#ifdef HAS_NORMAL
varying vec3 v_normal;
#endif
#ifdef RIM
uniform vec3 u_rimColor;
#endif
#ifdef HORIZON_KILL
varying float v_horizon;
#endif

void main() {
#ifdef HORIZON_KILL
  if (v_horizon < 0.0) discard;
#endif
#ifdef UV_REPEAT
  vec2 coord = fract(v_texCoord);
#else
  vec2 coord = v_texCoord;
#endif
  vec4 texel = texture2D(GX_Texture0, coord);
#ifdef RGD
  texel.a = texture2D(GX_Texture1, coord).r;
#endif
#ifdef COLOR_KILL
  if (texel == vec4(0.0)) discard;
#endif
  vec4 colour = texel * u_color;
#ifdef HAS_VERTEX_COLOR
  colour *= v_color;
#endif
#ifdef TEXTURE1_MASK
#ifdef UV_REPEAT
  colour *= texture2D(u_textureMask, fract(v_maskCoord)).r;
#else
  colour *= texture2D(u_textureMask, v_maskCoord).r;
#endif
#endif
#ifdef RIM
  float rim = clamp(1.25 - dot(v_normal, vec3(0.0, 0.0, 1.0)), 0.0, 1.0);
#ifdef HAS_VERTEX_COLOR
  colour = u_color * v_color.a + rim * rim * vec4(u_rimColor, 1.0);
#else
  colour = u_color + rim * rim * vec4(u_rimColor, 1.0);
#endif
#endif
  gl_FragColor = colour;
}
)";

}  // namespace gx::fx
