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
// Compressed containers the image loader unwraps:
//   respack gzip IN OUT                      gzip stream
//   respack fz IN OUT                        "FZ!" container
//   respack gxz [--version N] IN OUT         "GXZ!" container (version 0 to 2, default 2)
//   respack gxzp --key HEX IN OUT            "GXZp" container, enciphered with the 128-bit
//                                            key given as 32 hex digits (four words, each
//                                            written most significant digit first)
// The game's picture containers:
//   respack sized-pvr --width N --height N IN OUT
//                                            a PVR version 2 file with its real size
//   respack append --type 4|5|6 --width N --height N IN OUT
//                                            raw pixels (RGB565, RGBA4444, RGBA8888; rows
//                                            top first, 16-bit words in native order)
//   respack append --type 3 COLOUR ALPHA OUT two PKM files of equal length
//   respack append --type N IN OUT           one PKM file (any other type byte)
//   respack fjpg IN OUT                      a JPEG stream tagged "FJPG"
// The game's enciphered archives (XXTEA with its length word over a zip archive;
// the key is the whole text of the key file):
//   respack bundle --key-file FILE SRC OUT   a script bundle of every file under SRC: the
//                                            module name is the relative path without its
//                                            extension, "/" written as "."
//   respack list remap|pack1 --key-file FILE IN OUT
//                                            a remap or pack list from its text as it is
//   respack list files --key-file FILE IN OUT
//                                            a game file list from lines "NAME<TAB>PATH,W,H"
//                                            (NAME: the 32-character on-disk name)
//
// The seed is the bundle identifier the engine derives its name key from, and the
// container key is the one the game is configured with; both are always arguments
// and never written anywhere.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ContainerCipher.h"
#include "platform/ContainerWriter.h"
#include "platform/ContentEnvelope.h"
#include "platform/NameScrambler.h"
#include "renderer/ImageContainerWriter.h"
#include "ScriptPacking.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::cerr << "usage:\n"
               "  respack name --seed TEXT NAME...\n"
               "  respack wrap [--param N] [--mode N] IN OUT\n"
               "  respack pack --seed TEXT [--wrap] [--scramble] [--folders] [--dictionary FILE] SRC OUT\n"
               "  respack gzip|fz|fjpg IN OUT\n"
               "  respack gxz [--version N] IN OUT\n"
               "  respack gxzp --key HEX IN OUT\n"
               "  respack sized-pvr --width N --height N IN OUT\n"
               "  respack append --type N [--width N --height N] IN [ALPHA] OUT\n"
               "  respack bundle --key-file FILE SRC OUT\n"
               "  respack list remap|pack1|files --key-file FILE IN OUT\n";
  return 2;
}

struct Options {
  std::optional<std::string> seed, key, keyFile;
  std::optional<unsigned> param, mode, version, type, width, height;
  bool wrap = false, scramble = false, folders = false;
  std::string dictionary = "filenames.plist";
  std::vector<std::string> positional;
};

std::optional<unsigned> parseNumber(const std::string& text, unsigned long max) {
  char* end = nullptr;
  unsigned long v = std::strtoul(text.c_str(), &end, 0);
  if (text.empty() || text[0] == '-' || *end != '\0' || v > max) return std::nullopt;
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
    } else if (a == "--key") {
      o.key = next();
      if (!o.key) return false;
    } else if (a == "--key-file") {
      o.keyFile = next();
      if (!o.keyFile) return false;
    } else if (a == "--param" || a == "--mode" || a == "--type" || a == "--version") {
      auto v = next();
      auto b = v ? parseNumber(*v, a == "--version" ? 2 : 255) : std::nullopt;
      if (!b) return false;
      (a == "--param" ? o.param : a == "--mode" ? o.mode : a == "--type" ? o.type : o.version) = b;
    } else if (a == "--width" || a == "--height") {
      auto v = next();
      auto n = v ? parseNumber(*v, 0xFFFFFFFFul) : std::nullopt;
      if (!n) return false;
      (a == "--width" ? o.width : o.height) = n;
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

bool readInput(const std::string& path, std::vector<unsigned char>& bytes) {
  if (readFile(path, bytes)) return true;
  std::cerr << "respack: cannot read " << path << "\n";
  return false;
}

int writeContainer(const std::string& path, const std::vector<unsigned char>& bytes, const std::string& what) {
  if (bytes.empty()) {
    std::cerr << "respack: cannot build the " << what << " container\n";
    return 1;
  }
  if (!writeFile(path, bytes)) {
    std::cerr << "respack: cannot write " << path << "\n";
    return 1;
  }
  return 0;
}

// 32 hex digits: four words, each most significant digit first.
std::optional<std::array<std::uint32_t, 4>> parseKey(const std::string& hex) {
  if (hex.size() != 32) return std::nullopt;
  std::array<std::uint32_t, 4> key{};
  for (size_t i = 0; i < hex.size(); ++i) {
    const char c = hex[i];
    const int digit = c >= '0' && c <= '9' ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return std::nullopt;
    key[i / 8] = (key[i / 8] << 4) | std::uint32_t(digit);
  }
  return key;
}

int runCompressed(const std::string& command, const Options& o) {
  if (o.positional.size() != 2 || (command == "gxzp" && !o.key)) return usage();
  std::vector<unsigned char> plain;
  if (!readInput(o.positional[0], plain)) return 1;
  if (plain.size() > 0xFFFFFFFFu) {
    std::cerr << "respack: " << o.positional[0] << " is too large for a container\n";
    return 1;
  }
  std::vector<unsigned char> out;
  if (command == "gzip") {
    out = gx::containers::makeGZip(plain.data(), plain.size());
  } else if (command == "fz") {
    out = gx::containers::makeFZ(plain.data(), plain.size());
  } else if (command == "gxz") {
    out = gx::containers::makeGXZ(plain.data(), plain.size(), std::uint16_t(o.version ? *o.version : 2));
  } else {
    const auto key = parseKey(*o.key);
    if (!key) {
      std::cerr << "respack: the key must be 32 hex digits\n";
      return 2;
    }
    gx::detail::setContainerKey(key->data());
    out = gx::containers::makeGXZp(plain.data(), plain.size());
    gx::detail::clearContainerKey();
  }
  return writeContainer(o.positional[1], out, command);
}

bool isPkm(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= 16 && std::memcmp(bytes.data(), "PKM ", 4) == 0;
}

int runSizedPVR(const Options& o) {
  if (o.positional.size() != 2 || !o.width || !o.height) return usage();
  std::vector<unsigned char> pvr;
  if (!readInput(o.positional[0], pvr)) return 1;
  if (pvr.size() < 52 || std::memcmp(pvr.data() + 44, "PVR!", 4) != 0) {
    std::cerr << "respack: " << o.positional[0] << " is not a PVR version 2 file\n";
    return 1;
  }
  return writeContainer(o.positional[1], gx::containers::makeSizedPVR(*o.width, *o.height, pvr), "sized-pvr");
}

int runAppend(const Options& o) {
  if (!o.type) return usage();
  const unsigned type = *o.type;
  if (type >= 4 && type <= 6) {
    if (o.positional.size() != 2 || !o.width || !o.height) return usage();
    if (*o.width > 0x7FFF || *o.height > 0x7FFF) {
      std::cerr << "respack: the sides of an append container are at most 32767\n";
      return 1;
    }
    std::vector<unsigned char> pixels;
    if (!readInput(o.positional[0], pixels)) return 1;
    const size_t expected = size_t(*o.width) * *o.height * (type == 6 ? 4 : 2);
    if (pixels.size() != expected) {
      std::cerr << "respack: " << o.positional[0] << " holds " << pixels.size() << " bytes, the picture needs "
                << expected << "\n";
      return 1;
    }
    return writeContainer(o.positional[1],
                          gx::containers::makeAppendRaw(std::uint8_t(type), std::int16_t(*o.width),
                                                        std::int16_t(*o.height), pixels),
                          "append");
  }
  const size_t inputs = type == 3 ? 2 : 1;
  if (o.positional.size() != inputs + 1) return usage();
  std::vector<unsigned char> colour, alpha;
  if (!readInput(o.positional[0], colour) || (type == 3 && !readInput(o.positional[1], alpha))) return 1;
  if (!isPkm(colour) || (type == 3 && !isPkm(alpha))) {
    std::cerr << "respack: an append container of type " << type << " takes PKM files\n";
    return 1;
  }
  if (type == 3 && alpha.size() != colour.size()) {
    std::cerr << "respack: the colour and alpha PKM files differ in length\n";
    return 1;
  }
  return writeContainer(o.positional[inputs], gx::containers::makeAppendETC1(std::uint8_t(type), colour, alpha),
                        "append");
}

int runTaggedJPEG(const Options& o) {
  if (o.positional.size() != 2) return usage();
  std::vector<unsigned char> jpeg;
  if (!readInput(o.positional[0], jpeg)) return 1;
  if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) {
    std::cerr << "respack: " << o.positional[0] << " is not a JPEG stream\n";
    return 1;
  }
  return writeContainer(o.positional[1], gx::containers::makeTaggedJPEG(jpeg), "fjpg");
}

// The key file's whole text, without a final line break.
bool readKeyFile(const Options& o, std::string& key) {
  std::vector<unsigned char> bytes;
  if (!o.keyFile || !readFile(*o.keyFile, bytes)) {
    std::cerr << "respack: the key file cannot be read\n";
    return false;
  }
  key.assign(bytes.begin(), bytes.end());
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
  if (key.empty()) {
    std::cerr << "respack: the key file is empty\n";
    return false;
  }
  return true;
}

int writeEnciphered(const std::string& out, const std::string& entryName, const std::string& payload,
                    const std::string& key) {
  const std::string zip = respack::zipOneEntry(entryName, payload);
  if (zip.empty()) {
    std::cerr << "respack: cannot build the zip archive\n";
    return 1;
  }
  const std::string cipher = respack::xxteaEncrypt(zip, key);
  if (!writeFile(out, std::vector<unsigned char>(cipher.begin(), cipher.end()))) {
    std::cerr << "respack: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

int runBundle(const Options& o) {
  if (o.positional.size() != 2 || !o.keyFile) return usage();
  std::string key;
  if (!readKeyFile(o, key)) return 1;
  const fs::path source = o.positional[0];
  std::error_code ec;
  if (!fs::is_directory(source, ec)) {
    std::cerr << "respack: " << source << " is not a folder\n";
    return 1;
  }
  std::map<std::string, std::string> sorted;
  for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    fs::path relative = it->path().lexically_relative(source);
    std::string name = relative.replace_extension().generic_string();
    for (char& c : name) {
      if (c == '/') c = '.';
    }
    std::vector<unsigned char> bytes;
    if (!readFile(it->path(), bytes)) {
      std::cerr << "respack: cannot read " << it->path() << "\n";
      return 1;
    }
    sorted[name].assign(bytes.begin(), bytes.end());
  }
  if (ec) {
    std::cerr << "respack: cannot list " << source << "\n";
    return 1;
  }
  respack::ModuleList modules(sorted.begin(), sorted.end());
  return writeEnciphered(o.positional[1], "index", respack::buildScriptIndex(modules), key);
}

// "NAME<TAB>PATH,W,H" lines become the header of names and the "PATH,W,H" lines.
bool buildGameFileList(const std::string& text, std::string& out) {
  std::string header, lines;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(from, end - from);
    from = end + 1;
    if (line.empty()) continue;
    const size_t tab = line.find('\t');
    if (tab != 32 || line.find(',', tab) == std::string::npos) {
      std::cerr << "respack: \"" << line << "\" is not NAME<TAB>PATH,W,H with a 32-character name\n";
      return false;
    }
    header += line.substr(0, tab);
    lines += line.substr(tab + 1) + "\n";
  }
  out = header + "\n" + lines;
  return true;
}

int runList(const Options& o) {
  if (o.positional.size() != 3 || !o.keyFile) return usage();
  const std::string& kind = o.positional[0];
  if (kind != "remap" && kind != "pack1" && kind != "files") return usage();
  std::string key;
  if (!readKeyFile(o, key)) return 1;
  std::vector<unsigned char> bytes;
  if (!readInput(o.positional[1], bytes)) return 1;
  std::string text(bytes.begin(), bytes.end());
  if (kind == "files") {
    std::string list;
    if (!buildGameFileList(text, list)) return 1;
    text.swap(list);
  }
  return writeEnciphered(o.positional[2], "list", text, key);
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
  if (command == "gzip" || command == "fz" || command == "gxz" || command == "gxzp") return runCompressed(command, o);
  if (command == "sized-pvr") return runSizedPVR(o);
  if (command == "append") return runAppend(o);
  if (command == "fjpg") return runTaggedJPEG(o);
  if (command == "bundle") return runBundle(o);
  if (command == "list") return runList(o);
  return usage();
}
