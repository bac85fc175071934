/*
 * Appends each event, with its UTC time, to a file as one line of JSON after logging it, reopening
 * the file every time.
 */
#include "services/AttributionSink.h"

#include <fstream>

#include "platform/clock/DateTime.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace BaseFeatures::API {

void LocalAttributionSink::NoParameterEvent(const std::string& name) {
    platform::Debug::Log("Attribution event: " + name);
    platform::json::Json line = platform::json::Json::object();
    line["event"] = name;
    line["time"] = platform::clock::DateTime::UtcNow().ToString();
    std::ofstream out(file_, std::ios::app);
    if (out) out << platform::json::Write(line) << '\n';
    // A file that can't be opened skips the write and ends here; the flag limits the warning to
    // one per sink.
    if (!out && !warned_) {
        warned_ = true;
        platform::Debug::LogWarning("Attribution events cannot be written to '" + file_.string() +
                                    "'");
    }
}

}  // namespace BaseFeatures::API
