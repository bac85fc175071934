/*
 * Turns the inventory, the crate list and number lists into JSON text and back. A writer builds
 * one document; its reader parses the text, checks the outer shape and fills a local container
 * entry by entry. The first bad entry ends the read, and only a complete result is moved to the
 * caller. Field names are the contract between a writer and its reader, so they must change
 * together.
 */
#include "profile/ProfileJson.h"

#include "platform/json/JsonText.h"

namespace QuorvaneFighter::Scripts {

using Definition::Enums::ItemIdentifier;
using Models::Data::CrateModel;
using Models::Data::ItemModel;
using platform::json::Json;

std::string ProfileJson::WriteInventory(const Inventory& inventory) {
    Json doc = Json::object();
    for (const auto& [id, item] : inventory) {
        Json record = Json::object();
        // Enums are stored as their numeric values, here and in the crate list, so renumbering
        // them would change what existing profiles mean.
        record["Id"] = static_cast<int>(item.Id);
        record["Rank"] = static_cast<int>(item.Rank);
        record["Level"] = item.Level;
        record["Ticket"] = item.Ticket;
        record["IsUnlocked"] = item.IsUnlocked;
        // EnumKey must give text that ParseEnumText accepts, since one unknown key makes
        // ReadInventory reject the whole inventory.
        doc[platform::json::EnumKey(id)] = std::move(record);
    }
    return platform::json::Write(doc);
}

bool ProfileJson::ReadInventory(const std::string& text, Inventory& out, std::string& error) {
    std::optional<Json> doc = platform::json::Parse(text, error);
    if (!doc) return false;
    // Valid JSON can still be an array or a bare number, which has no item keys to read.
    if (!doc->is_object()) {
        error = "the inventory is not an object";
        return false;
    }
    Inventory read;
    for (const auto& [key, value] : doc->items()) {
        const std::optional<ItemIdentifier> id = platform::json::ParseEnumText<ItemIdentifier>(key);
        if (!id) {
            error = "the inventory key '" + key + "' names no item";
            return false;
        }
        ItemModel item;
        platform::json::Reader r(value, error);
        r.Read("Id", item.Id);
        r.Read("Rank", item.Rank);
        r.Read("Level", item.Level);
        r.Read("Ticket", item.Ticket);
        r.Read("IsUnlocked", item.IsUnlocked);
        // Asked once after the five reads; the reader's own reason is kept behind the key, so the
        // message names the record.
        if (!r.Ok()) {
            error = "inventory record '" + key + "': " + error;
            return false;
        }
        // A repeated key replaces the earlier record, as the dictionary's reader does.
        read.Set(*id, item);
    }
    out = std::move(read);
    return true;
}

std::string ProfileJson::WriteCrates(const std::vector<CrateModel>& crates) {
    Json doc = Json::array();
    for (const CrateModel& c : crates) {
        Json record = Json::object();
        record["Type"] = static_cast<int>(c.Type);
        record["DueTime"] = c.DueTime;
        record["IsNew"] = c.IsNew;
        record["IsUnlock"] = c.IsUnlock;
        doc.push_back(std::move(record));
    }
    return platform::json::Write(doc);
}

bool ProfileJson::ReadCrates(const std::string& text, std::vector<CrateModel>& out,
                             std::string& error) {
    std::optional<Json> doc = platform::json::Parse(text, error);
    if (!doc) return false;
    if (!doc->is_array()) {
        error = "the crate list is not an array";
        return false;
    }
    std::vector<CrateModel> read;
    for (const Json& value : *doc) {
        CrateModel c;
        platform::json::Reader r(value, error);
        r.Read("Type", c.Type);
        r.Read("DueTime", c.DueTime);
        r.Read("IsNew", c.IsNew);
        r.Read("IsUnlock", c.IsUnlock);
        if (!r.Ok()) {
            // The local list holds just the crates accepted so far, so its size is the zero-based
            // index of the failing one: after two good crates the message says crate 2.
            error = "crate " + std::to_string(read.size()) + ": " + error;
            return false;
        }
        read.push_back(c);
    }
    out = std::move(read);
    return true;
}

std::string ProfileJson::WriteNumbers(const std::vector<int>& numbers) {
    Json doc = Json::array();
    for (int n : numbers) doc.push_back(n);
    return platform::json::Write(doc);
}

bool ProfileJson::ReadNumbers(const std::string& text, std::vector<int>& out, std::string& error) {
    std::optional<Json> doc = platform::json::Parse(text, error);
    if (!doc) return false;
    if (!doc->is_array()) {
        error = "expected an array of numbers";
        return false;
    }
    std::vector<int> read;
    for (const Json& value : *doc) {
        // One entry that does not convert to int rejects the list, while an empty array succeeds
        // and leaves the caller's list empty.
        const std::optional<int> n = platform::json::AsInteger<int>(value);
        if (!n) {
            error = "not an integer: " + platform::json::Quote(value);
            return false;
        }
        read.push_back(*n);
    }
    out = std::move(read);
    return true;
}

}  // namespace QuorvaneFighter::Scripts
