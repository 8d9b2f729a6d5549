// Light counts (MAX_*_LIGHT_NUM) and USE_NORMAL_MAPPING are defined ahead of this text.
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec3 a_normal;
#ifdef USE_NORMAL_MAPPING
attribute vec3 a_tangent;
attribute vec3 a_binormal;
#endif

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

void main() {
  vec4 ePosition = GX_MVMatrix * a_position;
#if MAX_POINT_LIGHT_NUM
  for (int i = 0; i < MAX_POINT_LIGHT_NUM; ++i)
    v_vertexToPointLightDirection[i] = u_PointLightSourcePosition[i].xyz - ePosition.xyz;
#endif
#if MAX_SPOT_LIGHT_NUM
  for (int i = 0; i < MAX_SPOT_LIGHT_NUM; ++i)
    v_vertexToSpotLightDirection[i] = u_SpotLightSourcePosition[i] - ePosition.xyz;
#endif
  v_normal = GX_NormalMatrix * a_normal;
#ifdef USE_NORMAL_MAPPING
  v_tangent = GX_NormalMatrix * a_tangent;
  v_binormal = GX_NormalMatrix * a_binormal;
#endif
  TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
  gl_Position = GX_PMatrix * ePosition;
}
