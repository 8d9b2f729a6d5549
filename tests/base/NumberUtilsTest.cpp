/*
 * Table tests for text-to-double conversion and for rounding up to a power of two, with the limits
 * of the buffer and of int among the inputs.
 */
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/NumberUtils.h"

using namespace gx;

namespace {

TEST(NumberUtils, AtofKeepsSevenDecimals) {
  // The table stores bare pointers into these strings, so they must outlive it.
  const std::string longDigits(300, '1');
  const std::string pointLate = std::string(250, '1') + ".5";  // point beyond 247: no cut
  struct Case {
    const char* text;
    double expected;
  };
  const std::vector<Case> cases = {
      {"3.14159265358979", std::atof("3.1415926")},
      {"12", 12.0},
      {"-0.123456789", std::atof("-0.1234567")},
      {"1.5e3", 1.5e3},
      {"abc", 0.0},
      {nullptr, 0.0},
      {longDigits.c_str(), std::atof(longDigits.substr(0, 255).c_str())},
      {pointLate.c_str(), std::atof(pointLate.substr(0, 255).c_str())},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utils::atof(c.text), c.expected) << (c.text ? c.text : "(null)");
  }
  // Digits are cut, not rounded: rounding would give 3.1415927.
  EXPECT_EQ(utils::atof("3.14159265358979"), 3.1415926);
}

TEST(NumberUtils, NextPotTable) {
  // A power of two maps to itself. Zero and negatives give 0, as does anything above 1 << 30,
  // because the next power, 2^31, does not fit an int.
  const std::vector<std::pair<int, int>> cases = {
      {1, 1},          {2, 2},          {3, 4},          {5, 8},
      {8, 8},          {1000, 1024},    {1025, 2048},    {0, 0},
      {-5, 0},         {INT_MIN, 0},    {1 << 30, 1 << 30},
      {(1 << 30) + 1, 0},               {INT_MAX, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(utils::nextPOT(c.first), c.second) << c.first;
}

}  // namespace
