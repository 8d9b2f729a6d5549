varying mediump vec2 TextureCoordOut;
uniform vec4 u_color;

void main() {
  gl_FragColor = texture2D(GX_Texture0, TextureCoordOut) * u_color;
}
