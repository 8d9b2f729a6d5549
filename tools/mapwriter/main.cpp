// mapwriter <readable map> <map file>: writes the MessagePack map file of the
// path search from its readable form (see MapWriter.h).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "MapWriter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mapwriter <readable map> <map file>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mapwriter: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string readable((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string bytes;
  std::string error;
  if (!mapwriter::writeMapFile(readable, bytes, error)) {
    std::fprintf(stderr, "mapwriter: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "mapwriter: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
