#include "base/ObjectFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "BaseFixture.h"

namespace gx {
namespace {

// Creators record which one ran; the factory only passes their result through.
std::string g_lastCreator;
Ref* createFirst() {
  g_lastCreator = "first";
  return new test::Probe(nullptr);
}
Ref* createSecond() {
  g_lastCreator = "second";
  return new test::Probe(nullptr);
}

// Registered during static initialisation, as the widget classes do.
const ObjectFactory::TInfo s_staticEntry("ObjectFactoryTest.Static", &createFirst);

TEST(ObjectFactoryTest, RegistrationAndLookup) {
  ObjectFactory* factory = ObjectFactory::getInstance();
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(factory, ObjectFactory::getInstance());

  ObjectFactory::TInfo first("ObjectFactoryTest.Twice", &createFirst);
  ObjectFactory::TInfo second("ObjectFactoryTest.Twice", &createSecond);
  factory->registerType(second);

  struct Case {
    const char* name;
    const char* creator;  // "" when nothing must run
  } cases[] = {
      {"ObjectFactoryTest.Twice", "first"},  // the first registration wins
      {"ObjectFactoryTest.Static", "first"},
      {"ObjectFactoryTest.Unknown", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    g_lastCreator.clear();
    Ref* made = factory->createObject(c.name);
    EXPECT_EQ(made != nullptr, *c.creator != '\0') << c.name;
    EXPECT_EQ(g_lastCreator, c.creator) << c.name;
    if (made) made->release();
  }
}

TEST(ObjectFactoryTest, TheRegistryKeepsItsOwnCopy) {
  {
    ObjectFactory::TInfo scoped("ObjectFactoryTest.Scoped", &createSecond);
  }  // the entry clears itself when destroyed
  g_lastCreator.clear();
  Ref* made = ObjectFactory::getInstance()->createObject("ObjectFactoryTest.Scoped");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(g_lastCreator, "second");
  made->release();
}

}  // namespace
}  // namespace gx
