/*
 * Connects the crowd to the match and the hurt glitch to the player. The crowd goes first because
 * it needs no camera, so a player without one still gets a battle with spectators.
 */
#include "content/arenas/BattleDressing.h"

#include "combat/FastGlitch.h"
#include "combat/GameplayController.h"
#include "combat/PlayerController.h"
#include "content/arenas/StickmanController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace QuorvaneFighter::Content::Arenas {

BattleDressing DressBattle(Scripts::Gameplay::GameplayController& match,
                           Scripts::Gameplay::PlayerController& player,
                           platform::Transform* crowdParent) {
    BattleDressing dressing;
    dressing.crowd = BuildCrowd(crowdParent);
    match.Stickmans.clear();
    for (const CrowdFigure& f : dressing.crowd) match.Stickmans.push_back(f.controller);
    // A GlitchFX already set on the player only serves to find the camera; the new effect then
    // replaces it.
    platform::render::Camera* camera =
        player.GlitchFX ? player.GlitchFX->GetComponent<platform::render::Camera>() : nullptr;
    if (!camera)
        camera = player.gameObject().GetComponentInChildren<platform::render::Camera>(true);
    if (!camera) {
        platform::Debug::LogError("The player '" + player.Name() +
                                  "' has no camera; the hurt glitch is left out");
        // The caller gets the full crowd with a null glitch, and the player's GlitchFX keeps its
        // old value.
        return dressing;
    }
    dressing.glitch = FastGlitch::AddTo(*camera);
    player.GlitchFX = dressing.glitch;
    return dressing;
}

}  // namespace QuorvaneFighter::Content::Arenas
