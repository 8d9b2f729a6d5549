precision lowp float;

uniform vec4 s_colorMatrixR;
uniform vec4 s_colorMatrixG;
uniform vec4 s_colorMatrixB;

void main() {
  vec4 c = effectSample(v_texCoord);
  vec4 m = vec4(dot(s_colorMatrixR, c), dot(s_colorMatrixG, c), dot(s_colorMatrixB, c), c.a);
  gl_FragColor = m * v_fragmentColor;
}
