// Section inheritance: a section "name id : parentId" takes the properties and
// child sections of the section with that id, then its own values on top.
#include "renderer/PropertiesInheritance.h"

#include <algorithm>

#include "base/Log.h"
#include "renderer/Properties.h"

namespace gx {

size_t PropertiesInheritance::textNodes(size_t bytes) { return bytes / kTextBytesPerNode; }

size_t PropertiesInheritance::propertyNodes(const Properties& section) {
  size_t nodes = section.properties_.size();
  for (const Properties::Property& property : section.properties_) {
    nodes += textNodes(property.name.size() + property.value.size());
  }
  return nodes;
}

size_t PropertiesInheritance::treeNodes(const Properties& section) {
  size_t nodes = 1 + textNodes(section.namespace_.size() + section.id_.size() + section.parentId_.size()) +
                 propertyNodes(section);
  for (const Properties* child : section.children_) nodes += treeNodes(*child);
  return nodes;
}

PropertiesInheritance::PropertiesInheritance(size_t inputBytes)
    : budget_(inputBytes > kMostNodes / kNodesPerInputByte ? kMostNodes : inputBytes * kNodesPerInputByte) {}

PropertiesInheritance::~PropertiesInheritance() {
  for (Properties* section : replaced_) delete section;
}

bool PropertiesInheritance::resolve(Properties* root) {
  failed_ = false;
  resolveBelow(root, nullptr);
  return !failed_;
}

void PropertiesInheritance::resolveBelow(Properties* scope, const char* id) {
  if (failed_) return;
  if (id) {
    Properties* derived = scope->getNamespace(id, false, true);
    if (derived) resolveSection(scope, derived);
    return;
  }
  // Inheriting replaces children, so walk by index over the live list.
  for (size_t i = 0; i < scope->children_.size() && !failed_; ++i) {
    resolveSection(scope, scope->children_[i]);
  }
}

void PropertiesInheritance::resolveSection(Properties* scope, Properties* derived) {
  if (!derived->parentId_.empty()) {
    Properties* parent = scope->getNamespace(derived->parentId_.c_str(), false, true);
    if (parent) {
      // Meeting the same section in the same scope again while it still waits for
      // its parent means the parent ids lead back to it.
      Pending pending{scope, derived};
      if (std::find(pending_.begin(), pending_.end(), pending) != pending_.end()) {
        gx::log("Properties: the parent ids of '%s' form a cycle", derived->id_.c_str());
        failed_ = true;
        return;
      }
      if (static_cast<int>(pending_.size()) >= kMaxChain) {
        gx::log("Properties: inheritance of '%s' is deeper than %d levels", derived->id_.c_str(), kMaxChain);
        failed_ = true;
        return;
      }
      pending_.push_back(pending);
      resolveBelow(scope, parent->id_.c_str());
      pending_.pop_back();
      if (failed_) return;
      inherit(derived, parent);
    }
  }
  resolveBelow(derived, nullptr);
}

bool PropertiesInheritance::spend(size_t nodes, const Properties* section) {
  if (nodes <= budget_ - built_) {
    built_ += nodes;
    return true;
  }
  gx::log("Properties: inheriting into '%s' would build more than the %zu sections and values a text of this size "
          "may; the file is refused",
          section->id_.c_str(), budget_);
  failed_ = true;
  return false;
}

void PropertiesInheritance::inherit(Properties* derived, Properties* parent) {
  // Everything the inheritance copies: the section's own content kept aside,
  // the parent's properties and children, and its own values put back on top.
  size_t nodes = treeNodes(*derived) + propertyNodes(*parent) + propertyNodes(*derived);
  for (const Properties* child : parent->children_) nodes += treeNodes(*child);
  for (const Properties* child : derived->children_) nodes += treeNodes(*child);
  if (!spend(nodes, derived)) return;
  // The section's own content, kept aside while the parent's content goes in.
  Properties* own = Properties::copyKeepingLinks(*derived);

  // Replaced children stay allocated until the whole tree is resolved: sections
  // still waiting up the call chain may point into them.
  replaced_.insert(replaced_.end(), derived->children_.begin(), derived->children_.end());
  derived->children_.clear();
  derived->properties_ = parent->properties_;
  for (Properties* child : parent->children_) {
    derived->children_.push_back(Properties::copyTree(*child, derived));
  }

  derived->rewind();
  applyOverrides(derived, own);
  replaced_.push_back(own);
}

void PropertiesInheritance::applyOverrides(Properties* target, Properties* overrides) {
  for (const Properties::Property& property : overrides->properties_) {
    target->setString(property.name.c_str(), overrides->getString(property.name.c_str()));
  }
  for (Properties* override : overrides->children_) {
    bool merged = false;
    // Index walk: a merge never adds children to target itself.
    for (Properties* child : target->children_) {
      if (child->namespace_ == override->namespace_ && child->id_ == override->id_) {
        applyOverrides(child, override);
        merged = true;
      }
    }
    if (!merged) target->children_.push_back(Properties::copyTree(*override, target));
  }
}

}  // namespace gx
