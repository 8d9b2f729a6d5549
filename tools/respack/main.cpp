// respack: makes scrambled resource packages for the engine's file lookup.
//
//   respack name --seed TEXT NAME...         print the scrambled form of 32-character names
//   respack wrap [--param N] [--mode N] IN OUT
//                                            wrap one file's contents in the envelope
//   respack pack --seed TEXT [--wrap] [--scramble] [--folders] [--dictionary FILE] SRC OUT
//                                            pack a tree: every file gets a 32-character
//                                            new name, optionally scrambled, optionally
//                                            under three one-character folders, optionally
//                                            wrapped; the lookup dictionary maps the old
//                                            relative names to the new ones
//
// The seed is the bundle identifier the engine derives its name key from; it is always
// an argument.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ContentEnvelope.h"
#include "platform/NameScrambler.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::cerr << "usage:\n"
               "  respack name --seed TEXT NAME...\n"
               "  respack wrap [--param N] [--mode N] IN OUT\n"
               "  respack pack --seed TEXT [--wrap] [--scramble] [--folders] [--dictionary FILE] SRC OUT\n";
  return 2;
}

struct Options {
  std::optional<std::string> seed;
  std::optional<unsigned> param, mode;
  bool wrap = false, scramble = false, folders = false;
  std::string dictionary = "filenames.plist";
  std::vector<std::string> positional;
};

std::optional<unsigned> parseByte(const std::string& text) {
  char* end = nullptr;
  unsigned long v = std::strtoul(text.c_str(), &end, 0);
  if (text.empty() || *end != '\0' || v > 255) return std::nullopt;
  return static_cast<unsigned>(v);
}

bool parseOptions(int argc, char** argv, Options& o) {
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (a == "--seed") {
      o.seed = next();
      if (!o.seed) return false;
    } else if (a == "--param" || a == "--mode") {
      auto v = next();
      auto b = v ? parseByte(*v) : std::nullopt;
      if (!b) return false;
      (a == "--param" ? o.param : o.mode) = b;
    } else if (a == "--dictionary") {
      auto v = next();
      if (!v) return false;
      o.dictionary = *v;
    } else if (a == "--wrap") {
      o.wrap = true;
    } else if (a == "--scramble") {
      o.scramble = true;
    } else if (a == "--folders") {
      o.folders = true;
    } else if (a.rfind("--", 0) == 0) {
      return false;
    } else {
      o.positional.push_back(a);
    }
  }
  return true;
}

std::uint64_t fnv1a(const std::string& s, std::uint64_t basis) {
  std::uint64_t h = basis;
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

std::uint64_t fnv1a(const std::vector<unsigned char>& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// A stable 32-character lower-case hex name for a relative path.
std::string newNameFor(const std::string& relative) {
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016llx%016llx",
                static_cast<unsigned long long>(fnv1a(relative, 0xcbf29ce484222325ull)),
                static_cast<unsigned long long>(fnv1a(relative, 0x84222325cbf29ce4ull)));
  return buf;
}

bool readFile(const fs::path& p, std::vector<unsigned char>& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool writeFile(const fs::path& p, const std::vector<unsigned char>& bytes) {
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

// Wraps with the given parameter and mode, or ones derived from the contents so that
// the same input always packs the same way.
std::vector<unsigned char> wrapBytes(const std::vector<unsigned char>& plain, std::optional<unsigned> param,
                                     std::optional<unsigned> mode) {
  std::uint64_t h = fnv1a(plain);
  auto p = static_cast<std::uint8_t>(param ? *param : (h & 0xFF));
  auto m = static_cast<std::uint8_t>(mode ? *mode : ((h >> 8) & 0xFF));
  return gx::scrambleContents(plain.data(), plain.size(), p, m);
}

std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

bool writeDictionary(const fs::path& p, const std::map<std::string, std::string>& names) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n"
      "\t<key>metadata</key>\n\t<dict>\n\t\t<key>version</key>\n\t\t<integer>1</integer>\n\t</dict>\n"
      "\t<key>filenames</key>\n\t<dict>\n";
  for (const auto& [from, to] : names)
    xml += "\t\t<key>" + xmlEscape(from) + "</key>\n\t\t<string>" + xmlEscape(to) + "</string>\n";
  xml += "\t</dict>\n</dict>\n</plist>\n";
  return writeFile(p, std::vector<unsigned char>(xml.begin(), xml.end()));
}

int runName(const Options& o) {
  if (!o.seed || o.positional.empty()) return usage();
  gx::NameScrambler scrambler(*o.seed);
  int status = 0;
  for (const auto& name : o.positional) {
    std::string s = scrambler.scramble(name);
    if (s.empty()) {
      std::cerr << "respack: '" << name << "' has no scrambled form\n";
      status = 1;
    }
    std::cout << s << "\n";
  }
  return status;
}

int runWrap(const Options& o) {
  if (o.positional.size() != 2) return usage();
  std::vector<unsigned char> plain;
  if (!readFile(o.positional[0], plain)) {
    std::cerr << "respack: cannot read " << o.positional[0] << "\n";
    return 1;
  }
  if (plain.empty()) {
    std::cerr << "respack: an empty file cannot be wrapped\n";
    return 1;
  }
  if (!writeFile(o.positional[1], wrapBytes(plain, o.param, o.mode))) {
    std::cerr << "respack: cannot write " << o.positional[1] << "\n";
    return 1;
  }
  return 0;
}

int runPack(const Options& o) {
  if (!o.seed || o.positional.size() != 2) return usage();
  const fs::path src = o.positional[0], out = o.positional[1];
  gx::NameScrambler scrambler(*o.seed);
  std::map<std::string, std::string> names;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(src, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string relative = fs::relative(it->path(), src).generic_string();
    const std::string newName = newNameFor(relative);
    std::string stored = newName;
    if (o.scramble) stored = scrambler.scramble(newName);  // hex names always have one
    fs::path target = out;
    if (o.folders) target = target / newName.substr(0, 1) / newName.substr(1, 1) / newName.substr(2, 1);
    target /= stored;

    std::vector<unsigned char> bytes;
    if (!readFile(it->path(), bytes)) {
      std::cerr << "respack: cannot read " << it->path() << "\n";
      return 1;
    }
    if (o.wrap && !bytes.empty()) bytes = wrapBytes(bytes, o.param, o.mode);
    if (!writeFile(target, bytes)) {
      std::cerr << "respack: cannot write " << target << "\n";
      return 1;
    }
    names[relative] = newName;
  }
  if (ec) {
    std::cerr << "respack: cannot walk " << src << ": " << ec.message() << "\n";
    return 1;
  }
  if (!writeDictionary(out / o.dictionary, names)) {
    std::cerr << "respack: cannot write the dictionary\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  Options o;
  if (!parseOptions(argc, argv, o)) return usage();
  const std::string command = argv[1];
  if (command == "name") return runName(o);
  if (command == "wrap") return runWrap(o);
  if (command == "pack") return runPack(o);
  return usage();
}
