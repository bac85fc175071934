#pragma once
// The scene "Fighters": an arena with its crowd, the player's hands with the chosen weapons and
// the ten enemies under the animation preview, for looking at the fight's content without a
// battle. The program quorvane-fighters shows it.
#include <string>
#include <vector>

namespace QuorvaneFighter::Content::Preview {

inline constexpr const char* kFightersScene = "Fighters";

struct PreviewOptions {
    int arena = 0;
    int placement = 0;
    int enemy = 0;
    std::string enemyState;  // "" leaves the enemy in its idle
    std::string leftWeapon = "weapon_None";
    std::string rightWeapon = "weapon_None";
    std::string handState;   // a state of the hands' machine, "" for idle
    std::string crowdState;  // a crowd state for every figure, "" for idle
    bool aura = false;       // the enemy's ki aura burning
    bool glitch = false;     // the hurt glitch running on the player's camera
    bool sideView = false;   // a camera to the side of the ring instead of the player's eyes
    bool showPanel = true;   // the animation preview's panel
};

// Takes the preview's own flags out of `args` (what is left goes to the game's command line).
// Returns an error text for a bad value, "" when all was well.
std::string TakePreviewFlags(std::vector<std::string>& args, PreviewOptions& options);
std::string PreviewUsage();

// Registers "Fighters", built with `options`.
void RegisterFightersScene(const PreviewOptions& options);

// Builds the scene into the active scene (the scene builder; tests call it directly).
void BuildFighters(const PreviewOptions& options);

}  // namespace QuorvaneFighter::Content::Preview
