#pragma once
// For tests whose code reaches the file service without setting one up: whatever
// instance the code under test created is dropped at the end, so a later fixture
// that asks for its own bundle gets it.
#include <gtest/gtest.h>

#include "platform/FileUtils.h"

namespace gx::test {

class FileServiceResetTest : public ::testing::Test {
 protected:
  void TearDown() override { FileUtils::destroyInstance(); }
};

}  // namespace gx::test
