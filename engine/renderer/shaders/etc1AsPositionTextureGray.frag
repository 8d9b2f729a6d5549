// Alpha from the companion on unit 1; the colour premultiplied, then grey.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

void main() {
  vec4 color = texture2D(GX_Texture0, v_texCoord);
  color.a = texture2D(GX_Texture1, v_texCoord).r;
  color.rgb *= color.a;
  color *= v_fragmentColor;
  float grey = dot(color.rgb, vec3(0.2126, 0.7152, 0.0722));
  gl_FragColor = vec4(grey, grey, grey, color.a);
}
