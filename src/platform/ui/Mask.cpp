#include "platform/ui/Mask.h"

namespace platform {

DRESSUP_REGISTER(Mask)

}  // namespace platform
