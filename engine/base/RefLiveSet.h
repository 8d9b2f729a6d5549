#pragma once

namespace gx {

class Ref;

// Process-wide registry of objects that others point at without owning them. The
// Ref destructor takes an object out, so membership means the object still exists.
// Engine thread only.
class RefLiveSet {
 public:
  // Nothing for null or an object already in the set.
  static void add(Ref* object);
  // The pointer itself while it is in the set, null otherwise.
  static Ref* contains(const Ref* pointer);
  // Called by the Ref destructor only.
  static void remove(Ref* object);
};

}  // namespace gx
