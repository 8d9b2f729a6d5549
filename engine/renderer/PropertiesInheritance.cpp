// Section inheritance: a section "name id : parentId" takes the properties and
// child sections of the section with that id, then its own values on top.
#include "renderer/PropertiesInheritance.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "renderer/Properties.h"

namespace gx {

namespace {

// How far a section is resolved (Properties::inheritStage_).
enum InheritStage : unsigned char {
  kInheritFresh = 0,  // not resolved yet
  kInheritWaiting,    // waiting, further up the call chain, for its parent to be resolved
  kInheritTaken,      // holds its parent's content; sections below it may still need resolving
  kInheritWalking,    // its children are being resolved, further up the call chain
  kInheritDone,       // it and everything below it are resolved
};

}  // namespace

struct PropertiesInheritance::Lookups {
  // Each scope's sections by id, the first in pre-order, from when the scope
  // was first looked in.
  std::unordered_map<const Properties*, std::unordered_map<std::string_view, Properties*>> byScope;
  // Sections merged into another: their content, and what names them, is there now.
  std::unordered_map<const Properties*, Properties*> mergedInto;
  std::vector<Properties*> stack;  // scratch for the walks
};

size_t PropertiesInheritance::textNodes(size_t bytes) { return bytes / kTextBytesPerNode; }

size_t PropertiesInheritance::propertyNodes(const Properties& section) {
  size_t nodes = section.properties_.size();
  for (const Properties::Property& property : section.properties_) {
    nodes += textNodes(property.name.size() + property.value.size());
  }
  return nodes;
}

size_t PropertiesInheritance::treeNodes(const Properties& section, size_t* height) {
  size_t nodes = 1 + textNodes(section.namespace_.size() + section.id_.size() + section.parentId_.size()) +
                 propertyNodes(section);
  size_t below = 0;
  for (const Properties* child : section.children_) {
    if (!child) continue;
    size_t childHeight = 0;
    nodes += treeNodes(*child, &childHeight);
    if (childHeight > below) below = childHeight;
  }
  if (height) *height = below + 1;
  return nodes;
}

PropertiesInheritance::PropertiesInheritance(size_t inputBytes)
    : lookups_(std::make_unique<Lookups>()),
      budget_(inputBytes > kMostNodes / kNodesPerInputByte ? kMostNodes : inputBytes * kNodesPerInputByte) {}

PropertiesInheritance::~PropertiesInheritance() {
  for (Properties* section : replaced_) delete section;
}

bool PropertiesInheritance::resolve(Properties* root) {
  failed_ = false;
  resolveChildren(root);
  dropEmptySlots(root);
  return !failed_;
}

void PropertiesInheritance::dropEmptySlots(Properties* root) {
  std::vector<Properties*>& stack = lookups_->stack;
  stack.assign(1, root);
  while (!stack.empty()) {
    Properties* section = stack.back();
    stack.pop_back();
    std::vector<Properties*>& children = section->children_;
    children.erase(std::remove(children.begin(), children.end(), nullptr), children.end());
    stack.insert(stack.end(), children.begin(), children.end());
  }
}

void PropertiesInheritance::resolveSection(Properties* scope, Properties* section) {
  if (failed_) return;
  switch (section->inheritStage_) {
    case kInheritFresh:
      if (!inheritFromParent(scope, section)) return;
      section->inheritStage_ = kInheritTaken;
      break;
    case kInheritTaken:
      break;
    default:
      // Done, or under way further up the call chain, which finishes it.
      return;
  }
  resolveChildren(section);
}

bool PropertiesInheritance::inheritFromParent(Properties* scope, Properties* section) {
  if (section->parentId_.empty()) return true;
  // A parent id that leads back here finds it waiting.
  section->inheritStage_ = kInheritWaiting;
  Properties* parent = find(scope, section->parentId_);
  if (failed_) return false;
  // A parent id that names no section is ignored, at the cost of its lookup.
  if (!parent) return spend(1, section);
  if (parent->inheritStage_ == kInheritWaiting || parent->inheritStage_ == kInheritWalking) {
    gx::log("Properties: the parent ids of '%s' form a cycle", section->id_.c_str());
    failed_ = true;
    return false;
  }
  if (chain_ >= kMaxChain) {
    gx::log("Properties: inheritance of '%s' is deeper than %d levels", section->id_.c_str(), kMaxChain);
    failed_ = true;
    return false;
  }
  ++chain_;
  resolveSection(scope, parent);
  --chain_;
  if (failed_) return false;
  inherit(section, parent);
  return !failed_;
}

void PropertiesInheritance::resolveChildren(Properties* section) {
  section->inheritStage_ = kInheritWalking;
  bool done = true;
  // Resolving a child never adds or removes this section's children.
  for (size_t i = 0; i < section->children_.size() && !failed_; ++i) {
    Properties* child = section->children_[i];
    if (!child) continue;
    resolveSection(section, child);
    done = done && child->inheritStage_ == kInheritDone;
  }
  // A child still waiting for its parent further up the call chain leaves this
  // section to be looked at again.
  section->inheritStage_ = done && !failed_ ? kInheritDone : kInheritTaken;
}

Properties* PropertiesInheritance::find(Properties* scope, const std::string& id) {
  auto [entry, made] = lookups_->byScope.try_emplace(scope);
  std::unordered_map<std::string_view, Properties*>& index = entry->second;
  if (made) {
    std::vector<Properties*>& stack = lookups_->stack;
    stack.assign(scope->children_.rbegin(), scope->children_.rend());
    size_t sections = 0;
    while (!stack.empty()) {
      Properties* section = stack.back();
      stack.pop_back();
      if (!section) continue;
      ++sections;
      if (!section->id_.empty()) index.try_emplace(section->id_, section);
      stack.insert(stack.end(), section->children_.rbegin(), section->children_.rend());
    }
    if (!spend(sections / kSectionsPerIndexNode, scope)) return nullptr;
  }
  auto found = index.find(id);
  if (found == index.end()) return nullptr;
  Properties* section = found->second;
  for (auto merged = lookups_->mergedInto.find(section); merged != lookups_->mergedInto.end();
       merged = lookups_->mergedInto.find(section)) {
    section = merged->second;
  }
  return section;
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

void PropertiesInheritance::placeMoved(Properties* section) {
  std::vector<Properties*>& stack = lookups_->stack;
  stack.assign(1, section);
  while (!stack.empty()) {
    Properties* next = stack.back();
    stack.pop_back();
    next->variables_.reset();
    if (next->inheritStage_ == kInheritTaken || next->inheritStage_ == kInheritDone) {
      next->inheritStage_ = kInheritFresh;
    }
    for (Properties* child : next->children_) {
      if (child) stack.push_back(child);
    }
  }
}

Properties* PropertiesInheritance::copySection(const Properties& source, Properties* parent) {
  auto* copy = new Properties(source.namespace_, source.id_, source.parentId_, parent);
  copy->properties_ = source.properties_;
  copy->children_.reserve(source.children_.size());
  for (const Properties* child : source.children_) {
    if (child) copy->children_.push_back(copySection(*child, copy));
  }
  return copy;
}

void PropertiesInheritance::inherit(Properties* derived, Properties* parent) {
  // What the inheritance builds: copies of the parent's properties and children.
  // The section's own content moves, it is not copied.
  size_t nodes = propertyNodes(*parent);
  size_t height = 0;
  for (const Properties* child : parent->children_) {
    if (!child) continue;
    size_t childHeight = 0;
    nodes += treeNodes(*child, &childHeight);
    if (childHeight > height) height = childHeight;
  }
  size_t depth = 0;
  for (const Properties* above = derived; above->parent_; above = above->parent_) ++depth;
  if (depth + height > static_cast<size_t>(kMaxDepth)) {
    gx::log("Properties: inheriting into '%s' would nest sections deeper than %d levels; the file is refused",
            derived->id_.c_str(), kMaxDepth);
    failed_ = true;
    return;
  }
  if (!spend(nodes, derived)) return;
  lookups_->byScope.erase(derived);

  // The section's own content, set aside while the parent's content goes in. Its
  // children still name the section as their parent, so their values read its
  // variables; the holder has none, and reads its values above the section.
  auto* own = new Properties(derived->namespace_, derived->id_, derived->parentId_, derived->parent_);
  replaced_.push_back(own);
  own->properties_.swap(derived->properties_);
  own->children_.swap(derived->children_);

  derived->properties_ = parent->properties_;
  derived->children_.reserve(parent->children_.size());
  for (const Properties* child : parent->children_) {
    if (child) derived->children_.push_back(copySection(*child, derived));
  }
  derived->rewind();
  applyOverrides(derived, own, true);
}

void PropertiesInheritance::applyOverrides(Properties* target, Properties* overrides, bool take) {
  // Values are read as from a copy of `overrides`: its own variables are not seen,
  // those of the sections above it are.
  std::unique_ptr<std::vector<Properties::Property>> variables = std::move(overrides->variables_);
  for (const Properties::Property& property : overrides->properties_) {
    target->setString(property.name.c_str(), overrides->getString(property.name.c_str()));
  }
  overrides->variables_ = std::move(variables);
  if (overrides->children_.empty()) return;

  // Sections below the target change: it is resolved again, and indexed afresh.
  if (target->inheritStage_ == kInheritDone) target->inheritStage_ = kInheritTaken;
  lookups_->byScope.erase(target);
  for (size_t i = 0; i < overrides->children_.size() && !failed_; ++i) {
    Properties* override = overrides->children_[i];
    if (!override) continue;
    // Every child of the same name and id takes it: copies first, so the first
    // match may take what moves.
    Properties* first = nullptr;
    for (Properties* child : target->children_) {
      if (!child) continue;
      if (child->namespace_ != override->namespace_ || child->id_ != override->id_) continue;
      if (!first) {
        first = child;
      } else if (spend(treeNodes(*override), override)) {
        applyOverrides(child, override, false);
      }
    }
    if (failed_) return;
    if (first) {
      applyOverrides(first, override, take);
      if (take) lookups_->mergedInto[override] = first;
    } else if (take) {
      overrides->children_[i] = nullptr;
      override->parent_ = target;
      placeMoved(override);
      target->children_.push_back(override);
    } else if (spend(treeNodes(*override), override)) {
      target->children_.push_back(copySection(*override, target));
    }
  }
}

}  // namespace gx
