varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_textColor;

void main() {
  // The glyph's distance to its edge sits in the alpha channel, 0.5 on the edge.
  float dist = texture2D(GX_Texture0, v_texCoord).a;
  float alpha = smoothstep(0.45, 0.55, dist) * u_textColor.a;
  gl_FragColor = v_fragmentColor * vec4(u_textColor.rgb, alpha);
}
