// modelwriter <description.json> <model file>: writes a ".g3t" text bundle when the
// model file's name ends in ".g3t", a binary bundle otherwise (see ModelWriter.h).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "ModelWriter.h"

// Exits with 2 on a wrong argument count, 1 when reading, converting or writing fails, and 0
// otherwise. The target is opened only after the conversion succeeds, so a bad description leaves
// an existing model file untouched.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: modelwriter <description.json> <model file>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "modelwriter: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string description((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string target = argv[2];
  // The size check keeps size() - 4 from wrapping on short names. The match is case-sensitive:
  // "a.G3T" gets the binary layout.
  const bool text = target.size() >= 4 && target.compare(target.size() - 4, 4, ".g3t") == 0;
  std::string bytes;
  std::string error;
  const bool ok = text ? modelwriter::writeTextModel(description, bytes, error)
                       : modelwriter::writeBinaryModel(description, bytes, error);
  if (!ok) {
    std::fprintf(stderr, "modelwriter: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Also catches a failed open, since writing to such a stream leaves it failed.
  if (!out) {
    std::fprintf(stderr, "modelwriter: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
