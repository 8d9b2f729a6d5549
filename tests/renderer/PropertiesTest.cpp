#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "base/Vec4.h"
#include "renderer/Properties.h"
#include "renderer/PropertiesInheritance.h"
#include "RendererFixtures.h"
#include "support/MaterialShapes.h"
#include "support/StdoutLog.h"
#include "support/TempDir.h"

namespace gx {
namespace {

using Tree = std::unique_ptr<Properties>;

class PropertiesTest : public test::FixtureFilesTest {
 protected:
  Tree load(const std::string& url) { return Tree(Properties::createNonRefCounted(url)); }
};

std::string str(const char* text) { return text ? text : "<null>"; }

TEST_F(PropertiesTest, HeaderAndBraceOnOneLineGiveAnEmptySection) {
  Tree root = load("properties/one_line.material");
  ASSERT_TRUE(root);
  ASSERT_EQ(root->getChildren().size(), 1u);
  Properties* m = root->getChildren()[0];
  EXPECT_STREQ(m->getNamespace(), "material");
  EXPECT_STREQ(m->getId(), "m1");
  EXPECT_TRUE(m->getProperties().empty());
}

TEST_F(PropertiesTest, BraceOnItsOwnLineReadsLikeBraceAtLineEnd) {
  for (const char* file : {"properties/brace_next_line.material", "properties/brace_same_line.material"}) {
    SCOPED_TRACE(file);
    Tree root = load(file);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->getChildren().size(), 1u);
    Properties* m = root->getChildren()[0];
    EXPECT_STREQ(m->getId(), "m1");
    EXPECT_EQ(m->getInt("shininess"), 4);
  }
}

TEST_F(PropertiesTest, AssignmentsBarePropertiesAndEarlySectionEnd) {
  Tree root = load("properties/assignments.material");
  ASSERT_TRUE(root);
  Properties* m = root->getNamespace("m");
  ASSERT_TRUE(m);
  EXPECT_EQ(str(m->getString("expression")), "a=b+c");
  EXPECT_EQ(str(m->getString("word")), "value");
  EXPECT_EQ(str(m->getString("lonely")), "");
  // Repeated names: the first one is read and written.
  EXPECT_EQ(m->getInt("count"), 12);
  EXPECT_TRUE(m->setString("count", "20"));
  EXPECT_EQ(m->getInt("count"), 20);
  EXPECT_EQ(m->getProperties()[4].value, "13");
  // "cut =" ends m; the next line belongs to the root, whose "}" ends the read.
  EXPECT_FALSE(m->exists("cut"));
  EXPECT_FALSE(m->exists("after"));
  EXPECT_EQ(str(root->getString("after")), "outside");
  EXPECT_FALSE(root->exists("trailing"));
}

TEST_F(PropertiesTest, BlockAndLineComments) {
  Tree root = load("properties/comments.material");
  ASSERT_TRUE(root);
  EXPECT_FALSE(root->exists("hidden"));
  EXPECT_FALSE(root->exists("still"));
  EXPECT_FALSE(root->exists("hidden2"));
  EXPECT_EQ(root->getInt("shown"), 4);
  EXPECT_EQ(root->getInt("also"), 5);
  EXPECT_EQ(root->getProperties().size(), 2u);
}

TEST_F(PropertiesTest, EmptySectionsInBothForms) {
  Tree root = load("properties/empty_sections.material");
  ASSERT_TRUE(root);
  Properties* m = root->getNamespace("m");
  ASSERT_TRUE(m);
  ASSERT_EQ(m->getChildren().size(), 2u);
  EXPECT_STREQ(m->getChildren()[0]->getId(), "t1");
  EXPECT_STREQ(m->getChildren()[1]->getId(), "t2");
  EXPECT_EQ(m->getInt("after"), 1);
}

TEST_F(PropertiesTest, InheritanceCopiesTheParentAndKeepsOwnValues) {
  Tree root = load("properties/inheritance.material");
  ASSERT_TRUE(root);
  Properties* t2 = root->getNamespace("t2");
  ASSERT_TRUE(t2);
  EXPECT_STREQ(t2->getNamespace(), "technique");
  EXPECT_STREQ(t2->getId(), "t2");
  EXPECT_STREQ(t2->getParentId(), "t1");
  EXPECT_EQ(str(t2->getString("quality")), "high");
  EXPECT_EQ(t2->getInt("passes"), 1);
  // p0 merges the parent's pass with its own; p1 is added.
  ASSERT_EQ(t2->getChildren().size(), 2u);
  Properties* p0 = t2->getChildren()[0];
  EXPECT_STREQ(p0->getId(), "p0");
  EXPECT_EQ(str(p0->getString("blend")), "false");
  EXPECT_EQ(str(p0->getString("depthTest")), "true");
  EXPECT_STREQ(t2->getChildren()[1]->getId(), "p1");
  // The parent is untouched.
  Properties* t1 = root->getNamespace("t1");
  EXPECT_EQ(str(t1->getString("quality")), "low");
  EXPECT_FALSE(t1->getChildren()[0]->exists("depthTest"));
}

// Parents declared after the sections naming them, a section inheriting a copy
// its material took from the parent, and a parent id naming a section whose
// content was merged into such a copy.
TEST_F(PropertiesTest, ParentsAreFoundWhereverTheirContentWent) {
  Tree root = load("properties/inheritance_order.material");
  ASSERT_TRUE(root);
  Properties* m1 = root->getNamespace("m1", false, false);
  ASSERT_TRUE(m1);
  ASSERT_EQ(m1->getChildren().size(), 2u);
  for (Properties* technique : m1->getChildren()) {
    SCOPED_TRACE(technique->getId());
    EXPECT_EQ(str(technique->getString("quality")), "m1");
    ASSERT_EQ(technique->getChildren().size(), 1u);
    EXPECT_EQ(str(technique->getChildren()[0]->getString("depthTest")), "true");
  }
  EXPECT_EQ(str(m1->getChildren()[1]->getString("extra")), "1");
  Properties* m2 = root->getNamespace("m2", false, false);
  ASSERT_TRUE(m2);
  EXPECT_EQ(str(m2->getString("quality")), "m1");
  ASSERT_EQ(m2->getChildren().size(), 1u);
  EXPECT_STREQ(m2->getChildren()[0]->getId(), "p0");
  EXPECT_EQ(str(root->getNamespace("base", false, false)->getChildren()[0]->getString("quality")), "base");

  // What a material copies from its parent is resolved where it is put: a
  // parent id there may name a section only that material has.
  Tree late = load("properties/inheritance_late.material");
  ASSERT_TRUE(late);
  for (const char* colour : {"red", "blue"}) {
    SCOPED_TRACE(colour);
    Properties* material = late->getNamespace(colour, false, false);
    ASSERT_TRUE(material);
    Properties* t1 = material->getNamespace("t1", false, false);
    ASSERT_TRUE(t1);
    EXPECT_EQ(str(t1->getString("colour")), colour);
    EXPECT_EQ(str(t1->getString("own")), "base");
  }
  EXPECT_FALSE(late->getNamespace("base", false, false)->getChildren()[0]->exists("colour"));
}

TEST_F(PropertiesTest, ParentIdCyclesFailCleanly) {
  for (const char* file : {"properties/cycle.material", "properties/self_cycle.material"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(load(file), nullptr);
  }
}

TEST_F(PropertiesTest, SelectingBySectionPath) {
  Tree m = load("properties/inheritance.material#base");
  ASSERT_TRUE(m);
  EXPECT_STREQ(m->getId(), "base");
  EXPECT_EQ(m->getParent(), nullptr);
  EXPECT_EQ(load("properties/inheritance.material#nothing"), nullptr);
  Tree t2 = load("properties/inheritance.material#base/t2");
  ASSERT_TRUE(t2);
  EXPECT_EQ(str(t2->getString("quality")), "high");
  EXPECT_EQ(load(""), nullptr);
  // A missing file reads as an empty root.
  Tree missing = load("properties/none.material");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->getChildren().empty());
}

TEST_F(PropertiesTest, ValueTypesAndTypedGetters) {
  Tree root = load("properties/types.material");
  ASSERT_TRUE(root);
  struct Case {
    const char* name;
    Properties::Type type;
  } cases[] = {{"v3", Properties::VEC3},   {"num", Properties::NUMBER}, {"neg", Properties::STRING},
               {"exp", Properties::STRING}, {"int", Properties::NUMBER}, {"m", Properties::MAT4},
               {"v2", Properties::VEC2},   {"v4", Properties::VEC4},    {"c3", Properties::STRING},
               {"absent", Properties::NONE}};
  for (const Case& c : cases) EXPECT_EQ(root->getType(c.name), c.type) << c.name;

  EXPECT_EQ(root->getInt("int"), -42);
  EXPECT_EQ(root->getLong("big"), 1234567890L);
  EXPECT_FLOAT_EQ(root->getFloat("num"), 12.5f);
  EXPECT_EQ(root->getInt("absent"), 0);

  Mat4 m;
  EXPECT_TRUE(root->getMat4("m", &m));
  EXPECT_FLOAT_EQ(m.m[12], 10);
  EXPECT_FLOAT_EQ(m.m[14], 30);
  EXPECT_FALSE(root->getMat4("v3", &m));
  EXPECT_EQ(0, std::memcmp(m.m, Mat4::IDENTITY.m, sizeof(m.m)));

  Vec2 v2;
  EXPECT_TRUE(root->getVec2("v2", &v2));
  EXPECT_EQ(v2, Vec2(0.5f, 0.25f));
  Vec3 v3;
  EXPECT_TRUE(root->getVec3("v3", &v3));
  EXPECT_EQ(v3, Vec3(1, 2, 3));
  Vec4 v4;
  EXPECT_TRUE(root->getVec4("v4", &v4));
  EXPECT_FALSE(root->getVec4("v3", &v4));
  EXPECT_EQ(v4, Vec4(0, 0, 0, 0));

  Quaternion q;
  EXPECT_TRUE(root->getQuaternionFromAxisAngle("aa", &q));
  EXPECT_NEAR(q.z, 0.7071068f, 1e-5);
  EXPECT_NEAR(q.w, 0.7071068f, 1e-5);
  EXPECT_FALSE(root->getQuaternionFromAxisAngle("absent", &q));
  EXPECT_EQ(q, Quaternion());

  Vec3 c3;
  EXPECT_TRUE(root->getColor("c3", &c3));
  EXPECT_NEAR(c3.y, 128.0f / 255, 1e-6);
  Vec4 c4;
  EXPECT_TRUE(root->getColor("c4", &c4));
  EXPECT_NEAR(c4.w, 64.0f / 255, 1e-6);
  EXPECT_FALSE(root->getColor("c3", &c4));  // wrong length
  // Hex digits that stop early read as the shorter number.
  EXPECT_TRUE(root->getColor("shortHex", &c3));
  EXPECT_NEAR(c3.z, 0x12 / 255.0f, 1e-6);
  EXPECT_TRUE(Properties::parseVec3("1,2,3 and more", nullptr));

  EXPECT_TRUE(root->getBool("yes"));
  EXPECT_FALSE(root->getBool("YES", true));
  EXPECT_TRUE(root->getBool("absent", true));
}

TEST_F(PropertiesTest, VariablesResolveUpTheChain) {
  Tree root = load("properties/variables.material");
  ASSERT_TRUE(root);
  Properties* m1 = root->getNamespace("m1");
  Properties* t = root->getNamespace("t");
  ASSERT_TRUE(m1 && t);
  EXPECT_EQ(t->getInt("level"), 7);
  // Setting a variable that exists further up changes the topmost one.
  EXPECT_EQ(str(m1->getString("tint")), "0,1,0");
  EXPECT_EQ(str(root->getVariable("color")), "0,1,0");
  EXPECT_EQ(str(t->getString("missing", "dflt")), "dflt");
  EXPECT_EQ(str(t->getString("${inner}")), "7");
  EXPECT_EQ(root->getType("${color}"), Properties::VEC3);

  // A selected section is a copy without the variables it used to see.
  Tree selected = load("properties/variables.material#m1");
  ASSERT_TRUE(selected);
  EXPECT_EQ(str(selected->getString("tint", "dflt")), "dflt");

  // Long variable names are whole names, not cut at a buffer size.
  std::string longName(300, 'v');
  t->setVariable(longName.c_str(), "long");
  EXPECT_TRUE(t->setString("ref", ("${" + longName + "}").c_str()));
  EXPECT_EQ(str(t->getString("ref")), "long");
  std::string prefix(255, 'v');
  EXPECT_EQ(str(t->getVariable(prefix.c_str(), "none")), "none");
}

TEST_F(PropertiesTest, CursorsWalkAndStartOver) {
  Tree root = load("properties/inheritance.material#base/t1");
  ASSERT_TRUE(root);
  EXPECT_EQ(str(root->getNextProperty()), "quality");
  EXPECT_EQ(str(root->getString()), "low");
  EXPECT_TRUE(root->setString(nullptr, "mid"));
  EXPECT_EQ(str(root->getNextProperty()), "passes");
  EXPECT_EQ(root->getNextProperty(), nullptr);
  EXPECT_EQ(str(root->getString(nullptr, "dflt")), "dflt");
  EXPECT_FALSE(root->setString(nullptr, "x"));
  EXPECT_EQ(str(root->getNextProperty()), "quality");
  EXPECT_EQ(str(root->getString()), "mid");

  EXPECT_STREQ(root->getNextNamespace()->getId(), "p0");
  EXPECT_EQ(root->getNextNamespace(), nullptr);
  EXPECT_STREQ(root->getNextNamespace()->getId(), "p0");
  root->rewind();
  EXPECT_EQ(str(root->getNextProperty()), "quality");
  EXPECT_FALSE(root->exists(nullptr));
}

// Sections that each inherit from the one nested inside them ("s x0 : x1 { s x1
// : x2 { ... } }") would double the tree at every level: a shallow nesting
// resolves, a deeper one is refused with a log line before it is built.
TEST_F(PropertiesTest, NestedInheritanceIsRefusedWithinAFewLevels) {
  test::TempDir dir;
  for (int levels : {3, 17, 40}) {
    SCOPED_TRACE(levels);
    std::string text;
    for (int i = 0; i < levels; ++i) text += "s x" + std::to_string(i) + " : x" + std::to_string(i + 1) + " {\n v = 1\n";
    for (int i = 0; i < levels; ++i) text += "}\n";
    test::StdoutLog log;
    Tree root = load(dir.write("nested.material", text));
    if (levels <= 3) {
      EXPECT_TRUE(root) << "a shallow nesting resolves";
      continue;
    }
    EXPECT_FALSE(root);
    EXPECT_TRUE(log.has("Properties: inheriting into 'x")) << log.text();
    EXPECT_TRUE(log.has("sections and values its text may; the file is refused")) << log.text();
  }
}

size_t depthBelow(const Properties* section) {
  size_t depth = 0;
  for (const Properties* child : section->getChildren()) depth = std::max(depth, 1 + depthBelow(child));
  return depth;
}

std::string values(Properties* section) {
  std::string text;
  for (const Properties::Property& property : section->getProperties()) {
    text += property.name + "=" + property.value + " ";
  }
  return text;
}

// A section's values are written over what it inherits by name, each as a
// lookup by name reads it (a name given twice takes its first value; a
// variable is read above the section, not among its own), whether it has a
// few values or many.
TEST_F(PropertiesTest, InheritedValuesAreOverriddenByNameWhateverTheirNumber) {
  test::TempDir dir;
  for (int extra : {2, 40}) {
    SCOPED_TRACE(extra);
    std::string text = "${v} = outer\nmaterial base\n{\n a = 0\n z = 9\n}\nmaterial m : base\n{\n ${w} = own\n a = 1\n";
    for (int i = 0; i < extra; ++i) text += " x" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    text += " a = 3\n c = ${w}\n d = ${v}\n}\n";
    Tree root = load(dir.write("values.material", text));
    ASSERT_TRUE(root);
    Properties* m = root->getNamespace("m", false, false);
    ASSERT_TRUE(m);
    std::string expected = "a=1 z=9 ";
    for (int i = 0; i < extra; ++i) expected += "x" + std::to_string(i) + "=" + std::to_string(i) + " ";
    EXPECT_EQ(values(m), expected + "c= d=outer ");
  }
}

// Legal files of every shape resolve, each section once, within what their text
// may build: long chains, chains overriding all they inherit, whole materials
// inheriting each other, many materials on one base declared first or last,
// libraries of one-line materials on a rich base, many parents that do not
// exist, a section of many values, children or variables. What resolving them
// builds is foreseen from their text before anything is built: exactly where
// nothing is overridden, never less where something is.
TEST_F(PropertiesTest, InheritanceShapesResolveWithinTheirBudget) {
  struct Case {
    const char* name;
    std::string text;
    std::function<void(Properties*)> check;
    bool overrides = false;
  };
  auto material = [](Properties* root, const std::string& id) { return root->getNamespace(id.c_str(), false, false); };
  const Case cases[] = {
      {"a chain of 60 materials", test::materialChain(60),
       [&](Properties* root) {
         Properties* first = material(root, "m0");
         ASSERT_TRUE(first);
         ASSERT_EQ(first->getProperties().size(), 120u);
         EXPECT_EQ(str(first->getString("v0")), "0");
         EXPECT_EQ(str(first->getString("w59")), "59");
         EXPECT_EQ(material(root, "m30")->getProperties().size(), 60u);
       }},
      {"a chain of 300 materials each overriding its parent's 3 x 2 x 8 values", test::overridingChain(300, 3, 2, 8),
       [&](Properties* root) {
         Properties* last = material(root, "m299");
         ASSERT_TRUE(last);
         ASSERT_EQ(last->getChildren().size(), 3u);
         Properties* pass = last->getChildren()[2]->getChildren()[1];
         ASSERT_EQ(pass->getProperties().size(), 8u);
         EXPECT_EQ(str(pass->getString("u7")), "299, 0.5");
         EXPECT_EQ(str(material(root, "m0")->getChildren()[0]->getChildren()[0]->getString("u0")), "0, 0.5");
       },
       true},
      {"a chain of 35 whole materials", test::fullMaterialChain(35),
       [&](Properties* root) {
         for (int level : {0, 34}) {
           SCOPED_TRACE(level);
           Properties* m = material(root, "m" + std::to_string(level));
           ASSERT_TRUE(m);
           ASSERT_EQ(m->getChildren().size(), 1u);
           ASSERT_EQ(m->getChildren()[0]->getChildren().size(), 1u);
           Properties* pass = m->getChildren()[0]->getChildren()[0];
           const size_t levels = 35 - level;
           EXPECT_EQ(pass->getProperties().size(), 10 * levels);
           EXPECT_EQ(str(pass->getString("u34_9")), "34, 0.5, 1.0");
           ASSERT_EQ(pass->getChildren().size(), 4 * levels);
           EXPECT_EQ(str(pass->getChildren().back()->getString("path")), "level" + std::to_string(level) + "_3.png");
         }
       },
       true},
      {"10,000 materials on a base declared first", test::materialsOnOneBase(10000, true),
       [&](Properties* root) {
         ASSERT_EQ(root->getChildren().size(), 10001u);
         for (const char* id : {"m0", "m9999"}) {
           SCOPED_TRACE(id);
           Properties* m = material(root, id);
           ASSERT_TRUE(m);
           EXPECT_EQ(m->getProperties().size(), 25u);
           EXPECT_EQ(str(m->getString("b23")), "0.25, 0.5, 0.75, 1.0");
           EXPECT_EQ(str(m->getString("own")), std::string(id).substr(1));
         }
       }},
      {"10,000 materials on a base declared last", test::materialsOnOneBase(10000, false),
       [&](Properties* root) {
         ASSERT_EQ(root->getChildren().size(), 10001u);
         Properties* last = material(root, "m9999");
         ASSERT_TRUE(last);
         EXPECT_EQ(values(last), values(material(root, "base")) + "own=9999 ");
       }},
      {"1,000 one-line materials on a base of 3 x 2 x 40 (37 KB)", test::oneLinersOnARichBase(3, 2, 40, 1000),
       [&](Properties* root) {
         ASSERT_EQ(root->getChildren().size(), 1001u);
         Properties* last = material(root, "m999");
         ASSERT_TRUE(last);
         ASSERT_EQ(last->getChildren().size(), 3u);
         Properties* pass = last->getChildren()[2]->getChildren()[1];
         EXPECT_EQ(pass->getProperties().size(), 40u);
         EXPECT_EQ(str(pass->getString("u_material_value39")), "0.25, 0.5, 0.75, 1.0");
       }},
      {"3,000 one-line materials on a base of 4 x 2 x 40 (92 KB)", test::oneLinersOnARichBase(4, 2, 40, 3000),
       [&](Properties* root) {
         ASSERT_EQ(root->getChildren().size(), 3001u);
         Properties* last = material(root, "m2999");
         ASSERT_TRUE(last);
         ASSERT_EQ(last->getChildren().size(), 4u);
         EXPECT_EQ(last->getChildren()[3]->getChildren()[1]->getProperties().size(), 40u);
       }},
      {"64,000 values in a section that inherits", test::manyValues(64000, true),
       [&](Properties* root) {
         Properties* m = material(root, "m");
         ASSERT_TRUE(m);
         ASSERT_EQ(m->getProperties().size(), 64000u);
         EXPECT_EQ(m->getProperties().front().name, "p0");
         EXPECT_EQ(str(m->getString("p63999")), "63999");
       }},
      {"64,000 children in a section that inherits", test::manyChildren(64000),
       [&](Properties* root) {
         Properties* m = material(root, "m");
         ASSERT_TRUE(m);
         ASSERT_EQ(m->getChildren().size(), 64000u);
         EXPECT_STREQ(m->getChildren().back()->getId(), "t63999");
       }},
      {"64,000 variables", test::manyVariables(64000),
       [&](Properties* root) {
         Properties* m = material(root, "m");
         ASSERT_TRUE(m);
         EXPECT_EQ(str(m->getString("last")), "63999");
         EXPECT_EQ(str(m->getVariable("v0")), "0");
       }},
      {"64,000 sections naming a missing parent", test::missingParents(64000),
       [&](Properties* root) {
         ASSERT_EQ(root->getChildren().size(), 64000u);
         EXPECT_STREQ(root->getChildren()[63999]->getParentId(), "none");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::StdoutLog log;
    const PropertiesInheritance::Counts counts = PropertiesInheritance::countText(c.text);
    EXPECT_TRUE(counts.tree) << log.text();
    EXPECT_FALSE(log.has("Properties:")) << log.text();
    if (counts.tree) c.check(counts.tree.get());
    EXPECT_GE(counts.foreseen, counts.built);
    if (!c.overrides) {
      EXPECT_EQ(counts.foreseen, counts.built);
    }
  }
}

// Texts whose resolved tree grows by a factor at every level (sections
// inheriting from the ones nested in them or beside them, alone or beside a
// thousand ordinary materials) are refused from their text, with one line,
// before anything is built.
TEST_F(PropertiesTest, ExponentialTextsAreRefusedBeforeAnythingIsBuilt) {
  const std::string library = test::oneLinersOnARichBase(3, 2, 40, 1000);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"15 sections each inheriting the one nested in it (221 bytes)", test::nestedSelfInheritance(15)},
      {"30 of them beside 1,000 one-line materials", library + test::nestedSelfInheritance(30)},
      {"30 of 40 values each beside 1,000 one-line materials", library + test::nestedSelfInheritance(30, 40)},
      {"12 sections each beside two inheriting the next", test::nestedTwinInheritance(12)},
      {"the same 30 deep beside 1,000 one-line materials", library + test::nestedTwinInheritance(30)},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::StdoutLog log;
    EXPECT_FALSE(load(dir.write("exponential.material", c.text)));
    EXPECT_EQ(log.count("\n"), 1u) << log.text();
    EXPECT_TRUE(log.has("Properties: inheriting into '")) << log.text();
    EXPECT_TRUE(log.has("sections and values its text may; the file is refused")) << log.text();
    const PropertiesInheritance::Counts counts = PropertiesInheritance::countText(c.text);
    EXPECT_FALSE(counts.tree);
    EXPECT_GT(counts.foreseen, counts.budget);
    EXPECT_EQ(counts.built, 0u);
  }
}


// Sections that take a tall section's content deep down, each from the one
// deepened before: "s Q2 { s q2_1 { ... s d2 : Q1 } }", d2 found from above
// (through "s e2 : d2"). Every step adds the reader's whole depth to the tree,
// and what walks the tree goes one call per level: one step stays within twice
// the reader's depth, eight are refused before they are built.
TEST_F(PropertiesTest, InheritanceNestsNoDeeperThanTwiceTheReader) {
  auto deepening = [](int steps) {
    const int levels = 200;
    std::string text = "s S {\n";
    for (int i = 1; i <= steps; ++i) text += "s e" + std::to_string(i) + " : d" + std::to_string(i) + " {\n}\n";
    for (int i = 0; i <= steps; ++i) {
      const std::string n = std::to_string(i);
      text += "s Q" + n + " {\n";
      for (int l = 1; l < levels; ++l) text += "s q" + n + "_" + std::to_string(l) + " {\n";
      if (i > 0) text += "s d" + n + " : Q" + std::to_string(i - 1) + " {\n}\n";
      for (int l = 0; l < levels; ++l) text += "}\n";
    }
    return text + "}\n";
  };
  test::TempDir dir;
  for (int steps : {1, 8}) {
    SCOPED_TRACE(steps);
    test::StdoutLog log;
    Tree root = load(dir.write("deepening.material", deepening(steps)));
    if (steps == 1) {
      ASSERT_TRUE(root) << log.text();
      EXPECT_GT(depthBelow(root.get()), 400u);
      EXPECT_LE(depthBelow(root.get()), size_t{PropertiesInheritance::kMaxDepth});
    } else {
      EXPECT_FALSE(root);
      EXPECT_TRUE(log.has("would nest sections deeper than 512 levels; the file is refused")) << log.text();
    }
  }
}

// A section whose content moves into another (its own ancestor inheriting) while
// the sections below it are still being resolved: the walk goes on over the
// slots it left, and the resolved tree holds no empty one (found by fuzzing).
TEST_F(PropertiesTest, ASectionMergedAwayWhileItsChildrenResolveLeavesNoEmptySlot) {
  test::TempDir dir;
  const std::string text = "s  :x{\nt{\ns x:xe{\ns xe{\ns xf:xg{\ns xg{\ns xe:xf{\ns xf:xg{";
  Tree root = load(dir.write("merged-away.material", text));
  if (!root) return;  // refused is as good; what matters is that it came back
  std::function<void(const Properties*)> noEmptySlot = [&](const Properties* section) {
    for (const Properties* child : section->getChildren()) {
      ASSERT_NE(child, nullptr) << "below '" << section->getId() << "'";
      noEmptySlot(child);
    }
  };
  noEmptySlot(root.get());
}

TEST_F(PropertiesTest, DeepNestingFailsInsteadOfExhaustingTheStack) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "a {\n";
  test::TempDir dir;
  EXPECT_EQ(load(dir.write("deep.material", text)), nullptr);
}

}  // namespace
}  // namespace gx
