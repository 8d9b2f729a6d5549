/*
 * Leaves the removal to the stored-file layer and logs the count it returns, staying silent when
 * nothing was removed.
 */
#include "LeftoverSweep.h"

#include "base/Log.h"
#include "platform/StoredFile.h"

namespace tolvik {

void sweepLeftoversOf(const std::string& folder) {
  const int removed = gx::sweepStoredFileLeftovers(folder);
  if (removed > 0) {
    gx::log("tolvik: %d temporary file%s left by an ended run removed from %s", removed, removed == 1 ? "" : "s",
            folder.c_str());
  }
}

}  // namespace tolvik
