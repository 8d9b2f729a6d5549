attribute vec3 a_position;
attribute vec4 a_blendWeight;
attribute vec4 a_blendIndex;
attribute vec2 a_texCoord;

const int SKINNING_JOINT_COUNT = 60;
// Three rows of a 3x4 matrix per joint.
uniform vec4 u_matrixPalette[SKINNING_JOINT_COUNT * 3];

varying mediump vec2 TextureCoordOut;

vec4 skinnedPosition() {
  vec4 row0 = vec4(0.0), row1 = vec4(0.0), row2 = vec4(0.0);
  for (int i = 0; i < 4; ++i) {
    float weight = a_blendWeight[i];
    if (weight > 0.0) {
      int index = int(a_blendIndex[i]) * 3;
      row0 += u_matrixPalette[index] * weight;
      row1 += u_matrixPalette[index + 1] * weight;
      row2 += u_matrixPalette[index + 2] * weight;
    }
  }
  vec4 p = vec4(a_position, 1.0);
  return vec4(dot(p, row0), dot(p, row1), dot(p, row2), 1.0);
}

void main() {
  gl_Position = GX_MVPMatrix * skinnedPosition();
  TextureCoordOut = vec2(a_texCoord.x, 1.0 - a_texCoord.y);
}
