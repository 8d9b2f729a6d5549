#pragma once
// What resolving the inheritance of a tree as read would build, foreseen from
// the text alone: time and memory grow with the text, not with what it would
// build, so a text that would build too much is refused before it starts.
#include <cstddef>

namespace gx {

class Properties;

struct InheritanceForecast {
  // In the budget's units (PropertiesInheritance), saturating; counted until
  // the count passes the limit.
  size_t nodes = 0;
  // The section whose inheritance takes the count past the limit, or null.
  const Properties* passing = nullptr;
};

// `root` as read, before its inheritance is resolved.
InheritanceForecast forecastInheritance(const Properties& root, size_t limit);

}  // namespace gx
