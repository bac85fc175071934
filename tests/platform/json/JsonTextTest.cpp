#include "platform/json/JsonText.h"

#include <gtest/gtest.h>

#include "profile/definitions/AudioId.h"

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
    for (const char* text :
         {R"({"a":"1"})", R"({"a":1.5})", R"({"a":4294967296})", R"({"flag":1})", R"({"s":5})",
          R"({"m":"main_menu"})", R"({"big":18446744073709551615})", R"([1])", R"({"a":1)", ""}) {
        Record r;
        std::string error;
        EXPECT_FALSE(ReadRecord(text, r, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonText, EnumerationTextIsAMemberNameOrADecimalNumber) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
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
    EXPECT_EQ(platform::json::EnumKey(static_cast<Music>(42)), "42");
}

}  // namespace
}  // namespace qf::test
