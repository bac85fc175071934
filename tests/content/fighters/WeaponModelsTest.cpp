// Every hand item's file names a model that exists, with the point its family strikes or shoots
// from; and every model belongs to an item.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/fighters/FighterContract.h"
#include "content/fighters/WeaponModels.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Fighters;

struct ItemFile {
    std::string id, name, itemClass, weaponTemplate;
    bool multiShot = false;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ItemFile; without it a failing case would print the struct as raw bytes.
void PrintTo(const ItemFile& f, std::ostream* os) {
    *os << f.id;
}

// The suite's parameters come from here, and GoogleTest asks for them while it registers tests,
// before a HeadlessWorld exists. The function therefore reads the JSON directly and uses nothing
// of the engine.
std::vector<ItemFile> HandItemFiles() {
    std::vector<ItemFile> items;
    for (const auto& entry : std::filesystem::directory_iterator(QF_SOURCE_ASSET_DIR "/items")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json j = nlohmann::json::parse(in);
        // The four strings are read with at(), which throws when a key is missing, while an absent
        // IsMultiShot counts as false. This happens before the class filter, so armour and shoe
        // files need the four keys too.
        ItemFile f{j.at("Id"), j.at("Name"), j.at("Class"), j.at("WeaponTemplate"),
                   j.value("IsMultiShot", false)};
        if (f.itemClass == "ARMOR" || f.itemClass == "SHOE") continue;
        items.push_back(f);
    }
    // A directory is listed in no particular order; sorting by id keeps the order of the cases the
    // same on every machine.
    std::sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.id < b.id; });
    return items;
}

class HandItem : public testing::TestWithParam<ItemFile> {
  protected:
    HeadlessWorld world;
};

TEST_P(HandItem, HasAModelWithItsPoint) {
    const ItemFile& item = GetParam();
    const WeaponModel* model = FindWeaponModel(item.weaponTemplate);
    ASSERT_NE(model, nullptr) << item.weaponTemplate;
    EXPECT_EQ(model->name, item.name);
    EXPECT_EQ(model->id, item.id);
    // Both sides are booleans, so a burst gun built as a plain Gun fails just as a MachineGun
    // whose file lacks the flag does.
    EXPECT_EQ(model->family == WeaponFamily::MachineGun, item.multiShot)
        << "multi-shot items get the machine gun's behaviour, and only they";

    platform::GameObject* mount = platform::GameObject::Create("Mount");
    platform::GameObject* built = BuildWeaponModel(item.weaponTemplate, &mount->transform());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Name(), item.weaponTemplate);
    const std::string_view pointName = WeaponPointName(model->family);
    platform::Transform* point = built->transform().Find(pointName);
    ASSERT_NE(point, nullptr) << item.name << " has no " << pointName;
    const bool gun = item.itemClass == "GUN";
    // The name came from the model's family and the expectation comes from the file's class, so
    // this line ties the two classifications together.
    EXPECT_EQ(pointName, gun ? kFirePoint : kImpactPoint);
    if (gun) {
        auto* flash = point->gameObject().GetComponent<platform::render::ParticleSystem>();
        ASSERT_NE(flash, nullptr) << "the muzzle flash lives on the fire point";
        world.StepFrames(2);
        EXPECT_FALSE(flash->IsPlaying()) << "it flashes only when fired";
        EXPECT_GT(point->LocalPosition().z, 0.1f) << "at the muzzle, ahead of the grip";
    }
    // The condition groups as (gun or not BARE_HAND), then 3 or 1: guns, swords and shields need
    // at least three direct children, the bare hand just one.
    EXPECT_GE(built->Children().size(), gun || item.itemClass != "BARE_HAND" ? 3u : 1u)
        << "a model, not an empty mount";
}

INSTANTIATE_TEST_SUITE_P(ItemFiles, HandItem, testing::ValuesIn(HandItemFiles()),
                         [](const testing::TestParamInfo<ItemFile>& info) {
                             // The id becomes part of the test's name, so ids must be unique and
                             // hold only letters, digits and underscores.
                             return info.param.id;
                         });

// Templates go into a set, so two files sharing one template count once and leave the set smaller
// than the number of files.
TEST(WeaponModels, EveryModelBelongsToAnItemFile) {
    std::set<std::string> templates;
    for (const ItemFile& f : HandItemFiles()) templates.insert(f.weaponTemplate);
    EXPECT_EQ(templates.size(), WeaponModels().size());
    for (const WeaponModel& m : WeaponModels()) {
        EXPECT_TRUE(templates.count(std::string(m.templateName))) << m.templateName;
    }
}

TEST(WeaponModels, AnUnknownTemplateBuildsNothingAndSaysSo) {
    HeadlessWorld world;
    EXPECT_EQ(BuildWeaponModel("weapon_Gun099", nullptr), nullptr);
    EXPECT_TRUE(world.Logged("weapon_Gun099"));
}

TEST(WeaponModels, ArePrefabsInTheCatalogue) {
    HeadlessWorld world;
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    RegisterWeaponModels();
    EXPECT_EQ(catalogue.AddressesWithLabel("Weapons").size(), WeaponModels().size());
    platform::GameObject* made = nullptr;
    // The lambda writes to a local by reference, so the frames have to be stepped inside this test
    // for the result to arrive while that local is alive.
    catalogue.InstantiateAsync("weapon_Gun011", nullptr,
                               [&made](platform::GameObject* o) { made = o; });
    world.StepFrames(2);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->transform().Find(kFirePoint), nullptr);
    // The catalogue is a singleton that outlives the test's world, so what was registered here is
    // cleared by hand.
    catalogue.Clear();
}

}  // namespace
}  // namespace qf::test
