#pragma once
// The reward screen's card: its look per reward type (frame, icon, name, colours, whether it
// shows a fragment bar), and the states of its state machine. Option 0 (item fragments) is
// rewritten for each item revealed; every option's amount is rewritten for each reveal.
#include <string>

#include <glm/vec2.hpp>

#include "framework/collections/SwitchableGUI.h"
#include "platform/anim/Hash.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"
#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Scripts::Models::UI {

struct RewardSwitchUI {
    bool IsActiveFragment = false;
    glm::vec2 GlowSize{600, 600};
    platform::Color MainColor = platform::Color::White();
    platform::render::SpritePtr Frame{};
    platform::render::SpritePtr Icon{};
    std::string Name{};
    int Amount = 0;
    int FragmentReceipt = 0;
    int FragmentRequire = 0;
    Definition::Enums::ItemIdentifier IdItem = Definition::Enums::ItemIdentifier::None;
};

}  // namespace QuorvaneFighter::Scripts::Models::UI

namespace QuorvaneFighter::Scripts::UI::Switchable {

class RewardUISwitchable : public BaseFeatures::SwitchableGUI<Models::UI::RewardSwitchUI> {
  public:
    QF_COMPONENT_CLONE(RewardUISwitchable)
};

}  // namespace QuorvaneFighter::Scripts::UI::Switchable

namespace QuorvaneFighter::Scripts::UI {

// "ShowRewardCrate" and "ShowRewardLootBox" bring the card out of the box and end with the
// "Done" event; "RewardDone" is the card's end pose at once.
struct HashReward {
    static constexpr int OpenCrate = platform::anim::StringToHash("ShowRewardCrate");
    static constexpr int OpenLootBox = platform::anim::StringToHash("ShowRewardLootBox");
    static constexpr int ShowImmediate = platform::anim::StringToHash("RewardDone");
};

}  // namespace QuorvaneFighter::Scripts::UI
