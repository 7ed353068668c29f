#include "platform/input.h"

namespace plat {

void Poll_Input() {}

}  // namespace plat
