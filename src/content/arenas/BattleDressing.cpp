#include "content/arenas/BattleDressing.h"

#include "combat/FastGlitch.h"
#include "combat/GameplayController.h"
#include "combat/PlayerController.h"
#include "content/arenas/StickmanController.h"
#include "platform/render/Camera.h"

namespace QuorvaneFighter::Content::Arenas {

BattleDressing DressBattle(Scripts::Gameplay::GameplayController& match,
                           Scripts::Gameplay::PlayerController& player,
                           platform::render::Camera& camera) {
    BattleDressing dressing;
    dressing.crowd = BuildCrowd(nullptr);
    match.Stickmans.clear();
    for (const CrowdFigure& f : dressing.crowd) match.Stickmans.push_back(f.controller);
    dressing.glitch = FastGlitch::AddTo(camera);
    player.GlitchFX = dressing.glitch;
    return dressing;
}

}  // namespace QuorvaneFighter::Content::Arenas
