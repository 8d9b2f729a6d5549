#pragma once
// For LLVMFuzzerInitialize of a target whose own threads allocate and free on
// their own schedule: the counts of one run never balance, and libFuzzer would
// stop every thread for a leak check after nearly every run. Those per-run checks
// are turned off unless the arguments ask for them; the check at exit stays.
#include <cstring>
#include <vector>

namespace fuzzleaks {

inline void perRunChecksOffUnlessAsked(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp((*argv)[i], "-detect_leaks=", 14) == 0) return;
  }
  static std::vector<char*> args(*argv, *argv + *argc);
  static char off[] = "-detect_leaks=0";
  args.insert(args.begin() + 1, off);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
}

}  // namespace fuzzleaks
