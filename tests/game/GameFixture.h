#pragma once
// A resource root and a writable folder of their own, test keys, a director
// without GL, and every singleton of the game shell restored afterwards.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "GameKeys.h"
#include "support/SceneDoubles.h"
#include "support/TempDir.h"

namespace gx::test {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Packs the modules (name -> content) into `path` with respack and the test's bundle key.
  void packBundle(const std::string& path, const std::map<std::string, std::string>& modules);
  // Packs a list with respack ("remap", "pack1" or "files") under the list's key.
  void packList(const std::string& kind, const std::string& path, const std::string& text);
  std::string keyFile(const std::string& key);

  TempDir root;     // the read-only resource root
  TempDir data;     // the writable folder
  TempDir scratch;  // sources for respack
  TempDir user;     // the user's config and cache folders (user defaults)
  tolvik::GameKeys keys;
  std::unique_ptr<testing::DirectorScope> directorScope;
};

// The test's own XXTEA encipherment with the length word.
std::string xxteaEncryptForGameTest(const std::string& plain, const std::string& key);
// A zip archive with one entry, written with minizip.
std::string zipForGameTest(const std::string& entryName, const std::string& bytes);

}  // namespace gx::test
