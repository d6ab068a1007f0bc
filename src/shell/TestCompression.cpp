/*
 * Registers a component with empty callbacks and no exposed fields.
 */
#include "shell/TestCompression.h"

namespace shell {

void TestCompression::Declare(platform::TypeBuilder<TestCompression>&) {}

DRESSUP_REGISTER(TestCompression)

}  // namespace shell
