attribute vec4 a_position;
attribute vec4 a_color;

varying lowp vec4 v_fragmentColor;

void main() {
  gl_Position = GX_MVPMatrix * a_position;
  v_fragmentColor = a_color;
}
