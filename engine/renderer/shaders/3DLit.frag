// Lit colour, or lit texture when GX_LIT_TEXTURE is defined. Light counts
// (MAX_*_LIGHT_NUM) and USE_NORMAL_MAPPING are defined ahead of this text.
#if MAX_DIRECTIONAL_LIGHT_NUM
uniform vec3 u_DirLightSourceColor[MAX_DIRECTIONAL_LIGHT_NUM];
uniform vec3 u_DirLightSourceDirection[MAX_DIRECTIONAL_LIGHT_NUM];
#endif
#if MAX_POINT_LIGHT_NUM
uniform vec3 u_PointLightSourceColor[MAX_POINT_LIGHT_NUM];
uniform float u_PointLightSourceRangeInverse[MAX_POINT_LIGHT_NUM];
varying vec3 v_vertexToPointLightDirection[MAX_POINT_LIGHT_NUM];
#endif
#if MAX_SPOT_LIGHT_NUM
uniform vec3 u_SpotLightSourceColor[MAX_SPOT_LIGHT_NUM];
uniform vec3 u_SpotLightSourceDirection[MAX_SPOT_LIGHT_NUM];
uniform float u_SpotLightSourceInnerAngleCos[MAX_SPOT_LIGHT_NUM];
uniform float u_SpotLightSourceOuterAngleCos[MAX_SPOT_LIGHT_NUM];
uniform float u_SpotLightSourceRangeInverse[MAX_SPOT_LIGHT_NUM];
varying vec3 v_vertexToSpotLightDirection[MAX_SPOT_LIGHT_NUM];
#endif
uniform vec3 u_AmbientLightSourceColor;
uniform vec4 u_color;

#ifdef GX_LIT_TEXTURE
varying mediump vec2 TextureCoordOut;
#ifdef USE_NORMAL_MAPPING
uniform sampler2D u_normalTex;
#endif
#endif

varying vec3 v_normal;
#ifdef USE_NORMAL_MAPPING
varying vec3 v_tangent;
varying vec3 v_binormal;
#endif

vec3 lightAt(vec3 normal, vec3 toLight, vec3 color, float attenuation) {
  return color * max(dot(normal, toLight), 0.0) * attenuation;
}

void main() {
  vec3 normal = normalize(v_normal);
#if defined(GX_LIT_TEXTURE) && defined(USE_NORMAL_MAPPING)
  vec3 bumped = texture2D(u_normalTex, TextureCoordOut).xyz * 2.0 - 1.0;
  normal = normalize(mat3(normalize(v_tangent), normalize(v_binormal), normal) * bumped);
#endif
  vec3 combined = u_AmbientLightSourceColor;
#if MAX_DIRECTIONAL_LIGHT_NUM
  for (int i = 0; i < MAX_DIRECTIONAL_LIGHT_NUM; ++i)
    combined += lightAt(normal, -normalize(u_DirLightSourceDirection[i]),
                        u_DirLightSourceColor[i], 1.0);
#endif
#if MAX_POINT_LIGHT_NUM
  for (int i = 0; i < MAX_POINT_LIGHT_NUM; ++i) {
    vec3 d = v_vertexToPointLightDirection[i] * u_PointLightSourceRangeInverse[i];
    float attenuation = clamp(1.0 - dot(d, d), 0.0, 1.0);
    combined += lightAt(normal, normalize(v_vertexToPointLightDirection[i]),
                        u_PointLightSourceColor[i], attenuation);
  }
#endif
#if MAX_SPOT_LIGHT_NUM
  for (int i = 0; i < MAX_SPOT_LIGHT_NUM; ++i) {
    vec3 d = v_vertexToSpotLightDirection[i] * u_SpotLightSourceRangeInverse[i];
    float attenuation = clamp(1.0 - dot(d, d), 0.0, 1.0);
    vec3 toLight = normalize(v_vertexToSpotLightDirection[i]);
    float cosAngle = dot(toLight, -normalize(u_SpotLightSourceDirection[i]));
    attenuation *= smoothstep(u_SpotLightSourceOuterAngleCos[i],
                              u_SpotLightSourceInnerAngleCos[i], cosAngle);
    combined += lightAt(normal, toLight, u_SpotLightSourceColor[i], attenuation);
  }
#endif
#ifdef GX_LIT_TEXTURE
  vec4 base = texture2D(GX_Texture0, TextureCoordOut) * u_color;
#else
  vec4 base = u_color;
#endif
  gl_FragColor = vec4(base.rgb * combined, base.a);
}
