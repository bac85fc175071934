/*
 * Covers the JSON layer from text to typed fields and back. Parse turns text into a document or an
 * error, and a Reader then copies members into fields of a given type, noting a member of the
 * wrong kind as an error. The tests also fix what happens at the edges: missing members, integers
 * at the limits of 64 bits, deep nesting, long error texts and enumeration names.
 */
#include "platform/json/JsonText.h"

#include <gtest/gtest.h>

#include "framework/audio/AudioId.h"

namespace qf::test {
namespace {

using platform::json::Json;
using platform::json::Reader;
using Music = QuorvaneFighter::Scripts::Audios::AudioId::Music;

struct Record {
    int a = 0;
    std::int64_t big = 0;
    bool flag = false;
    float f = 0.0f;
    std::string s;
    Music m = Music::main_menu;
};

// Failure can come at two stages: the text does not parse, or a member does not fit its field. The
// reads are not checked one by one, since the Reader remembers a failure and Ok reports it at the
// end. Look at r only when this returns true.
bool ReadRecord(const std::string& text, Record& r, std::string& error) {
    auto doc = platform::json::Parse(text, error);
    if (!doc) return false;
    Reader reader(*doc, error);
    reader.Read("a", r.a);
    reader.Read("big", r.big);
    reader.Read("flag", r.flag);
    reader.Read("f", r.f);
    reader.Read("s", r.s);
    reader.Read("m", r.m);
    return reader.Ok();
}

TEST(JsonText, WritesCompactTextInMemberOrder) {
    Json doc = Json::object();
    doc["Type"] = 3;
    doc["DueTime"] = std::int64_t{-8'584'391'296'854'775'808};
    doc["IsNew"] = true;
    doc["Name"] = "普通";
    EXPECT_EQ(platform::json::Write(doc),
              R"({"Type":3,"DueTime":-8584391296854775808,"IsNew":true,"Name":"普通"})");
}

TEST(JsonText, MissingMembersReadAsZeroAndUnknownOnesAreIgnored) {
    // The record starts with nonzero values, so the zeros below show that a missing member
    // overwrites its field and does not leave the old value in place.
    Record r{5, 6, true, 1.0f, "x", Music::main_menu_2};
    std::string error;
    ASSERT_TRUE(ReadRecord(R"({"extra":[1,2,{"deep":null}],"s":"kept"})", r, error)) << error;
    EXPECT_EQ(r.a, 0);
    EXPECT_EQ(r.big, 0);
    EXPECT_FALSE(r.flag);
    EXPECT_EQ(r.f, 0.0f);
    EXPECT_EQ(r.s, "kept");
    EXPECT_EQ(r.m, Music::main_menu);
}

TEST(JsonText, SixtyFourBitIntegersAreExact) {
    // 9007199254740993 is 2^53 + 1, the first positive integer that a double cannot hold. A detour
    // through floating point would give back ...992.
    for (std::int64_t v :
         {std::int64_t{-8'584'391'296'854'775'807}, std::int64_t{9'007'199'254'740'993},
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        Json doc = Json::object();
        doc["big"] = v;
        Record r;
        std::string error;
        ASSERT_TRUE(ReadRecord(platform::json::Write(doc), r, error)) << error;
        EXPECT_EQ(r.big, v);
    }
}

TEST(JsonText, MembersOfTheWrongKindMakeTheTextUnreadable) {
    // No conversion is attempted: a quoted number, a fraction or a 1 for a flag is refused.
    // 4294967296 is 2^32, which would wrap to 0 in a 32-bit int, and the big value is beyond the
    // signed 64-bit range. [1] is valid JSON but has no members to read.
    for (const char* text :
         {R"({"a":"1"})", R"({"a":1.5})", R"({"a":4294967296})", R"({"flag":1})", R"({"s":5})",
          R"({"m":"main_menu"})", R"({"big":18446744073709551615})", R"([1])", R"({"a":1)", ""}) {
        Record r;
        std::string error;
        EXPECT_FALSE(ReadRecord(text, r, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Nested(2) gives [[1]], so depth counts the arrays around the inner text.
std::string Nested(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonText, NestingPastTheLimitIsRefusedWithAClearError) {
    struct Case {
        const char* name;
        std::string text;
        bool readable;
    };
    // The cases follow the constant, but the message checked below spells out 64, so a new limit
    // means changing that text too.
    const std::size_t limit = platform::json::kMaxNesting;
    // The hundred-thousand-deep texts could exhaust the stack of a recursive parser, so the depth
    // has to be refused before it is followed. Brackets inside a string, even after an escaped
    // quote, are plain text and must not count.
    const Case cases[] = {
        {"arrays at the limit", Nested(limit), true},
        {"one level past it", Nested(limit + 1), false},
        {"objects past it", std::string(limit + 1, '{') + std::string(limit + 1, '}'), false},
        {"a member nested a hundred thousand deep", "{\"Id\":" + Nested(100000) + "}", false},
        {"unclosed, a hundred thousand deep", std::string(100000, '['), false},
        {"brackets inside a string do not count", "[\"" + std::string(1000, '[') + "\\\"\"]", true},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parsed = platform::json::Parse(c.text, error);
        EXPECT_EQ(parsed.has_value(), c.readable) << c.name << ": " << error;
        // The wording is checked just for long texts, which here are the two a hundred thousand
        // deep.
        if (!c.readable && c.text.size() > 1000) {
            EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << c.name;
        }
    }
}

TEST(JsonText, ErrorTextsQuoteOnlyTheStartOfAValue) {
    Json doc = Json::object();
    doc["s"] = Json::array();
    for (int i = 0; i < 10000; ++i) doc["s"].push_back("普通 item " + std::to_string(i));
    Record r;
    std::string error;
    EXPECT_FALSE(ReadRecord(platform::json::Write(doc), r, error));
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test.
    EXPECT_EQ(error.rfind("member 's' is not a string: [\"普通 item 0\"", 0), 0u) << error;
    // The value has ten thousand items. Quoting all of it would flood the log, so the message
    // stays short and ends in dots.
    EXPECT_LT(error.size(), 200u);
    EXPECT_EQ(error.substr(error.size() - 3), "...");
    // Cut on a character boundary: the excerpt stays valid UTF-8.
    EXPECT_EQ(platform::json::Excerpt("ab普通", 4), "ab...");
    // The limit counts bytes. 普 takes three, after the two of ab, so 5 fits it whole while 4 falls
    // inside it and drops back to ab.
    EXPECT_EQ(platform::json::Excerpt("ab普通", 5), "ab普...");
    EXPECT_EQ(platform::json::Excerpt("short", 80), "short");
}

TEST(JsonText, EnumerationTextIsAMemberNameOrADecimalNumber) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Numbers may carry a sign and need not match a named member, as -7 shows. Names must match in
    // case, trailing characters are refused, and 99999999999 is too large for an int.
    const Case cases[] = {
        {"main_menu_2", 1},           {"3", 3},           {"-7", -7},           {"+2", 2},
        {"Main_Menu", std::nullopt},  {"", std::nullopt}, {"1x", std::nullopt}, {"-", std::nullopt},
        {"99999999999", std::nullopt}};
    for (const Case& c : cases) {
        const auto parsed = platform::json::ParseEnumText<Music>(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(static_cast<int>(*parsed), *c.value) << c.text;
        }
    }
    EXPECT_EQ(platform::json::EnumKey(Music::music_gameplay_1), "music_gameplay_1");
    // A value without a name is written as its decimal number, a form that ParseEnumText accepts.
    EXPECT_EQ(platform::json::EnumKey(static_cast<Music>(42)), "42");
}

}  // namespace
}  // namespace qf::test
