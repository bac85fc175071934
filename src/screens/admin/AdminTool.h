#pragma once
// The hidden test panel: a long press on the invisible "btnLogin" asks for the four-digit access
// code (once a run), then opens the panel that overrides the stage, gives gold and gems, unlocks
// items and dims the interface. The game is paused while either of its two panels is open.
#include <array>
#include <string>

#include "framework/extensions/LongPressButton.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

namespace QuorvaneFighter::Scripts::Helpers {

class AdminTool : public platform::Component {
  public:
    static constexpr float kDotDim = 0.2f;
    static constexpr int kCodeLength = 4;
    static constexpr int kStep = 100;

    // The two interface groups the opacity slider dims (scene data).
    platform::ObjectRef<platform::ui::CanvasGroup> _groupTop;
    platform::ObjectRef<platform::ui::CanvasGroup> _groupGameplay;
    // Raised after the level override changed; the scene refreshes the stage shown.
    platform::Event<> onReloadStage;

    void LoginOnClick();
    void onEnterPassword(int digit);
    void CancelLoginOnClick();
    void CloseCheat();
    void UnlockAllItems();
    void UnlockNewItems();
    void OpacityUIChange(float value);
    void onLevelChange(int delta);
    void onEndSelectLevel(const std::string& text);
    void onGoldChange(int delta);
    void onEndSelectGold(const std::string& text);
    void onGetGold();
    void onGemChange(int delta);
    void onEndSelectGem(const std::string& text);
    void onGetGem();

    const std::string& password() const { return _password; }
    platform::Transform* PanelLogin() const { return _panelLogin; }
    platform::Transform* PanelCheat() const { return _panelCheat; }
    LongPressButton* btnLogin() const { return _btnLogin.Get(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void BindKeypad(platform::Transform& keypad);
    void BindControls(platform::Transform& content);
    void SetDots(int lit);
    bool IsOpen() const;
    // Back to the time scale the game had when the panel was entered.
    void Leave(platform::Transform* panel);
    void ShowAmount(platform::ui::InputField* field, int value);
    // A plus or minus step, kept at 0 or above, shown in the field.
    void Step(int& amount, int delta, platform::ui::InputField* field);

    platform::ObjectRef<LongPressButton> _btnLogin;
    platform::Transform* _panelLogin = nullptr;
    platform::Transform* _panelCheat = nullptr;
    std::array<platform::ObjectRef<platform::ui::Image>, kCodeLength> passWordCounts;
    std::string _password;
    platform::ObjectRef<platform::ui::InputField> _inputSelectLevel;
    platform::ObjectRef<platform::ui::InputField> _inputGold;
    platform::ObjectRef<platform::ui::InputField> _inputGem;
    platform::ObjectRef<platform::ui::Slider> _sliderOpacity;
    float timeScaleBefore_ = 1.0f;
};

// Text as an int: the whole text must be one, inside the int range.
bool ParseWholeInt(const std::string& text, int& value);
// A typed amount: the number, or 0 when the text is not one.
int TypedAmount(const std::string& text);
// a + b brought into 0 .. the largest int, whatever the signs.
int ClampedBalance(int a, int b);

}  // namespace QuorvaneFighter::Scripts::Helpers
