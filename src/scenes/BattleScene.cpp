/*
 * Builds the hidden battle canvas and then connects it with the fight's objects and the screen
 * controller. `BuildBattleCanvas` comes first, since `WireBattle` looks up the bars and control
 * images by their paths in the finished HUD. The player and the match are woken only at the end of
 * the wiring, when the references they need are in place.
 */
#include "scenes/BattleScene.h"

#include <string>

#include "combat/HandController.h"
#include "combat/weapons/MeleeWeapons.h"
#include "combat/weapons/RangedWeapon.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFactory.h"
#include "scenes/GameplayHud.h"
#include "screens/HealthBarLink.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using Scripts::UI::HealthBarLink;
using Scripts::UI::HudControl;
using Scripts::UI::PanelGameplay;

constexpr int kGamePlayOrder = 5;

// Adds a link to the named bar and binds it to the bar component on the same object. The result is
// null when the HUD has no bar of that name.
HealthBarLink* LinkBar(PanelGameplay& panel, const char* name) {
    Transform* bar = panel.transform().Find(std::string("PanelPlaying/HealthBar/") + name);
    if (!bar) return nullptr;
    auto* link = bar->gameObject().AddComponent<HealthBarLink>();
    link->Bind(bar->GetComponent<HealthBarLink::Bar>());
    return link;
}

// Found by path: the panel finds its own widgets only once it first shows.
ui::Image* ControlImage(PanelGameplay& panel, HudControl which) {
    const char* name = PanelGameplay::kControlNames[static_cast<std::size_t>(which)];
    Transform* control = panel.transform().Find(std::string("PanelPlaying/ControlButtons/") + name);
    return control ? control->GetComponent<ui::Image>() : nullptr;
}

// The caption follows from the weapon's class. A null weapon fails both casts and so reads as
// "PUNCH", like any weapon that is neither ranged nor a sword.
const char* AttackCaption(const Scripts::Gameplay::Weapons::WeaponController* weapon) {
    using namespace Scripts::Gameplay::Weapons;
    if (dynamic_cast<const RangedWeapon*>(weapon)) return "SHOOT";
    if (dynamic_cast<const SwordController*>(weapon)) return "SLASH";
    return "PUNCH";
}

// When the hands take up their weapons, the attack controls name what they do.
void CaptionAttacksByWeapon(Scripts::Gameplay::HandController& hands, PanelGameplay& panel) {
    using Side = Scripts::Gameplay::HandController::HandSide;
    const ObjectRef<PanelGameplay> target(&panel);
    Scripts::Gameplay::HandController* rig = &hands;
    // The callback is stored in the hands it reads, so a plain pointer to them will do; the panel
    // is a separate object and is checked at each call. The argument is ignored and both captions
    // are worked out afresh.
    hands.WeaponIconSwitch = [rig, target](int) {
        if (PanelGameplay* p = target.Get())
            p->SetAttackCaptions(AttackCaption(rig->GetWeapon(Side::LEFT)),
                                 AttackCaption(rig->GetWeapon(Side::RIGHT)));
    };
}

}  // namespace

BattleCanvas BuildBattleCanvas() {
    GameObject* canvas = ui::NewUiObject("CanvasGamePlay", nullptr);
    // Switched off before the components go on, so the canvas is not shown while it is being
    // built.
    canvas->SetActive(false);
    canvas->AddComponent<ui::Canvas>()->sortingOrder = kGamePlayOrder;
    BattleCanvas out;
    out.raycaster = canvas->AddComponent<ui::GraphicRaycaster>();
    canvas->AddComponent<ui::CanvasGroup>();
    BuildGameplayHud(canvas->transform());
    // `BuildGameplayHud` is what adds the panel to this object, so it can be fetched only after
    // that call.
    out.panel = canvas->GetComponent<PanelGameplay>();
    return out;
}

void WireBattle(const ArenaHalf& half, const BattleCanvas& hud, Scripts::UI::UIController& ui) {
    ui.CanvasGamePlay = hud.panel;
    ui.GameplayUIRaycaster = hud.raycaster;
    ui.Arena = half.arena;
    half.match->Screens = &ui;

    Scripts::Gameplay::PlayerController& player = *half.player;
    if (hud.panel) {
        PanelGameplay& panel = *hud.panel;
        // The control images are the cooldown images: the fill rises while one cools down.
        player.IcCooldownAttackLeft = ControlImage(panel, HudControl::AttackLeft);
        player.IcCooldownAttackRight = ControlImage(panel, HudControl::AttackRight);
        player.IcCooldownDodgeLeft = ControlImage(panel, HudControl::DodgeLeft);
        player.IcCooldownDodgeRight = ControlImage(panel, HudControl::DodgeRight);
        player.IcCooldownDefense = ControlImage(panel, HudControl::Defense);
        player.PlayerHealthBar = LinkBar(panel, "PlayerHealthBar");
        half.match->EnemyHealthBar = LinkBar(panel, "EnemyHealthBar");
        player.SetUIListener(&panel);
        panel.SetPlayer(&player);
        panel.SetEnemy(half.match->EnemyCtrl());
        panel.HandleMaps = half.maps;
        panel.AimPoint = half.aimPoint;
        panel.AimCamera = half.camera;
        if (player.HandBehaviour) CaptionAttacksByWeapon(*player.HandBehaviour, panel);
    }
    // Last on purpose: once active, the player and the match may use the links set above. Without
    // a panel they are still woken, just with no HUD attached.
    player.gameObject().SetActive(true);
    half.match->gameObject().SetActive(true);
}

}  // namespace QuorvaneFighter::Scenes
