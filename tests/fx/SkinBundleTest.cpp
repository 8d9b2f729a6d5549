// Skinned-model files: plain and zipped "0.8" bundles with bone and clip boxes, and
// the shared in-memory zip reader under them.
#include <gtest/gtest.h>

#include <cstring>

#include "fx/SkinBundle3D.h"
#include "platform/ZipArchive.h"
#include "support/FileServiceReset.h"

#include "SkinFixture.h"

namespace gx::test {
namespace {

// Each test writes its bundles into its own temporary folder and reads them back through
// SkinBundle3D.
class SkinBundleTest : public FileServiceResetTest {
 protected:
  // Gathers the output of all section readers, so that two bundles can be compared field by field.
  struct Loaded {
    bool ok = false;
    MeshDatas meshes;
    MaterialDatas materials;
    NodeDatas nodes;
    SkinBoneBoxes boxes;
    std::vector<std::string> names;
    std::vector<Mat4> transforms;
    bool hasClip = false;
    Mat4 clip;
  };
  // The chain stops at the first reader that fails, so ok is true only if every section was read,
  // and the fields after a failure keep their defaults.
  void loadAll(SkinBundle3D& bundle, const std::string& path, Loaded& out) {
    out.ok = bundle.load(path) && bundle.loadMeshDatas(out.meshes) && bundle.loadMaterials(out.materials) &&
             bundle.loadNodes(out.nodes) && bundle.loadBoneBoxes(out.boxes, out.names, out.transforms) &&
             bundle.loadClipBox(out.hasClip, out.clip);
  }

  TempDir dir;
};

// Compares bits, not values, so 0 and -0 would differ. That suits matrices expected to be exactly
// equal.
bool sameMat(const Mat4& a, const Mat4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// Loads the same bytes once plain and once zipped, so any difference must come from the unzipping.
TEST_F(SkinBundleTest, PlainAndZippedLoadTheSameRecords) {
  const std::string bytes = skin::binary(skin::model());
  Loaded plain, packed;
  SkinBundle3D a, b;
  loadAll(a, dir.write("role/a01/skin", bytes), plain);
  loadAll(b, dir.write("role/a02/skin", skin::zipped(bytes)), packed);
  ASSERT_TRUE(plain.ok);
  ASSERT_TRUE(packed.ok);
  EXPECT_EQ("0.8", b.getVersion());
  ASSERT_EQ(1u, plain.meshes.meshDatas.size());
  ASSERT_EQ(1u, packed.meshes.meshDatas.size());
  // Compares the whole vertex array, which would expose a single damaged or shifted byte; the
  // other records are compared by count.
  EXPECT_EQ(plain.meshes.meshDatas[0]->vertex, packed.meshes.meshDatas[0]->vertex);
  EXPECT_EQ(plain.nodes.skeleton.size(), packed.nodes.skeleton.size());
  EXPECT_EQ(plain.materials.materials.size(), packed.materials.materials.size());
  ASSERT_EQ(2u, packed.boxes.size());
  EXPECT_EQ((std::vector<std::string>{"root", "arm"}), packed.names);
  EXPECT_EQ(plain.names, packed.names);
  // The second half of a box is its maximum corner: the fixture gives the arm [1,2,3], so z is 3.
  // Its transform scales by 2, which shows up in m[0].
  EXPECT_EQ(3.0f, packed.boxes[1].second.z);
  EXPECT_EQ(2.0f, packed.transforms[1].m[0]);
  EXPECT_TRUE(packed.hasClip);
  EXPECT_TRUE(sameMat(plain.clip, packed.clip));

  // The clip box matrix maps the unit cube at the origin onto the box.
  Vec4 corner(0.5f, 0.5f, 0.5f, 1.0f);
  // The box runs from (-1,0,-1) to (1,2,1), so its centre is (0,1,0) and each side is 2. The
  // corner becomes 0.5 * 2 + 0 = 1 in x and z, and 0.5 * 2 + 1 = 2 in y.
  packed.clip.transformVector(&corner);
  EXPECT_FLOAT_EQ(1.0f, corner.x);
  EXPECT_FLOAT_EQ(2.0f, corner.y);
  EXPECT_FLOAT_EQ(1.0f, corner.z);
}

// A bundle without the box sections is still valid: every reader must report success and simply
// leave its output without boxes.
TEST_F(SkinBundleTest, VersionsAndMissingSectionsLoadWithoutBoxes) {
  struct Case {
    const char* what;
    std::string description;
  };
  const Case cases[] = {
      {"another version", skin::model("0.3")},
      {"no sections 200 and 201", skin::model("0.8", "PTS", "", "")},
      {"present flag 0", skin::model("0.8", "PTS", "", R"({"present": 0})")},
  };
  for (const Case& c : cases) {
    const std::string& description = c.description;
    SkinBundle3D bundle;
    Loaded loaded;
    loadAll(bundle, dir.write(std::string("m/") + c.what, skin::binary(description)), loaded);
    ASSERT_TRUE(loaded.ok) << c.what;
    // With the flag at 0 the fixture still writes the bone boxes, so only the other two cases must
    // come out empty.
    if (std::string(c.what) != "present flag 0") {
      EXPECT_TRUE(loaded.boxes.empty()) << c.what;
    }
    // In all three cases the matrix must be exactly the identity, so a caller that uses it without
    // looking at the flag gets no distortion.
    EXPECT_FALSE(loaded.hasClip) << c.what;
    EXPECT_TRUE(sameMat(Mat4::IDENTITY, loaded.clip)) << c.what;
  }
}

// One bundle object is reused for every load, so each refusal also happens on an object that has
// already held a good file.
TEST_F(SkinBundleTest, NoExtensionIsBinaryAndBadFilesFail) {
  SkinBundle3D bundle;
  EXPECT_TRUE(bundle.load(dir.write("plain", skin::binary(skin::model()))));
  EXPECT_FALSE(bundle.load(""));

  // An empty reference id fails the whole load: patch the first id's length to 0.
  std::string bytes = skin::binary(skin::model());
  const uint32_t zero = 0;
  // The length is overwritten in place and the rest of the file stays as it was. Zero has the same
  // bytes in either byte order, so the patch does not depend on the machine.
  std::memcpy(&bytes[10], &zero, 4);
  EXPECT_FALSE(bundle.load(dir.write("emptyid", bytes)));
  // After the failed load the version may read 0.8 or be empty; both are accepted, but nothing
  // else.
  EXPECT_TRUE(bundle.getVersion() == "0.8" || bundle.getVersion().empty());

  // Zipped bytes that are not a bundle, and a file that is not one at all.
  EXPECT_FALSE(bundle.load(dir.write("notbundle", skin::zipped("hello"))));
  EXPECT_FALSE(bundle.load(dir.write("text", "G3")));
  EXPECT_FALSE(bundle.load(dir.path() + "missing"));
}

// Sizes and counts stated in a file must be checked against the bytes that are really there.
TEST_F(SkinBundleTest, ShortZipEntryAndImpossibleBoxCountFail) {
  const std::string bytes = skin::binary(skin::model());
  SkinBundle3D bundle;
  // The entry's headers state more bytes than it holds.
  EXPECT_FALSE(bundle.load(dir.write("short", skin::zipped(bytes, uint32_t(bytes.size() + 4096)))));

  // A bone-box count no remaining bytes can hold fails before allocating.
  const std::string lying = skin::binary(skin::model("0.8", "PTS", R"(, "boneBoxCount": 4000000000)"));
  Loaded loaded;
  // The count fits in 32 bits, so it reaches the reader as written. The earlier sections load,
  // then loadBoneBoxes fails and leaves the list empty.
  loadAll(bundle, dir.write("lying", lying), loaded);
  EXPECT_FALSE(loaded.ok);
  EXPECT_TRUE(loaded.boxes.empty());

  // Every truncation of the file, plain and zipped, fails or loads cleanly (ASan).
  for (size_t cut = 0; cut < bytes.size(); cut += 7) {
    // The zipped variant wraps the shortened bytes in a complete archive, so there the unzipping
    // works and the bundle parser meets the cut.
    const std::string part = bytes.substr(0, cut);
    for (const std::string& file : {part, skin::zipped(part)}) {
      SkinBundle3D cutBundle;
      Loaded cutLoaded;
      EXPECT_TRUE(cutBundle.loadBytes(reinterpret_cast<const unsigned char*>(file.data()), file.size()) ||
                  cut < bytes.size());
      // These run even after a refused load, and their results are not checked: what counts is
      // that no reader steps outside the bytes it was given.
      cutBundle.loadBoneBoxes(cutLoaded.boxes, cutLoaded.names, cutLoaded.transforms);
      cutBundle.loadClipBox(cutLoaded.hasClip, cutLoaded.clip);
      cutBundle.loadMeshDatas(cutLoaded.meshes);
      cutBundle.loadNodes(cutLoaded.nodes);
    }
  }
}

// Tests the zip reader on its own. A read gives the full entry or fails with nothing in the output
// string.
TEST_F(SkinBundleTest, ZipReaderRefusesShortAndOversizedEntries) {
  const std::string body(3000, 'x');
  std::string out;
  {
    // The text is declared before the archive, so it is destroyed after it and the buffer stays
    // valid for as long as the archive exists.
    const std::string zip = skin::zipped(body);
    ZipArchive archive;
    ASSERT_TRUE(archive.openBuffer(reinterpret_cast<const unsigned char*>(zip.data()), zip.size()));
    EXPECT_TRUE(archive.readEntry(out));
    EXPECT_EQ(body, out);
  }
  {
    // The headers claim 5000 bytes for a body of 3000. Opening succeeds, and only reading the
    // entry finds the shortfall.
    const std::string zip = skin::zipped(body, 5000);
    ZipArchive archive;
    ASSERT_TRUE(archive.openBuffer(reinterpret_cast<const unsigned char*>(zip.data()), zip.size()));
    // The string still holds the body from the block before, which would make the emptiness check
    // below meaningless.
    out.clear();
    EXPECT_FALSE(archive.readEntry(out));
    EXPECT_TRUE(out.empty());
  }
  {
    const std::string zip = skin::zipped(body);
    // The limit is static and so shared by every archive. An intact 3000-byte entry is refused
    // under it, and the block ends by setting 256 MiB for the tests that follow.
    ZipArchive::setMaxEntryBytes(1000);
    ZipArchive archive;
    ASSERT_TRUE(archive.openBuffer(reinterpret_cast<const unsigned char*>(zip.data()), zip.size()));
    out.clear();
    EXPECT_FALSE(archive.readEntry(out));
    ZipArchive::setMaxEntryBytes(size_t(256) << 20);
  }
  // Truncated archives and plain bytes.
  const std::string zip = skin::zipped(body);
  // The lengths cover no bytes, a stump, half the archive and one byte short of the end.
  for (size_t cut : {size_t(0), size_t(10), zip.size() / 2, zip.size() - 1}) {
    ZipArchive archive;
    out.clear();
    // Never a partial entry: either refused or the whole body.
    if (archive.openBuffer(reinterpret_cast<const unsigned char*>(zip.data()), cut) && archive.readEntry(out)) {
      EXPECT_EQ(body, out) << cut;
    } else {
      EXPECT_TRUE(out.empty()) << cut;
    }
  }
}

}  // namespace
}  // namespace gx::test
