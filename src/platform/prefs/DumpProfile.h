#pragma once
#include <filesystem>
#include <ostream>

namespace platform::prefs {

// Every stored key with its type and value, one JSON object a line, sorted by key. Reads the
// file without changing it or creating anything beside it, so it also works in a read-only
// folder. 0, or 1 with the reason on stderr when there is no readable profile.
int DumpProfile(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace platform::prefs
