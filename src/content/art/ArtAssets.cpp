/*
 * Builds the list of run-time art, pairing each address with a function that draws it, and hands
 * the list to the asset catalogue. Enum-driven families take their members from the enum traits,
 * so a new member is listed without a change here, while single pieces are named one by one.
 * Nothing is drawn while the list is built, so each drawing function must carry whatever it will
 * need later.
 */
#include "content/art/ArtAssets.h"

#include "content/art/ArmourTextures.h"
#include "content/art/CurrencyIcons.h"
#include "content/art/EnemyPortraits.h"
#include "content/art/HudArt.h"
#include "content/art/ItemIcons.h"
#include "content/art/RankFrames.h"
#include "content/art/SpinDial.h"
#include "content/art/StageIcons.h"
#include "content/art/TreasureArt.h"
#include "content/art/UiSprites.h"
#include "content/items/EnemyRoster.h"
#include "platform/core/EnumTraits.h"
#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content {

namespace {

template <typename E>
std::vector<E> MembersInOrder() {
    std::vector<E> out;
    for (const auto& m : platform::EnumTraits<E>::members) out.push_back(m.value);
    return out;
}

// The box, its header ribbon and its title plate.
template <typename Type>
void AddTreasure(std::vector<ArtPiece>& pieces, Type type,
                 platform::render::SpritePtr (*drawBox)(Type)) {
    // The ribbon and title addresses are the box's own with a suffix, so code that knows the type
    // can reach all three.
    const std::string address = TreasureAddress(type);
    // Both captures are copies, since the drawing runs long after this call has returned.
    pieces.push_back({address, [type, drawBox] { return drawBox(type); }});
    pieces.push_back({address + "/Header", [type] { return DrawHeader(type); }});
    pieces.push_back({address + "/Title", [type] { return DrawTitle(type); }});
}

void AddTreasures(std::vector<ArtPiece>& pieces) {
    for (CrateType type : MembersInOrder<CrateType>()) {
        // NONE stands for no crate, so it gets no art.
        if (type != CrateType::NONE) AddTreasure(pieces, type, &DrawCrate);
    }
    for (LootBoxType type : MembersInOrder<LootBoxType>()) AddTreasure(pieces, type, &DrawLootBox);
}

}  // namespace

std::vector<ArtPiece> ArtPieces() {
    std::vector<ArtPiece> pieces;
    const std::vector<ItemIdentifier> items = MembersInOrder<ItemIdentifier>();
    for (ItemIdentifier id : items)
        pieces.push_back({ItemIconAddress(id), [id] { return DrawItemIcon(id); }});
    for (ItemRank rank : MembersInOrder<ItemRank>())
        pieces.push_back({RankFrameAddress(rank), [rank] { return DrawRankFrame(rank); }});

    pieces.push_back({kGoldAddress, &DrawGold});
    pieces.push_back({kGemAddress, &DrawGem});
    pieces.push_back({kFragmentAddress, &DrawFragment});
    // The set is made from the three icons above, but looks them up only when it is itself made,
    // after registration.
    pieces.push_back({kCurrencySpritesAddress, &MakeCurrencySprites});

    // The style is copied into the lambda; a reference to the loop's variable could be dead by the
    // time the button is drawn.
    for (const ButtonStyle& style : ButtonStyles())
        pieces.push_back({style.address, [style] { return DrawButton(style); }});
    pieces.push_back({kCloseAddress, &DrawClose});
    pieces.push_back({kPanelAddress, &DrawPanel});
    pieces.push_back({kPanelDarkAddress, &DrawPanelDark});
    pieces.push_back({kCardAddress, &DrawCard});
    pieces.push_back({kBadgeNotifyAddress, &DrawBadgeNotify});
    pieces.push_back({kBadgeEnhanceAddress, &DrawBadgeEnhance});
    pieces.push_back({kBadgeNewAddress, &DrawBadgeNew});
    // One function draws both stars, so a lambda fixes the flag to fit a generator that takes no
    // arguments.
    pieces.push_back({kStarAddress, [] { return DrawStar(true); }});
    pieces.push_back({kStarEmptyAddress, [] { return DrawStar(false); }});
    pieces.push_back({kLockAddress, &DrawLock});
    pieces.push_back({kCheckAddress, &DrawCheck});
    pieces.push_back({kClockFaceAddress, &DrawClockFace});
    pieces.push_back({kClockFillAddress, &DrawClockFill});

    pieces.push_back({kStagePassedAddress, &DrawStagePassed});
    pieces.push_back({kStageNextAddress, &DrawStageNext});
    pieces.push_back({kStageCurrentAddress, &DrawStageCurrent});
    pieces.push_back({kStageBoxAddress, &DrawStageBox});
    pieces.push_back({kStageBossAddress, &DrawStageBoss});

    AddTreasures(pieces);

    pieces.push_back({kSpinDialAddress, &DrawSpinDial});
    pieces.push_back({kSpinNeedleAddress, &DrawSpinNeedle});

    // The position in the roster is the only key, for address and drawing alike, so reordering the
    // roster changes which enemy a given index draws.
    for (std::size_t i = 0; i < kEnemyRoster.size(); ++i)
        pieces.push_back({EnemyPortraitAddress(i), [i] { return DrawEnemyPortrait(i); }});
    for (const HudPiece& piece : HudPieces()) pieces.push_back({piece.address, piece.draw});

    for (ItemIdentifier id : items) {
        // The items are walked a second time to keep these textures last. The test matters:
        // DrawArmourTexture would give any other item the third shoe's stripes.
        if (HasArmourTexture(id))
            pieces.push_back({ArmourTextureAddress(id), [id] { return DrawArmourTexture(id); }});
    }
    return pieces;
}

void RegisterArt() {
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    // The loop keeps the returned vector alive until it ends, and the list is not used again, so
    // each drawing function can be moved out instead of copied.
    for (ArtPiece& piece : ArtPieces())
        catalogue.AddGenerated(piece.address, std::move(piece.draw), {kArtLabel});
}

platform::render::TexturePtr TextureOf(const platform::assets::AssetPtr& piece) {
    // A sprite is tried first, as its pixels are one step away in its texture. Whatever is neither
    // sprite nor texture, an empty pointer included, fails both casts and gives an empty result.
    if (auto sprite = std::dynamic_pointer_cast<platform::render::Sprite>(piece))
        return sprite->texture;
    return std::dynamic_pointer_cast<platform::render::Texture>(piece);
}

}  // namespace QuorvaneFighter::Content
