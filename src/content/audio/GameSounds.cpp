/*
 * Describes the four songs as data and ties sound names to functions that synthesize them.
 * SynthesizeGameSound finds the name in the recipe table and runs its recipe on the spot, so each
 * successful call renders again. GameSoundNames and IsMusic read the AudioId enums instead of the
 * table, so a new sound needs an enum member and a table row spelled the same.
 */
#include "content/audio/GameSounds.h"

#include <functional>
#include <utility>

#include "content/audio/MusicSequencer.h"
#include "content/audio/SoundEffects.h"
#include "profile/definitions/AudioId.h"

namespace QuorvaneFighter::Content {

namespace {

using QuorvaneFighter::Scripts::Audios::AudioId;
using Recipe = std::function<Synth::Buffer()>;

// Calm and bouncy: a major key, a plucked bell lead, a soft pad and a light kit.
const DrumBar kCalmBeat{"x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x."};
// Each pattern string needs 16 characters, because RenderSong indexes positions 0 to 15.
const DrumBar kCalmBreak{"x.........x.....", "....x.......x..x", "x...x...x...x.o."};
// Driving: four on the floor, busy hats, a fill on the B sections.
const DrumBar kBattleBeat{"o...x...o...x...", "....o.......o...", "x.xox.x.x.xox.x."};
const DrumBar kBattleDrive{"o..xx...o.x.x...", "....o..x....o.xx", "xxxoxxxxxxxoxxxx"};

Song MenuTheme() {
    Song s;
    s.name = "main_menu";
    s.bpm = 100.0;
    s.rootNote = 60;  // C major
    s.seed = 101;
    // Chords are zero-based scale degrees: in C major 0, 4, 5, 3 means C, G, A minor, F.
    const std::vector<int> a{0, 4, 5, 3}, b{3, 4, 0, 4};
    s.sections = {
        {'A', a, kCalmBeat}, {'A', a, kCalmBeat}, {'B', b, kCalmBreak}, {'A', a, kCalmBeat}};
    return s;
}

Song MenuTheme2() {
    Song s;
    s.name = "main_menu_2";
    s.bpm = 92.0;
    s.rootNote = 65;  // F major
    s.seed = 202;
    const std::vector<int> a{0, 3, 1, 4}, b{5, 3, 0, 4};
    // Sections that share a letter should share their chords too, since the melody is composed
    // over the first one and then replayed.
    s.sections = {
        {'A', a, kCalmBeat}, {'B', b, kCalmBreak}, {'A', a, kCalmBeat}, {'B', b, kCalmBreak}};
    return s;
}

Song BattleTheme1() {
    Song s;
    s.name = "music_gameplay_1";
    s.bpm = 140.0;
    s.rootNote = 57;  // A minor
    s.minor = true;
    // Pulse changes more than the timbre: ComposeMelody also switches to the driving rhythms for
    // it.
    s.lead = LeadVoice::Pulse;
    s.bass = BassLine::Eighths;
    s.pad = false;
    s.seed = 303;
    const std::vector<int> a{0, 5, 6, 4}, b{3, 4, 0, 0};
    s.sections = {{'A', a, kBattleBeat},  {'A', a, kBattleBeat}, {'B', b, kBattleDrive},
                  {'B', b, kBattleDrive}, {'A', a, kBattleBeat}, {'B', b, kBattleDrive}};
    return s;
}

Song BattleTheme2() {
    Song s;
    s.name = "music_gameplay_2";
    s.bpm = 152.0;
    s.rootNote = 62;  // D minor
    s.minor = true;
    s.lead = LeadVoice::Pulse;
    s.bass = BassLine::Eighths;
    s.pad = false;
    s.seed = 404;
    // The letter goes into the melody seed, so c gets a tune of its own besides its own chords.
    const std::vector<int> a{0, 6, 5, 6}, b{3, 0, 4, 4}, c{5, 3, 6, 4};
    s.sections = {{'A', a, kBattleBeat},  {'B', b, kBattleDrive}, {'A', a, kBattleBeat},
                  {'C', c, kBattleDrive}, {'B', b, kBattleDrive}, {'A', a, kBattleBeat}};
    return s;
}

// Keeps just the function pointer, so the song is built and rendered when the recipe runs, not
// when the table is filled.
Recipe SongRecipe(Song (*make)()) {
    return [make] { return RenderSong(make()); };
}

const std::vector<std::pair<std::string_view, Recipe>>& Recipes() {
    namespace E = SoundEffects;
    // Built once, on the first call. The string_view keys point at string literals, so they stay
    // valid for the whole run.
    static const std::vector<std::pair<std::string_view, Recipe>> recipes = {
        {"main_menu", SongRecipe(MenuTheme)},
        {"main_menu_2", SongRecipe(MenuTheme2)},
        {"music_gameplay_1", SongRecipe(BattleTheme1)},
        {"music_gameplay_2", SongRecipe(BattleTheme2)},
        {"player_hurt", E::PlayerHurt},
        {"punch", E::Punch},
        {"shot_laser", E::ShotLaser},
        {"shot_cannon", E::ShotCannon},
        {"rocket_launch", E::RocketLaunch},
        {"dodge", E::Dodge},
        {"shield", E::Shield},
        {"mc_fall_down", E::FallDown},
        {"victory", E::Victory},
        {"defeat", E::Defeat},
        {"upgrade", E::Upgrade},
        {"cash_register", E::CashRegister},
        {"open_popup", E::OpenPopup},
        {"close_popup", E::ClosePopup},
        {"item_upgrade", E::ItemUpgrade},
        {"level_up", E::LevelUp},
        {"change_weapon", E::ChangeWeapon},
    };
    return recipes;
}

template <typename E>
void AppendNames(std::vector<std::string>& out) {
    for (const auto& m : platform::EnumTraits<E>::members) {
        // Members with a negative value stand for no sound and are skipped.
        if (platform::EnumUnderlying(m.value) >= 0) out.emplace_back(m.name);
    }
}

}  // namespace

std::vector<std::string> GameSoundNames() {
    std::vector<std::string> names;
    AppendNames<AudioId::Music>(names);
    AppendNames<AudioId::MainCharacter>(names);
    AppendNames<AudioId::UI>(names);
    return names;
}

bool IsMusic(std::string_view name) {
    // Membership in the Music enum decides here, not the recipe table.
    return platform::EnumParse<AudioId::Music>(name).has_value();
}

std::shared_ptr<platform::audio::AudioClip> SynthesizeGameSound(std::string_view name) {
    for (const auto& [recipeName, recipe] : Recipes()) {
        // The match is exact and case-sensitive. An enum name without a row falls through to
        // nullptr as well.
        if (recipeName == name) return Synth::ToClip(std::string(name), recipe());
    }
    return nullptr;
}

}  // namespace QuorvaneFighter::Content
