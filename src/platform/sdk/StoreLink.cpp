/*
 * Joins two build-time strings into the store link and hands it to SDL when its video subsystem is
 * up. Without video, or when SDL refuses, the link goes on a process-wide list instead.
 */
#include "platform/sdk/StoreLink.h"

#include <SDL.h>

#include "platform/core/Log.h"

#ifndef QF_STORE_LINK_PREFIX
#error "the build passes the store link prefix (cmake/areas/56-popups.cmake)"
#endif
#ifndef QF_APPLICATION_ID
#error "the build passes the application id (cmake/areas/56-popups.cmake)"
#endif

namespace platform::sdk {

namespace {
std::vector<std::string>& RecordedLinks() {
    static std::vector<std::string> links;
    return links;
}
}  // namespace

std::string StoreLink::PageLink() {
    // One side must be a std::string, since two string literals can't be joined with +.
    return std::string(QF_STORE_LINK_PREFIX) + QF_APPLICATION_ID;
}

void StoreLink::OpenStorePage() {
    const std::string link = PageLink();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (SDL_OpenURL(link.c_str()) == 0) {
            Debug::Log("Store page opened: " + link);
            // Leaving here keeps an opened link off the list; both other paths reach the push
            // below.
            return;
        }
        Debug::LogWarning("Store page: the link handler refused " + link + " (" + SDL_GetError() +
                          ")");
    } else {
        Debug::Log("Store page (recorded, no window): " + link);
    }
    RecordedLinks().push_back(link);
}

// The reference is to the live list, so later recordings and ClearRecorded show through it.
const std::vector<std::string>& StoreLink::Recorded() {
    return RecordedLinks();
}
void StoreLink::ClearRecorded() {
    RecordedLinks().clear();
}

}  // namespace platform::sdk
