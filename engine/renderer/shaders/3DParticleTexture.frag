varying mediump vec2 TextureCoordOut;
varying lowp vec4 ColorOut;
uniform vec4 u_color;

void main() {
  gl_FragColor = texture2D(GX_Texture0, TextureCoordOut) * ColorOut * u_color;
}
