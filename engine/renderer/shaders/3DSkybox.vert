attribute vec3 a_position;
uniform mat4 u_cameraRot;

varying vec3 v_reflect;

void main() {
  vec4 reflect = u_cameraRot * vec4(a_position, 1.0);
  v_reflect = reflect.xyz;
  // Always on the far plane.
  gl_Position = vec4(a_position.xy, 1.0, 1.0);
}
