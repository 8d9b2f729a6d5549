precision lowp float;

void main() {
  vec4 c = effectSample(v_texCoord) * v_fragmentColor;
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(grey, grey, grey, c.a);
}
