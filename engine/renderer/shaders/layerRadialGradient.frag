uniform vec4 u_startColor;
uniform vec4 u_endColor;
uniform vec2 u_center;
uniform float u_radius;
uniform float u_expand;

void main() {
  float d = distance(gl_FragCoord.xy, u_center) / u_radius;
  if (d <= 1.0) {
    if (d <= u_expand)
      gl_FragColor = u_startColor;
    else
      gl_FragColor = mix(u_startColor, u_endColor, (d - u_expand) / (1.0 - u_expand));
  } else {
    gl_FragColor = vec4(0.0);
  }
}
