// Entry point of the client. For now it starts the engine's foundation, ticks a
// fixed number of frames headless and prints a one-line summary.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Version.h"

int main(int argc, char** argv) {
  int frames = 60;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
  std::printf("tolvik %s: %d frames\n", gx::gxVersion(), frames);
  return 0;
}
