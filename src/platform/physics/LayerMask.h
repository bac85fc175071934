#pragma once
// Named physics layers. A game object's layer is an index 0..31; a mask has bit i set for layer i.
// The names are the project's: "Default" is layer 0, the game names the others at start.
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform::physics {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = ~0;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name or outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are logged and add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // The bit of one layer; 0 for an index outside 0..31.
    static int MaskOf(int layer);

    // Names (or, with an empty name, clears) a layer. Layer 0 stays "Default". Returns false,
    // with a log line, for an index outside 1..31 or a name another layer already has.
    static bool SetLayerName(int layer, std::string name);
};

}  // namespace platform::physics
