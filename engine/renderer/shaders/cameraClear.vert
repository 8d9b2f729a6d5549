attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform float depth;

varying mediump vec2 v_texCoord;
varying lowp vec4 v_color;

void main() {
  gl_Position = vec4(a_position.xy, depth, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
}
