// Section inheritance: a section "name id : parentId" takes the properties and
// child sections of the section with that id, then its own values on top.
#include "renderer/PropertiesInheritance.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "renderer/Properties.h"
#include "renderer/PropertiesForecast.h"
#include "renderer/PropertiesReader.h"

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

// A child section by name and id: the children an override applies to.
struct SectionKey {
  std::string_view name;
  std::string_view id;
  bool operator==(const SectionKey& other) const { return name == other.name && id == other.id; }
};

struct SectionKeyHash {
  size_t operator()(const SectionKey& key) const {
    const size_t name = std::hash<std::string_view>()(key.name);
    return name ^ (std::hash<std::string_view>()(key.id) + 0x9e3779b97f4a7c15ull + (name << 6) + (name >> 2));
  }
};

// What a lookup by name reads for `property` of a section whose first value
// of that name is `first`: a variable's name gives the variable, any other
// name the first value, read through `resolved`.
template <class Resolve>
const char* readByName(const Properties::Property& property, const Properties::Property& first,
                       const Resolve& resolved) {
  if (PropertiesReader::parseVariableReference(property.name, nullptr)) return resolved(property.name);
  return resolved(first.value);
}

}  // namespace

struct PropertiesInheritance::Lookups {
  // Each scope's sections by id, the first in pre-order, from when the scope
  // was first looked in.
  std::unordered_map<const Properties*, std::unordered_map<std::string_view, Properties*>> byScope;
  std::vector<Properties*> stack;  // scratch for the walks
};

size_t PropertiesInheritance::textNodes(size_t bytes) { return bytes / kTextBytesPerNode; }

size_t PropertiesInheritance::sectionNodes(const Properties& section) {
  return kSectionNodes + textNodes(section.namespace_.size() + section.id_.size() + section.parentId_.size());
}

size_t PropertiesInheritance::valueNodes(const Properties::Property& value) {
  return 1 + textNodes(value.name.size() + value.value.size());
}

size_t PropertiesInheritance::propertyNodes(const Properties& section) {
  size_t nodes = 0;
  for (const Properties::Property& property : section.properties_) nodes += valueNodes(property);
  return nodes;
}

size_t PropertiesInheritance::treeNodes(const Properties& section, size_t* height) {
  size_t nodes = sectionNodes(section) + propertyNodes(section);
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

PropertiesInheritance::PropertiesInheritance() : lookups_(std::make_unique<Lookups>()) {}

size_t PropertiesInheritance::budgetOf(const Properties& root) {
  size_t inheriting = 0;
  std::vector<const Properties*> stack(1, &root);
  while (!stack.empty()) {
    const Properties* section = stack.back();
    stack.pop_back();
    if (!section->parentId_.empty()) ++inheriting;
    for (const Properties* child : section->children_) {
      if (child) stack.push_back(child);
    }
  }
  const size_t text = treeNodes(root);
  const size_t copies = (inheriting + 1) * kCopiesPerInheritingSection;
  return text > kMostNodes / copies ? kMostNodes : std::min(kMostNodes, text * copies);
}

PropertiesInheritance::~PropertiesInheritance() {
  for (Properties* section : replaced_) delete section;
}

bool PropertiesInheritance::resolve(Properties* root) {
  failed_ = false;
  budget_ = budgetOf(*root);
  built_ = 0;
  // A text that would pass its budget is refused before anything is built,
  // in time and memory that grow with the text, not with what it would build.
  const InheritanceForecast forecast = forecastInheritance(*root, budget_);
  foreseen_ = forecast.nodes;
  if (forecast.passing) {
    refuseOverBudget(forecast.passing);
    return false;
  }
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
  while (section->mergedInto_) section = section->mergedInto_;
  return section;
}

bool PropertiesInheritance::spend(size_t nodes, const Properties* section) {
  if (nodes <= budget_ - built_) {
    built_ += nodes;
    return true;
  }
  refuseOverBudget(section);
  return false;
}

void PropertiesInheritance::refuseOverBudget(const Properties* section) {
  gx::log("Properties: inheriting into '%s' would build more than the %zu sections and values its text may; "
          "the file is refused",
          section->id_.c_str(), budget_);
  failed_ = true;
}

PropertiesInheritance::Counts PropertiesInheritance::countText(const std::string& text) {
  Counts counts;
  std::unique_ptr<Properties> root(new Properties());
  PropertiesReader reader(text.data(), text.size());
  if (!reader.read(root.get())) return counts;
  PropertiesInheritance inheritance;
  if (inheritance.resolve(root.get())) counts.tree = std::move(root);
  counts.budget = inheritance.budget_;
  counts.foreseen = inheritance.foreseen_;
  counts.built = inheritance.built_;
  return counts;
}

void PropertiesInheritance::placeMoved(Properties* section) {
  std::vector<Properties*>& stack = lookups_->stack;
  stack.assign(1, section);
  while (!stack.empty()) {
    Properties* next = stack.back();
    stack.pop_back();
    next->dropVariables();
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
  applyValues(target, *overrides);
  if (overrides->children_.empty()) return;

  // Sections below the target change: it is resolved again, and indexed afresh.
  if (target->inheritStage_ == kInheritDone) target->inheritStage_ = kInheritTaken;
  lookups_->byScope.erase(target);
  // The target's children by name and id, in order; what this adds goes in too.
  std::unordered_map<SectionKey, std::vector<Properties*>, SectionKeyHash> byKey;
  for (Properties* child : target->children_) {
    if (child) byKey[SectionKey{child->namespace_, child->id_}].push_back(child);
  }
  for (size_t i = 0; i < overrides->children_.size() && !failed_; ++i) {
    Properties* override = overrides->children_[i];
    if (!override) continue;
    std::vector<Properties*>& matches = byKey[SectionKey{override->namespace_, override->id_}];
    // Every child of the same name and id takes it: copies first, so the first
    // match may take what moves. (Applying never adds children to the target.)
    for (size_t m = 1; m < matches.size() && !failed_; ++m) {
      if (spend(treeNodes(*override), override)) applyOverrides(matches[m], override, false);
    }
    if (failed_) return;
    if (!matches.empty()) {
      applyOverrides(matches.front(), override, take);
      if (take) override->mergedInto_ = matches.front();
      continue;
    }
    Properties* added = nullptr;
    if (take) {
      overrides->children_[i] = nullptr;
      override->parent_ = target;
      placeMoved(override);
      added = override;
    } else if (spend(treeNodes(*override), override)) {
      added = copySection(*override, target);
    }
    if (!added) return;
    target->children_.push_back(added);
    matches.push_back(added);
  }
}

void PropertiesInheritance::applyValues(Properties* target, const Properties& overrides) {
  using Property = Properties::Property;
  const std::vector<Property>& values = overrides.properties_;
  if (values.empty()) return;
  std::vector<Property>& into = target->properties_;
  // Values are read as from a copy of `overrides`: its own variables are not
  // seen, those of the sections above it are.
  const Properties* above = overrides.parent_;
  auto resolved = [above](const std::string& text) -> const char* {
    std::string variable;
    if (!PropertiesReader::parseVariableReference(text, &variable)) return text.c_str();
    return above ? above->getVariable(variable.c_str()) : nullptr;
  };
  // A few values are found by scanning; more through one index of the names in
  // both lists, so a section of many values inherits in time linear in them.
  if (values.size() <= kScannedValues) {
    for (const Property& property : values) {
      const Property* first = &property;
      for (const Property& earlier : values) {
        if (earlier.name == property.name) {
          first = &earlier;
          break;
        }
      }
      const char* value = readByName(property, *first, resolved);
      target->setString(property.name.c_str(), value);
    }
    return;
  }
  struct Slots {
    size_t first;   // the first value of that name in `overrides`
    size_t target;  // its slot in `target`, or none yet
  };
  constexpr size_t kNone = static_cast<size_t>(-1);
  // The index points into the names: nothing below may move them.
  into.reserve(into.size() + values.size());
  std::unordered_map<std::string_view, Slots> byName;
  byName.reserve(into.size() + values.size());
  for (size_t i = into.size(); i-- > 0;) byName.insert_or_assign(into[i].name, Slots{kNone, i});
  for (size_t i = 0; i < values.size(); ++i) {
    const Property& property = values[i];
    Slots& slots = byName.try_emplace(property.name, Slots{kNone, kNone}).first->second;
    if (slots.first == kNone) slots.first = i;
    const char* value = readByName(property, values[slots.first], resolved);
    const char* text = value ? value : "";
    if (slots.target != kNone) {
      into[slots.target].value = text;
    } else {
      slots.target = into.size();
      into.push_back({property.name, text});
    }
  }
}

}  // namespace gx
