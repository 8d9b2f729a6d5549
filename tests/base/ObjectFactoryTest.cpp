#include "base/ObjectFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace gx {
namespace {

// Creators record which one ran; the factory only passes their result through.
std::string g_lastCreator;
Ref* createFirst() {
  g_lastCreator = "first";
  return nullptr;
}
Ref* createSecond() {
  g_lastCreator = "second";
  return nullptr;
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
    EXPECT_EQ(factory->createObject(c.name), nullptr);
    EXPECT_EQ(g_lastCreator, c.creator) << c.name;
  }
}

TEST(ObjectFactoryTest, TheRegistryKeepsItsOwnCopy) {
  {
    ObjectFactory::TInfo scoped("ObjectFactoryTest.Scoped", &createSecond);
  }  // the entry clears itself when destroyed
  g_lastCreator.clear();
  ObjectFactory::getInstance()->createObject("ObjectFactoryTest.Scoped");
  EXPECT_EQ(g_lastCreator, "second");
}

}  // namespace
}  // namespace gx
