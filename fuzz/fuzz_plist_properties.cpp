// Feeds arbitrary bytes to the readers scripts can hand downloaded bytes to: the
// property-list dictionary reader behind getValueMapFromData, the value-vector reader
// and the material text reader behind Properties. Every result is walked, so a value
// pointing outside its storage shows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSeedFolder.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "platform/Plist.h"
#include "renderer/Properties.h"

namespace {

std::string g_plistPropertiesFile;

// Seeds from the binding tests' fixtures: a dictionary, a vector and a material.
const char* const kPlistPropertiesSeeds[] = {
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key><integer>4</integer>"
    "<key>s</key><string>x</string><key>a</key><array><real>1.5</real><true/></array></dict></plist>",
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer><string>two</string>"
    "<dict><key>n</key><false/></dict></array></plist>",
    "scene top\n{\n  ${v} = 5\n  ref = ${v}\n  n = -3.5\n  pair = 1,2\n  c = #FF0000FF\n"
    "  child leaf\n  {\n    x = 1\n  }\n}\nscene other : top\n{\n  n = 2\n}\n",
    // Each section inherits from the one nested in it: the tree would double at every level.
    "s x0 : x1 {\ns x1 : x2 {\ns x2 : x3 {\ns x3 : x4 {\ns x4 : x5 {\ns x5 : x6 {\ns x6 : x7 {\ns x7 : x8 {\n"
    "s x8 : x9 {\ns x9 : xa {\ns xa : xb {\ns xb : xc {\ns xc : xd {\ns xd : xe {\ns xe : xf {\ns xf : xg {\n"
    "s xg : xh {\n}\n}\n}\n}\n}\n}\n}\n}\n}\n}\n}\n}\n}\n}\n}\n}\n}\n",
    // A section found from above inherits the section that holds it; a technique
    // copied from the parent names one only the material has; a missing parent.
    "s e : c {\n}\ns p {\n  s c : p {\n    v = 1\n  }\n}\nm base {\n  t t1 : t0 {\n    own = 1\n  }\n}\n"
    "m red : base {\n  t t0 {\n    c = red\n  }\n  t t1 {\n    p x : gone {\n    }\n  }\n}\n",
};

void walkPlistValue(const gx::Value& value, int depth);

void walkPlistMap(const gx::ValueMap& map, int depth) {
  for (const auto& entry : map) {
    volatile size_t sink = entry.first.size();
    (void)sink;
    walkPlistValue(entry.second, depth + 1);
  }
}

void walkPlistValue(const gx::Value& value, int depth) {
  if (depth > 512) return;
  switch (value.getType()) {
    case gx::Value::Type::MAP:
      walkPlistMap(value.asValueMap(), depth);
      break;
    case gx::Value::Type::VECTOR:
      for (const gx::Value& item : value.asValueVector()) walkPlistValue(item, depth + 1);
      break;
    default: {
      volatile size_t sink = value.asString().size();
      (void)sink;
    }
  }
}

void walkProperties(gx::Properties* node, int depth) {
  if (!node || depth > 512) return;
  node->rewind();
  while (const char* name = node->getNextProperty()) {
    volatile size_t sink = std::string(node->getString(name, "")).size() +
                           static_cast<size_t>(node->getType(name)) + static_cast<size_t>(node->getInt(name));
    (void)sink;
    node->getVec4(name, nullptr);
    node->getMat4(name, nullptr);
    node->getColor(name, static_cast<gx::Vec4*>(nullptr));
  }
  while (gx::Properties* child = node->getNextNamespace()) walkProperties(child, depth + 1);
}

}  // namespace

// The properties reader takes a file: each input is written to one in a
// temporary folder. The seeds join the corpus folders given.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string folder = fuzzseeds::temporaryFolder("fuzz_plist_properties_");
  if (folder.empty()) std::abort();
  g_plistPropertiesFile = folder + "/input";
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_plist_properties_seeds_", [](const std::string& seeds) {
    int index = 0;
    for (const char* seed : kPlistPropertiesSeeds) {
      const std::string path = seeds + "/seed" + std::to_string(index++);
      if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fputs(seed, out);
        std::fclose(out);
      }
    }
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Copied, so a read past the input shows as one past a heap block of exactly its size.
  const std::vector<char> bytes(data, data + size);
  gx::FileUtils* files = gx::FileUtils::getInstance();
  walkPlistMap(files->getValueMapFromData(bytes.data(), static_cast<int64_t>(bytes.size())), 0);

  gx::Value root;
  if (gx::plist::parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), root) &&
      root.getType() == gx::Value::Type::VECTOR) {
    walkPlistValue(root, 0);
  }

  if (FILE* out = std::fopen(g_plistPropertiesFile.c_str(), "wb")) {
    if (size > 0) std::fwrite(bytes.data(), 1, size, out);
    std::fclose(out);
    files->purgeCachedEntries();
    gx::Properties* tree = gx::Properties::createNonRefCounted(g_plistPropertiesFile);
    walkProperties(tree, 0);
    delete tree;
  }
  return 0;
}
