// Foreseeing what section inheritance builds, before it builds anything.
//
// Sections are numbered in pre-order. A first walk goes the resolver's way (the
// same order, the same scopes, a parent id found as the first section of that
// id below the scope) and notes each section's parent; it stops where the
// resolver stops (a cycle, a chain too long), and what it finished is counted.
//
// A section that inherits or is inherited from holds a layer: its values and
// sections down to the next section that holds one. Resolved, it is its
// parent's content with its layer written on top: a value or section of the
// layer at a place (a path of names and ids) that a layer it inherits holds
// replaces what is there rather than adds to it. Each section is then counted
// once, in the order the walk finished them:
//   full   its nodes, resolved;
//   again  what resolving afresh the copies of its children builds (a copy
//          that names a parent takes that parent's content again where it is put);
// and what resolving it builds: a copy of its parent's content, that copy
// resolved afresh, and its own children resolved afresh where they now are
// (what below them was resolved already, as somebody's parent, is).
//
// Exact for texts that inherit without overriding. Overrides can only make it
// count more (a section that holds a layer is counted whole where it overrides
// another). It counts less than the resolver builds only where a copy, put
// elsewhere, finds a parent its original did not, or one override applies to
// several sections of one name and id: the budget counted as nodes are built
// stays the backstop for those.
#include "renderer/PropertiesForecast.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "renderer/Properties.h"
#include "renderer/PropertiesInheritance.h"

namespace gx {

namespace {

constexpr uint32_t kNone = UINT32_MAX;

size_t plus(size_t a, size_t b) { return b > SIZE_MAX - a ? SIZE_MAX : a + b; }

}  // namespace

class PropertiesForecast {
 public:
  PropertiesForecast(const Properties& root, size_t limit);
  InheritanceForecast run();

 private:
  enum Stage : uint8_t { kFresh, kWaiting, kWalking, kDone };
  enum Part : uint8_t { kValue, kSection, kLayer };

  // A place in a layer: a section by name and id, or a value by name, in the
  // section at place `in` (0: the section that holds the layer).
  struct Place {
    uint32_t in;
    bool value;
    std::string_view name;
    std::string_view id;
    bool operator==(const Place& other) const {
      return in == other.in && value == other.value && name == other.name && id == other.id;
    }
  };

  struct PlaceHash {
    size_t operator()(const Place& place) const {
      size_t h = std::hash<std::string_view>()(place.name);
      h ^= std::hash<std::string_view>()(place.id) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
      return h ^ ((size_t(place.in) << 1 | size_t(place.value)) * 0x9e3779b97f4a7c15ull);
    }
  };

  // A place a layer holds, with the span of the sections inheriting from that
  // layer (at any remove): their numbers in the inheritance forest are in [in, out).
  struct Held {
    uint32_t place;
    uint32_t in;
    uint32_t out;  // once sorted: the largest `out` of this place's entries so far
  };

  struct Node {
    const Properties* section = nullptr;
    uint32_t container = kNone;
    uint32_t end = 1;          // one past the last section below it
    uint32_t parent = kNone;   // the section it inherits from, once found
    uint32_t layer = 0;        // the section whose layer it is in
    uint32_t place = kNone;    // its place in that layer; none that a layer inherited from holds
    uint32_t in = 0, out = 0;  // its span in the inheritance forest
    Stage stage = kFresh;
    bool missing = false;      // its parent id names no section
    bool indexed = false;      // looked in for a parent (the resolver indexes it)
    bool holdsLayer = false;
    bool inherited = false;
    size_t full = 0;
    size_t again = 0;
    // Its layer whole, as when it is written over the section of its place:
    // what it adds then, and what resolving that afresh builds.
    size_t own = 0;
    size_t ownAgain = 0;
  };

  uint32_t find(uint32_t scope, const std::string& id);
  bool resolveSection(uint32_t scope, uint32_t index);
  bool resolveChildren(uint32_t index);
  void placeLayers();
  void spanForest();
  void holdLayers();
  // A place in the layer of a section inherited from: made when `make`, else
  // looked up (none when no such layer holds it).
  uint32_t placeOf(uint32_t in, bool value, std::string_view name, std::string_view id, bool make);
  // Calls visit(part, index of the section or kNone, place, weight) for every
  // value and section of the layer of `index`, making the places of its values with `make`.
  template <class Visit>
  void walkLayer(uint32_t index, bool make, const Visit& visit);
  bool holds(uint32_t place, uint32_t at) const;
  size_t contentOf(uint32_t index) const;
  // What resolving a copy of the section afresh builds.
  size_t againOf(uint32_t index) const;
  // Counts the section; what resolving it builds.
  size_t count(uint32_t index);

  size_t limit_;
  bool inherits_ = false;
  std::vector<Node> nodes_;
  // The sections of each id, in pre-order: those of group g are
  // idSections_[idStart_[g]] up to idSections_[idStart_[g + 1]].
  std::unordered_map<std::string_view, uint32_t> idGroups_;
  std::vector<uint32_t> idStart_;
  std::vector<uint32_t> idSections_;
  std::vector<uint32_t> finished_;
  std::unordered_map<Place, uint32_t, PlaceHash> places_;
  std::vector<Held> held_;
  size_t indexing_ = 0;
  int chain_ = 0;
};

PropertiesForecast::PropertiesForecast(const Properties& root, size_t limit) : limit_(limit) {
  std::vector<std::pair<const Properties*, uint32_t>> stack(1, {&root, kNone});
  while (!stack.empty()) {
    const auto [section, container] = stack.back();
    stack.pop_back();
    const uint32_t index = uint32_t(nodes_.size());
    Node& node = nodes_.emplace_back();
    node.section = section;
    node.container = container;
    inherits_ = inherits_ || !section->parentId_.empty();
    for (auto child = section->children_.rbegin(); child != section->children_.rend(); ++child) {
      if (*child) stack.emplace_back(*child, index);
    }
  }
  // Sizes first, each added to its container's once complete; then ends.
  for (size_t i = nodes_.size(); i-- > 1;) nodes_[nodes_[i].container].end += nodes_[i].end;
  for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i].end += uint32_t(i);
  if (!inherits_) return;
  // Counted per id, then placed in numbering order.
  std::vector<uint32_t> groups(nodes_.size(), kNone);
  idGroups_.reserve(nodes_.size());
  for (uint32_t i = 1; i < nodes_.size(); ++i) {
    const std::string& id = nodes_[i].section->id_;
    if (id.empty()) continue;
    const uint32_t group = idGroups_.try_emplace(id, uint32_t(idGroups_.size())).first->second;
    if (group + 1 >= idStart_.size()) idStart_.resize(group + 2, 0);
    ++idStart_[group + 1];
    groups[i] = group;
  }
  for (size_t g = 1; g < idStart_.size(); ++g) idStart_[g] += idStart_[g - 1];
  idSections_.resize(idStart_.empty() ? 0 : idStart_.back());
  std::vector<uint32_t> filled(idStart_.begin(), idStart_.end());
  for (uint32_t i = 1; i < nodes_.size(); ++i) {
    if (groups[i] != kNone) idSections_[filled[groups[i]]++] = i;
  }
}

InheritanceForecast PropertiesForecast::run() {
  InheritanceForecast forecast;
  if (!inherits_) return forecast;
  resolveChildren(0);
  placeLayers();
  spanForest();
  holdLayers();
  forecast.nodes = indexing_;
  for (uint32_t index : finished_) {
    forecast.nodes = plus(forecast.nodes, count(index));
    if (forecast.nodes > limit_) {
      forecast.passing = nodes_[index].section;
      break;
    }
  }
  return forecast;
}

uint32_t PropertiesForecast::find(uint32_t scope, const std::string& id) {
  Node& at = nodes_[scope];
  if (!at.indexed) {
    at.indexed = true;
    indexing_ = plus(indexing_, (at.end - scope - 1) / PropertiesInheritance::kSectionsPerIndexNode);
  }
  auto group = idGroups_.find(id);
  if (group == idGroups_.end()) return kNone;
  const auto begin = idSections_.begin() + idStart_[group->second];
  const auto end = idSections_.begin() + idStart_[group->second + 1];
  const auto first = std::upper_bound(begin, end, scope);
  return first != end && *first < at.end ? *first : kNone;
}

bool PropertiesForecast::resolveSection(uint32_t scope, uint32_t index) {
  if (nodes_[index].stage != kFresh) return true;
  const std::string& parentId = nodes_[index].section->parentId_;
  if (!parentId.empty()) {
    nodes_[index].stage = kWaiting;
    const uint32_t parent = find(scope, parentId);
    if (parent == kNone) {
      nodes_[index].missing = true;
    } else {
      // The resolver stops at a cycle and at a chain too long, and says so.
      const Stage stage = nodes_[parent].stage;
      if (stage == kWaiting || stage == kWalking || chain_ >= PropertiesInheritance::kMaxChain) return false;
      ++chain_;
      const bool resolved = resolveSection(scope, parent);
      --chain_;
      if (!resolved) return false;
      nodes_[index].parent = parent;
    }
  }
  return resolveChildren(index);
}

bool PropertiesForecast::resolveChildren(uint32_t index) {
  nodes_[index].stage = kWalking;
  const uint32_t end = nodes_[index].end;
  for (uint32_t child = index + 1; child < end; child = nodes_[child].end) {
    if (!resolveSection(index, child)) return false;
  }
  nodes_[index].stage = kDone;
  finished_.push_back(index);
  return true;
}

uint32_t PropertiesForecast::placeOf(uint32_t in, bool value, std::string_view name, std::string_view id,
                                     bool make) {
  if (in == kNone) return kNone;
  const Place place{in, value, name, id};
  if (make) return places_.try_emplace(place, uint32_t(places_.size() + 1)).first->second;
  auto found = places_.find(place);
  return found == places_.end() ? kNone : found->second;
}

void PropertiesForecast::placeLayers() {
  nodes_[0].holdsLayer = true;
  for (uint32_t index : finished_) {
    const uint32_t parent = nodes_[index].parent;
    if (parent == kNone) continue;
    nodes_[index].holdsLayer = true;
    nodes_[parent].holdsLayer = true;
    nodes_[parent].inherited = true;
  }
  for (uint32_t i = 1; i < nodes_.size(); ++i) {
    const Node& container = nodes_[nodes_[i].container];
    nodes_[i].layer = container.holdsLayer ? nodes_[i].container : container.layer;
  }
  // The places of layers inherited from first; a layer compared with them only
  // looks its places up. The root's layer is never compared with another.
  for (const bool inherited : {true, false}) {
    for (uint32_t i = 1; i < nodes_.size(); ++i) {
      Node& node = nodes_[i];
      if (node.layer == 0 || nodes_[node.layer].inherited != inherited) continue;
      const Node& container = nodes_[node.container];
      node.place = placeOf(container.holdsLayer ? 0 : container.place, false, node.section->namespace_,
                           node.section->id_, inherited);
    }
  }
}

void PropertiesForecast::spanForest() {
  std::vector<uint32_t> first(nodes_.size(), kNone), next(nodes_.size(), kNone);
  for (uint32_t index : finished_) {
    const uint32_t parent = nodes_[index].parent;
    if (parent == kNone) continue;
    next[index] = first[parent];
    first[parent] = index;
  }
  uint32_t clock = 0;
  std::vector<std::pair<uint32_t, bool>> stack;  // a section, and whether it is being left
  for (uint32_t top : finished_) {
    if (!nodes_[top].holdsLayer || nodes_[top].parent != kNone) continue;
    stack.emplace_back(top, false);
    while (!stack.empty()) {
      const auto [index, leaving] = stack.back();
      stack.pop_back();
      if (leaving) {
        nodes_[index].out = clock;
        continue;
      }
      nodes_[index].in = clock++;
      stack.emplace_back(index, true);
      for (uint32_t child = first[index]; child != kNone; child = next[child]) stack.emplace_back(child, false);
    }
  }
}

template <class Visit>
void PropertiesForecast::walkLayer(uint32_t index, bool make, const Visit& visit) {
  auto values = [&](uint32_t section, uint32_t in) {
    for (const Properties::Property& value : nodes_[section].section->properties_) {
      visit(kValue, kNone, placeOf(in, true, value.name, {}, make), PropertiesInheritance::valueNodes(value));
    }
  };
  values(index, 0);
  for (uint32_t i = index + 1; i < nodes_[index].end;) {
    const Node& node = nodes_[i];
    if (node.holdsLayer) {
      visit(kLayer, i, node.place, 0);
      i = node.end;
      continue;
    }
    visit(kSection, i, node.place, PropertiesInheritance::sectionNodes(*node.section));
    values(i, node.place);
    ++i;
  }
}

void PropertiesForecast::holdLayers() {
  for (uint32_t index : finished_) {
    const Node& node = nodes_[index];
    if (!node.inherited) continue;
    walkLayer(index, true, [&](Part, uint32_t, uint32_t place, size_t) { held_.push_back({place, node.in, node.out}); });
  }
  std::sort(held_.begin(), held_.end(),
            [](const Held& a, const Held& b) { return a.place != b.place ? a.place < b.place : a.in < b.in; });
  for (size_t i = 1; i < held_.size(); ++i) {
    if (held_[i].place == held_[i - 1].place) held_[i].out = std::max(held_[i].out, held_[i - 1].out);
  }
}

// Whether a layer the section numbered `at` in the forest inherits (its own
// included) holds `place`: one whose span, starting at or before `at`, reaches past it.
bool PropertiesForecast::holds(uint32_t place, uint32_t at) const {
  if (place == kNone) return false;
  auto after = std::upper_bound(held_.begin(), held_.end(), std::make_pair(place, at),
                                [](const std::pair<uint32_t, uint32_t>& key, const Held& held) {
                                  return key.first != held.place ? key.first < held.place : key.second < held.in;
                                });
  if (after == held_.begin()) return false;
  --after;
  return after->place == place && after->out > at;
}

size_t PropertiesForecast::contentOf(uint32_t index) const {
  const Node& node = nodes_[index];
  return node.full == SIZE_MAX ? SIZE_MAX : node.full - PropertiesInheritance::sectionNodes(*node.section);
}

size_t PropertiesForecast::againOf(uint32_t index) const {
  const Node& node = nodes_[index];
  const size_t taken = node.parent != kNone ? contentOf(node.parent) : node.missing ? 1 : 0;
  return plus(taken, node.again);
}

size_t PropertiesForecast::count(uint32_t index) {
  Node& node = nodes_[index];
  // The root inherits nothing and is inherited by none.
  if (index == 0 || !node.holdsLayer) return node.missing ? 1 : 0;
  const bool inherits = node.parent != kNone;
  const uint32_t at = inherits ? nodes_[node.parent].in : 0;
  size_t kept = 0, keptAgain = 0, own = 0, ownAgain = 0;
  walkLayer(index, false, [&](Part part, uint32_t section, uint32_t place, size_t weight) {
    const bool replaces = inherits && holds(place, at);
    if (part == kLayer) {
      // Written over the section of its place, a section that holds a layer
      // brings that layer; it does not take its own parent's content there.
      const Node& nested = nodes_[section];
      const size_t again = againOf(section);
      own = plus(own, nested.full);
      ownAgain = plus(ownAgain, again);
      kept = plus(kept, replaces ? nested.own : nested.full);
      keptAgain = plus(keptAgain, replaces ? nested.ownAgain : again);
      return;
    }
    own = plus(own, weight);
    if (!replaces) kept = plus(kept, weight);
    // A section naming a missing parent looks for it again in every copy.
    if (part == kSection && nodes_[section].missing) {
      ownAgain = plus(ownAgain, 1);
      keptAgain = plus(keptAgain, 1);
    }
  });
  node.own = own;
  node.ownAgain = ownAgain;
  const size_t content = inherits ? contentOf(node.parent) : 0;
  node.full = plus(PropertiesInheritance::sectionNodes(*node.section), plus(content, kept));
  node.again = plus(inherits ? nodes_[node.parent].again : 0, keptAgain);
  if (!inherits) return node.missing ? 1 : 0;
  // Its own children move over the copy, and what below them was resolved
  // already (as somebody's parent) is resolved again where it now is: counted
  // as if all of it were.
  size_t built = plus(content, nodes_[node.parent].again);
  for (uint32_t child = index + 1; child < node.end; child = nodes_[child].end) built = plus(built, againOf(child));
  return built;
}

InheritanceForecast forecastInheritance(const Properties& root, size_t limit) {
  return PropertiesForecast(root, limit).run();
}

}  // namespace gx
