#pragma once
// Every sprite and texture the game draws at run time, registered in the asset catalogue by
// address (the list is in README.md next to this file). Registration only records how to draw;
// each piece is drawn the first time it is loaded, so start-up pays for what it shows.
#include <string>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/render/Texture.h"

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

// The pixels behind a drawn piece: a sprite's texture, or the piece itself when it is a texture;
// empty for the inline sprite set.
platform::render::TexturePtr TextureOf(const platform::assets::AssetPtr& piece);

}  // namespace QuorvaneFighter::Content
