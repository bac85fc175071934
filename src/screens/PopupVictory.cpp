#include "screens/PopupVictory.h"

#include "framework/audio/AudioUtilities.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"
#include "screens/PanelGameplay.h"
#include "screens/elements/PopIn.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::TransformExtensions;

PopupVictory::PopupVictory(PanelGameplay& controller, platform::Transform& panel)
    : _controller(controller), _panel(&panel.gameObject()) {
    crateContainer_ = TransformExtensions::FindDeepChilds(&panel, "CrateContainer");
    spindleContainer_ = TransformExtensions::FindDeepChilds(&panel, "SpindleContainer");
    imgEnemy_ = TransformExtensions::FindDeepChilds<platform::ui::Image>(&panel, "imgEnemy");
    btnContinue_ = TransformExtensions::FindDeepChilds<platform::ui::Button>(&panel, "btnContinue");
    if (platform::ui::Button* button = btnContinue_.Get()) {
        button->onClick.AddPersistentListener(
            [] { platform::Engine::Current().LoadSceneAsync("Main"); });
    }
}

void PopupVictory::Active() {
    platform::GameObject* panel = _panel.Get();
    if (!panel) return;
    // The counters move once per won battle, however often the win is reported.
    if (shown_) {
        platform::Debug::LogWarning("PopupVictory: the victory was already shown");
        return;
    }
    shown_ = true;
    panel->SetActive(true);
    if (platform::Transform* title =
            TransformExtensions::FindDeepChilds(&panel->transform(), "txtTitle"))
        PopIn(*title);
    if (platform::ui::Image* portrait = imgEnemy_.Get()) {
        if (platform::ui::Image* shown = _controller.ImgIconEnemy.Get())
            portrait->SetSprite(shown->sprite());
    }
    if (platform::ui::Button* button = btnContinue_.Get()) {
        button->gameObject().SetActive(false);
        platform::ObjectRef<platform::ui::Button> target(button);
        AnimationExtensions::DOSchedule(
            _controller,
            [target] {
                if (platform::ui::Button* b = target.Get()) b->gameObject().SetActive(true);
            },
            kContinueDelay);
    }
    _controller.OnlyFadeOut();

    DataManager* profile = DataManager::Singleton();
    // What the crate award does on its way out: the next battle is the next enemy and stage.
    if (profile) profile->SetIndexEnemy(profile->IndexEnemy() + 1);
    if (Interfaces::IMapControl* maps = _controller.HandleMaps) maps->ChangeMap();
    if (profile) {
        DataManager::Cache().CountVictory += 1;
        DataManager::Cache().SeasonBattle += 1;
        BaseFeatures::AudioUtilities::PlaySound(
            DataManager::Audios().UIs.Get(Audios::AudioId::UI::victory), 1);
    }
}

}  // namespace QuorvaneFighter::Scripts::UI
