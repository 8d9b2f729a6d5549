#pragma once
// Sources of the skinned-model programs (defines are put in front by SkinShader).

namespace gx {

extern const char* const kSkinModelVertex;
extern const char* const kSkinModelVertexSkinned;
extern const char* const kSkinModelFragment;
extern const char* const kSkinShadowVertex;
extern const char* const kSkinShadowVertexSkinned;
extern const char* const kSkinShadowFragment;
extern const char* const kSkinWaterFragment;
extern const char* const kSkinClipVertex;
extern const char* const kSkinClipFragment;

}  // namespace gx
