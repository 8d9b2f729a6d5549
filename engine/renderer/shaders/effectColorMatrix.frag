precision lowp float;

// Rows of the 3 x 3 colour transform.
uniform vec3 s_colorMatrixR;
uniform vec3 s_colorMatrixG;
uniform vec3 s_colorMatrixB;

void main() {
  vec4 c = effectSample(v_texCoord);
  vec4 m = vec4(dot(s_colorMatrixR, c.rgb), dot(s_colorMatrixG, c.rgb), dot(s_colorMatrixB, c.rgb), c.a);
  gl_FragColor = m * v_fragmentColor;
}
