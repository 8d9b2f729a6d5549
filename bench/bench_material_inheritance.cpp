// Section inheritance over the shapes of material file it meets, each read
// whole (parse and resolve) through Properties::createNonRefCounted:
// - a chain of 60 materials, each inheriting the next;
// - a chain of 35 whole materials (technique, pass, 10 values, 4 samplers each);
// - 10,000 materials on one base of 24 values, declared first and last;
// - 64,000 sections naming a parent that does not exist;
// - 15 sections each inheriting the one nested in it (221 bytes, a tree that
//   doubles at every level: refused).
// "nodes" is the resolved tree's sections and values, "nodes_per_byte" the same
// per byte of the file and "budget" what a file of its size may build. The
// baseline, BM_ReadResolvedTreeWrittenOut, reads a file that spells out the
// resolved tree: the same nodes, built with nothing to inherit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "renderer/Properties.h"
#include "renderer/PropertiesInheritance.h"
#include "support/MaterialShapes.h"

namespace {

struct Shape {
  const char* name;
  std::string (*text)();
};

const Shape kShapes[] = {
    {"chain of 60", [] { return gx::test::materialChain(60); }},
    {"35 whole materials", [] { return gx::test::fullMaterialChain(35); }},
    {"10,000 on a base first", [] { return gx::test::materialsOnOneBase(10000, true); }},
    {"10,000 on a base last", [] { return gx::test::materialsOnOneBase(10000, false); }},
    {"64,000 missing parents", [] { return gx::test::missingParents(64000); }},
    {"nested 15 (221 bytes)", [] { return gx::test::nestedSelfInheritance(15); }},
};

size_t sectionsAndValues(const gx::Properties& section) {
  size_t nodes = 1 + section.getProperties().size();
  for (const gx::Properties* child : section.getChildren()) nodes += sectionsAndValues(*child);
  return nodes;
}

// The shape's file, written once per run.
class ShapeFile {
 public:
  explicit ShapeFile(const Shape& shape) {
    text_ = shape.text();
    path_ = (std::filesystem::temp_directory_path() / ("tolvik-bench-shape-" + std::to_string(getpid()))).string();
    std::ofstream(path_, std::ios::binary) << text_;
  }
  ~ShapeFile() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }
  size_t bytes() const { return text_.size(); }

 private:
  std::string text_;
  std::string path_;
};

void report(benchmark::State& state, const Shape& shape, const ShapeFile& file, const gx::Properties* tree) {
  const size_t nodes = tree ? sectionsAndValues(*tree) : 0;
  state.counters["nodes"] = double(nodes);
  state.counters["nodes_per_byte"] = double(nodes) / double(file.bytes());
  state.counters["budget"] = double(gx::PropertiesInheritance(file.bytes()).nodeBudget());
  state.SetLabel(std::string(shape.name) + ", " + std::to_string(file.bytes()) + " bytes: " +
                 (tree ? "resolved" : "refused"));
}

void BM_ResolveMaterialShape(benchmark::State& state) {
  const Shape& shape = kShapes[state.range(0)];
  const ShapeFile file(shape);
  std::unique_ptr<gx::Properties> tree;
  for (auto _ : state) {
    tree.reset(gx::Properties::createNonRefCounted(file.path()));
    benchmark::DoNotOptimize(tree.get());
  }
  report(state, shape, file, tree.get());
}
BENCHMARK(BM_ResolveMaterialShape)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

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
  std::unique_ptr<gx::Properties> tree;
  for (auto _ : state) {
    tree.reset(gx::Properties::createNonRefCounted(path));
    benchmark::DoNotOptimize(tree.get());
  }
  std::remove(path.c_str());
  report(state, shape, file, tree.get());
  state.counters["written_bytes"] = double(written.size());
}
BENCHMARK(BM_ReadResolvedTreeWrittenOut)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
