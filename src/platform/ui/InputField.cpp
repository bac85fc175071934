#include "platform/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {

bool InputField::Accepts(char c) const {
    if (contentType != ContentType::IntegerNumber) return static_cast<unsigned char>(c) >= 0x20;
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
    return c == '-' && text_.empty();
}

void InputField::SetText(std::string value) {
    const std::string previous = text_;
    text_.clear();
    for (char c : value) {
        if (characterLimit > 0 && static_cast<int>(text_.size()) >= characterLimit) break;
        if (Accepts(c)) text_ += c;
    }
    Show();
    if (text_ != previous) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    focusedThisFrame_ = true;
    caretTime_ = 0;
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        const bool caret = focused_ && std::fmod(caretTime_, 1.0f) < 0.5f;
        t->SetText(text_ + (caret ? "|" : ""));
    }
    if (Text* p = placeholder.Get()) p->gameObject().SetActive(text_.empty() && !focused_);
}

void InputField::Update() {
    if (!focused_) return;
    using input::Input;
    using input::Key;
    Input::RequestTextEntry();
    // A press that lands anywhere else ends the edit.
    if (!focusedThisFrame_) {
        for (const input::Touch& t : Input::Touches()) {
            if (t.phase != input::TouchPhase::Began) continue;
            GameObject* hit = UiSystem::Instance().Raycast(t.position);
            bool onSelf = false;
            for (GameObject* o = hit; o; o = o->Parent()) onSelf = onSelf || o == &gameObject();
            if (!onSelf) {
                DeactivateInputField();
                return;
            }
        }
    }
    focusedThisFrame_ = false;
    std::string next = text_;
    for (char c : Input::InputString()) {
        if (characterLimit > 0 && static_cast<int>(next.size()) >= characterLimit) break;
        if (contentType == ContentType::IntegerNumber &&
            !(std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && next.empty()))) {
            continue;
        }
        next += c;
    }
    if (Input::GetKeyDown(Key::Backspace) && !next.empty()) {
        // Drop one whole UTF-8 character.
        std::size_t cut = next.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80) --cut;
        next.erase(cut);
    }
    caretTime_ += Time::UnscaledDeltaTime();
    if (next != text_) {
        text_ = next;
        onValueChanged.Invoke(text_);
    }
    Show();
    if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
}

}  // namespace platform::ui
