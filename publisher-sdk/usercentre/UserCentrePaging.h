#pragma once

#include <functional>
#include <optional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"

namespace vx {

class VXRefreshViewController;

// Where a paged list reply keeps its parts. `status` null: no status is read;
// `container` null: the records and counters sit at the top level.
struct UserCentrePageKeys {
  const char* status;
  const char* container;
  const char* records;
  const char* nowPage;
  const char* totalPages;
};

// Asks `path` (form transport) for page 1 or screen.nextPage() as "pagecode".
// A good reply hands the records (null when absent) to `take`, then sets page
// (and, on page 1, totalPage and the footer) and finishes with a reload. A
// refused reply toasts its "b"; a refused or failed load finishes without one,
// and a failed load-more leaves page alone, so the next pull asks again.
// The screen is held weakly.
void requestUserCentrePage(VXRefreshViewController& screen, const std::string& path, JsonValue params, bool first,
                           const UserCentrePageKeys& keys,
                           std::function<void(VXRefreshViewController&, const JsonValue* records, bool first)> take);

// The shared session text, "" when unset.
JsonValue userCentreShareText(const std::optional<std::string>& text);

}  // namespace vx
