/*
 * Checks that key names turn into keys and back, ignoring case, and that unknown names give no
 * key.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/input/KeyNames.h"

namespace {

using platform::input::Key;
using platform::input::KeyFromName;
using platform::input::KeyName;

TEST(KeyNames, EveryKeyIsFoundByItsNameInAnyCase) {
    // Count is the exclusive end, so keys added before it are covered without touching this test.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        std::string lower(KeyName(key));
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // cast.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
        EXPECT_EQ(KeyFromName(lower), key) << lower;
    }
    EXPECT_EQ(KeyName(Key::Space), "Space");
    // An extra name for Return, accepted on reading.
    EXPECT_EQ(KeyFromName("Enter"), Key::Return);
    EXPECT_FALSE(KeyFromName("Unknown"));
    EXPECT_FALSE(KeyFromName("Hyper"));
    EXPECT_FALSE(KeyFromName(""));
}

}  // namespace
