#pragma once
// A triangle mesh a sprite draws: vertices, 16-bit indices, the image area it
// covers (pixels) and the image's file name. It either owns its arrays or points
// at arrays that live elsewhere (a sprite's quad or nine-slice grid).
#include <string>

#include "base/Rect.h"
#include "renderer/TrianglesCommand.h"

namespace gx {

class PolygonInfo {
 public:
  PolygonInfo() = default;
  PolygonInfo(const PolygonInfo& other);
  PolygonInfo& operator=(const PolygonInfo& other);
  ~PolygonInfo();

  // Points at the quad's four vertices and the fixed quad indices, not owning.
  void pointAtQuad(TexturedQuad* quad);
  // Takes the pointers and counts, not owning.
  void pointAtTriangles(const TrianglesCommand::Triangles& triangles);
  // Takes arrays from new[] and owns them.
  void adoptArrays(TexturedVertex* verts, int vertCount, unsigned short* indices, int indexCount);

  int getVertCount() const { return triangles.vertCount; }
  int getTrianglesCount() const { return triangles.indexCount / 3; }
  // Signed: clockwise triangles count negative.
  float getArea() const;
  const Rect& getRect() const { return rect; }
  void setRect(const Rect& r) { rect = r; }
  const std::string& getFilename() const { return filename; }
  void setFilename(const std::string& name) { filename = name; }
  bool ownsArrays() const { return isVertsOwner; }

  TrianglesCommand::Triangles triangles;
  bool isVertsOwner = true;
  Rect rect;
  std::string filename;

 private:
  void releaseArrays();
};

}  // namespace gx
