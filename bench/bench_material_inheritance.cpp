// Section inheritance over the shapes of material file it meets, each read
// whole (parse and resolve) through Properties::createNonRefCounted:
// - a chain of 60 materials, each inheriting the next;
// - a chain of 35 whole materials (technique, pass, 10 values, 4 samplers each);
// - a chain of 300 materials each overriding all its parent holds (3 techniques
//   x 2 passes x 40 values);
// - 10,000 materials on one base of 24 values, declared first and last;
// - 1,000 and 10,000 one-line materials on a base of 3 techniques x 2 passes x
//   40 values;
// - 8,000 and 64,000 sections naming a parent that does not exist;
// - 8,000 and 64,000 values, and as many children, in a section that inherits;
// - 8,000 and 64,000 variables;
// and texts whose resolved tree grows by a factor at every level, refused from
// their text before anything is built: 15 sections each inheriting the one
// nested in it (221 bytes), and beside 1,000 one-liners on the rich base, 30
// such sections, bare or of 40 values each, and 30 sections each holding two
// that inherit the next.
// "nodes" is the resolved tree's sections and values, "nodes_per_byte" the same
// per byte of the file, "peak_MiB" the growth of the process's peak resident
// memory while the file is read, "foreseen" and "built" what the text was
// foreseen to build and what resolving it built (in the budget's units).
// Baselines, in the same binary: BM_ReadResolvedTreeWrittenOut reads a file
// that spells out the resolved tree (the same nodes, built with nothing to
// inherit); BM_ReadRefusedTextWithoutParents reads a refused text with its
// parent ids taken out (the reading a refusal cannot avoid).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include <unistd.h>

#include "renderer/Properties.h"
#include "renderer/PropertiesInheritance.h"
#include "support/MaterialShapes.h"
#include "support/MemoryProbe.h"

namespace {

struct Shape {
  const char* name;
  std::string (*text)();
};

const Shape kShapes[] = {
    {"chain of 60", [] { return gx::test::materialChain(60); }},
    {"35 whole materials", [] { return gx::test::fullMaterialChain(35); }},
    {"chain of 300 overriding 3x2x40", [] { return gx::test::overridingChain(300, 3, 2, 40); }},
    {"10,000 on a base first", [] { return gx::test::materialsOnOneBase(10000, true); }},
    {"10,000 on a base last", [] { return gx::test::materialsOnOneBase(10000, false); }},
    {"1,000 one-liners on 3x2x40", [] { return gx::test::oneLinersOnARichBase(3, 2, 40, 1000); }},
    {"10,000 one-liners on 3x2x40", [] { return gx::test::oneLinersOnARichBase(3, 2, 40, 10000); }},
    {"8,000 missing parents", [] { return gx::test::missingParents(8000); }},
    {"64,000 missing parents", [] { return gx::test::missingParents(64000); }},
    {"8,000 values inheriting", [] { return gx::test::manyValues(8000, true); }},
    {"64,000 values inheriting", [] { return gx::test::manyValues(64000, true); }},
    {"8,000 children inheriting", [] { return gx::test::manyChildren(8000); }},
    {"64,000 children inheriting", [] { return gx::test::manyChildren(64000); }},
    {"8,000 variables", [] { return gx::test::manyVariables(8000); }},
    {"64,000 variables", [] { return gx::test::manyVariables(64000); }},
    // Refused from here on.
    {"nested 15 (221 bytes)", [] { return gx::test::nestedSelfInheritance(15); }},
    {"nested 30 beside 1,000 one-liners",
     [] { return gx::test::oneLinersOnARichBase(3, 2, 40, 1000) + gx::test::nestedSelfInheritance(30); }},
    {"nested 30 of 40 values beside 1,000 one-liners",
     [] { return gx::test::oneLinersOnARichBase(3, 2, 40, 1000) + gx::test::nestedSelfInheritance(30, 40); }},
    {"30 nested twins beside 1,000 one-liners",
     [] { return gx::test::oneLinersOnARichBase(3, 2, 40, 1000) + gx::test::nestedTwinInheritance(30); }},
};
constexpr int kAllShapes = sizeof kShapes / sizeof kShapes[0];
constexpr int kResolvedShapes = kAllShapes - 4;

size_t sectionsAndValues(const gx::Properties& section) {
  size_t nodes = 1 + section.getProperties().size();
  for (const gx::Properties* child : section.getChildren()) nodes += sectionsAndValues(*child);
  return nodes;
}

// A shape's file, written once per run.
class ShapeFile {
 public:
  explicit ShapeFile(const Shape& shape) : ShapeFile(shape.text()) {}
  explicit ShapeFile(std::string text) : text_(std::move(text)) {
    static int made = 0;
    path_ = (std::filesystem::temp_directory_path() /
             ("tolvik-bench-shape-" + std::to_string(getpid()) + "-" + std::to_string(made++)))
                .string();
    std::ofstream(path_, std::ios::binary) << text_;
  }
  ~ShapeFile() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }
  const std::string& text() const { return text_; }
  size_t bytes() const { return text_.size(); }

 private:
  std::string text_;
  std::string path_;
};

void report(benchmark::State& state, const Shape& shape, const ShapeFile& file, const gx::Properties* tree,
            int64_t peakGrowth) {
  const size_t nodes = tree ? sectionsAndValues(*tree) : 0;
  state.counters["nodes"] = double(nodes);
  state.counters["nodes_per_byte"] = double(nodes) / double(file.bytes());
  state.counters["peak_MiB"] = double(peakGrowth) / (1 << 20);
  state.SetLabel(std::string(shape.name) + ", " + std::to_string(file.bytes()) + " bytes: " +
                 (tree ? "resolved" : "refused"));
}

// Reads `path` at every iteration, one tree held at a time; the peak's growth
// over what the process held before.
std::unique_ptr<gx::Properties> readEach(benchmark::State& state, const std::string& path, int64_t* peakGrowth) {
  std::unique_ptr<gx::Properties> tree;
  const int64_t before = gxtest::residentBytes();
  gxtest::resetPeakResident();
  for (auto _ : state) {
    tree.reset();
    tree.reset(gx::Properties::createNonRefCounted(path));
    benchmark::DoNotOptimize(tree.get());
  }
  *peakGrowth = gxtest::peakResidentBytes() - before;
  return tree;
}

void BM_ResolveMaterialShape(benchmark::State& state) {
  const Shape& shape = kShapes[state.range(0)];
  const ShapeFile file(shape);
  int64_t peak = 0;
  std::unique_ptr<gx::Properties> tree = readEach(state, file.path(), &peak);
  report(state, shape, file, tree.get(), peak);
  const gx::PropertiesInheritance::Counts counts = gx::PropertiesInheritance::countText(file.text());
  state.counters["foreseen"] = double(counts.foreseen);
  state.counters["built"] = double(counts.built);
}
BENCHMARK(BM_ResolveMaterialShape)->DenseRange(0, kAllShapes - 1)->Unit(benchmark::kMillisecond);

// The writing out of a tree: every section with its values and children, no parent ids.
void writeTree(const gx::Properties& section, std::string* text) {
  *text += std::string(section.getNamespace()) + " " + section.getId() + "\n{\n";
  for (const gx::Properties::Property& property : section.getProperties()) {
    *text += property.name + " = " + property.value + "\n";
  }
  for (const gx::Properties* child : section.getChildren()) writeTree(*child, text);
  *text += "}\n";
}

// The baseline: reading a file that spells out the tree the shape resolves to,
// so the reader builds the same nodes with nothing to inherit.
void BM_ReadResolvedTreeWrittenOut(benchmark::State& state) {
  const Shape& shape = kShapes[state.range(0)];
  const ShapeFile file(shape);
  std::unique_ptr<gx::Properties> resolved(gx::Properties::createNonRefCounted(file.path()));
  if (!resolved) {
    state.SkipWithError("the shape is refused");
    return;
  }
  std::string written;
  for (const gx::Properties* section : resolved->getChildren()) writeTree(*section, &written);
  const std::string path = file.path() + "-written";
  std::ofstream(path, std::ios::binary) << written;
  resolved.reset();
  int64_t peak = 0;
  std::unique_ptr<gx::Properties> tree = readEach(state, path, &peak);
  std::remove(path.c_str());
  report(state, shape, file, tree.get(), peak);
  state.counters["written_bytes"] = double(written.size());
}
BENCHMARK(BM_ReadResolvedTreeWrittenOut)->DenseRange(0, kResolvedShapes - 1)->Unit(benchmark::kMillisecond);

// The text with every ": parent" taken out of its section lines.
std::string withoutParents(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    const size_t colon = line.find(" : ");
    if (colon != std::string::npos && line.find('=') == std::string::npos) {
      const size_t brace = line.find(" {", colon);
      line.erase(colon, (brace == std::string::npos ? line.size() : brace) - colon);
    }
    out += line;
    if (end < text.size()) out += '\n';
    at = end + 1;
  }
  return out;
}

// The floor of a refusal: reading the refused text, with nothing to inherit.
void BM_ReadRefusedTextWithoutParents(benchmark::State& state) {
  const Shape& shape = kShapes[state.range(0)];
  const ShapeFile file(withoutParents(shape.text()));
  int64_t peak = 0;
  std::unique_ptr<gx::Properties> tree = readEach(state, file.path(), &peak);
  report(state, shape, file, tree.get(), peak);
  state.SetLabel(std::string(shape.name) + ", " + std::to_string(file.bytes()) + " bytes without its parent ids");
}
BENCHMARK(BM_ReadRefusedTextWithoutParents)->DenseRange(kResolvedShapes, kAllShapes - 1)->Unit(benchmark::kMillisecond);

}  // namespace
