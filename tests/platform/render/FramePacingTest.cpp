/*
 * Checks, row by row, which swap interval and frame cap PlanPacing picks for a target rate, a
 * display rate and the presence of vsync.
 */
#include "platform/app/FramePacing.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

using platform::app::PlanPacing;

TEST(FramePacing, VsyncWhereItExistsAndACapWhereItDoesNot) {
    struct Case {
        const char* what;
        int target, hz;
        bool vsync;
        int interval;
        double cap;
    };
    // With vsync the cap is 0.9 of the chosen interval's length. For 60 on 144 Hz, 144 / 60 = 2.4
    // rounds to 2, giving 0.9 * 2 / 144 = 0.0125 s. Without vsync the interval is 0 and the cap is
    // the full 1 / target.
    const Case cases[] = {
        {"60 on 60 Hz", 60, 60, true, 1, 0.9 / 60},
        {"60 on 120 Hz swaps every other refresh", 60, 120, true, 2, 0.9 / 60},
        {"30 on 60 Hz", 30, 60, true, 2, 0.9 / 30},
        {"60 on 144 Hz rounds to the nearer interval", 60, 144, true, 2, 0.9 * 2 / 144},
        {"faster than the display: every refresh", 144, 60, true, 1, 0.9 / 60},
        {"unknown refresh counts as 60 Hz", 60, 0, true, 1, 0.9 / 60},
        {"no target: the platform's 60", -1, 60, true, 1, 0.9 / 60},
        {"no vsync: a cap at the target", 60, 60, false, 0, 1.0 / 60},
        {"no vsync, no target", -1, 0, false, 0, 1.0 / 60},
        {"no vsync, 30", 30, 144, false, 0, 1.0 / 30},
    };
    for (const Case& c : cases) {
        const platform::app::PacingPlan plan = PlanPacing(c.target, c.hz, c.vsync);
        EXPECT_EQ(plan.swapInterval, c.interval) << c.what;
        EXPECT_NEAR(plan.capSeconds, c.cap, 1e-9) << c.what;
    }
}

}  // namespace
}  // namespace qf::test
