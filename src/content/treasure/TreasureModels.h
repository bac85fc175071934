#pragma once
// The 3-D crate and loot box, built from primitives under `parent` and played by the treasure
// state machine (TreasureAnimation.h). A model is about one unit across, centred on its root:
// callers place and scale the root (on a UI anchor, say) and play HashTreasure states on
// `animator`. The root also carries the model's TreasureSwitchable, holding every type's look
// in option order; the model starts in the look it was built with.
//
//   Crate   "Crate" > "Pivot" > "Body", "BandLow", "BandHigh", "Inside", "Post0".."Post3",
//                               "Lid" > "LidPlank", "LidBand", "Lock"
//           "Crate" > "Glow"
//   LootBox "LootBox" > "Pivot" > "Body" (one mesh), "Lid" > "LidShell" (one mesh)
//           "LootBox" > "Glow"
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "profile/definitions/RewardEnums.h"
#include "screens/treasure/TreasureSwitchable.h"

namespace QuorvaneFighter::Content {

struct TreasureModel {
    platform::GameObject* root = nullptr;
    platform::anim::Animator* animator = nullptr;
    Scripts::UI::Switchable::TreasureSwitchable* switchable = nullptr;
    // The renderers that take a look's box material: every part of a crate; the loot box's lid.
    std::vector<platform::render::MeshRenderer*> renderers;
    // The loot box's body, which takes the box and the glow material, in that order (the
    // crate's body is in `renderers`, so this is null for a crate).
    platform::render::SkinnedMeshRenderer* body = nullptr;
    // The ring of light on the floor; built inactive (and not listed) without a glow.
    platform::render::SkinnedMeshRenderer* glow = nullptr;
};

struct TreasureModelOptions {
    // The reward screens show the glow; a crate standing in a slot does without.
    bool withGlow = true;
};

TreasureModel BuildCrateModel(
    platform::Transform& parent,
    Scripts::Definition::Enums::CrateType look = Scripts::Definition::Enums::CrateType::BASIC,
    TreasureModelOptions options = {});
TreasureModel BuildLootBoxModel(
    platform::Transform& parent,
    Scripts::Definition::Enums::LootBoxType look = Scripts::Definition::Enums::LootBoxType::SIMPLE,
    TreasureModelOptions options = {});

// Puts a look on a model the way the reward screen does when it switches type.
void ApplyLook(const TreasureModel& model, const Scripts::Models::UI::TreasureUI& look);

}  // namespace QuorvaneFighter::Content
