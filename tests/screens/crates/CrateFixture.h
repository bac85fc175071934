#pragma once
// The home canvas with the crate row under a home panel and the crate popup over it, and the
// reward screen on its own canvas, on a fresh profile. Crates are placed directly in the
// profile's records.
#include <string>

#include "../PopupsFixture.h"
#include "platform/clock/DateTime.h"
#include "platform/render/Camera.h"
#include "profile/DataManager.h"
#include "scenes/CrateRow.h"
#include "scenes/RewardScreen.h"
#include "screens/PanelRewarded.h"
#include "screens/PopupNotEnough.h"
#include "screens/crates/PanelCrate.h"
#include "screens/crates/PopupCrate.h"
#include "screens/crates/SlotCrate.h"

namespace qf::test {

class CrateFixture : public PopupsFixture {
  protected:
    using CrateType = QuorvaneFighter::Scripts::Definition::Enums::CrateType;
    using CrateModel = QuorvaneFighter::Scripts::Models::Data::CrateModel;
    using PanelCrate = QuorvaneFighter::Scripts::UI::PanelCrate;
    using PopupCrate = QuorvaneFighter::Scripts::UI::PopupCrate;
    using SlotCrate = QuorvaneFighter::Scripts::UI::SlotCrate;
    using PopupNotEnough = QuorvaneFighter::Scripts::UI::PopupNotEnough;

    // Builds the canvas with the crate row hidden; `ShowRow` brings it in as the home does.
    void BuildRow() {
        BuildHome([this] {
            platform::GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
            platform::GameObject* home = platform::ui::NewUiObject("PanelHome", canvas);
            row = QuorvaneFighter::Scenes::BuildCrateRow(home->transform(), canvas->gameObject());
            rewarded = QuorvaneFighter::Scenes::BuildRewardScreen();
            row->Rewarded = rewarded;
            popup = QuorvaneFighter::Scenes::BuildCratePopup(
                *canvas, *row, Popup<PopupNotEnough>(QuorvaneFighter::Scenes::kShortagePopupName));
        });
    }

    void ShowRow() {
        row->gameObject().SetActive(true);
        row->FadeIn(0.5f);
        world.StepSeconds(0.6f);
    }

    void Place(int slot, CrateType type) {
        CrateModel& r = data().DataCrates.at(static_cast<std::size_t>(slot));
        r.SetEmpty();
        r.Type = type;
        r.IsNew = true;
        DataManager::SaveCrate();
    }

    // A crate whose timer was started `secondsAgo` seconds of the wall clock ago.
    void PlaceUnlocking(int slot, CrateType type, double secondsLeft) {
        Place(slot, type);
        CrateModel& r = data().DataCrates.at(static_cast<std::size_t>(slot));
        r.IsUnlock = true;
        r.DueTime = CrateModel::DueTimeOfUtc(
            platform::clock::DateTime::UtcNow().AddSeconds(secondsLeft).ticks);
        DataManager::SaveCrate();
    }

    // Wall clock and game time move on together, as they do in a running game.
    void Wait(double seconds) {
        const std::int64_t start = world.Clock().UtcNowTicks();
        const auto total = static_cast<std::int64_t>(seconds * platform::clock::kTicksPerSecond);
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 1; i <= frames; ++i) {
            world.Clock().Set(start + total * i / frames);
            world.StepFrames(1);
        }
    }

    void OpenPopup(int slot) {
        popup->Open(slot);
        world.StepSeconds(0.6f);
    }

    SlotCrate& Slot(int i) { return *row->SlotCrates.at(static_cast<std::size_t>(i)); }
    static bool Shown(const platform::Component* c) {
        return c && c->gameObject().ActiveInHierarchy();
    }
    static bool Shown(const platform::Transform* t) {
        return t && t->gameObject().ActiveInHierarchy();
    }
    static bool TimeShown(const PopupCrate& p) {
        return p.TxtTime && p.TxtTime->gameObject().ActiveInHierarchy();
    }
    DataManager& data() { return *DataManager::Singleton(); }

    // Whether the reward screen shows a crate now.
    bool RewardShown() const {
        return rewarded->gameObject().ActiveInHierarchy() &&
               rewarded->ShownBox() == QuorvaneFighter::Scripts::UI::PanelRewarded::BoxType::CRATE;
    }
    // Skips to the summary and taps it away, as the player closes the reward screen.
    void CloseRewardScreen() {
        world.StepSeconds(0.6f);
        rewarded->OpenImmediately();
        world.StepSeconds(3.0f);
        ASSERT_TRUE(world.Tap("CanvasRewarded/btnTapArea"));
        world.StepFrames(2);
    }

    QuorvaneFighter::Scripts::UI::PanelRewarded* rewarded = nullptr;
    PanelCrate* row = nullptr;
    PopupCrate* popup = nullptr;
};

}  // namespace qf::test
