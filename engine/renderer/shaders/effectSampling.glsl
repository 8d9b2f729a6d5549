// Where a sprite effect finds its picture's alpha: AT0 in GX_Texture0 itself,
// AT1 in the red channel of the right half of GX_Texture0 (colour in the left
// half), AT3 in the red channel of GX_Texture1.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

vec4 effectSample(vec2 uv) {
#if defined(AT3)
  vec4 color = texture2D(GX_Texture0, uv);
  color.a = texture2D(GX_Texture1, uv).r;
  return color;
#elif defined(AT1)
  vec4 color = texture2D(GX_Texture0, uv);
  color.a = texture2D(GX_Texture0, uv + vec2(0.5, 0.0)).r;
  return color;
#else
  return texture2D(GX_Texture0, uv);
#endif
}
