/*
 * Holds a triangle mesh that either owns its vertex and index arrays or merely points at someone
 * else's. isVertsOwner records which, and each way of replacing the mesh first calls
 * releaseArrays(), which deletes owned arrays only. Copies always get arrays of their own, even
 * from a mesh that borrows. Borrowed arrays must outlive their use here.
 */
#include "scene/PolygonInfo.h"

#include <algorithm>
#include <new>

namespace gx {
namespace {
unsigned short kPolygonQuadIndices[6] = {0, 1, 2, 3, 2, 1};
}  // namespace

// The assignment releases the old arrays first, so the members need valid initial values before it
// runs.
PolygonInfo::PolygonInfo(const PolygonInfo& other) { *this = other; }

PolygonInfo& PolygonInfo::operator=(const PolygonInfo& other) {
  if (this == &other) return *this;
  releaseArrays();
  filename = other.filename;
  rect = other.rect;
  isVertsOwner = true;
  const int vc = other.triangles.vertCount, ic = other.triangles.indexCount;
  auto* verts = vc > 0 ? new (std::nothrow) TexturedVertex[vc] : nullptr;
  auto* indices = ic > 0 ? new (std::nothrow) unsigned short[ic] : nullptr;
  // If either allocation fails, both are dropped and the mesh is left empty, though filename and
  // rect are already copied.
  if ((vc > 0 && !verts) || (ic > 0 && !indices)) {
    delete[] verts;
    delete[] indices;
    triangles = {};
    return *this;
  }
  if (vc > 0) std::copy(other.triangles.verts, other.triangles.verts + vc, verts);
  if (ic > 0) std::copy(other.triangles.indices, other.triangles.indices + ic, indices);
  triangles = {verts, indices, vc, ic};
  return *this;
}

PolygonInfo::~PolygonInfo() { releaseArrays(); }

void PolygonInfo::releaseArrays() {
  if (isVertsOwner) {
    delete[] triangles.verts;
    delete[] triangles.indices;
  }
  triangles = {};
}

void PolygonInfo::pointAtQuad(TexturedQuad* quad) {
  releaseArrays();
  isVertsOwner = false;
  // The quad is read as four consecutive vertices; the shared index table must never be deleted.
  triangles = {reinterpret_cast<TexturedVertex*>(quad), kPolygonQuadIndices, 4, 6};
}

void PolygonInfo::pointAtTriangles(const TrianglesCommand::Triangles& other) {
  releaseArrays();
  isVertsOwner = false;
  triangles = other;
}

// Both arrays must come from new[], since releaseArrays() uses delete[].
void PolygonInfo::adoptArrays(TexturedVertex* verts, int vertCount, unsigned short* indices, int indexCount) {
  releaseArrays();
  isVertsOwner = true;
  triangles = {verts, indices, vertCount, indexCount};
}

float PolygonInfo::getArea() const {
  float area = 0;
  const TexturedVertex* v = triangles.verts;
  const unsigned short* idx = triangles.indices;
  if (!v || !idx) return 0;
  for (int i = 0; i + 2 < triangles.indexCount; i += 3) {
    const Vec3& a = v[idx[i]].vertices;
    const Vec3& b = v[idx[i + 1]].vertices;
    const Vec3& c = v[idx[i + 2]].vertices;
    // The area is signed: (0, 0), (10, 0), (0, 10) gives 50, and the opposite winding gives -50.
    area += (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) / 2;
  }
  return area;
}

}  // namespace gx
