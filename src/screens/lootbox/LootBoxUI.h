#pragma once
// What the loot box screen shows of each box type (scene data, one option per type in type
// order), and the switch that applies an option.
#include <string>

#include "framework/collections/SwitchableGUI.h"
#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Scripts::UI {

struct LootBoxUI {
    platform::render::SpritePtr Header;
    std::string Title;
    std::string NewEquipChance;
    std::string TicketQuantity;  // not shown
    int QuantityOfAds = 0;       // boxes one rewarded video gives
};

class LootBoxUISwitchable : public BaseFeatures::SwitchableGUI<LootBoxUI> {};

}  // namespace QuorvaneFighter::Scripts::UI
