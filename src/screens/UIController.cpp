/*
 * Collects the home character's weapon models and armour parts on Awake, then on Start shows the
 * home and dresses the character from the profile. Later equip requests arrive through
 * IInventoryHost and match requests through IMatchScreens, both acting on the same cached lists.
 * Scene references may be null, and a request whose target is absent is dropped. The home stage
 * and the arena are swapped by switching their objects on and off, while the battle itself is
 * handed to the GameplayController.
 */
#include "screens/UIController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "combat/GameplayController.h"
#include "framework/extensions/TransformExtensions.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "profile/BasePrefs.h"
#include "profile/DataManager.h"
#include "profile/definitions/PreferenceKeys.h"
#include "screens/PanelGameplay.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

using BaseFeatures::TransformExtensions;
using platform::GameObject;

// The cast to unsigned char matters: std::toupper is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Clearing first means a missing container leaves an empty list, not the previous one. The
// pointers are borrowed from the children, so they last only as long as those objects, and a child
// added later is not picked up.
void ChildrenOf(platform::Transform* container, std::vector<GameObject*>& out) {
    out.clear();
    if (!container) return;
    for (const auto& child : container->gameObject().Children()) out.push_back(child.get());
}

// A part that is not found comes back as null and is stored that way, so whoever reads _armors or
// _shoes has to test each slot.
GameObject* Part(platform::Transform* root, const std::string& parent, const std::string& name) {
    platform::Transform* t = TransformExtensions::FindDeepChilds(root, std::vector{parent, name});
    return t ? &t->gameObject() : nullptr;
}

platform::render::MeshRenderer* RendererOf(GameObject* part) {
    return part ? part->GetComponent<platform::render::MeshRenderer>() : nullptr;
}

// The worn item's texture by its address: a texture, or the pixels of a sprite.
platform::render::TexturePtr WornTexture(const std::string& address) {
    // An empty address gives no texture and no warning; only an address that leads to neither kind
    // of asset is logged.
    if (address.empty()) return nullptr;
    platform::assets::AssetPtr asset =
        platform::assets::AssetCatalogue::Instance().LoadNow(address);
    // Casting a null pointer yields null, so a failed load falls through both casts to the
    // warning.
    if (auto texture = std::dynamic_pointer_cast<platform::render::Texture>(asset)) return texture;
    if (auto sprite = std::dynamic_pointer_cast<platform::render::Sprite>(asset))
        return sprite->texture;
    platform::Debug::LogWarning("home character: no texture at '" + address + "'");
    return nullptr;
}

}  // namespace

// Drops whitespace wherever it stands, at the ends or between words. A name made only of spaces
// therefore gives an empty key, which Equip has to treat apart.
std::string WeaponModelKey(const std::string& itemName) {
    std::string key;
    for (char c : itemName) {
        if (!std::isspace(static_cast<unsigned char>(c))) key.push_back(c);
    }
    return key;
}

void UIController::Awake() {
    // Registration comes before the check for a character, so a scene without one still has a
    // working controller; its model lists stay empty and its part slots null, which the equip
    // methods tolerate.
    singleton_ = this;
    IInventoryHost::SetCurrent(this);
    if (!PlayerOnUI) {
        platform::Debug::LogWarning("UIController: no home character to dress");
        return;
    }
    ChildrenOf(TransformExtensions::FindDeepChilds(PlayerOnUI, "WeaponLeftContainer"),
               allWeaponLefts);
    ChildrenOf(TransformExtensions::FindDeepChilds(PlayerOnUI, "WeaponRightContainer"),
               allWeaponRights);
    // The slot order is relied on elsewhere: SetShoeActive reads 0 as left and 1 as right, and
    // SetArmorActive reads 0 as body, then left and right shoulder.
    _shoes = {Part(PlayerOnUI, "Geometry", "Foot_Armor_L"),
              Part(PlayerOnUI, "Geometry", "Foot_Armor_R")};
    _armors = {Part(PlayerOnUI, "Geometry", "Body_Armor"),
               Part(PlayerOnUI, "Main", "Shoulder_Armor_L"),
               Part(PlayerOnUI, "Main", "Shoulder_Armor_R")};
}

void UIController::OnDestroy() {
    // Each registration is cleared only if it still points here. If a new controller woke before
    // this one was destroyed, its registration survives.
    if (singleton_ == this) singleton_ = nullptr;
    if (IInventoryHost::Current() == this) IInventoryHost::SetCurrent(nullptr);
}

void UIController::Start() {
    if (CanvasHome) CanvasHome->gameObject().SetActive(true);
    DataManager* data = DataManager::Singleton();
    const Tutorial::TutorialData* guide = data ? data->Guideline.get() : nullptr;
    // There are three outcomes with a guide: gameplay not passed disables the battle HUD's
    // raycaster, a completed guide may open a popup, and the stretch in between does neither.
    // Without a profile or guide nothing happens here.
    if (guide && !guide->IsPassGameplay()) {
        if (GameplayUIRaycaster) GameplayUIRaycaster->SetEnabled(false);
    } else if (guide && guide->IsCompleted()) {
        LoadAutoPopup();
    }
    // Dressing needs the lists that Awake filled, so it cannot move earlier than that.
    SetWeaponEquipped();
}

void UIController::ShowGamePlay() {
    if (CanvasGamePlay) CanvasGamePlay->gameObject().SetActive(true);
}

// The cast gives null both for an unset canvas and for a panel of another type, so callers need a
// single test.
PanelGameplay* UIController::GamePlayPanel() const {
    return dynamic_cast<PanelGameplay*>(CanvasGamePlay);
}

void UIController::OnBattle() {
    auto* match = Gameplay::GameplayController::Singleton();
    if (!match) {
        platform::Debug::LogWarning("UIController: no arena in this scene to fight in");
        return;
    }
    // This test stands before the fade, so a repeated call leaves the home panel alone as well as
    // the match.
    if (match->IsIntroDeployed()) return;
    if (CanvasHome && CanvasHome->gameObject().ActiveSelf())
        CanvasHome->OnDeActive(CanvasHome->FADE_IN_DURATION());
    match->DeployIntro();
}

// Halfway through the turn the camera faces sideways: the character and its stage go, and the
// arena (with its own light, sky and fog) comes.
void UIController::HidePlayerOnUI() {
    if (PlayerOnUI) PlayerOnUI->gameObject().SetActive(false);
    if (MapHolder) MapHolder->SetActive(false);
    if (Arena) Arena->SetActive(true);
}

void UIController::OpenVictory() {
    PanelGameplay* panel = GamePlayPanel();
    // A result requested before the panel has built its popups is dropped; it is not kept for
    // later.
    if (panel && panel->PopupsBuilt()) panel->PopupVictory().Active();
}

void UIController::OpenGameOver() {
    PanelGameplay* panel = GamePlayPanel();
    if (panel && panel->PopupsBuilt()) panel->PopupGameOver().Active();
}

// Gathers the facts, leaves the decision to ChooseAutoPopup and then carries it out. The returned
// value is the decision, so it can name a popup even when its scene reference is null and nothing
// opened.
AutoPopup UIController::LoadAutoPopup() {
    DataManager* data = DataManager::Singleton();
    if (!data) return AutoPopup::None;
    AutoPopupInputs in;
    in.dailyRewardDue = PopupDailyReward::IsNewDay();
    in.isRated =
        BaseFeatures::Utilities::BasePrefs::GetBool(Definition::PreferenceKeys::IS_RATED, false);
    in.indexStage = data->IndexStage();
    in.countVictory = DataManager::Cache().CountVictory;
    const AutoPopup choice = ChooseAutoPopup(in);
    switch (choice) {
        case AutoPopup::DailyReward:
            if (DailyReward) DailyReward->LoadData();
            break;
        case AutoPopup::Rate:
            // The victory count is an input to the choice, so it restarts from 0 once the rating
            // popup has been chosen.
            DataManager::Cache().CountVictory = 0;
            if (PopupRate) PopupRate->gameObject().SetActive(true);
            break;
        case AutoPopup::None:
            break;
    }
    return choice;
}

// The left hand goes first. If both hands hold the same weapon, equipping the right one hides its
// model on the left, so it ends up shown on the right. A hand set to None is skipped and its
// models stay as they are; DeactiveAll is what empties a hand.
void UIController::SetWeaponEquipped() {
    DataManager* data = DataManager::Singleton();
    if (!data) return;
    if (data->WeaponLeft() != ItemIdentifier::None) EquipWeaponLeft(data->WeaponLeft());
    if (data->WeaponRight() != ItemIdentifier::None) EquipWeaponRight(data->WeaponRight());
    SetArmorActive(data->Armor() != ItemIdentifier::None);
    SetShoeActive(data->Shoe() != ItemIdentifier::None);
}

void UIController::EquipWeaponLeft(ItemIdentifier id) {
    Equip(id, allWeaponLefts, allWeaponRights);
}

void UIController::EquipWeaponRight(ItemIdentifier id) {
    Equip(id, allWeaponRights, allWeaponLefts);
}

void UIController::Equip(ItemIdentifier id, std::vector<GameObject*>& select,
                         std::vector<GameObject*>& clear) {
    DataManager* data = DataManager::Singleton();
    if (!data) return;
    const std::string key = WeaponModelKey(data->Weapon(id).Name);
    // Every model name holds the empty key: an item without a name shows nothing rather than
    // every weapon at once.
    if (key.empty()) {
        platform::Debug::LogWarning("home character: item " + platform::EnumToString(id) +
                                    " has no name to find its model by");
    }
    // The key may stand anywhere in the model's name. Searching for an empty string succeeds at
    // position 0, hence the separate test for it.
    auto matches = [&key](const GameObject* model) {
        return !key.empty() && Upper(model->Name()).find(key) != std::string::npos;
    };
    // The two lists are treated differently. The other hand loses only the model of this same
    // item, so a different weapon there stays visible, while in the chosen hand the loop shows
    // matches and hides the rest. With an empty key the other hand is untouched and the chosen one
    // is emptied.
    for (GameObject* model : clear) {
        if (matches(model)) model->SetActive(false);
    }
    for (GameObject* model : select) model->SetActive(matches(model));
}

// A side that is neither LEFT nor RIGHT selects no list and changes nothing.
void UIController::DeactiveAll(HandSide handSide) {
    std::vector<GameObject*>* models = handSide == HandSide::LEFT    ? &allWeaponLefts
                                       : handSide == HandSide::RIGHT ? &allWeaponRights
                                                                     : nullptr;
    if (!models) return;
    for (GameObject* model : *models) model->SetActive(false);
}

void UIController::SetArmorActive(bool value) {
    if (value) {
        DataManager* data = DataManager::Singleton();
        // The profile must exist before its armour data is read. Without one, or with an empty
        // address, the texture is null and is still set, replacing the previous item's.
        const auto texture = data ? WornTexture(DataManager::GetDataArmor().Texture) : nullptr;
        auto* body = RendererOf(_armors[0]);
        auto* shoulderL = RendererOf(_armors[1]);
        auto* shoulderR = RendererOf(_armors[2]);
        if (body) body->material()->SetMainTexture(texture);
        if (shoulderL) {
            shoulderL->material()->SetMainTexture(texture);
            // The right shoulder takes over the left one's material after the texture is set, so
            // both show the same item. If the left renderer is missing, the right keeps what it
            // had.
            if (shoulderR) shoulderR->SetSharedMaterial(shoulderL->sharedMaterial());
        }
    }
    // Visibility is applied after the texture, and it is the only step taken when the armour comes
    // off.
    for (GameObject* part : _armors) {
        if (part) part->SetActive(value);
    }
}

void UIController::SetShoeActive(bool value) {
    if (value) {
        DataManager* data = DataManager::Singleton();
        const auto texture = data ? WornTexture(DataManager::GetDataShoe().Texture) : nullptr;
        auto* left = RendererOf(_shoes[0]);
        auto* right = RendererOf(_shoes[1]);
        if (left) {
            left->material()->SetMainTexture(texture);
            // As with the shoulders, the texture is set on the left foot first and the right foot
            // then shares that material.
            if (right) right->SetSharedMaterial(left->sharedMaterial());
        }
    }
    for (GameObject* part : _shoes) {
        if (part) part->SetActive(value);
    }
}

void UIController::Frame(CameraFraming framing, float duration) {
    if (ContainCamera) ApplyFraming(*ContainCamera, framing, duration);
}

// Brings back the character and its stage only; the arena that HidePlayerOnUI switched on keeps
// its state.
void UIController::SetActiveMap() {
    if (PlayerOnUI) PlayerOnUI->gameObject().SetActive(true);
    if (MapHolder) MapHolder->SetActive(true);
}

void UIController::SetDeactivateMap() {
    if (PlayerOnUI) PlayerOnUI->gameObject().SetActive(false);
    if (MapHolder) MapHolder->SetActive(false);
}

}  // namespace QuorvaneFighter::Scripts::UI
