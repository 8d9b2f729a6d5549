uniform samplerCube u_Env;
uniform vec4 u_color;

varying vec3 v_reflect;

void main() {
  gl_FragColor = textureCube(u_Env, v_reflect) * u_color;
}
