// The crate and loot box models: every type builds its parts in its own look, a switch of look
// reaches every part, and the state machine drops the box in, bobs it and opens its lid.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "content/treasure/TreasureAnimation.h"
#include "content/treasure/TreasureLooks.h"
#include "content/treasure/TreasureModels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "screens/treasure/HashTreasure.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content;
using QuorvaneFighter::Scripts::Definition::Enums::CrateType;
using QuorvaneFighter::Scripts::Definition::Enums::LootBoxType;
using QuorvaneFighter::Scripts::Models::UI::TreasureUI;
using QuorvaneFighter::Scripts::UI::HashTreasure;

// The builder is a plain function pointer, so crates and loot boxes run through the same tests
// although their type enums differ.
struct ModelCase {
    std::string name;
    // Builds the model in look `option` of its switchable.
    TreasureModel (*build)(platform::Transform& parent, int option);
    int option;
};
void PrintTo(const ModelCase& c, std::ostream* out) {
    *out << c.name;
}

// Option 0 is the first real crate, but CrateType has NONE ahead of it, hence the shift by one.
// Loot box types need no shift.
TreasureModel Crate(platform::Transform& parent, int option) {
    return BuildCrateModel(parent, static_cast<CrateType>(option + 1));
}
TreasureModel LootBox(platform::Transform& parent, int option) {
    return BuildLootBoxModel(parent, static_cast<LootBoxType>(option));
}

class TreasureModels : public ::testing::TestWithParam<ModelCase> {
  protected:
    HeadlessWorld world;
    // Declared after the world because members are initialised in order, and the object needs a
    // world to be created in.
    platform::GameObject* holder = platform::GameObject::Create("Holder");
};

TEST_P(TreasureModels, StartInTheirLookAndSwitchEveryPartToAnother) {
    const TreasureModel model = GetParam().build(holder->transform(), GetParam().option);
    ASSERT_NE(model.animator, nullptr);
    ASSERT_NE(model.glow, nullptr);
    // The index arithmetic below counts on exactly three looks, so a fourth type means changing
    // the modulo as well.
    ASSERT_EQ(model.switchable->AllOptions.size(), 3u) << "one look per type";
    ASSERT_FALSE(model.renderers.empty());

    const TreasureUI& built = model.switchable->AllOptions[GetParam().option];
    for (auto* r : model.renderers) EXPECT_EQ(r->sharedMaterial(), built.BoxMaterial);
    EXPECT_EQ(model.glow->sharedMaterial(), built.GlowMaterial);

    // Takes the next look and wraps round, so option 2 is switched to option 0.
    const TreasureUI& other = model.switchable->AllOptions[(GetParam().option + 1) % 3];
    // If the two looks shared a material, the checks after the switch would pass even if ApplyLook
    // did nothing.
    ASSERT_NE(other.BoxMaterial, built.BoxMaterial) << "types must look different";
    ApplyLook(model, other);
    for (auto* r : model.renderers) EXPECT_EQ(r->sharedMaterial(), other.BoxMaterial);
    EXPECT_EQ(model.glow->sharedMaterial(), other.GlowMaterial);
    // A model may have no separate body. Where there is one, a single renderer draws both parts,
    // with the box material as its main one and the glow as its only extra, so a switch has to
    // replace both.
    if (model.body) {
        EXPECT_EQ(model.body->sharedMaterial(), other.BoxMaterial);
        ASSERT_EQ(model.body->extraMaterials().size(), 1u);
        EXPECT_EQ(model.body->extraMaterials()[0], other.GlowMaterial);
    }
}

TEST_P(TreasureModels, DropInThenIdle) {
    const TreasureModel model = GetParam().build(holder->transform(), GetParam().option);
    platform::Transform* pivot = model.root->transform().Find("Pivot");
    // Layer 0 and time 0 start the state from its beginning, whatever the animator was doing
    // before.
    model.animator->Play(HashTreasure::Intro, 0, 0);
    world.StepFrames(2);
    // The bound works out to 0, so the pivot has to be above its parent's origin early in the
    // drop.
    EXPECT_GT(pivot->LocalPosition().y, -0.5f + 0.5f) << "the box starts above its floor";
    EXPECT_LT(pivot->LocalScale().x, 0.5f) << "and small";

    // The extra tenth of a second carries the animator past the end of the intro and into idle.
    // The scale is then compared loosely, because the idle clip may still be moving the box a
    // little.
    world.StepSeconds(kTreasureIntroSeconds + 0.1f);
    EXPECT_TRUE(model.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_NEAR(pivot->LocalScale().y, 1.0f, 0.05f);
}

TEST_P(TreasureModels, OpeningThrowsTheLidOpenAndShutsItAgain) {
    const TreasureModel model = GetParam().build(holder->transform(), GetParam().option);
    platform::Transform* lid = model.root->transform().Find("Pivot/Lid");
    world.StepFrames(1);
    // A point half a unit towards the lid's front, in world space. Following it shows the rotation
    // about the hinge, which the lid's own position would not. One frame is stepped first, so the
    // reference is taken from a pose that has been applied.
    const glm::vec3 closedTop = lid->TransformPoint({0, 0, -0.5f});

    model.animator->Play(HashTreasure::Opening, 0, 0);
    world.StepSeconds(0.5f * kTreasureOpeningSeconds);
    EXPECT_GT(lid->TransformPoint({0, 0, -0.5f}).y, closedTop.y + 0.3f)
        << "the lid's front rises about the back hinge";

    // With the half already stepped this makes 1.1 times the opening, so the clip has ended and
    // the lid must be back at its closed angle.
    world.StepSeconds(0.6f * kTreasureOpeningSeconds);
    EXPECT_TRUE(model.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_NEAR(lid->LocalEulerAngles().x, 0.0f, 0.5f);
}

// The first argument is empty on purpose: the tests then carry no instantiation prefix, and the
// case name alone tells them apart.
INSTANTIATE_TEST_SUITE_P(, TreasureModels,
                         ::testing::Values(ModelCase{"BasicCrate", Crate, 0},
                                           ModelCase{"RareCrate", Crate, 1},
                                           ModelCase{"ExoticCrate", Crate, 2},
                                           ModelCase{"SimpleLootBox", LootBox, 0},
                                           ModelCase{"AdvanceLootBox", LootBox, 1},
                                           ModelCase{"UltraLootBox", LootBox, 2}),
                         [](const auto& info) { return info.param.name; });

TEST(TreasureModelsInSlots, ACrateWithoutGlowListsOnlyItsBody) {
    HeadlessWorld world;
    platform::GameObject* slot = platform::GameObject::Create("Slot");
    const TreasureModel model =
        BuildCrateModel(slot->transform(), CrateType::RARE, {.withGlow = false});
    EXPECT_EQ(model.glow, nullptr);
    std::vector<platform::render::MeshRenderer*> shown;
    model.root->GetComponentsInChildren(shown);
    // Equal counts mean that no renderer exists under the crate beyond the listed ones, so a glow
    // that was built but left out of the list would be caught.
    EXPECT_EQ(shown.size(), model.renderers.size())
        << "a slot that takes every renderer under the crate must not paint the glow";
    // A second of playing gives the animator time to complain about a path its clips animate but
    // cannot find.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(world.Logged("Animator on")) << "the clips still find the hidden glow";
}

TEST(TreasureLooks, ATypeWithoutAModelFallsBackToTheFirstLookAndSaysSo) {
    HeadlessWorld world;
    // NONE has no look of its own, so it must share the material of BASIC, and the log has to
    // mention the substitution.
    EXPECT_EQ(CrateLook(CrateType::NONE).BoxMaterial, CrateLook(CrateType::BASIC).BoxMaterial);
    EXPECT_TRUE(world.Logged("has no model"));
}

}  // namespace
}  // namespace qf::test
