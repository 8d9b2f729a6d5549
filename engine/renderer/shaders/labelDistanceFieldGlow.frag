varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_textColor;
uniform vec4 u_effectColor;

void main() {
  float dist = texture2D(GX_Texture0, v_texCoord).a;
  float alpha = smoothstep(0.45, 0.55, dist);
  float glow = smoothstep(0.1, 0.5, dist);
  vec4 glowColor = vec4(u_effectColor.rgb, u_effectColor.a * glow);
  vec4 color = mix(glowColor, u_textColor, alpha);
  gl_FragColor = v_fragmentColor * color;
}
