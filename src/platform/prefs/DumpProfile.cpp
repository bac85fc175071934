/*
 * Prints a stored profile as JSON lines for reading outside the game. Values go to the given
 * stream, while errors and unreadable rows go to stderr, so the output stays parseable.
 */
#include "platform/prefs/DumpProfile.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

#include "platform/json/JsonText.h"
#include "platform/prefs/ProfileFile.h"

namespace platform::prefs {

int DumpProfile(const std::filesystem::path& dataDir, std::ostream& out) {
    const std::filesystem::path path = dataDir / kProfileFileName;
    std::error_code ec;
    // With the error code, a missing or inaccessible path yields false instead of an exception.
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::cerr << "quorvane-fighter: no profile at '" << path.string() << "'\n";
        return 1;
    }
    ProfileFile file;
    std::string error;
    std::vector<OddRow> odd;
    std::map<std::string, PrefValue> values;
    if (!file.Open(path, true, error) || !file.ReadAll(values, odd, error)) {
        std::cerr << "quorvane-fighter: the profile '" << path.string() << "' cannot be read"
                  << (file.Failure() == OpenFailure::Locked ? " while another process holds it"
                                                            : "")
                  << ": " << error << "\n";
        return 1;
    }
    // Unreadable rows are reported but do not fail the dump; the result is still 0.
    for (const OddRow& row : odd) {
        std::cerr << "quorvane-fighter: the value of '" << row.key
                  << "' is left out, it cannot be read (" << row.why << ": "
                  << platform::json::Excerpt(row.text) << ")\n";
    }
    for (const auto& [key, v] : values) {
        platform::json::Json line;
        line["key"] = key;
        line["type"] = std::string(TypeName(v.type));
        switch (v.type) {
            case ValueType::Int:
                line["value"] = v.i;
                break;
            case ValueType::Float: {
                // The shortest text that reads back as the same float: 0.1, not 0.10000000149.
                char buf[32];
                // Widening the float directly would print its binary error, so it goes through
                // text: 0.1f becomes "0.1", which strtod reads as the double 0.1. to_chars writes
                // no terminating zero, hence the string built from the range.
                const auto end = std::to_chars(buf, buf + sizeof buf, v.f).ptr;
                line["value"] = std::strtod(std::string(buf, end).c_str(), nullptr);
                break;
            }
            case ValueType::String:
                line["value"] = v.s;
                break;
        }
        out << platform::json::Write(line) << "\n";
    }
    return 0;
}

}  // namespace platform::prefs
