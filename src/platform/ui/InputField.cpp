/*
 * Edits a line of text while focused and mirrors it into the text component. Activation starts an
 * edit, Update applies each frame's input, and deactivation ends it and raises onEndEdit. Typed
 * and assigned text pass through the same filter, and Show refreshes the caret and placeholder
 * after each state change.
 */
#include "platform/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {

bool InputField::Accepts(const std::string& sofar, char c) const {
    if (contentType != ContentType::IntegerNumber) return static_cast<unsigned char>(c) >= 0x20;
    // The test for 0x20 and above is on unsigned bytes, so the bytes of multi-byte UTF-8
    // characters pass in standard fields.
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
    return c == '-' && sofar.empty();
}

void InputField::AppendAccepted(std::string& into, std::string_view typed) const {
    for (char c : typed) {
        if (characterLimit > 0 && static_cast<int>(into.size()) >= characterLimit) break;
        // Each character is judged against what was already accepted: "-5-3" in an empty integer
        // field becomes "-53".
        if (Accepts(into, c)) into += c;
    }
}

void InputField::SetText(std::string value) {
    const std::string previous = text_;
    text_.clear();
    AppendAccepted(text_, value);
    Show();
    // Compares the filtered result, so assigning "12a" to an integer field holding "12" raises
    // nothing.
    if (text_ != previous) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    // Makes the next Update skip its press check, so a press still listed from the activating
    // frame cannot end the edit at once.
    focusedThisFrame_ = true;
    caretTime_ = 0;
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again returns early and
    // onEndEdit is not raised twice.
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
        // The caret shows for the first half of each second, starting at once because activation
        // resets the timer.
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
            const GameObject* hit = UiSystem::Instance().Raycast(t.position);
            if (!hit || !hit->transform().IsChildOf(&transform())) {
                DeactivateInputField();
                return;
            }
        }
    }
    focusedThisFrame_ = false;
    std::string next = text_;
    AppendAccepted(next, Input::InputString());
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
    // Handled last, so characters arriving in the same frame as Return are already in the text
    // that onEndEdit receives.
    if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
}

}  // namespace platform::ui
