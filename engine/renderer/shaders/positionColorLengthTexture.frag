precision lowp float;

varying lowp vec4 v_color;
varying lowp vec2 v_texcoord;

void main() {
  // A disc: full colour inside the unit circle of the texture coordinates.
  gl_FragColor = v_color * step(0.0, 1.0 - length(v_texcoord));
}
