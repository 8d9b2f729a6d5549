attribute vec4 a_position;
attribute vec2 a_texcoord;
attribute vec4 a_color;
uniform float u_alpha;

varying lowp vec4 v_color;
varying lowp vec2 v_texcoord;

void main() {
  v_color = vec4(a_color.rgb * a_color.a * u_alpha, a_color.a * u_alpha);
  v_texcoord = a_texcoord;
  gl_Position = GX_MVPMatrix * a_position;
}
