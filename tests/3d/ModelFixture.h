/*
 * Gives tests a fixture that turns a model description into binary or text model data and writes
 * it to a temporary folder.
 */
#pragma once
// Model files for the bundle tests, written by our model writer into a temp folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/Mat4.h"

#include "ModelWriter.h"
#include "support/FileServiceReset.h"
#include "support/TempDir.h"

namespace gx::test {

// Compares bit for bit, so 0 and -0 count as different; meant for matrices that must come back
// unchanged.
inline bool sameMatrix(const Mat4& a, const Mat4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

class ModelFileTest : public FileServiceResetTest {
 protected:
  std::string binaryBytes(const std::string& description) {
    std::string bytes, error;
    // A failure is recorded with its message, but the test goes on with whatever bytes there are.
    EXPECT_TRUE(modelwriter::writeBinaryModel(description, bytes, error)) << error;
    return bytes;
  }
  std::string writeBinary(const std::string& name, const std::string& description) {
    return dir.write(name, binaryBytes(description));
  }
  std::string writeText(const std::string& name, const std::string& description) {
    std::string text, error;
    EXPECT_TRUE(modelwriter::writeTextModel(description, text, error)) << error;
    return dir.write(name, text);
  }

  TempDir dir;
};

}  // namespace gx::test
