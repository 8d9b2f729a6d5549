#pragma once
// Temporary files the program's one writer left in a folder in a run that
// ended between a write and its rename: removed at start, said in one line.
#include <string>

namespace tolvik {

void sweepLeftoversOf(const std::string& folder);

}  // namespace tolvik
