// Colour from unit 0, alpha from the red channel of the companion on unit 1.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

void main() {
  vec4 color = texture2D(GX_Texture0, v_texCoord);
  color.a = texture2D(GX_Texture1, v_texCoord).r;
  gl_FragColor = color * v_fragmentColor;
}
