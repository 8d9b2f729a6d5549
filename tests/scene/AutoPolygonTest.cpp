// Meshes traced from the alpha channel of generated images, and mesh areas.
#include <algorithm>
#include <limits>
#include <string>

#include "scene/AutoPolygon.h"
#include "SpriteTestSupport.h"

namespace gx::test {
namespace {

// Generates small PNG images from a predicate over pixel positions, has AutoPolygon trace their
// alpha channel, and compares the resulting meshes with bounds and areas worked out by hand. The
// images go through real files because the tracer is given a file name. Inputs with nothing to
// trace must end in a mesh without vertices. The second test bypasses tracing: it calls the
// outline reduction directly and builds a mesh by hand to check signed area and copying.
class AutoPolygonTest : public SpriteTest {
 protected:
  // A size x size RGBA image, opaque where inside(x, y) holds (row 0 is the top).
  template <typename Inside>
  std::string writeAlpha(const std::string& name, int size, Inside inside) {
    Bytes pixels;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) pixels.insert(pixels.end(), {255, 255, 255, inside(x, y) ? uint8_t(255) : uint8_t(0)});
    writeFile(name, encodePNG(size, size, 6, 8, pixels));
    return name;
  }
  // The limits start inverted at 1e9 and -1e9, so the first vertex replaces all four. A mesh
  // without vertices would come back with a negative size, so check the vertex count first.
  static Rect bounds(const PolygonInfo& mesh) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < mesh.triangles.vertCount; ++i) {
      const Vec3& v = mesh.triangles.verts[i].vertices;
      x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
  }
};

TEST_F(AutoPolygonTest, TracedMeshesCoverTheOpaquePixels) {
  struct Case {
    const char* name;
    bool (*inside)(int, int);
    Rect bounds;
    float area;
  } cases[] = {
      {"square grows by epsilon", [](int x, int y) { return x >= 6 && x < 10 && y >= 6 && y < 10; },
       Rect(4, 4, 8, 8), 64},
      {"opaque covers the image", [](int, int) { return true; }, Rect(0, 0, 16, 16), 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first six characters of the case name give "square.png" and "opaque.png", so those
    // prefixes must stay distinct and usable as file names.
    const std::string file = writeAlpha(std::string(c.name).substr(0, 6) + ".png", 16, c.inside);
    // With an epsilon of 2, the opaque square from 6 to 10 grows to 4 to 12, an 8 x 8 box of area
    // 64. The fully opaque image cannot grow past its own edges and stays at 256.
    PolygonInfo mesh = AutoPolygon::generatePolygon(file, Rect::ZERO, 2.0f, 0.05f);
    ASSERT_GT(mesh.getVertCount(), 2);
    EXPECT_EQ(bounds(mesh), c.bounds);
    EXPECT_NEAR(mesh.getArea(), c.area, 0.5f);
    EXPECT_EQ(mesh.getRect(), Rect(0, 0, 16, 16));
    // Texture coordinates follow the positions (v grows downwards).
    const TexturedVertex& v = mesh.triangles.verts[0];
    EXPECT_FLOAT_EQ(v.texCoords.u, v.vertices.x / 16);
    EXPECT_FLOAT_EQ(v.texCoords.v, (16 - v.vertices.y) / 16);
  }

  // Nothing opaque, and no image at all: empty meshes.
  EXPECT_EQ(AutoPolygon::generatePolygon(writeAlpha("clear.png", 16, [](int, int) { return false; })).getVertCount(), 0);
  // A bound that is not a number leaves no area to trace.
  const std::string square = writeAlpha("nan.png", 16, [](int, int) { return true; });
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Rect& r : {Rect(nan, 0, 4, 4), Rect(0, nan, 4, 4), Rect(0, 0, nan, 4), Rect(0, 0, 4, nan)})
    EXPECT_EQ(AutoPolygon::generatePolygon(square, r).getVertCount(), 0);
  writeText("junk.png", "not an image");
  EXPECT_EQ(AutoPolygon::generatePolygon("junk.png").getVertCount(), 0);
}

TEST_F(AutoPolygonTest, ShortOutlinesAndSignedAreas) {
  AutoPolygon tracer(writeAlpha("any.png", 16, [](int, int) { return true; }));
  const std::vector<Vec2> five{{0, 0}, {4, 0}, {4, 4}, {2, 6}, {0, 4}};
  EXPECT_EQ(tracer.reduce(five, Rect(0, 0, 16, 16), 2), five) << "too short to reduce: kept";
  EXPECT_TRUE(tracer.reduce({{0, 0}, {1, 1}}, Rect(0, 0, 16, 16), 2).empty());

  // Clockwise triangles count negative.
  TexturedVertex verts[3];
  verts[0].vertices = Vec3(0, 0, 0);
  verts[1].vertices = Vec3(0, 10, 0);
  verts[2].vertices = Vec3(10, 0, 0);
  unsigned short indices[3] = {0, 1, 2};
  PolygonInfo clockwise;
  clockwise.pointAtTriangles({verts, indices, 3, 3});
  EXPECT_FLOAT_EQ(clockwise.getArea(), -50);
  PolygonInfo copy;
  copy = clockwise;
  PolygonInfo& same = copy;
  // Self-assignment: releasing the old arrays before copying would lose the vertices, and the area
  // below would change.
  copy = same;
  EXPECT_TRUE(copy.ownsArrays());
  EXPECT_FLOAT_EQ(copy.getArea(), -50);
  // The source mesh only points at the local arrays, while the copy must hold arrays of its own.
  EXPECT_NE(copy.triangles.verts, verts);
}

}  // namespace
}  // namespace gx::test
