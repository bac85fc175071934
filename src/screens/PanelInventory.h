#pragma once
// The inventory screen: the five equipment slots above, the grid of every item met below. A tap
// on a slot or a cell raises EventSetItem, which the scene leads to the detail panel.
#include <functional>
#include <memory>
#include <vector>

#include "framework/audio/AudioId.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "screens/BasePanel.h"
#include "screens/MyEquipment.h"
#include "screens/MyInventory.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelInventory : public BasePanel {
  public:
    using ItemIdentifier = Definition::Enums::ItemIdentifier;

    void OnDeActive(float fadeOutDuration) override;
    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;

    // Grid (once built) and slots from the profile as it is now. Also called after every action
    // of the detail panel, so an emptied slot no longer shows the item it held.
    void RefreshViews();

    // The frame of a rank; nullptr when the scene set none for it.
    platform::render::SpritePtr FrameOf(Definition::Enums::ItemRank rank) const;

    platform::Event<ItemIdentifier> EventSetItem;

    // Scene data.
    platform::ObjectRef<platform::Transform> WeaponRight, WeaponLeft, Armor, Shoe, Shield;
    std::vector<platform::render::SpritePtr> FrameItems;
    // Plays a UI clip at volume 1; tests listen here instead.
    std::function<void(Audios::AudioId::UI)> playSound;

    MyInventory* Inventory() { return _inventory.get(); }
    MyEquipment& Equipment() { return _equipment; }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

  private:
    platform::Transform* _panelInventory = nullptr;
    platform::Transform* _panelEquipment = nullptr;
    std::unique_ptr<MyInventory> _inventory;
    MyEquipment _equipment;
};

using UiSoundPlayer = std::function<void(Audios::AudioId::UI)>;
// The UI clip from the profile's preloaded table at volume 1, or handed to `player` when one is
// set (tests listen there).
void PlayUiSound(Audios::AudioId::UI clip, const UiSoundPlayer& player = nullptr);

}  // namespace QuorvaneFighter::Scripts::UI
