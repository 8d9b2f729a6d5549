#pragma once
// A file service whose bundle is this test program's fixtures folder.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"

namespace gx::test {

inline std::string rendererFixtures() {
  const char* root = std::getenv("TOLVIK_TEST_DATA");
  return std::string(root ? root : ".") + "/fixtures/";
}

class FixtureFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::destroyInstance();  // the bundle below only reaches a new instance
    FileUtilsLinux::setDefaultBundle(rendererFixtures(), "com.tolvik.test");
    ASSERT_NE(FileUtils::getInstance(), nullptr);
  }
  void TearDown() override {
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
  }
};

}  // namespace gx::test
