attribute vec4 a_position;
attribute vec2 a_texCoord;

varying mediump vec2 TextureCoordOut;

void main() {
  gl_Position = GX_MVPMatrix * a_position;
  TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
}
