varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
  vec4 c = texture2D(GX_Texture0, v_texCoord) * v_fragmentColor;
  float grey = dot(c.rgb, vec3(0.2126, 0.7152, 0.0722));
  gl_FragColor = vec4(grey, grey, grey, c.a);
}
