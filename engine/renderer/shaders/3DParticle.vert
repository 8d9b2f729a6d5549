attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;

varying mediump vec2 TextureCoordOut;
varying lowp vec4 ColorOut;

void main() {
  ColorOut = a_color;
  TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
  gl_Position = GX_PMatrix * a_position;
}
