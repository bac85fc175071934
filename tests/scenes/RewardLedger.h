#pragma once
// Reading back what a run of the game paid: the lines the program logs when a reward screen
// lists its rewards and when a spin pays, and the profile's records in a --dump-profile listing.
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace qf::test {

// What the reward screens and spins of one or more runs showed and paid.
struct Ledger {
    std::map<std::string, int> fragments;  // item name → fragments listed
    long long summaryGold = 0;
    long long summaryGems = 0;
    int summaries = 0;
    long long spinGold = 0;  // multiplied or base, as paid
    long long baseGems = 0;  // of the base rewards only: the multiplied line tells no gems
    int spins = 0;

    Ledger& operator+=(const Ledger& other) {
        for (const auto& [item, amount] : other.fragments) fragments[item] += amount;
        summaryGold += other.summaryGold;
        summaryGems += other.summaryGems;
        summaries += other.summaries;
        spinGold += other.spinGold;
        baseGems += other.baseGems;
        spins += other.spins;
        return *this;
    }
};

// From the lines "reward summary: Sword001 x3, gold 12, gems 2", "multiply rewarded: 240" and
// "base reward taken: 60 gold, 2 gems" in a program's output.
inline Ledger ReadLedger(const std::string& output) {
    Ledger ledger;
    const std::regex summary(R"(reward summary: (.*))");
    const std::regex item(R"((\w+) x(\d+))");
    const std::regex currency(R"((gold|gems) (\d+))");
    const std::regex multiplied(R"(multiply rewarded: (\d+))");
    const std::regex base(R"(base reward taken: (\d+) gold, (\d+) gems)");
    std::istringstream lines(output);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, m, summary)) {
            ++ledger.summaries;
            std::istringstream entries(m[1].str());
            std::string entry;
            while (std::getline(entries, entry, ',')) {
                std::smatch e;
                if (std::regex_search(entry, e, currency)) {
                    (e[1] == "gold" ? ledger.summaryGold : ledger.summaryGems) += std::stoll(e[2]);
                } else if (std::regex_search(entry, e, item)) {
                    ledger.fragments[e[1]] += std::stoi(e[2]);
                }
            }
        } else if (std::regex_search(line, m, multiplied)) {
            ++ledger.spins;
            ledger.spinGold += std::stoll(m[1]);
        } else if (std::regex_search(line, m, base)) {
            ++ledger.spins;
            ledger.spinGold += std::stoll(m[1]);
            ledger.baseGems += std::stoll(m[2]);
        }
    }
    return ledger;
}

// An int the profile holds; a key never written holds its first-start value, 0.
inline long long StoredInt(const std::string& dump, const std::string& key) {
    const std::regex row("\\{\"key\":\"" + key + "\",\"type\":\"int\",\"value\":(-?\\d+)\\}");
    std::smatch match;
    return std::regex_search(dump, match, row) ? std::stoll(match[1].str()) : 0;
}

struct ItemRecord {
    int ticket = 0;
    bool unlocked = false;
};

// The inventory records of a dump, by item name.
inline std::map<std::string, ItemRecord> StoredItems(const std::string& dump) {
    std::map<std::string, ItemRecord> items;
    const std::regex record(R"re(\\"(\w+)\\":\{([^}]*)\})re");
    const std::regex ticket(R"re(\\"Ticket\\":(\d+))re");
    const std::regex unlocked(R"re(\\"IsUnlocked\\":(true|false))re");
    const std::size_t at = dump.find("\"key\":\"pref_save_inventory\"");
    if (at == std::string::npos) return items;
    const std::string line = dump.substr(at, dump.find('\n', at) - at);
    for (std::sregex_iterator it(line.begin(), line.end(), record), end; it != end; ++it) {
        const std::string fields = (*it)[2];
        std::smatch t, u;
        if (!std::regex_search(fields, t, ticket) || !std::regex_search(fields, u, unlocked))
            continue;
        items[(*it)[1]] = {std::stoi(t[1]), u[1] == "true"};
    }
    return items;
}

// The crate types of the four slots, 0 for an empty one, and whether each is unlocking.
struct StoredCrate {
    int type = 0;
    bool unlocking = false;
};

inline std::vector<StoredCrate> StoredCrates(const std::string& dump) {
    std::vector<StoredCrate> crates;
    const std::regex record(R"re(\\"Type\\":(\d+),[^}]*\\"IsUnlock\\":(true|false))re");
    const std::size_t at = dump.find("\"key\":\"pref_data_crates\"");
    if (at == std::string::npos) return crates;
    const std::string line = dump.substr(at, dump.find('\n', at) - at);
    for (std::sregex_iterator it(line.begin(), line.end(), record), end; it != end; ++it)
        crates.push_back({std::stoi((*it)[1]), (*it)[2] == "true"});
    return crates;
}

// How many fragments the item's catalogue entry asks for its unlock.
inline int FragmentsToUnlock(const std::string& item) {
    std::ifstream file(std::string(QF_SOURCE_ASSET_DIR) + "/items/" + item + ".json");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    std::smatch m;
    return std::regex_search(text, m, std::regex(R"("FragmentsToUnlock": *(\d+))"))
               ? std::stoi(m[1])
               : -1;
}

// Fragments an item received between two dumps: its ticket's rise, plus what its unlock spent.
inline int FragmentsReceived(const ItemRecord& before, const ItemRecord& after,
                             const std::string& item) {
    const int spent = after.unlocked && !before.unlocked ? FragmentsToUnlock(item) : 0;
    return after.ticket - before.ticket + spent;
}

}  // namespace qf::test
