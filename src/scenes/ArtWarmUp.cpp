/*
 * Walks the art label's addresses, loading a few per frame and resuming at the saved index.
 */
#include "scenes/ArtWarmUp.h"

#include <chrono>

#include "content/art/ArtAssets.h"
#include "platform/assets/AssetCatalogue.h"

namespace QuorvaneFighter::Scenes {

void ArtWarmUp::Start() {
    addresses_ =
        platform::assets::AssetCatalogue::Instance().AddressesWithLabel(Content::kArtLabel);
    // Reset with the list, since Remaining subtracts it from the size.
    next_ = 0;
}

void ArtWarmUp::Update() {
    using Clock = std::chrono::steady_clock;
    const auto sliceEnd =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double, std::milli>(kSliceMilliseconds));
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    // Pieces already loaded come back from the cache at no cost.
    while (next_ < addresses_.size()) {
        catalogue.LoadNow(addresses_[next_++]);
        // Checked after loading: pieces of 3 ms each stop the loop after two, at 6 ms.
        if (Clock::now() >= sliceEnd) break;
    }
}

}  // namespace QuorvaneFighter::Scenes
