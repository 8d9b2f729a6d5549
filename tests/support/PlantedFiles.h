#pragma once
// Files a hostile local program plants where the program reads its stored state:
// each kind of file the stored-file reader must refuse without waiting, growing
// or crashing, or, for the truncated one, a document the parser rejects.
#include <functional>
#include <string>
#include <vector>

namespace gx::test {

enum class Planted { kFifo, kLinkToDevZero, kSparse2G, kNestedArrays, kFolder, kTruncated };

enum class PlantedFormat { kJson, kXml, kText };

struct PlantedCase {
  Planted planted;
  const char* name;
};

// Every kind, in a fixed order.
const std::vector<PlantedCase>& plantedCases();

// Puts the kind at `path` (its folder made first; what was there goes). Nested
// arrays are 4 MB of "[" for JSON and as deep an element nesting for XML;
// truncated is a document cut off in its first value. False when it could not
// be made.
bool plant(const std::string& path, Planted planted, PlantedFormat format);

// Whether the kind at `path` is still what was planted (the reader left it).
bool stillPlanted(const std::string& path, Planted planted);

// Runs `work` on a thread of its own and waits `seconds` at most. A call that
// has not returned by then ends the test program at once with a line naming
// `what`: its thread still holds the test's state, so nothing may go on.
void returnsWithin(double seconds, const char* what, std::function<void()> work);

}  // namespace gx::test
