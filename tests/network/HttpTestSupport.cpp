#include "HttpTestSupport.h"

namespace gxtest {

gx::test::HttpTestServer* HttpFixture::server_ = nullptr;

}  // namespace gxtest
