/*
 * Raises the shared counter on construction and lowers it on destruction.
 */
#include "framework/util/RefShared.h"

#include "framework/util/CountHandler.h"

namespace cdf {

CRefShared::CRefShared() { ++refSharedCounter().count; }

CRefShared::~CRefShared() { --refSharedCounter().count; }

}  // namespace cdf
