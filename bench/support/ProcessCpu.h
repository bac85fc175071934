#pragma once
// CPU time of the whole process, every thread: the software rasterizer shades on a pool of its
// own, so this is the work a frame costs, steadier than wall time when the machine is busy.
#include <time.h>

namespace qf::bench {

inline double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace qf::bench
