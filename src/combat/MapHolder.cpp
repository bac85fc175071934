/*
 * Reads the arena rotation from the preference store when the holder wakes, places the arena at
 * its head and destroys the others. Stored text passes through Parse, which accepts the whole list
 * or none of it; a rejected text goes to KeepUnreadable and the preset takes its place. ChangeMap
 * moves the rotation on and saves it but leaves the arena on screen as it is, so the new head
 * counts from the next load of the rotation.
 */
#include "combat/MapHolder.h"

#include "platform/core/Log.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/StoredText.h"

namespace QuorvaneFighter::Scripts::Gameplay {

using platform::prefs::Prefs;

void MapHolder::Awake() {
    LoadOptionMaps();
    ShowMap();
}

void MapHolder::FillFromPreset() {
    _options.clear();
    for (const auto& [map, position] : OPTIONS_PRESET) _options.push_back({map, position});
}

std::string MapHolder::ToJson(const std::deque<MapOption>& options) {
    platform::json::Json array = platform::json::Json::array();
    for (const MapOption& o : options) {
        platform::json::Json entry;
        entry["IndexMap"] = o.IndexMap;
        entry["IndexPosition"] = o.IndexPosition;
        array.push_back(std::move(entry));
    }
    return array.dump();
}

void MapHolder::Store() const {
    Prefs::SetString(PREF_MAP_OPTIONS, ToJson(_options));
}

std::deque<MapOption> MapHolder::Parse(const std::string& text, std::string& why) const {
    std::deque<MapOption> out;
    const std::optional<platform::json::Json> json = platform::json::Parse(text, why);
    if (!json) return out;
    // An empty list is refused as well, since ShowMap needs a head to read.
    if (!json->is_array() || json->empty()) {
        why = "not a list of arenas";
        return out;
    }
    for (const auto& entry : *json) {
        // For an entry that is not an object both iterators are its end, and the is_object test
        // below rejects it before either is read.
        const auto map = entry.is_object() ? entry.find("IndexMap") : entry.end();
        const auto position = entry.is_object() ? entry.find("IndexPosition") : entry.end();
        if (!entry.is_object() || map == entry.end() || position == entry.end() ||
            !map->is_number_integer() || !position->is_number_integer()) {
            why = "an entry without integer \"IndexMap\" and \"IndexPosition\"";
            // One bad entry also discards those already accepted, because an empty result is how
            // LoadOptionMaps recognises a failure.
            out.clear();
            return out;
        }
        const MapOption option{map->get<int>(), position->get<int>()};
        const bool mapOk =
            option.IndexMap >= 0 && option.IndexMap < static_cast<int>(MapInformations.size());
        // mapOk comes first so that a bad IndexMap is never used as an index: with three arenas,
        // {3, 0} stops here before Position is looked up.
        const bool positionOk =
            mapOk && option.IndexPosition >= 0 &&
            option.IndexPosition <
                static_cast<int>(
                    MapInformations[static_cast<std::size_t>(option.IndexMap)].Position.size());
        if (!positionOk) {
            why = "arena " + std::to_string(option.IndexMap) + " at position " +
                  std::to_string(option.IndexPosition) + " does not exist";
            out.clear();
            return out;
        }
        out.push_back(option);
    }
    return out;
}

void MapHolder::LoadOptionMaps() {
    if (!Prefs::HasKey(PREF_MAP_OPTIONS)) {
        FillFromPreset();
        Store();
        return;
    }
    const std::string text = Prefs::GetString(PREF_MAP_OPTIONS);
    std::string why;
    _options = Parse(text, why);
    if (_options.empty()) {
        // The old text is handed over before Store writes the preset over the same key.
        KeepUnreadable(PREF_MAP_OPTIONS, text, why);
        FillFromPreset();
        Store();
    }
}

void MapHolder::ShowMap() {
    if (_options.empty() || MapInformations.empty()) {
        platform::Debug::LogError("The arena has no maps to show");
        return;
    }
    const MapOption head = _options.front();
    const auto shown = static_cast<std::size_t>(head.IndexMap);
    // The preset enters the rotation without being compared with the scene's arenas, so the head
    // is tested again before it indexes anything.
    if (shown >= MapInformations.size() ||
        head.IndexPosition >= static_cast<int>(MapInformations[shown].Position.size()) ||
        head.IndexPosition < 0) {
        platform::Debug::LogError("Arena " + std::to_string(head.IndexMap) + " at position " +
                                  std::to_string(head.IndexPosition) + " does not exist");
        return;
    }
    MapInformation& info = MapInformations[shown];
    if (info.Map) {
        info.Map->SetActive(true);
        info.Map->transform().SetPosition(
            info.Position[static_cast<std::size_t>(head.IndexPosition)]);
    }
    for (std::size_t i = 0; i < MapInformations.size(); ++i) {
        if (i == shown || !MapInformations[i].Map) continue;
        platform::GameObject::Destroy(MapInformations[i].Map);
        // The cleared pointer makes a later ShowMap skip this entry instead of touching a
        // destroyed object.
        MapInformations[i].Map = nullptr;
    }
}

void MapHolder::ChangeMap() {
    if (!_options.empty()) _options.pop_front();
    // Starting from the full preset, the first victory makes {1, 0} the head; the fifth empties
    // the list and brings back {0, 0}.
    if (_options.empty()) FillFromPreset();
    Store();
}

}  // namespace QuorvaneFighter::Scripts::Gameplay
