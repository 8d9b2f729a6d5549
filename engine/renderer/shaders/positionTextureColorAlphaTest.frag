precision lowp float;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float GX_alpha_value;

void main() {
  vec4 texColor = texture2D(GX_Texture0, v_texCoord);
  if (texColor.a <= GX_alpha_value) discard;
  gl_FragColor = texColor * v_fragmentColor;
}
