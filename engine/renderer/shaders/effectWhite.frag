precision lowp float;

uniform float s_whiteRate;

void main() {
  vec4 c = effectSample(v_texCoord);
  if (s_whiteRate > 0.0 && c.a > 0.0)
    c.rgb = min(c.rgb + vec3(s_whiteRate * c.a), vec3(1.0));
  gl_FragColor = c * v_fragmentColor;
}
