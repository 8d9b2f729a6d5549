#pragma once
// Resolves "name id : parentId" inheritance in a parsed Properties tree.
#include <vector>

namespace gx {

class Properties;

class PropertiesInheritance {
 public:
  // Longest chain of sections inheriting from each other.
  static constexpr int kMaxChain = 256;

  PropertiesInheritance() = default;
  ~PropertiesInheritance();
  PropertiesInheritance(const PropertiesInheritance&) = delete;
  PropertiesInheritance& operator=(const PropertiesInheritance&) = delete;

  // Resolves every section below root. False (with a log line) when parent ids
  // form a cycle or a chain is too long; the tree is then partly resolved.
  bool resolve(Properties* root);

 private:
  // With an id, only the section of that id below scope; else scope's children.
  void resolveBelow(Properties* scope, const char* id);
  void resolveSection(Properties* scope, Properties* derived);
  void inherit(Properties* derived, Properties* parent);
  void applyOverrides(Properties* target, Properties* overrides);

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
};

}  // namespace gx
