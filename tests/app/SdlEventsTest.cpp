// Scripts name keys as the desktop does: every key the game reads is named as SDL names one of
// the key codes that map to it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <SDL.h>

#include "platform/app/SdlEvents.h"
#include "platform/input/KeyNames.h"

namespace {

using platform::input::Key;

TEST(SdlEvents, EveryKeyOfTheGameGoesByADesktopKeyName) {
    std::map<Key, std::set<std::string>> desktopNames;
    auto look = [&](SDL_Keycode code) {
        const Key key = platform::app::KeyOf(code);
        if (key != Key::Unknown) desktopNames[key].insert(SDL_GetKeyName(code));
    };
    for (SDL_Keycode c = 0; c < 128; ++c) look(c);  // keys that type a character
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s)
        look(SDL_SCANCODE_TO_KEYCODE(static_cast<SDL_Scancode>(s)));
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        const std::string name(platform::input::KeyName(key));
        ASSERT_TRUE(desktopNames.count(key)) << name << " comes from no desktop key";
        EXPECT_TRUE(desktopNames[key].count(name)) << name;
    }
}

}  // namespace
