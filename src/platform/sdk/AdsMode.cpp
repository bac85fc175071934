/*
 * Turns the word after `--ads` into an AdsMode written straight into the caller's variable, so
 * that variable must outlive the returned flag.
 */
#include "platform/sdk/AdsMode.h"

namespace platform::sdk {

app::ProgramFlag AdsFlag(AdsMode& mode) {
    return {"--ads", "MODE", "a mode: fill, nofill or fail",
            "rewarded videos: fill (default), nofill or fail",
            [&mode](const std::string& v) -> std::string {
                if (v == "fill") {
                    mode = AdsMode::Fill;
                } else if (v == "nofill") {
                    mode = AdsMode::NoFill;
                } else if (v == "fail") {
                    mode = AdsMode::Fail;
                } else {
                    // Matching is exact, so "Fill" ends up here too, and `mode` keeps the value it
                    // had.
                    return "bad --ads '" + v + "': expected fill, nofill or fail";
                }
                return {};
            }};
}

}  // namespace platform::sdk
