attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform float u_alpha;

varying lowp vec4 v_fragmentColor;

void main() {
  gl_Position = GX_MVPMatrix * a_position;
  gl_PointSize = a_texCoord.x;
  v_fragmentColor = vec4(a_color.rgb * a_color.a * u_alpha, a_color.a * u_alpha);
}
