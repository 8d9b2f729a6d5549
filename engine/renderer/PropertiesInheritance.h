#pragma once
// Resolves "name id : parentId" inheritance in a parsed Properties tree.
#include <cstddef>
#include <vector>

namespace gx {

class Properties;

class PropertiesInheritance {
 public:
  // Longest chain of sections inheriting from each other.
  static constexpr int kMaxChain = 256;
  // What inheritance may build, counted in nodes: a section or a property is
  // one, and one more for every 64 bytes of its text. Sections that inherit
  // from sections nested in them copy ever larger trees, so a few hundred bytes
  // could ask for gigabytes: a text of n bytes builds at most 64 n nodes, and
  // never more than kMostNodes.
  static constexpr size_t kNodesPerInputByte = 64;
  static constexpr size_t kMostNodes = size_t{1} << 18;
  static constexpr size_t kTextBytesPerNode = 64;

  explicit PropertiesInheritance(size_t inputBytes);
  ~PropertiesInheritance();
  PropertiesInheritance(const PropertiesInheritance&) = delete;
  PropertiesInheritance& operator=(const PropertiesInheritance&) = delete;

  // Resolves every section below root. False (with a log line) when parent ids
  // form a cycle, a chain is too long or the tree would pass the node budget;
  // the tree is then partly resolved.
  bool resolve(Properties* root);

  size_t nodeBudget() const { return budget_; }
  size_t nodesBuilt() const { return built_; }

 private:
  // With an id, only the section of that id below scope; else scope's children.
  void resolveBelow(Properties* scope, const char* id);
  void resolveSection(Properties* scope, Properties* derived);
  void inherit(Properties* derived, Properties* parent);
  void applyOverrides(Properties* target, Properties* overrides);
  // Takes `nodes` from the budget before they are built; false (logged once,
  // the resolution failed) when they would pass it.
  bool spend(size_t nodes, const Properties* section);
  // What copies cost: the section's properties, and the section with all below it.
  static size_t textNodes(size_t bytes);
  static size_t propertyNodes(const Properties& section);
  static size_t treeNodes(const Properties& section);

  struct Pending {
    Properties* scope;
    Properties* section;
    bool operator==(const Pending& o) const { return scope == o.scope && section == o.section; }
  };
  // Sections waiting for their parent to be resolved, innermost last.
  std::vector<Pending> pending_;
  // Sections taken out of the tree, deleted with the resolver.
  std::vector<Properties*> replaced_;
  bool failed_ = false;
  size_t budget_;
  size_t built_ = 0;
};

}  // namespace gx
