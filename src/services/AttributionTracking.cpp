/*
 * Passes named events to the installed sink, or just logs them while there is none.
 */
#include "services/AttributionTracking.h"

#include "platform/core/Log.h"

namespace BaseFeatures::API {

void AttributionTracking::NoParameterEvent(const std::string& name) {
    if (sink_) {
        sink_->NoParameterEvent(name);
    } else {
        platform::Debug::Log("Attribution event (no sink): " + name);
    }
}

}  // namespace BaseFeatures::API
