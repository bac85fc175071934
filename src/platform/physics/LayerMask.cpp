/*
 * Maps layer numbers to names and to single bits of an int mask. One shared table of names backs
 * the lookups, so a mask built by name reflects the names set up to that moment: call SetLayerName
 * before GetMask.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace platform::physics {
namespace {
// Built on first use, so it is ready even when called from another static initializer. Layers
// without a name hold an empty string.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::MaskOf(int layer) {
    if (layer < 0 || layer >= kLayerCount) return 0;
    // Shifts an unsigned 1, so layer 31 reaches the top bit; the resulting int is negative, and
    // masks should be tested against zero with != and not with >.
    return static_cast<int>(1u << static_cast<unsigned>(layer));
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogWarning("Physics layer '" + std::string(name) +
                              "' is not defined; it adds nothing to the mask");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9; naming a layer twice changes nothing.
        mask |= MaskOf(layer);
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer <= 0 || layer >= kLayerCount) {
        Debug::LogError("Physics layer " + std::to_string(layer) +
                        " can't be named: layers 1 to 31 can, layer 0 is \"Default\"");
        return false;
    }
    // A second layer with the same name could never be found, since NameToLayer returns the lowest
    // match. Setting a layer's own name again passes, and so does an empty name, which makes the
    // layer unnamed.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Debug::LogError("Physics layer name '" + name + "' is already layer " +
                        std::to_string(existing));
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace platform::physics
