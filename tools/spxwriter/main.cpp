// spxwriter description.json out.spx
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "SpxWriter.h"

// Exits with 2 for wrong usage and 1 for a failed read, conversion or write. The output is opened
// only after conversion succeeds, so a bad description leaves an existing file intact. Binary mode
// stops newline bytes being translated.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: spxwriter description.json out.spx\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "spxwriter: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string bytes, error;
  if (!spxwriter::writeSpxFile(text.str(), bytes, error)) {
    std::fprintf(stderr, "spxwriter: %s\n", error.c_str());
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "spxwriter: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
