#pragma once
// Every sprite and texture the game draws at run time, registered in the asset catalogue by
// address (the list is in README.md next to this file). Registration only records how to draw;
// each piece is drawn the first time it is loaded, so start-up pays for what it shows.
#include <string>
#include <vector>

#include "platform/assets/AssetCatalogue.h"

namespace QuorvaneFighter::Content {

// Every piece carries this label, so a gallery can load them all.
inline constexpr const char* kArtLabel = "Art";

struct ArtPiece {
    std::string address;
    platform::assets::Generator draw;
};

// In registration order: item icons, rank frames, currencies, interface pieces, stage track,
// crates, loot boxes, the lucky spin, enemy portraits, armour textures.
std::vector<ArtPiece> ArtPieces();

void RegisterArt();

}  // namespace QuorvaneFighter::Content
