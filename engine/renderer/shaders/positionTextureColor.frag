precision lowp float;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
  gl_FragColor = v_fragmentColor * texture2D(GX_Texture0, v_texCoord);
}
