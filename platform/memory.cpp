/*
 * Reads the resident page count, the second field of /proc/self/statm, and multiplies it by
 * sysconf's page size; any failure gives 0.
 */
#include "platform/memory.h"

#include <unistd.h>

#include <fstream>

namespace plat {

std::int64_t Memory_In_Use() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t total_pages = 0;
    std::int64_t resident_pages = 0;
    if (!(statm >> total_pages >> resident_pages)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident_pages * page : 0;
}

}  // namespace plat
