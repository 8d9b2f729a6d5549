#include "base/Version.h"

namespace gx {

const char* gxVersion() { return "gx-3.16"; }

}  // namespace gx
