precision lowp float;

uniform vec4 u_color;
varying vec2 v_texCoord;

void main() {
  gl_FragColor = texture2D(GX_Texture0, v_texCoord) * u_color;
}
