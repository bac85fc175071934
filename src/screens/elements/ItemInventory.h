#pragma once
// One pooled cell of the inventory grid: the unlocked look (icon, level, rank frame, enhance and
// upgrade badges) and the locked look (icon and fragment progress). Each setter returns the cell
// so that a build reads as one chain.
#include <functional>

#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/ItemModel.h"

namespace QuorvaneFighter::Scripts::Models::UI {

struct ItemArea {
    platform::ui::Image* ImgIcon = nullptr;
    platform::ui::Text* TxtLevel = nullptr;
    platform::ui::Image* Frame = nullptr;
    platform::GameObject* icEnhance = nullptr;
    platform::GameObject* icNotify = nullptr;
};

struct ItemLock {
    platform::ui::Image* ImgIcon = nullptr;
    platform::ui::Text* TxtTicket = nullptr;
    platform::ui::Slider* SldTicket = nullptr;
};

class ItemInventory {
  public:
    explicit ItemInventory(platform::ui::Button* cell);

    ItemInventory& SetProperties(bool isUnlocked, int currentTicket, int requireTicket);
    ItemInventory& SetProperties(int level);
    ItemInventory& SetProperties(const platform::render::SpritePtr& spriteIcon);
    ItemInventory& SetFrame(const platform::render::SpritePtr& frame);
    ItemInventory& SetProperties(std::function<void()> action);
    ItemInventory& SetEnhance(int enhanceLevel);
    // Lit when an upgrade could be paid now: fragments, gold, and not at the top level.
    ItemInventory& UpdateNotify(const Data::ItemModel& model,
                                const ScriptableObjs::WeaponProperties& property);
    ItemInventory& SetSiblingIndex(int index);

    bool IsUnlocked() const { return BtnRoot && BtnRoot->Interactable(); }

    platform::ui::Button* BtnRoot = nullptr;
    platform::GameObject* RootActive = nullptr;
    platform::GameObject* RootLock = nullptr;
    ItemArea ActiveArea;
    ItemLock LockArea;
};

}  // namespace QuorvaneFighter::Scripts::Models::UI
