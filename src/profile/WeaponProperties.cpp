/*
 * Turns a designer's JSON file into a checked WeaponProperties record. LoadWeaponProperties reads
 * the file and hands its text to ParseWeaponProperties, which fills the record step by step and
 * gives up at the first broken rule, returning null with the reason in `error`. Parsing does no
 * logging; the loader reports the reason together with the file name, then attaches the icon.
 */
#include "profile/WeaponProperties.h"

#include <fstream>
#include <sstream>

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace QuorvaneFighter::Scripts::ScriptableObjs {
namespace {

using Definition::Enums::ItemClass;
using Definition::Enums::ItemIdentifier;
using platform::json::Json;

// Looks up a required enumeration member by its spelled name. `out` is written only on success, so
// a failure leaves the field at its default.
template <typename E>
bool ReadName(const Json& doc, const char* member, E& out, std::string& error) {
    auto it = doc.find(member);
    if (it == doc.end() || !it->is_string()) {
        error = std::string("'") + member + "' must be a member name";
        return false;
    }
    auto parsed = platform::EnumParse<E>(it->get<std::string>());
    if (!parsed) {
        error = std::string("'") + member + "' names no member: " + it->get<std::string>();
        return false;
    }
    out = *parsed;
    return true;
}

// Reads one object keyed by rank name, with readOne copying the fields of a single rank. On
// failure `out` may already hold the lower ranks, so the caller has to discard the record.
template <typename T, typename F>
bool ReadRanks(const Json& doc, const char* member,
               BaseFeatures::PseudoDictionary<WeaponProperties::Rank, T>& out, F readOne,
               std::string& error) {
    auto it = doc.find(member);
    if (it == doc.end() || !it->is_object() || it->empty()) {
        error = std::string("'") + member + "' must be an object of ranks";
        return false;
    }
    int expected = 0;
    for (const auto& [name, value] : it->items()) {
        // `expected` counts the ranks accepted so far: values 0, 1, 3 fail at the third entry,
        // where 2 was due. The check follows the order in which items() yields the entries.
        auto rank = platform::EnumParse<WeaponProperties::Rank>(name);
        // Ranks must run from the common rank upward without a gap: the level arithmetic sums
        // the ranks below the current one.
        if (!rank || static_cast<int>(*rank) != expected) {
            error = std::string("'") + member +
                    "' ranks must be consecutive from the common rank; got " + name;
            return false;
        }
        // A fresh value per rank keeps the fields of the previous rank from carrying over.
        T params;
        platform::json::Reader reader(value, error);
        readOne(reader, params);
        if (!reader.Ok()) {
            // Puts the member and rank in front of the reader's own message, so the designer can
            // find the faulty entry.
            error = std::string("'") + member + "' rank " + name + ": " + error;
            return false;
        }
        out.Add(*rank, params);
        ++expected;
    }
    return true;
}

}  // namespace

WeaponPropertiesPtr ParseWeaponProperties(const std::string& text, std::string& error) {
    std::optional<Json> doc = platform::json::Parse(text, error);
    if (!doc) return nullptr;
    if (!doc->is_object()) {
        error = "expected an object";
        return nullptr;
    }
    auto p = std::make_shared<WeaponProperties>();
    // The two reads are chained so that the first failure stops the parse and its message is not
    // overwritten by the second.
    if (!ReadName(*doc, "Id", p->Id, error) || !ReadName(*doc, "Class", p->Class, error))
        return nullptr;
    platform::json::Reader r(*doc, error);
    r.Read("Name", p->Name);
    r.Read("EnhanceLevel", p->EnhanceLevel);
    r.Read("FragmentsToUnlock", p->FragmentsToUnlock);
    r.Read("IsMultiShot", p->IsMultiShot);
    r.Read("FireRate", p->FireRate);
    r.Read("Icon", p->IconAddress);
    r.Read("WeaponTemplate", p->WeaponTemplate);
    r.Read("Texture", p->Texture);
    // One check covers the eight reads above, since they share the same reader.
    if (!r.Ok()) return nullptr;
    // The && skips UpgradeParams when Hierarchies fails, which preserves the first error message.
    const bool ranksOk = ReadRanks(
                             *doc, "Hierarchies", p->Hierarchies,
                             [](platform::json::Reader& h, WeaponProperties::HierarchyParams& v) {
                                 h.Read("MaxLevel", v.MaxLevel);
                                 h.Read("Damage", v.Damage);
                                 h.Read("Cooldown", v.Cooldown);
                                 h.Read("Combo", v.Combo);
                                 h.Read("UpgradePrice", v.UpgradePrice);
                                 h.Read("RequireTicket", v.RequireTicket);
                             },
                             error) &&
                         ReadRanks(
                             *doc, "UpgradeParams", p->UpgradeParams,
                             [](platform::json::Reader& u, WeaponProperties::LevelParams& v) {
                                 u.Read("AddedDamage", v.AddedDamage);
                                 u.Read("ReducedCooldown", v.ReducedCooldown);
                                 u.Read("AddedCombo", v.AddedCombo);
                                 u.Read("AddedUpgradePrice", v.AddedUpgradePrice);
                                 u.Read("AddedRequireTicket", v.AddedRequireTicket);
                             },
                             error);
    if (!ranksOk) return nullptr;
    // Both lists are known to start at rank 0 and have no gaps, so equal counts prove equal ranks:
    // 3 in each means 0, 1 and 2 in both.
    if (p->Hierarchies.Count() != p->UpgradeParams.Count()) {
        error = "'Hierarchies' and 'UpgradeParams' must hold the same ranks";
        return nullptr;
    }
    // Rejects a rank with zero or negative MaxLevel, which would leave it without a level to stand
    // on.
    for (const auto& h : p->Hierarchies.Entries) {
        if (h.value.MaxLevel < 1) {
            error = "every rank needs at least one level";
            return nullptr;
        }
    }
    return p;
}

platform::assets::AssetPtr LoadWeaponProperties(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        platform::Debug::LogError("Item properties '" + file.string() + "' cannot be read");
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string error;
    WeaponPropertiesPtr p = ParseWeaponProperties(buffer.str(), error);
    if (!p) {
        platform::Debug::LogError("Item properties '" + file.string() + "' skipped: " + error);
        return nullptr;
    }
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    // A missing sprite does not reject the item: Icon stays null and IconAddress still tells where
    // the art belongs.
    if (!p->IconAddress.empty() && catalogue.Has(p->IconAddress)) {
        // The cast gives null when the asset at that address is not a Sprite.
        p->Icon =
            std::dynamic_pointer_cast<platform::render::Sprite>(catalogue.LoadNow(p->IconAddress));
    }
    return p;
}

}  // namespace QuorvaneFighter::Scripts::ScriptableObjs
