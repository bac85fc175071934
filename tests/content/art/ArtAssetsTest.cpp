// The art as the game finds it: every address registered and drawn, nothing blank, and the
// item files naming only art that exists.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/art/ArtAssets.h"
#include "content/art/ArtPixels.h"
#include "content/art/CurrencyIcons.h"
#include "content/art/ItemIcons.h"
#include "content/art/RankFrames.h"
#include "content/items/EnemyRoster.h"
#include "platform/core/EnumTraits.h"
#include "platform/ui/SpriteSet.h"
#include "profile/WeaponProperties.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content;
using platform::assets::AssetCatalogue;
using QuorvaneFighter::Scripts::ScriptableObjs::ParseWeaponProperties;

// The catalogue is one instance shared by the whole process, so each test empties it, registers
// the art afresh and empties it again. TearDown runs before the members are destroyed, so the
// world is still alive while the assets are released.
struct ArtCatalogue : ::testing::Test {
    HeadlessWorld world;
    void SetUp() override {
        AssetCatalogue::Instance().Clear();
        RegisterArt();
    }
    void TearDown() override { AssetCatalogue::Instance().Clear(); }
    static platform::assets::AssetPtr Load(const std::string& address) {
        return AssetCatalogue::Instance().LoadNow(address);
    }
};

TEST_F(ArtCatalogue, EveryPieceLoadsUnderItsOwnAddressWithTheArtLabel) {
    // The label lookup must return the addresses in the same order as ArtPieces, because the two
    // vectors are compared element by element.
    const std::vector<ArtPiece> pieces = ArtPieces();
    std::vector<std::string> addresses;
    for (const ArtPiece& piece : pieces) {
        addresses.push_back(piece.address);
        const platform::assets::AssetPtr asset = Load(piece.address);
        ASSERT_TRUE(asset) << piece.address;
        EXPECT_EQ(asset->Address(), piece.address);
        // Compares pointers, not pictures: a second load must hand back the very same object.
        EXPECT_EQ(Load(piece.address), asset) << "drawn once and cached";
    }
    EXPECT_EQ(AssetCatalogue::Instance().AddressesWithLabel(kArtLabel), addresses);
    // A set drops repeats, so its size falls short of the vector's as soon as two pieces share an
    // address.
    EXPECT_EQ(std::set<std::string>(addresses.begin(), addresses.end()).size(), addresses.size())
        << "two pieces share an address";
    // The first letter is left off so that both "Error" and "error" are caught.
    EXPECT_FALSE(world.Logged("rror"));
}

// Blank means no visible pixel, or one flat colour over the whole texture.
TEST_F(ArtCatalogue, NoPieceIsBlankOrAFlatFill) {
    // Two separate measures. Visible pixels have an alpha above 16 and must exceed a twentieth of
    // the texture: at 64 by 64 that is more than 204 of 4096. Colours are counted over all pixels,
    // transparent ones included, so a one-colour shape on an empty ground passes with two.
    for (const ArtPiece& piece : ArtPieces()) {
        const platform::render::TexturePtr texture = TextureOf(Load(piece.address));
        if (!texture) continue;  // the inline sprite set, checked below
        const int total = texture->Width() * texture->Height();
        int visible = 0;
        std::set<std::uint32_t> colours;
        for (int i = 0; i < total; ++i) {
            const std::uint32_t px = texture->Pixels()[i];
            if (Alpha(px) > 16) ++visible;
            // Two colours are enough to pass, so the set stops growing at eight instead of holding
            // every shade of a painted texture.
            if (colours.size() < 8) colours.insert(px);
        }
        EXPECT_GT(visible, total / 20) << piece.address << " is (nearly) transparent";
        EXPECT_GE(colours.size(), 2u) << piece.address << " is a flat fill";
    }
}

TEST_F(ArtCatalogue, EveryItemHasItsOwnIcon) {
    // Maps a picture's hash to the first item that has it. emplace leaves an existing entry alone
    // and returns it with fresh false, so the failure message can name both items.
    std::map<std::uint64_t, std::string> seen;
    for (const auto& item : platform::EnumTraits<ItemIdentifier>::members) {
        const auto texture = TextureOf(Load(ItemIconAddress(item.value)));
        ASSERT_TRUE(texture) << item.name;
        EXPECT_EQ(texture->Width(), kIconSize);
        const auto [it, fresh] = seen.emplace(PixelHash(*texture), std::string(item.name));
        EXPECT_TRUE(fresh) << item.name << " looks exactly like " << it->second;
    }
    // A fixed number, so adding an item to the enum means changing it here as well as in the file
    // count at the end.
    EXPECT_EQ(seen.size(), 25u);
}

// Two ranks with the same pixels would give the same hash and leave the set smaller than the enum.
TEST_F(ArtCatalogue, EveryRankHasItsOwnFrame) {
    std::set<std::uint64_t> hashes;
    for (const auto& rank : platform::EnumTraits<ItemRank>::members) {
        const auto texture = TextureOf(Load(RankFrameAddress(rank.value)));
        ASSERT_TRUE(texture) << rank.name;
        hashes.insert(PixelHash(*texture));
    }
    EXPECT_EQ(hashes.size(), platform::EnumTraits<ItemRank>::members.size());
    // Spells one address out literally, which holds the name in the address to these exact
    // characters instead of to whatever RankFrameAddress returns.
    EXPECT_TRUE(AssetCatalogue::Instance().Has("Frames/普通"));
}

TEST_F(ArtCatalogue, RankFramesAreTintedByTheRankColour) {
    // The frame's face, just inside its outline near the top, carries the rank colour.
    for (const auto& rank : platform::EnumTraits<ItemRank>::members) {
        const auto texture = TextureOf(Load(RankFrameAddress(rank.value)));
        // Pixels are packed as ARGB, one byte each, so red is 16 bits up, green 8, and blue sits
        // at the bottom.
        const std::uint32_t px = texture->At(kFrameSize / 2, 14);
        const platform::Color c = RankColor(rank.value);
        const int r = static_cast<int>((px >> 16) & 0xff), g = static_cast<int>((px >> 8) & 0xff),
                  b = static_cast<int>(px & 0xff);
        // Lightened toward white, so each channel sits between the colour and white.
        EXPECT_GE(r + 3, static_cast<int>(c.r * 255)) << rank.name;
        // Only the lower bound needs testing, since a byte cannot pass white. The 3 absorbs
        // rounding: a channel of 0.5 becomes 127 and the pixel may be as low as 124.
        EXPECT_GE(g + 3, static_cast<int>(c.g * 255)) << rank.name;
        EXPECT_GE(b + 3, static_cast<int>(c.b * 255)) << rank.name;
    }
}

TEST_F(ArtCatalogue, EveryEnemyOfTheRosterHasItsOwnPortrait) {
    std::set<std::uint64_t> hashes;
    // The address is built from the roster's own name, so renaming an enemy without renaming its
    // portrait fails here.
    for (std::size_t i = 0; i < kEnemyRoster.size(); ++i) {
        const auto texture = TextureOf(Load("Enemies/" + std::string(kEnemyRoster[i])));
        ASSERT_TRUE(texture) << kEnemyRoster[i];
        hashes.insert(PixelHash(*texture));
    }
    EXPECT_EQ(hashes.size(), kEnemyRoster.size());
}

TEST_F(ArtCatalogue, InlineCurrencySpritesShareTheIconsInTextOrder) {
    // The cast gives null for an asset of another type as well as for a missing one, and the
    // assertion stops the test before set is used.
    auto set = std::dynamic_pointer_cast<platform::ui::SpriteSet>(Load(kCurrencySpritesAddress));
    ASSERT_TRUE(set);
    ASSERT_EQ(set->sprites.size(), 3u);
    // Sprites are picked by position, so the order gold, gem, fragment is fixed. Pointer equality
    // shows that the set reuses the catalogue's icons and does not draw its own.
    EXPECT_EQ(set->sprites[0], Load(kGoldAddress));
    EXPECT_EQ(set->sprites[1], Load(kGemAddress));
    EXPECT_EQ(set->sprites[2], Load(kFragmentAddress));
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened yields
// an empty string, not an exception.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(ArtCatalogue, EveryItemFileNamesArtThatIsRegistered) {
    int files = 0;
    // Looks at the folder itself and not at subfolders. The iterator throws if the folder does not
    // exist.
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(QF_SOURCE_ASSET_DIR) / "items")) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        const auto props = ParseWeaponProperties(ReadFile(entry.path()), error);
        ASSERT_TRUE(props) << entry.path() << ": " << error;
        ++files;
        EXPECT_EQ(props->IconAddress, ItemIconAddress(props->Id));
        EXPECT_TRUE(AssetCatalogue::Instance().Has(props->IconAddress)) << props->IconAddress;
        // The texture is optional, so an empty one is skipped; a named one must load and be a
        // texture, not merely be registered.
        if (!props->Texture.empty()) {
            EXPECT_TRUE(TextureOf(Load(props->Texture))) << props->Texture;
        }
    }
    // Without the count, an empty folder would pass with nothing checked.
    EXPECT_EQ(files, 25);
}

}  // namespace
}  // namespace qf::test
