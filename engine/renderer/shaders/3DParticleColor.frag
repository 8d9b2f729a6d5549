varying lowp vec4 ColorOut;
uniform vec4 u_color;

void main() {
  gl_FragColor = ColorOut * u_color;
}
