// Light counts (MAX_*_LIGHT_NUM) and USE_NORMAL_MAPPING are defined ahead of this text.
attribute vec3 a_position;
attribute vec4 a_blendWeight;
attribute vec4 a_blendIndex;
attribute vec2 a_texCoord;
attribute vec3 a_normal;
#ifdef USE_NORMAL_MAPPING
attribute vec3 a_tangent;
attribute vec3 a_binormal;
#endif

const int SKINNING_JOINT_COUNT = 60;
uniform vec4 u_matrixPalette[SKINNING_JOINT_COUNT * 3];

#if MAX_POINT_LIGHT_NUM
uniform vec3 u_PointLightSourcePosition[MAX_POINT_LIGHT_NUM];
varying vec3 v_vertexToPointLightDirection[MAX_POINT_LIGHT_NUM];
#endif
#if MAX_SPOT_LIGHT_NUM
uniform vec3 u_SpotLightSourcePosition[MAX_SPOT_LIGHT_NUM];
varying vec3 v_vertexToSpotLightDirection[MAX_SPOT_LIGHT_NUM];
#endif

varying mediump vec2 TextureCoordOut;
varying vec3 v_normal;
#ifdef USE_NORMAL_MAPPING
varying vec3 v_tangent;
varying vec3 v_binormal;
#endif

void skin(out vec4 position, out vec3 normal) {
  vec4 row0 = vec4(0.0), row1 = vec4(0.0), row2 = vec4(0.0);
  for (int i = 0; i < 4; ++i) {
    float weight = a_blendWeight[i];
    if (weight > 0.0) {
      int index = int(a_blendIndex[i]) * 3;
      row0 += u_matrixPalette[index] * weight;
      row1 += u_matrixPalette[index + 1] * weight;
      row2 += u_matrixPalette[index + 2] * weight;
    }
  }
  vec4 p = vec4(a_position, 1.0);
  position = vec4(dot(p, row0), dot(p, row1), dot(p, row2), 1.0);
  normal = vec3(dot(a_normal, row0.xyz), dot(a_normal, row1.xyz), dot(a_normal, row2.xyz));
}

void main() {
  vec4 position;
  vec3 normal;
  skin(position, normal);
  vec4 ePosition = GX_MVMatrix * position;
#if MAX_POINT_LIGHT_NUM
  for (int i = 0; i < MAX_POINT_LIGHT_NUM; ++i)
    v_vertexToPointLightDirection[i] = u_PointLightSourcePosition[i] - ePosition.xyz;
#endif
#if MAX_SPOT_LIGHT_NUM
  for (int i = 0; i < MAX_SPOT_LIGHT_NUM; ++i)
    v_vertexToSpotLightDirection[i] = u_SpotLightSourcePosition[i] - ePosition.xyz;
#endif
  v_normal = GX_NormalMatrix * normal;
#ifdef USE_NORMAL_MAPPING
  v_tangent = GX_NormalMatrix * a_tangent;
  v_binormal = GX_NormalMatrix * a_binormal;
#endif
  TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
  gl_Position = GX_PMatrix * ePosition;
}
