precision lowp float;

uniform vec4 s_border;  // the picture's rectangle in the texture: min u, min v, max u, max v
uniform vec4 s_color;
uniform float s_intensity;
uniform vec2 s_radius;
uniform int s_type;

float alphaAt(vec2 uv) {
  if (uv.x < s_border.x || uv.y < s_border.y || uv.x > s_border.z || uv.y > s_border.w)
    return 0.0;
  return effectSample(uv).a;
}

// Mean alpha of eight taps on a ring of the given size around uv.
float ring(vec2 uv, float size) {
  vec2 r = s_radius * size;
  vec2 a = vec2(0.3826, 0.9238) * r;
  vec2 b = vec2(0.9238, 0.3826) * r;
  float sum = alphaAt(uv + vec2(a.x, a.y)) + alphaAt(uv + vec2(-a.x, a.y)) +
              alphaAt(uv + vec2(a.x, -a.y)) + alphaAt(uv + vec2(-a.x, -a.y)) +
              alphaAt(uv + vec2(b.x, b.y)) + alphaAt(uv + vec2(-b.x, b.y)) +
              alphaAt(uv + vec2(b.x, -b.y)) + alphaAt(uv + vec2(-b.x, -b.y));
  return sum / 8.0;
}

void main() {
  vec4 picture = effectSample(v_texCoord);
  float glow;
  if (s_type == 4)
    glow = ring(v_texCoord, 0.5) * 0.66 + ring(v_texCoord, 1.0) * 0.34;
  else
    glow = ring(v_texCoord, 1.0) * 0.4 + ring(v_texCoord, 2.0) * 0.3 +
           ring(v_texCoord, 3.0) * 0.2 + ring(v_texCoord, 4.0) * 0.1;
  glow = clamp(glow * s_intensity, 0.0, 1.0);
  // The glow colour sits under the picture.
  vec4 under = s_color * glow;
  gl_FragColor = (picture + under * (1.0 - picture.a)) * v_fragmentColor;
}
