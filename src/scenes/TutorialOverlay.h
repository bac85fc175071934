#pragma once
// The tutorial overlay of "Main": its own canvas over the home and the battle, the dark overlay
// with its two holes and the hint, and the guide component wired to the widgets each step shows.
#include "combat/GameplayController.h"
#include "platform/core/Transform.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BattleScene.h"
#include "scenes/HomeParts.h"
#include "screens/tutorial/TutorialController.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kTutorialCanvasName = "CanvasTutorial";
inline constexpr const char* kTutorialOverlayName = "TutorialOverlay";
// Above the home, the battle HUD and their popups; below the advertisement card.
inline constexpr int kTutorialCanvasOrder = 50;

// The widgets the steps expose; a step whose widget is missing shows nothing.
struct TutorialTargets {
    platform::ui::RectTransform* battle = nullptr;
    platform::ui::RectTransform* dodgeLeft = nullptr;
    platform::ui::RectTransform* dodgeRight = nullptr;
    platform::ui::RectTransform* defend = nullptr;
    platform::ui::RectTransform* attackLeft = nullptr;
    platform::ui::RectTransform* attackRight = nullptr;
    platform::ui::RectTransform* slotCrate = nullptr;
    platform::ui::RectTransform* unlockCrate = nullptr;
    platform::ui::RectTransform* openCrate = nullptr;
    platform::ui::RectTransform* lootBox = nullptr;
    platform::ui::RectTransform* openLootBox = nullptr;
    platform::ui::GraphicRaycaster* gameplayRaycaster = nullptr;
};

// The battle HUD's five controls found by their names under the battle canvas.
void FindBattleTargets(platform::Transform& battleCanvas, TutorialTargets& targets);

// Builds the overlay hidden; the guide shows it when a step is due.
Scripts::Tutorial::TutorialController* BuildTutorialOverlay(const TutorialTargets& targets);

// The overlay of "Main" with the targets of the screens the scene has, handed to the screens and
// the match that start and end its steps. Without a match the battle's steps have nothing to end
// them, so none of them shows.
Scripts::Tutorial::TutorialController* WireTutorial(const HomeCanvas& home,
                                                    const BattleCanvas& battle,
                                                    Scripts::Gameplay::GameplayController* match);

}  // namespace QuorvaneFighter::Scenes
