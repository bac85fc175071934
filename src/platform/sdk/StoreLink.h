#pragma once
// The application's page in the device's app store, opened through the system's link handler.
// The prefix and the application id are build settings. Without a window (headless runs, tests)
// the link is recorded and logged instead, so a scripted run can show what a player would see.
#include <string>
#include <vector>

namespace platform::sdk {

class StoreLink {
  public:
    // The prefix followed by the application id.
    static std::string PageLink();
    // Opens the page when a window is up, records it otherwise; a link handler that refuses is
    // logged and the link recorded as well, so the request is never lost silently.
    static void OpenStorePage();

    // Every link recorded in this run, oldest first.
    static const std::vector<std::string>& Recorded();
    static void ClearRecorded();
};

}  // namespace platform::sdk
