/*
 * Sets up a scene for looking at the fighters: an arena, the player's rig with chosen weapons, a
 * crowd and all the enemies under an animation debugger. TakePreviewFlags fills the PreviewOptions
 * from the command line, RegisterFightersScene stores a copy with the engine, and BuildFighters
 * reads it when the scene is built. The flags are checked while parsing, and BuildFighters checks
 * the arena and placement again.
 */
#include "content/preview/FightersPreview.h"

#include <charconv>

#include "combat/FastGlitch.h"
#include "content/arenas/Arenas.h"
#include "content/arenas/Crowd.h"
#include "content/art/Painter.h"
#include "content/fighters/EnemyLooks.h"
#include "content/fighters/EnemyRig.h"
#include "content/fighters/PlayerRig.h"
#include "content/fighters/WeaponModels.h"
#include "debug/DebugAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace QuorvaneFighter::Content::Preview {
namespace {

using namespace platform;
using namespace Fighters;

// Accepts only a whole number within low to high, both included. Empty text, "+1" and "2x" fail,
// the last because from_chars stops before the end. On failure out keeps its old value.
bool ParseInt(const std::string& text, int low, int high, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

Transform* Mount(const PlayerRig& rig, WeaponFamily family, bool left) {
    switch (family) {
        case WeaponFamily::Sword:
            return left ? rig.containerSwordLeft : rig.containerSwordRight;
        case WeaponFamily::Gun:
        case WeaponFamily::MachineGun:
            return left ? rig.containerGunLeft : rig.containerGunRight;
        // Every family without containers of its own is held in the bare hand.
        default:
            return left ? rig.containerBareHandLeft : rig.containerBareHandRight;
    }
}

void Arm(const PlayerRig& rig, const std::string& templateName, bool left) {
    const WeaponModel* model = FindWeaponModel(templateName);
    if (!model) {
        // An unknown name is logged and that hand stays without a model; the scene is still built.
        Debug::LogError("No weapon model is called '" + templateName + "'");
        return;
    }
    BuildWeaponModel(templateName, Mount(rig, model->family, left));
}

void SideCamera(const PlayerRig& rig) {
    // The rig's camera is switched off and loses its tag, so the overview camera takes over as the
    // one tagged "MainCamera".
    rig.camera->SetEnabled(false);
    rig.camera->gameObject().SetTag("Untagged");
    GameObject* o = GameObject::Create("Overview Camera");
    o->SetTag("MainCamera");
    o->transform().SetLocalPosition({3.6f, 2.0f, 0.4f});
    // Aims at z = 3.2, the spot where BuildFighters places the enemies.
    o->transform().LookAt({0, 1.1f, 3.2f});
    auto* camera = o->AddComponent<render::Camera>();
    camera->fieldOfView = 55;
    camera->backgroundColor = Hex(0x141833);
}

}  // namespace

// Takes the preview's own flags out of args and leaves the rest in order for the next parser.
// Returns an empty string on success, otherwise a message. On an error args is unchanged, but o
// may already hold the flags read before it. A repeated flag overwrites the earlier one.
std::string TakePreviewFlags(std::vector<std::string>& args, PreviewOptions& o) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Reads the next argument and moves i past it, so a value is not taken for a flag. With
        // "--arena 2 --headless", "2" is consumed and "--headless" goes to rest. The value is
        // taken as it stands, even if it begins with dashes.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--arena") {
            if (!value(v) || !ParseInt(v, 0, Arenas::kArenaCount - 1, o.arena)) {
                return "--arena takes 0 to 2";
            }
        } else if (a == "--placement") {
            if (!value(v) || !ParseInt(v, 0, 1, o.placement)) return "--placement takes 0 or 1";
        } else if (a == "--enemy") {
            if (!value(v) || !ParseInt(v, 0, 9, o.enemy)) return "--enemy takes 0 to 9";
        } else if (a == "--enemy-state") {
            // State names are only checked for being present, here and for the hands and the
            // crowd; weapon templates are looked up at once.
            if (!value(o.enemyState)) return "--enemy-state takes a state name";
        } else if (a == "--left" || a == "--right") {
            if (!value(v) || !FindWeaponModel(v))
                return a + " takes a weapon template (weapon_Gun001)";
            (a == "--left" ? o.leftWeapon : o.rightWeapon) = v;
        } else if (a == "--hand-state") {
            if (!value(o.handState)) return "--hand-state takes a state name";
        } else if (a == "--crowd") {
            if (!value(o.crowdState)) return "--crowd takes a crowd state name";
        } else if (a == "--aura") {
            o.aura = true;
        } else if (a == "--glitch") {
            o.glitch = true;
        } else if (a == "--side-view") {
            o.sideView = true;
        } else if (a == "--hide-panel") {
            o.showPanel = false;
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return "";
}

std::string PreviewUsage() {
    return "Preview options:\n"
           "  --arena N            0 ROOFTOP, 1 NEON STREET, 2 TEMPLE COURT\n"
           "  --placement P        the arena's placement (0, or 1 for arenas 0 and 1)\n"
           "  --enemy N            the enemy previewed first (0 to 9)\n"
           "  --enemy-state NAME   a state the enemy plays from the start\n"
           "  --left T, --right T  weapon templates in the hands (weapon_None, weapon_Gun001, "
           "...)\n"
           "  --hand-state NAME    a state the hands play from the start\n"
           "  --crowd NAME         a crowd state every figure plays\n"
           "  --aura               the enemy's ki aura burning\n"
           "  --glitch             the hurt glitch running on the player's camera\n"
           "  --side-view          look at the ring from its side\n"
           "  --hide-panel         start with the animation preview's panel hidden\n";
}

void BuildFighters(const PreviewOptions& o) {
    const auto& infos = Arenas::ArenaInfos();
    const int arena = o.arena >= 0 && o.arena < Arenas::kArenaCount ? o.arena : 0;
    const auto& positions = infos[static_cast<std::size_t>(arena)].positions;
    // The parser accepts placement 1 for any arena, but the arena may list fewer positions. Such
    // an index falls back to 0 instead of reading past the end.
    const std::size_t placement =
        o.placement >= 0 && static_cast<std::size_t>(o.placement) < positions.size()
            ? static_cast<std::size_t>(o.placement)
            : 0;
    GameObject* map = Arenas::BuildArena(arena, nullptr);
    if (map) map->transform().SetPosition(positions[placement]);

    const PlayerRig player = BuildPlayerRig(nullptr, {0, kPlayerEyeHeight - 0.1f, 0});
    Arm(player, o.leftWeapon, true);
    Arm(player, o.rightWeapon, false);
    // Weapons are in place before the hands start their state, and an empty name leaves the hands
    // in their default one.
    if (!o.handState.empty()) player.hands->Play(o.handState, 0, 0.0f);
    if (o.glitch) FastGlitch::AddTo(*player.camera)->SetEnabled(true);
    if (o.sideView) SideCamera(player);

    const std::vector<Arenas::CrowdFigure> crowd = Arenas::BuildCrowd(nullptr);
    if (!o.crowdState.empty()) {
        for (const auto& f : crowd) f.animator->Play(o.crowdState, 0, 0.0f);
    }

    GameObject* enemies = GameObject::Create("Enemies");
    GameObject* preview = GameObject::Create("DebugAnimation");
    auto* debug = preview->AddComponent<DebugTools::DebugAnimation>();
    EnemyRig shown;
    // All enemies are built on the same spot and start inactive. Their animators are added in
    // roster order, so the index in the debugger's list is the enemy number that --enemy takes.
    for (int i = 0; i < static_cast<int>(EnemyLooks().size()); ++i) {
        const EnemyRig rig = BuildEnemy(i, &enemies->transform(), {0, 0, 3.2f});
        rig.holder->SetActive(false);
        debug->EnemiesAnimators.emplace_back(rig.animator);
        // Keeps the chosen enemy's rig, since the state and the aura can only be applied after the
        // loop.
        if (i == o.enemy) shown = rig;
    }
    debug->showPanel = o.showPanel;
    DebugTools::DebugAnimation::IsDebug = true;
    // Called only once the list of animators is full, as the number passed is an index into it.
    debug->OnEnemyChanged(o.enemy);
    // Comes after the selection, so the requested state is the last one asked of the animator.
    if (shown.animator && !o.enemyState.empty()) shown.animator->Play(o.enemyState, 0, 0.0f);
    if (shown.aura && o.aura) shown.aura->Play();
}

void RegisterFightersScene(const PreviewOptions& options) {
    // The options are captured by value because the scene is built later, when the caller's object
    // may be gone. An engine has to exist before this call.
    Engine::Current().RegisterScene(kFightersScene, [options] { BuildFighters(options); });
}

}  // namespace QuorvaneFighter::Content::Preview
