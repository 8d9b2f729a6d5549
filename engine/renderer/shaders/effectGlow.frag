precision lowp float;

// The picture's rectangle in the texture: two opposite corners (a flipped
// sprite gives them swapped).
uniform vec4 s_border;
uniform vec3 s_color;
uniform float s_intensity;
uniform vec2 s_radius;
uniform int s_type;

// The picture inside its rectangle, nothing outside: the grown quad reaches into
// whatever lies around the picture in its texture (a sheet's next frame).
vec4 pictureAt(vec2 uv) {
  vec2 low = min(s_border.xy, s_border.zw);
  vec2 high = max(s_border.xy, s_border.zw);
  if (any(lessThan(uv, low)) || any(greaterThan(uv, high)))
    return vec4(0.0);
  return effectSample(uv);
}

float alphaAt(vec2 uv) { return pictureAt(uv).a; }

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
  vec4 picture = pictureAt(v_texCoord);
  float glow;
  if (s_type == 4)
    glow = ring(v_texCoord, 0.5) * 0.66 + ring(v_texCoord, 1.0) * 0.34;
  else
    glow = ring(v_texCoord, 1.0) * 0.4 + ring(v_texCoord, 2.0) * 0.3 +
           ring(v_texCoord, 3.0) * 0.2 + ring(v_texCoord, 4.0) * 0.1;
  glow = clamp(glow * s_intensity, 0.0, 1.0);
  // The glow colour, premultiplied, sits under the picture.
  vec4 under = vec4(s_color * glow, glow);
  gl_FragColor = (picture + under * (1.0 - picture.a)) * v_fragmentColor;
}
