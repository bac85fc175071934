/*
 * Connects the top bar's texts and switches to DataManager. Awake finds the widgets by path, hooks
 * up the two switches and applies the stored settings. OnEnable writes the current totals and then
 * subscribes to changes; OnDisable unsubscribes. Widgets that were not found stay null, and the
 * methods that use them check for that.
 */
#include "screens/PanelMain.h"

#include <string>

#include "framework/audio/AudioManager.h"
#include "framework/extensions/TransformExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

using BaseFeatures::TransformExtensions;

// A switch's first child is its "off" mark.
void ShowOffMark(platform::ui::Button* button, bool off) {
    if (!button || button->gameObject().Children().empty()) return;
    button->gameObject().Children().front()->SetActive(off);
}

}  // namespace

void PanelMain::Awake() {
    _panelRoot = TransformExtensions::FindDeepChilds(&transform(), "PanelTop");
    if (!_panelRoot) return;
    _txtGold = TransformExtensions::FindDeepChilds<platform::ui::Text>(_panelRoot, "btnGold/Text");
    _txtGem = TransformExtensions::FindDeepChilds<platform::ui::Text>(_panelRoot, "btnGem/Text");
    platform::Transform* setting = TransformExtensions::FindDeepChilds(_panelRoot, "PanelSetting");
    if (!setting) return;
    _settingAnimator = setting->GetComponent<platform::anim::Animator>();
    _btnMusic = TransformExtensions::FindDeepChilds<platform::ui::Button>(setting, "btnMusic");
    _btnHaptic = TransformExtensions::FindDeepChilds<platform::ui::Button>(setting, "btnHaptic");
    // The listeners hold an ObjectRef instead of a raw this and test it on each click, so a click
    // that arrives after the bar is gone does nothing.
    platform::ObjectRef<PanelMain> self(this);
    if (_btnMusic)
        _btnMusic->onClick.AddListener([self] {
            if (self) self->MusicOnClick();
        });
    if (_btnHaptic)
        _btnHaptic->onClick.AddListener([self] {
            if (self) self->HapticOnClick();
        });
    // Goes through the setters, so starting the bar also sets the audio master to the stored music
    // choice, not just the off marks.
    if (DataManager* data = DataManager::Singleton()) {
        SetMusicSetting(data->IsMusicEnable());
        SetHapticSetting(data->IsHapticEnable());
    }
}

// The bar follows the profile only while it is enabled, and catches up with what changed while
// it was hidden.
void PanelMain::OnEnable() {
    DataManager* data = DataManager::Singleton();
    if (!data) return;
    SetGold(data->Gold());
    SetGem(data->Gem());
    Subscribe();
}

void PanelMain::OnDisable() {
    Unsubscribe();
}

void PanelMain::Subscribe() {
    DataManager* data = DataManager::Singleton();
    // The gold handle stands for both, since the two subscriptions are made together; a repeated
    // call while it is set adds no second pair.
    if (!data || goldSubscription_) return;
    platform::ObjectRef<PanelMain> self(this);
    goldSubscription_ = data->EventSetGold.Subscribe([self](int v) {
        if (self) self->SetGold(v);
    });
    gemSubscription_ = data->EventSetGem.Subscribe([self](int v) {
        if (self) self->SetGem(v);
    });
}

void PanelMain::Unsubscribe() {
    DataManager* data = DataManager::Singleton();
    // With no DataManager there is no event to leave, so only the local handles are dropped.
    if (!data) {
        goldSubscription_ = {};
        gemSubscription_ = {};
        return;
    }
    data->EventSetGold.Unsubscribe(goldSubscription_);
    data->EventSetGem.Unsubscribe(gemSubscription_);
}

void PanelMain::SetGold(int value) {
    if (_txtGold) _txtGold->SetText(std::to_string(value));
}

void PanelMain::SetGem(int value) {
    if (_txtGem) _txtGem->SetText(std::to_string(value));
}

void PanelMain::SetMusicSetting(bool isEnable) {
    // The mark means off, hence the negation: false shows it and calls MasterOff. It is updated
    // even when there is no AudioManager.
    ShowOffMark(_btnMusic, !isEnable);
    if (BaseFeatures::AudioManager* audio = BaseFeatures::AudioManager::Instance()) {
        if (isEnable) {
            audio->MasterOn();
        } else {
            audio->MasterOff();
        }
    }
}

void PanelMain::SetHapticSetting(bool isEnable) {
    ShowOffMark(_btnHaptic, !isEnable);
}

void PanelMain::MusicOnClick() {
    DataManager* data = DataManager::Singleton();
    if (!data) return;
    data->SetIsMusicEnable(!data->IsMusicEnable());
    // Reads the value back instead of reusing the flipped one, so the switch and the audio follow
    // what the profile now holds.
    SetMusicSetting(data->IsMusicEnable());
}

void PanelMain::HapticOnClick() {
    DataManager* data = DataManager::Singleton();
    if (!data) return;
    data->SetIsHapticEnable(!data->IsHapticEnable());
    SetHapticSetting(data->IsHapticEnable());
}

void PanelMain::SettingOnClick() {
    if (_settingAnimator) _settingAnimator->Play(hashSettingFadeIn, 0, 0);
}

void PanelMain::SettingOnClose() {
    if (_settingAnimator) _settingAnimator->Play(hashSettingFadeOut, 0, 0);
}

}  // namespace QuorvaneFighter::Scripts::UI
