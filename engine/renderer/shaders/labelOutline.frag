varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_effectColor;
uniform vec4 u_textColor;
uniform int u_effectType;  // 0 text and outline, 1 outline only, 2 shadow

void main() {
  // The glyph atlas keeps the outline in red and the glyph fill in alpha.
  vec4 sample = texture2D(GX_Texture0, v_texCoord);
  float fill = sample.a;
  float outline = sample.r;
  if (u_effectType == 0) {
    float a = u_textColor.a * fill + u_effectColor.a * outline * (1.0 - fill);
    vec3 rgb = u_textColor.rgb * fill + u_effectColor.rgb * (1.0 - fill);
    gl_FragColor = v_fragmentColor * vec4(rgb, max(a, 0.0));
  } else if (u_effectType == 1) {
    gl_FragColor = v_fragmentColor * vec4(u_effectColor.rgb, u_effectColor.a * outline * (1.0 - fill));
  } else {
    gl_FragColor = v_fragmentColor * vec4(u_effectColor.rgb, u_effectColor.a * fill);
  }
}
