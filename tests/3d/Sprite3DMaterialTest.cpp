// Built-in 3D materials, materials read from files and their clones.
#include <gtest/gtest.h>

#include <cstdio>

#include "3d/Sprite3DMaterial.h"
#include "gl/HeadlessFixture.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgramState.h"
#include "renderer/Pass.h"
#include "renderer/Technique.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

// Checks that Sprite3DMaterial hands out clones, for built-in types and for files alike, so that
// changing one material never reaches the next one asked for. The first test edits one clone and
// looks for the change in an earlier and a later one. The second deletes the file between two
// loads, which leaves only the cache to answer. Both caches belong to the class and outlive a
// test, so TearDown empties them while the headless GL fixture is still up and hands over to the
// base last.
class Sprite3DMaterialTest : public HeadlessGLTest {
 protected:
  void TearDown() override {
    Sprite3DMaterial::releaseBuiltInMaterial();
    Sprite3DMaterial::releaseCachedMaterial();
    FileUtils::destroyInstance();
    HeadlessGLTest::TearDown();
  }
  TempDir dir;
};

using Type = Sprite3DMaterial::MaterialType;

TEST_F(Sprite3DMaterialTest, BuiltInsAreMadeOnFirstUseAndHandedOutAsClones) {
  Sprite3DMaterial* diffuse = Sprite3DMaterial::createBuiltInMaterial(Type::DIFFUSE, true);
  ASSERT_NE(diffuse, nullptr);
  EXPECT_EQ(Type::DIFFUSE, diffuse->getMaterialType());
  ASSERT_NE(diffuse->getTechnique(), nullptr);
  // The parent links of a clone must lead to the clone itself, not to the material it was copied
  // from.
  EXPECT_EQ(diffuse, diffuse->getTechnique()->getParent());
  EXPECT_EQ(diffuse->getTechnique(), diffuse->getTechnique()->getPassByIndex(0)->getParent());

  struct Case {
    Type type;
    bool skinned;
    bool exists;
  };
  // The last two rows expect null: VERTEX_LIT and CUSTOM have no built-in material.
  const Case cases[] = {{Type::UNLIT, false, true},      {Type::UNLIT, true, true},
                        {Type::UNLIT_NOTEX, true, true}, {Type::DIFFUSE_NOTEX, false, true},
                        {Type::BUMPED_DIFFUSE, true, true}, {Type::VERTEX_LIT, false, false},
                        {Type::CUSTOM, false, false}};
  for (const Case& c : cases) {
    Sprite3DMaterial* m = Sprite3DMaterial::createBuiltInMaterial(c.type, c.skinned);
    EXPECT_EQ(c.exists, m != nullptr) << static_cast<int>(c.type);
    if (m) {
      EXPECT_EQ(c.type, m->getMaterialType());
    }
  }

  // Two clones of one built-in are independent.
  Sprite3DMaterial* again = Sprite3DMaterial::createBuiltInMaterial(Type::DIFFUSE, true);
  again->getStateBlock()->setCullFaceSide(GL_FRONT);
  EXPECT_EQ(GLenum(GL_BACK), diffuse->getStateBlock()->getCullFaceSide());
  // The copy must go down to the program state of the pass, not stop at the technique.
  EXPECT_NE(diffuse->getTechnique()->getPassByIndex(0)->getGLProgramState(),
            again->getTechnique()->getPassByIndex(0)->getGLProgramState());
  // A third clone still culls the back, so the edit did not reach the source of the clones either.
  EXPECT_EQ(GLenum(GL_BACK),
            Sprite3DMaterial::createBuiltInMaterial(Type::DIFFUSE, true)->getStateBlock()->getCullFaceSide());
}

TEST_F(Sprite3DMaterialTest, FilesAreReadOnceAndCachedByFullPath) {
  const std::string path = dir.write("plain.material",
                                     "material plain\n{\n  technique only\n  {\n    pass\n    {\n"
                                     "      renderState\n      {\n        blend = true\n      }\n    }\n  }\n}\n");
  Sprite3DMaterial* first = Sprite3DMaterial::createWithFilename(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Type::CUSTOM, first->getMaterialType());
  // The second call must come from the cache: the file is gone.
  std::remove(path.c_str());
  Sprite3DMaterial* second = Sprite3DMaterial::createWithFilename(path);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ("only", second->getTechnique()->getName());

  // A missing file, an empty path and a file of zero bytes all give null.
  EXPECT_EQ(nullptr, Sprite3DMaterial::createWithFilename(dir.path() + "missing.material"));
  EXPECT_EQ(nullptr, Sprite3DMaterial::createWithFilename(""));
  const std::string broken = dir.write("broken.material", "");
  EXPECT_EQ(nullptr, Sprite3DMaterial::createWithFilename(broken));

  Sprite3DMaterial* wrapped = Sprite3DMaterial::createWithGLStateProgram(
      first->getTechnique()->getPassByIndex(0)->getGLProgramState());
  // The material text names no shader, so null is accepted here and the type is checked only when
  // a material is made.
  if (wrapped) {
    EXPECT_EQ(Type::CUSTOM, wrapped->getMaterialType());
  }
}

}  // namespace
}  // namespace gx::test
