/*
 * Connects the widgets of a test panel to the values in AdminKey and to the player's profile.
 * Awake finds the widgets and attaches handlers, then Start writes the AdminKey values into them.
 * Steps and typed text change only AdminKey; the two get buttons and the unlock buttons are what
 * alter the profile. AdminKey is kept outside the component, so a rebuilt scene picks up the same
 * values and entered code. Opening either panel stores the current time scale and sets it to 0,
 * and each way out has to restore it.
 */
#include "screens/admin/AdminTool.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/CommonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "profile/AdminKey.h"
#include "profile/DataManager.h"
#include "profile/definitions/Const.h"

namespace QuorvaneFighter::Scripts::Helpers {

namespace {

using BaseFeatures::TransformExtensions;
using Definition::Enums::ItemIdentifier;
namespace ui = platform::ui;

// UnlockAllItems unlocks in this order. The list is written by hand, so a new identifier must be
// added here, whereas UnlockNewItems counts the enum's own members.
constexpr ItemIdentifier kUnlockAllOrder[] = {
    ItemIdentifier::Gun001,         ItemIdentifier::Gun002,         ItemIdentifier::Gun003,
    ItemIdentifier::Gun004,         ItemIdentifier::Gun005,         ItemIdentifier::Gun006,
    ItemIdentifier::Gun007,         ItemIdentifier::Gun008,         ItemIdentifier::Gun009,
    ItemIdentifier::Gun010,         ItemIdentifier::Gun011,         ItemIdentifier::Gun012,
    ItemIdentifier::Sword001,       ItemIdentifier::Sword002,       ItemIdentifier::Sword003,
    ItemIdentifier::Sword004,       ItemIdentifier::Armor_Body_001, ItemIdentifier::Armor_Shoe_001,
    ItemIdentifier::Shield001,      ItemIdentifier::Armor_Body_002, ItemIdentifier::Armor_Body_003,
    ItemIdentifier::Armor_Shoe_002, ItemIdentifier::Armor_Shoe_003,
};

// Found by its own path: the three groups all name their buttons "btnAdd" and "btnRemove", so a
// search by the bare name would bind every group to the first one's buttons.
ui::Button* ButtonAt(platform::Transform& root, const std::string& path) {
    platform::Transform* t = root.Find(path);
    ui::Button* button = t ? t->GetComponent<ui::Button>() : nullptr;
    if (!button) platform::Debug::LogError("AdminTool: no button \"" + path + "\"");
    return button;
}

// A missing button is logged by ButtonAt and its action dropped, so the bindings that follow are
// still made.
void Bind(platform::Transform& root, const std::string& path, std::function<void()> action) {
    if (ui::Button* b = ButtonAt(root, path))
        BaseFeatures::ButtonExtensions::SetAction(b, std::move(action));
}

ui::InputField* FieldUnder(platform::Transform& content, const std::string& group) {
    platform::Transform* t = content.Find(group + "/InputField");
    ui::InputField* field = t ? t->GetComponent<ui::InputField>() : nullptr;
    if (!field) {
        platform::Debug::LogError("AdminTool: no \"" + group + "/InputField\"");
        return nullptr;
    }
    // Restricting the field to integers does not replace the parser's checks: the text can still
    // be empty or too large for an int.
    field->contentType = ui::InputField::ContentType::IntegerNumber;
    return field;
}

DataManager* Profile() {
    DataManager* data = DataManager::Singleton();
    if (!data) platform::Debug::LogWarning("AdminTool: no profile in this run");
    return data;
}

}  // namespace

// Both tests are needed. "12a" parses as 12 but stops before the end, while "99999999999" is read
// to the end and reports an overflow. Empty text, a leading space or a leading plus also fail, and
// value is left untouched on failure.
bool ParseWholeInt(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc{} || end != last) return false;
    value = parsed;
    return true;
}

int TypedAmount(const std::string& text) {
    int value = 0;
    return ParseWholeInt(text, value) ? value : 0;
}

int ClampedBalance(int a, int b) {
    // Adding in 64 bits keeps the sum from overflowing before it is clamped: 2147483647 + 100
    // becomes 2147483747 and is cut to 2147483647, while 50 - 100 becomes 0.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void AdminTool::Awake() {
    // Carries over the code entered before the scene was rebuilt, which lets LoginOnClick skip the
    // keypad when it was the right one.
    _password = AdminKey::Password;
    platform::Transform& root = transform();
    _btnLogin = TransformExtensions::FindDeepChilds<LongPressButton>(&root, "btnLogin");
    _panelLogin = TransformExtensions::FindDeepChilds(&root, "PanelLogin");
    _panelCheat = TransformExtensions::FindDeepChilds(&root, "PanelCheat");
    if (LongPressButton* login = _btnLogin.Get()) {
        // The listener keeps an ObjectRef and tests it before each call, instead of capturing this
        // directly.
        platform::ObjectRef<AdminTool> self(this);
        login->OnLongPress.AddListener([self] {
            if (self) self->LoginOnClick();
        });
    }
    if (_panelLogin) BindKeypad(*_panelLogin);
    // The keypad is bound before this point, so it works even if the second panel is missing.
    if (!_panelCheat) return;
    if (ui::Button* close =
            TransformExtensions::FindDeepChilds<ui::Button>(_panelCheat, "btnClose")) {
        BaseFeatures::ButtonExtensions::SetAction(close, [this] { CloseCheat(); });
    }
    platform::Transform* view = TransformExtensions::FindDeepChilds(_panelCheat, "Scroll View");
    if (platform::Transform* content = view ? view->Find("Content") : nullptr) {
        BindControls(*content);
    } else {
        platform::Debug::LogError("AdminTool: no \"Scroll View/Content\" in the panel");
    }
}

void AdminTool::BindKeypad(platform::Transform& keypad) {
    if (platform::Transform* dots = TransformExtensions::FindDeepChilds(&keypad, "Password")) {
        for (int i = 0; i < kCodeLength; ++i) {
            platform::Transform* dot = dots->Find(fmt::format("Image_{}", i));
            // A dot that is not found stays null and SetDots passes over it, so the code can still
            // be entered.
            passWordCounts[static_cast<std::size_t>(i)] =
                dot ? dot->GetComponent<ui::Image>() : nullptr;
        }
    }
    platform::Transform* keys = TransformExtensions::FindDeepChilds(&keypad, "Keyboard");
    if (!keys) return;
    for (int digit = 0; digit <= 9; ++digit) {
        // The digit is captured by value, giving each key its own number rather than the loop's
        // last one.
        Bind(*keys, fmt::format("Number_{}", digit), [this, digit] { onEnterPassword(digit); });
    }
    Bind(*keys, "Button_Cancel", [this] { CancelLoginOnClick(); });
}

void AdminTool::BindControls(platform::Transform& content) {
    Bind(content, "btnUnlockAllItem", [this] { UnlockAllItems(); });
    Bind(content, "btnNewItem", [this] { UnlockNewItems(); });
    if (platform::Transform* s = content.Find("EnableUI/Slider")) {
        _sliderOpacity = s->GetComponent<ui::Slider>();
    }
    if (ui::Slider* slider = _sliderOpacity.Get()) {
        // The handler must be attached before Start sets the slider, because that notification is
        // what carries the stored opacity to the interface groups.
        slider->onValueChanged.AddListener([this](float v) { OpacityUIChange(v); });
    } else {
        platform::Debug::LogError("AdminTool: no slider \"EnableUI/Slider\"");
    }

    _inputSelectLevel = FieldUnder(content, "SelectLevel");
    _inputGold = FieldUnder(content, "GetGold");
    _inputGem = FieldUnder(content, "GetGem");
    // Typed text is taken over when editing ends, not at each keystroke, so a plus or minus step
    // starts from the last finished entry.
    if (auto* f = _inputSelectLevel.Get())
        f->onEndEdit.AddListener([this](const std::string& t) { onEndSelectLevel(t); });
    if (auto* f = _inputGold.Get())
        f->onEndEdit.AddListener([this](const std::string& t) { onEndSelectGold(t); });
    if (auto* f = _inputGem.Get())
        f->onEndEdit.AddListener([this](const std::string& t) { onEndSelectGem(t); });

    // The level moves by 1 per press, gold and gems by kStep.
    Bind(content, "SelectLevel/btnAdd", [this] { onLevelChange(+1); });
    Bind(content, "SelectLevel/btnRemove", [this] { onLevelChange(-1); });
    Bind(content, "GetGold/btnAdd", [this] { onGoldChange(+kStep); });
    Bind(content, "GetGold/btnRemove", [this] { onGoldChange(-kStep); });
    Bind(content, "GetGold/btnGet", [this] { onGetGold(); });
    Bind(content, "GetGem/btnAdd", [this] { onGemChange(+kStep); });
    Bind(content, "GetGem/btnRemove", [this] { onGemChange(-kStep); });
    Bind(content, "GetGem/btnGet", [this] { onGetGem(); });
}

// The slider notifies, so a dimmed interface stays dimmed after the scene is built again.
void AdminTool::Start() {
    if (ui::Slider* slider = _sliderOpacity.Get()) slider->SetValue(AdminKey::OpacityUI);
    ShowAmount(_inputSelectLevel.Get(), AdminKey::Level);
    ShowAmount(_inputGold.Get(), AdminKey::Gold);
    ShowAmount(_inputGem.Get(), AdminKey::Gem);
}

// A scene rebuilt while the panel is open must not leave the game paused.
void AdminTool::OnDestroy() {
    // With both panels closed the saved scale may be out of date, and writing it back would
    // overwrite whatever the game uses now.
    if (IsOpen()) platform::Time::SetTimeScale(timeScaleBefore_);
}

// A panel that was not found counts as closed.
bool AdminTool::IsOpen() const {
    const auto shown = [](const platform::Transform* t) {
        return t && t->gameObject().ActiveSelf();
    };
    return shown(_panelLogin) || shown(_panelCheat);
}

void AdminTool::ShowAmount(ui::InputField* field, int value) {
    if (field) field->SetText(std::to_string(value));
}

// Lights the first dots and dims the rest: with lit at 2, dots 0 and 1 get alpha 1 and dots 2 and
// 3 get kDotDim.
void AdminTool::SetDots(int lit) {
    for (int i = 0; i < kCodeLength; ++i) {
        ui::Image* dot = passWordCounts[static_cast<std::size_t>(i)].Get();
        if (dot) dot->SetColor({1, 1, 1, i < lit ? 1.0f : kDotDim});
    }
}

void AdminTool::LoginOnClick() {
    // The scale is saved only when nothing is open yet. A second press with a panel already up
    // would otherwise store the 0 set below, and closing the panel would leave the game paused.
    if (!IsOpen()) timeScaleBefore_ = platform::Time::TimeScale();
    platform::Time::SetTimeScale(0);
    // The right code stays in _password after a successful entry, so later presses go straight to
    // the panel.
    if (_password == AdminKey::PresetPassword()) {
        if (_panelCheat) _panelCheat->gameObject().SetActive(true);
        return;
    }
    if (_panelLogin) _panelLogin->gameObject().SetActive(true);
    // Drops leftovers from a cancelled entry, so the four digits are counted from the start.
    _password.clear();
    SetDots(0);
}

void AdminTool::onEnterPassword(int digit) {
    // Once the right code is held its four digits remain, and further key presses are ignored.
    if (_password.size() >= kCodeLength) return;
    _password += std::to_string(digit);
    SetDots(static_cast<int>(_password.size()));
    // Saved after each digit, while _password still holds it; the clearing below touches only the
    // local copy.
    AdminKey::Password = _password;
    if (_password.size() < kCodeLength) return;
    if (_password == AdminKey::PresetPassword()) {
        // Swapping panels leaves the time scale alone, so the game stays paused and CloseCheat
        // later restores the scale saved at login.
        if (_panelLogin) _panelLogin->gameObject().SetActive(false);
        if (_panelCheat) _panelCheat->gameObject().SetActive(true);
        return;
    }
    // After a wrong code the keypad stays open with its dots dimmed, ready for another try.
    _password.clear();
    SetDots(0);
}

void AdminTool::Leave(platform::Transform* panel) {
    // Must be read before the panel is hidden, since afterwards IsOpen would report false and the
    // pause would never end. When nothing was open, the time scale is not touched.
    const bool wasOpen = IsOpen();
    if (panel) panel->gameObject().SetActive(false);
    if (wasOpen) platform::Time::SetTimeScale(timeScaleBefore_);
}

void AdminTool::CancelLoginOnClick() {
    Leave(_panelLogin);
}

void AdminTool::CloseCheat() {
    Leave(_panelCheat);
}

// The event is raised on each press, even when a minus step at 0 leaves the level unchanged.
void AdminTool::onLevelChange(int delta) {
    Step(AdminKey::Level, delta, _inputSelectLevel.Get());
    onReloadStage.Invoke();
}

void AdminTool::onEndSelectLevel(const std::string& text) {
    int level = 0;
    // The parse result is kept apart from the number because a typed 0 and unreadable text both
    // store 0, but only the typed one raises the event.
    const bool parsed = ParseWholeInt(text, level);
    AdminKey::Level = parsed ? level : 0;
    if (parsed) onReloadStage.Invoke();
}

// amount refers to the AdminKey value itself, so the step is stored at once. From 40, a step of
// -100 gives 0, and the field then shows the clamped number.
void AdminTool::Step(int& amount, int delta, ui::InputField* field) {
    amount = ClampedBalance(amount, delta);
    ShowAmount(field, amount);
}

void AdminTool::onGoldChange(int delta) {
    Step(AdminKey::Gold, delta, _inputGold.Get());
}

// Only remembers the amount; the balance changes when onGetGold runs, and each further press
// applies the same amount again.
void AdminTool::onEndSelectGold(const std::string& text) {
    AdminKey::Gold = TypedAmount(text);
}

// A typed amount may be negative (to take gold away) but never below nothing or past the int.
void AdminTool::onGetGold() {
    if (DataManager* data = Profile()) data->SetGold(ClampedBalance(data->Gold(), AdminKey::Gold));
}

void AdminTool::onGemChange(int delta) {
    Step(AdminKey::Gem, delta, _inputGem.Get());
}

void AdminTool::onEndSelectGem(const std::string& text) {
    AdminKey::Gem = TypedAmount(text);
}

void AdminTool::onGetGem() {
    // A balance of 300 with a typed -500 ends at 0.
    if (DataManager* data = Profile()) data->SetGem(ClampedBalance(data->Gem(), AdminKey::Gem));
}

void AdminTool::OpacityUIChange(float value) {
    if (ui::CanvasGroup* g = _groupTop.Get()) g->SetAlpha(value);
    if (ui::CanvasGroup* g = _groupGameplay.Get()) g->SetAlpha(value);
    // Stored for Start, which sets the slider from it when the scene is built again.
    AdminKey::OpacityUI = value;
}

void AdminTool::UnlockAllItems() {
    DataManager* data = Profile();
    if (!data) return;
    for (ItemIdentifier id : kUnlockAllOrder) data->UnlockItem(id);
}

// Every identifier counts once: the bare hand is both ignored and in every inventory, and
// counting it twice would leave the last missing item locked for good.
void AdminTool::UnlockNewItems() {
    DataManager* data = Profile();
    if (!data) return;
    // This is a copy, so adding the owned items does not alter the shared ignored list.
    std::vector<ItemIdentifier> excluded = Definition::Const::ListWeaponIgnoreds();
    for (const auto& [id, record] : data->ItemDictionary) {
        if (std::find(excluded.begin(), excluded.end(), id) == excluded.end())
            excluded.push_back(id);
    }
    // With every identifier excluded there is nothing left to draw, so the call ends before
    // Random. Comparing sizes is enough only while the list holds no duplicates, the ignored
    // entries included.
    if (excluded.size() >= platform::EnumTraits<ItemIdentifier>::members.size()) return;
    data->UnlockItem(BaseFeatures::CommonExtensions::Random<ItemIdentifier>(excluded));
}

}  // namespace QuorvaneFighter::Scripts::Helpers
