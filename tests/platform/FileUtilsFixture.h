#pragma once
// A FileUtils singleton whose bundle is a fresh temporary folder.
#include <gtest/gtest.h>

#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "support/TempDir.h"

namespace gx::test {

inline constexpr char kBundleIdentifier[] = "com.tolvik.test";

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::destroyInstance();  // the bundle below only reaches a new instance
    FileUtilsLinux::setDefaultBundle(bundle.path(), kBundleIdentifier);
    fu = FileUtils::getInstance();
    ASSERT_NE(fu, nullptr);
  }
  void TearDown() override {
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
  }

  TempDir bundle;
  FileUtils* fu = nullptr;
};

}  // namespace gx::test
