#pragma once
// The stored text of the inventory, the crate list and the tutorial checkpoints. Readers return
// false with the reason in `error` and leave `out` unchanged when the text cannot be read.
#include <string>
#include <vector>

#include "profile/CrateModel.h"
#include "profile/ItemModel.h"
#include "profile/OrderedDictionary.h"

namespace QuorvaneFighter::Scripts {

using Inventory = OrderedDictionary<Definition::Enums::ItemIdentifier, Models::Data::ItemModel>;

struct ProfileJson {
    static std::string WriteInventory(const Inventory& inventory);
    static bool ReadInventory(const std::string& text, Inventory& out, std::string& error);

    static std::string WriteCrates(const std::vector<Models::Data::CrateModel>& crates);
    static bool ReadCrates(const std::string& text, std::vector<Models::Data::CrateModel>& out,
                           std::string& error);

    // The tutorial checkpoints as plain numbers.
    static std::string WriteNumbers(const std::vector<int>& numbers);
    static bool ReadNumbers(const std::string& text, std::vector<int>& out, std::string& error);
};

}  // namespace QuorvaneFighter::Scripts
