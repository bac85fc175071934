#include "content/fighters/FighterContract.h"

#include <string>

#include "platform/physics/LayerMask.h"

namespace QuorvaneFighter::Content::Fighters {

int EnemyLayer() {
    using platform::physics::LayerMask;
    constexpr int kPreferred = 8;
    const int named = LayerMask::NameToLayer(kEnemyLayerName);
    if (named >= 0) return named;
    if (LayerMask::LayerToName(kPreferred).empty() &&
        LayerMask::SetLayerName(kPreferred, std::string(kEnemyLayerName))) {
        return kPreferred;
    }
    // Layer 8 holds another name: take the first free one rather than leave the hurt boxes
    // on "Default", where the strikes' sweeps would never find them.
    for (int layer = 1; layer < LayerMask::kLayerCount; ++layer) {
        if (LayerMask::LayerToName(layer).empty() &&
            LayerMask::SetLayerName(layer, std::string(kEnemyLayerName))) {
            return layer;
        }
    }
    return 0;
}

}  // namespace QuorvaneFighter::Content::Fighters
