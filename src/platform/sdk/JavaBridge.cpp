/*
 * Keeps one bridge for the whole process; installing another destroys the previous one, so
 * pointers fetched earlier must not be kept.
 */
#include "platform/sdk/JavaBridge.h"

namespace platform::sdk {
namespace {
std::unique_ptr<IJavaBridge>& Slot() {
    static std::unique_ptr<IJavaBridge> bridge;
    return bridge;
}
}  // namespace

IJavaBridge* JavaBridge() {
    return Slot().get();
}
void InstallJavaBridge(std::unique_ptr<IJavaBridge> bridge) {
    Slot() = std::move(bridge);
}

}  // namespace platform::sdk
