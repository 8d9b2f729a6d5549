#pragma once
// Textured quads drawn as triangles through one index array shared by every quad
// command, grown on demand. A grown array's predecessor stays alive with the
// command that replaced it, so commands queued earlier in the frame keep valid
// indices.
#include <memory>
#include <vector>

#include "renderer/TrianglesCommand.h"

namespace gx {

class QuadCommand : public TrianglesCommand {
 public:
  // The shared array never holds more indices than this (10922 whole quads).
  static constexpr int kMaxIndices = 65536;
  static constexpr int kMaxQuadsPerDraw = kMaxIndices / 6;

  QuadCommand();
  ~QuadCommand() override;

  // A command of more quads than one index array covers keeps all its quads; the
  // renderer draws it in runs of at most kMaxQuadsPerDraw quads.
  void init(float globalOrder, GLuint textureID, GLProgramState* glProgramState, BlendFunc blendType,
            TexturedQuad* quads, int quadCount, const Mat4& mv, uint32_t flags);
  void init(float globalOrder, Texture2D* texture, GLProgramState* glProgramState, BlendFunc blendType,
            TexturedQuad* quads, int quadCount, const Mat4& mv, uint32_t flags);

  // The shared array, for tests and statistics.
  static const unsigned short* sharedIndices();
  static int sharedIndexCapacity();
  // Frees the shared array (commands still holding retired arrays keep theirs).
  static void releaseSharedIndices();
  int getIndexSize() const { return indexSize_; }
  size_t getRetiredArrayCount() const { return retired_.size(); }

 private:
  void reIndex(int indexCount);
  Triangles makeTriangles(TexturedQuad* quads, int quadCount);

  int indexSize_ = -1;
  std::vector<std::unique_ptr<unsigned short[]>> retired_;
};

}  // namespace gx
