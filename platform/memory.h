#pragma once
// The memory the program holds, as the system counts it.
#include <cstdint>

namespace plat {

// Bytes of memory the process holds in RAM now (its resident set); 0 when
// the system does not say.
std::int64_t Memory_In_Use();

}  // namespace plat
