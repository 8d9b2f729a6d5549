// Colour from unit 0, alpha from the red channel of unit 1, times u_color.
varying mediump vec2 v_texCoord;
uniform vec4 u_color;

void main() {
  vec4 color = texture2D(GX_Texture0, v_texCoord);
  color.a = texture2D(GX_Texture1, v_texCoord).r;
  gl_FragColor = color * u_color;
}
