varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

void main() {
  gl_FragColor = vec4(v_fragmentColor.rgb,
                      v_fragmentColor.a * texture2D(GX_Texture0, v_texCoord).a);
}
