#pragma once
// The battle canvas with a real profile, for the victory rewards: a recording crate row that
// slides at once, and the game's reward screen.
#include <functional>
#include <string>
#include <vector>

#include "../HudFixture.h"
#include "profile/DataManager.h"
#include "scenes/RewardScreen.h"
#include "screens/PanelRewarded.h"
#include "screens/PopupVictory.h"
#include "screens/victory/VictoryLinks.h"

namespace qf::test {

using QuorvaneFighter::Scripts::DataManager;
using QuorvaneFighter::Scripts::Definition::Enums::CrateType;
using QuorvaneFighter::Scripts::UI::PanelRewarded;
using QuorvaneFighter::Scripts::UI::SummaryCrate;
using QuorvaneFighter::Scripts::UI::SummarySpindle;

class RecordingCrateRow : public Interfaces::ICrateRow {
  public:
    void FadeIn(float duration) override { calls.push_back("FadeIn " + Seconds(duration)); }
    void FadeOut(float duration, std::function<void()> onCompleted) override {
        calls.push_back("FadeOut " + Seconds(duration));
        if (onCompleted) onCompleted();
    }
    void Refresh(int index) override { calls.push_back("Refresh " + std::to_string(index)); }
    void SetTouchable(bool touchable) override {
        calls.push_back(touchable ? "Touchable" : "Untouchable");
    }
    glm::vec3 SlotModelPosition(int index) const override {
        return {100.0f * static_cast<float>(index), -500, 0};
    }

    Journal calls;

  private:
    static std::string Seconds(float s) { return std::to_string(static_cast<int>(s * 10)) + "/10"; }
};

class VictoryFixture : public HudProfileFixture {
  protected:
    void SetUp() override {
        HudProfileFixture::SetUp();
        Lend();
    }
    // The lent pieces go to every new battle canvas, as the scene wires them.
    void Lend() {
        panel->HandleCrate = &row;
        rewards = QuorvaneFighter::Scenes::BuildRewardScreen();
        panel->HandleRewarded = rewards;
    }
    // Skips to the summary and taps it away once it is done, as a player closes the screen.
    void CloseTheRewardScreen() {
        ASSERT_NE(rewards, nullptr);
        rewards->OpenImmediately();
        for (int frame = 0; frame < 300 && rewards->State() != PanelRewarded::ShowingState::DONE;
             ++frame)
            world.StepFrames(1);
        ASSERT_EQ(rewards->State(), PanelRewarded::ShowingState::DONE);
        rewards->OnPress();
        world.StepFrames(2);
    }

    QuorvaneFighter::Scripts::UI::PopupVictory& Victory() { return panel->PopupVictory(); }
    SummaryCrate& Award() { return Victory().HandleCrates(); }
    SummarySpindle& Spin() { return Victory().HandleSpindle(); }

    // Wins battles until the stage counter reads `stage` (the stage about to be won).
    void PlayUpTo(int stage) {
        while (Profile().IndexStage() < stage) Profile().SetIndexEnemy(Profile().IndexEnemy() + 1);
    }
    void FillSlots() {
        for (auto& slot : Profile().DataCrates) slot.Type = CrateType::BASIC;
        DataManager::SaveCrate();
    }
    int StoredCrates() const {
        int n = 0;
        for (const auto& slot : DataManager::Singleton()->DataCrates)
            n += slot.Type != CrateType::NONE ? 1 : 0;
        return n;
    }

    void Win() {
        ShowHud();
        Victory().Active();
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(Shown(path)) << path << " is not on screen";
        TapAt(CentreOf(path));
    }
    // From the award to the spin on an ordinary stage with a free slot.
    void WinAndReachTheSpin() {
        Win();
        Tap("PopupVictory/CrateContainer/btnCollect");
        StepUntilTheSpin();
    }
    // Leaves the world at the frame the spin began.
    void StepUntilTheSpin() {
        for (int frame = 0; frame < 300 && !Shown("PopupVictory/SpindleContainer"); ++frame)
            world.StepFrames(1);
        ASSERT_TRUE(Shown("PopupVictory/SpindleContainer")) << "the spin never began";
        baseGold = Spin().GoldEarned();
        baseGem = Spin().GemEarned();
    }
    float NeedleAngle() const {
        return Find("PopupVictory/SpindleContainer/imgLuckySpin/Needle")->EulerAngles().z;
    }

    // The spin's base reward, kept past the scene load that destroys the spin.
    int baseGold = 0;
    int baseGem = 0;
    RecordingCrateRow row;
    PanelRewarded* rewards = nullptr;
};

}  // namespace qf::test
