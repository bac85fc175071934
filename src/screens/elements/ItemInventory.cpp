/*
 * Binds a grid cell's button to the parts of its two looks, then fills them through chained
 * setters. The constructor does the lookups once, and setters skip parts that are null. The
 * overload taking isUnlocked picks which look shows, while the others write their parts whichever
 * look is active.
 */
#include "screens/elements/ItemInventory.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::Models::UI {

using BaseFeatures::TransformExtensions;

namespace {

platform::GameObject* ObjectOf(platform::Transform* t) {
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

ItemInventory::ItemInventory(platform::ui::Button* cell) : BtnRoot(cell) {
    if (!cell) return;
    platform::Transform* root = &cell->transform();
    platform::Transform* active = TransformExtensions::FindDeepChilds(root, "Active");
    platform::Transform* lock = TransformExtensions::FindDeepChilds(root, "Lock");
    RootActive = ObjectOf(active);
    RootLock = ObjectOf(lock);
    // Parts are searched under their own root, because both looks contain a child named Icon and a
    // search from the cell could return the wrong one.
    if (active) {
        ActiveArea.ImgIcon =
            TransformExtensions::FindDeepChilds<platform::ui::Image>(active, "Icon");
        ActiveArea.TxtLevel = TransformExtensions::FindDeepChilds<platform::ui::Text>(
            active, std::vector<std::string>{"IconLevel", "Text"});
        ActiveArea.Frame =
            TransformExtensions::FindDeepChilds<platform::ui::Image>(active, "Background");
        ActiveArea.icEnhance = ObjectOf(TransformExtensions::FindDeepChilds(active, "icEnhance"));
        ActiveArea.icNotify = ObjectOf(TransformExtensions::FindDeepChilds(active, "icNotify"));
    }
    if (lock) {
        LockArea.ImgIcon = TransformExtensions::FindDeepChilds<platform::ui::Image>(lock, "Icon");
        LockArea.TxtTicket = TransformExtensions::FindDeepChilds<platform::ui::Text>(
            lock, std::vector<std::string>{"Slider", "txtTicket"});
        LockArea.SldTicket =
            TransformExtensions::FindDeepChilds<platform::ui::Slider>(lock, "Slider");
    }
}

ItemInventory& ItemInventory::SetProperties(bool isUnlocked, int currentTicket, int requireTicket) {
    // The button's interactable state doubles as the stored unlock flag: IsUnlocked reads it back,
    // so changing it elsewhere changes that answer too.
    if (BtnRoot) BtnRoot->SetInteractable(isUnlocked);
    if (RootActive) RootActive->SetActive(isUnlocked);
    if (RootLock) RootLock->SetActive(!isUnlocked);
    // An unlocked cell leaves the slider and ticket text as they were, since their root is now
    // hidden.
    if (isUnlocked) return *this;
    if (LockArea.SldTicket) {
        // The maximum goes in before the value, so the value meets this item's range and not one
        // left by an earlier item.
        LockArea.SldTicket->SetMaxValue(static_cast<float>(requireTicket));
        LockArea.SldTicket->SetValueWithoutNotify(static_cast<float>(currentTicket));
    }
    if (LockArea.TxtTicket)
        LockArea.TxtTicket->SetText(fmt::format("{}/{}", currentTicket, requireTicket));
    return *this;
}

ItemInventory& ItemInventory::SetProperties(int level) {
    if (ActiveArea.TxtLevel) ActiveArea.TxtLevel->SetText(std::to_string(level));
    return *this;
}

ItemInventory& ItemInventory::SetProperties(const platform::render::SpritePtr& spriteIcon) {
    // Both looks get the icon, so this call may come before or after the one that sets the unlock
    // state.
    if (ActiveArea.ImgIcon) ActiveArea.ImgIcon->SetSprite(spriteIcon);
    if (LockArea.ImgIcon) LockArea.ImgIcon->SetSprite(spriteIcon);
    return *this;
}

ItemInventory& ItemInventory::SetFrame(const platform::render::SpritePtr& frame) {
    if (ActiveArea.Frame) ActiveArea.Frame->SetSprite(frame);
    return *this;
}

ItemInventory& ItemInventory::SetProperties(std::function<void()> action) {
    if (BtnRoot) BaseFeatures::ButtonExtensions::SetAction(BtnRoot, std::move(action));
    return *this;
}

ItemInventory& ItemInventory::SetEnhance(int enhanceLevel) {
    if (ActiveArea.icEnhance) ActiveArea.icEnhance->SetActive(enhanceLevel > 0);
    return *this;
}

ItemInventory& ItemInventory::UpdateNotify(const Data::ItemModel& model,
                                           const ScriptableObjs::WeaponProperties& property) {
    const DataManager* data = DataManager::Singleton();
    // The tests stop at the first failure: with 9 tickets of 10 the badge goes dark without asking
    // about gold, and at the top level no gold price is requested. Without a DataManager it is
    // dark as well.
    const bool canPay = data && model.Ticket >= model.RequireTicket(property) &&
                        !model.IsMaxLevel(property) &&
                        data->IsEnoughGold(model.RequireGold(property));
    if (ActiveArea.icNotify) ActiveArea.icNotify->SetActive(canPay);
    return *this;
}

ItemInventory& ItemInventory::SetSiblingIndex(int index) {
    if (BtnRoot) BtnRoot->transform().SetSiblingIndex(index);
    return *this;
}

}  // namespace QuorvaneFighter::Scripts::Models::UI
