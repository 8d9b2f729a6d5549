attribute vec4 a_position;

void main() {
  gl_Position = GX_MVPMatrix * a_position;
}
