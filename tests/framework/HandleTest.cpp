#include <gtest/gtest.h>
#include "framework/util/Handle.h"
TEST(Handle, Compiles) {}
