#include "platform/json/JsonText.h"

namespace platform::json {

std::string Write(const Json& value) {
    // Text the player's own data holds is kept as written; bad UTF-8 never aborts a save.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> Parse(std::string_view text, std::string& error) {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

const Json* Reader::Member(const char* name) {
    if (!Ok()) return nullptr;
    auto it = object_.find(name);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

std::int64_t Reader::Integer(const char* name, std::int64_t lo, std::int64_t hi) {
    const Json* m = Member(name);
    if (!m) return 0;
    const std::optional<std::int64_t> v = AsInteger<std::int64_t>(*m);
    if (!v || *v < lo || *v > hi) {
        Fail(std::string("member '") + name + "' is not an integer in range: " + Write(*m));
        return 0;
    }
    return *v;
}

void Reader::Read(const char* name, bool& out) {
    out = false;
    const Json* m = Member(name);
    if (!m) return;
    if (!m->is_boolean())
        return Fail(std::string("member '") + name + "' is not a boolean: " + Write(*m));
    out = m->get<bool>();
}

void Reader::Read(const char* name, float& out) {
    out = 0.0f;
    const Json* m = Member(name);
    if (!m) return;
    if (!m->is_number())
        return Fail(std::string("member '") + name + "' is not a number: " + Write(*m));
    out = m->get<float>();
}

void Reader::Read(const char* name, std::string& out) {
    out.clear();
    const Json* m = Member(name);
    if (!m) return;
    if (!m->is_string())
        return Fail(std::string("member '") + name + "' is not a string: " + Write(*m));
    out = m->get<std::string>();
}

}  // namespace platform::json
