// Feeds arbitrary bytes to every reader of stored profile text. Readers must never crash, and
// whatever they accept must come back unchanged through a write and a second read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/json/JsonText.h"
#include "profile/ProfileJson.h"
#include "profile/WeaponProperties.h"

namespace {

using QuorvaneFighter::Scripts::Inventory;
using QuorvaneFighter::Scripts::ProfileJson;

void Require(bool condition) {
    if (!condition) std::abort();
}

void ReadEverything(const std::string& text);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadEverything(text);
    // Stored values nested tens of thousands deep are too long for mutation to reach often:
    // every other input is also read as the member of a record, nested as deep as its first
    // byte says (up to about 100,000 levels).
    if (size > 0 && (data[0] & 1)) {
        const std::size_t depth = static_cast<std::size_t>(data[0]) * 400;
        const std::string nested = std::string(depth, '[') + text + std::string(depth, ']');
        ReadEverything(R"({"None":{"Id":-1,"Rank":)" + nested + "}}");
        ReadEverything(R"([{"Type":1,"DueTime":)" + nested + "}]");
    }
    return 0;
}

namespace {

void ReadEverything(const std::string& text) {
    std::string error;

    Inventory inventory;
    if (ProfileJson::ReadInventory(text, inventory, error)) {
        const std::string written = ProfileJson::WriteInventory(inventory);
        Inventory again;
        Require(ProfileJson::ReadInventory(written, again, error));
        Require(ProfileJson::WriteInventory(again) == written);
    }

    std::vector<QuorvaneFighter::Scripts::Models::Data::CrateModel> crates;
    if (ProfileJson::ReadCrates(text, crates, error)) {
        const std::string written = ProfileJson::WriteCrates(crates);
        std::vector<QuorvaneFighter::Scripts::Models::Data::CrateModel> again;
        Require(ProfileJson::ReadCrates(written, again, error) && again == crates);
    }

    std::vector<int> numbers;
    if (ProfileJson::ReadNumbers(text, numbers, error)) {
        std::vector<int> again;
        Require(ProfileJson::ReadNumbers(ProfileJson::WriteNumbers(numbers), again, error) &&
                again == numbers);
    }

    using ItemIdentifier = QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;
    if (auto id = platform::json::ParseEnumText<ItemIdentifier>(text)) {
        Require(platform::json::ParseEnumText<ItemIdentifier>(platform::EnumToString(*id)) == id);
    }
    QuorvaneFighter::Scripts::ScriptableObjs::ParseWeaponProperties(text, error);
}

}  // namespace
