#pragma once
// Resolves "name id : parentId" inheritance in a parsed Properties tree.
//
// Every section is resolved once: its stage is kept on it, so a section met
// again, as a child or as somebody's parent, costs nothing more. What
// inheritance puts into a section (copies of the parent's children, and its own
// children merged over them) is resolved afresh there, once, with parent ids
// looked up where it now is. Parent ids are found through an index of each
// scope's sections, built once per scope, so the work grows with the resolved
// tree, not with the number of ways to reach a section.
//
// Before anything is built, what the text would build is foreseen from it
// (PropertiesForecast.h); a text whose forecast passes its budget is refused at
// once. The budget is also counted as nodes are built, for what the forecast
// cannot see.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "renderer/Properties.h"

namespace gx {

class PropertiesInheritance {
 public:
  // Longest chain of sections inheriting from each other.
  static constexpr int kMaxChain = 256;
  // Deepest nesting inheritance may build, twice what the reader takes: each
  // copy of a tall section put deep down adds its height, and what walks the
  // tree (copies, deletion, the material loader) goes one call per level.
  static constexpr int kMaxDepth = 512;
  // What inheritance may build and look through, counted in nodes: a property
  // copied is one, a section eight (it weighs as much in memory and in the
  // bookkeeping of its resolution), each with one more for every 64 bytes of
  // its text; a parent id that names no section is one; indexing a scope is one
  // for every 8 sections in it. A text may build kCopiesPerInheritingSection copies of
  // itself for each of its sections that names a parent, and one more: a file
  // that grows by a section inheriting grows its tree by at most a copy of the
  // text (a thousand one-line materials on a rich base, a long chain), while
  // sections inheriting from the ones nested in them double the tree at every
  // level and are refused within a few levels. Never more than kMostNodes,
  // which bounds the time and memory any text may take (under a second and
  // about 300 MB), and lets 10,000 one-line materials on a base of 3
  // techniques x 2 passes x 40 values resolve.
  static constexpr size_t kCopiesPerInheritingSection = 16;
  static constexpr size_t kMostNodes = 3'500'000;
  static constexpr size_t kSectionNodes = 8;
  static constexpr size_t kTextBytesPerNode = 64;
  static constexpr size_t kSectionsPerIndexNode = 8;
  // Applying at most this many values looks them up by scanning; more, through an index.
  static constexpr size_t kScannedValues = 8;

  PropertiesInheritance();
  ~PropertiesInheritance();
  PropertiesInheritance(const PropertiesInheritance&) = delete;
  PropertiesInheritance& operator=(const PropertiesInheritance&) = delete;

  // Resolves every section below root, as read from its text. False (with a
  // log line) when parent ids form a cycle, a chain is too long or the tree
  // would pass the node budget; the tree is then partly resolved (untouched
  // when the forecast refused it).
  bool resolve(Properties* root);

  // What the text read into `root` (not yet resolved) may build.
  static size_t budgetOf(const Properties& root);
  size_t nodeBudget() const { return budget_; }
  size_t nodesForeseen() const { return foreseen_; }
  size_t nodesBuilt() const { return built_; }

  // What one section and one value weigh in the budget, without what is below.
  static size_t sectionNodes(const Properties& section);
  static size_t valueNodes(const Properties::Property& value);

  // Reads `text` as a material file and resolves it, for tests and the bench:
  // the tree (null when refused), what the text may build, what was foreseen
  // and what was built.
  struct Counts {
    std::unique_ptr<Properties> tree;
    size_t budget = 0;
    size_t foreseen = 0;
    size_t built = 0;
  };
  static Counts countText(const std::string& text);

 private:
  // Resolves `section` (its parent looked up in `scope`) and all below it,
  // unless that is done or under way further up the call chain.
  void resolveSection(Properties* scope, Properties* section);
  // False when the resolution failed.
  bool inheritFromParent(Properties* scope, Properties* section);
  void resolveChildren(Properties* section);
  // A section merged into another while sections below it were still being
  // resolved leaves empty slots where its moved children were; the resolved
  // tree keeps none.
  void dropEmptySlots(Properties* root);
  // The section of that id below scope (first in pre-order when the scope's
  // index was made), or where its content went since.
  Properties* find(Properties* scope, const std::string& id);
  void inherit(Properties* derived, Properties* parent);
  // Writes the values and children of `overrides` over `target`. With `take`,
  // children of `overrides` that match nothing move to `target`; else they are copied.
  void applyOverrides(Properties* target, Properties* overrides, bool take);
  // The values alone: each as `overrides` reads it by name, set by name.
  static void applyValues(Properties* target, const Properties& overrides);
  // A section moved elsewhere is as a copy of it would be: without variables,
  // nor any below it, and resolved again where it now is.
  void placeMoved(Properties* section);
  // A copy of source and all below it, without variables, to be resolved where it is put.
  static Properties* copySection(const Properties& source, Properties* parent);
  // Takes `nodes` from the budget before they are built; false (logged once,
  // the resolution failed) when they would pass it.
  bool spend(size_t nodes, const Properties* section);
  // Fails the resolution: what inheriting into `section` builds passes the budget.
  void refuseOverBudget(const Properties* section);
  // What copies cost: the section's properties, and the section with all below it.
  static size_t textNodes(size_t bytes);
  static size_t propertyNodes(const Properties& section);
  // With `height`, also the most levels below the section, itself included.
  static size_t treeNodes(const Properties& section, size_t* height = nullptr);

  // Lookup indexes by scope.
  struct Lookups;
  std::unique_ptr<Lookups> lookups_;
  // Sections taken out of the tree, deleted with the resolver: sections still
  // waiting up the call chain and the indexes may point into them.
  std::vector<Properties*> replaced_;
  int chain_ = 0;
  bool failed_ = false;
  size_t budget_ = 0;
  size_t foreseen_ = 0;
  size_t built_ = 0;
};

}  // namespace gx
