uniform int u_has_alpha;
uniform int u_has_light_map;
uniform sampler2D u_alphaMap;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform sampler2D u_lightMap;
uniform float u_detailSize[4];
uniform vec3 u_lightDir;

varying mediump vec2 v_texCoord;
varying vec3 v_normal;

void main() {
  vec4 lightColor = u_has_light_map <= 0 ? vec4(1.0) : texture2D(u_lightMap, v_texCoord);
  float lightFactor = dot(-u_lightDir, v_normal);
  if (u_has_alpha <= 0) {
    gl_FragColor = texture2D(u_texture0, v_texCoord) * lightColor * lightFactor;
  } else {
    vec4 blend = texture2D(u_alphaMap, v_texCoord);
    vec4 color = texture2D(u_texture0, v_texCoord * u_detailSize[0]) * blend.r +
                 texture2D(u_texture1, v_texCoord * u_detailSize[1]) * blend.g +
                 texture2D(u_texture2, v_texCoord * u_detailSize[2]) * blend.b +
                 texture2D(u_texture3, v_texCoord * u_detailSize[3]) * (1.0 - blend.a);
    gl_FragColor = vec4(color.rgb * lightColor.rgb * lightFactor, 1.0);
  }
}
