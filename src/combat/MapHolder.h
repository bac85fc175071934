#pragma once
// Picks the arena of a battle from a rotation kept in the preference store: the head of the list
// is shown, a victory drops it, and an emptied list starts over from the preset order.
#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/IMapControl.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Scripts::Gameplay {

struct MapInformation {
    platform::GameObject* Map = nullptr;
    std::vector<glm::vec3> Position;
};

struct MapOption {
    int IndexMap = 0;
    int IndexPosition = 0;
    bool operator==(const MapOption&) const = default;
};

class MapHolder : public platform::Component, public Interfaces::IMapControl {
  public:
    static constexpr const char* PREF_MAP_OPTIONS = "pref_map_options";
    static constexpr std::array<std::pair<int, int>, 5> OPTIONS_PRESET{{
        {0, 0},
        {1, 0},
        {2, 0},
        {0, 1},
        {1, 1},
    }};

    // Set before the holder wakes (it reads the rotation and shows the arena then).
    std::vector<MapInformation> MapInformations;

    void LoadOptionMaps();
    void ShowMap();
    void ChangeMap() override;

    const std::deque<MapOption>& Options() const { return _options; }
    // The stored form: [{"IndexMap":0,"IndexPosition":0},...] without whitespace.
    static std::string ToJson(const std::deque<MapOption>& options);

  protected:
    void Awake() override;

  private:
    void FillFromPreset();
    void Store() const;
    // Empty with `why` set when the text is not a usable rotation for these arenas.
    std::deque<MapOption> Parse(const std::string& text, std::string& why) const;

    std::deque<MapOption> _options;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay
