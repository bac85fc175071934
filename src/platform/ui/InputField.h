#pragma once
// A one-line text entry. A click focuses it; typed characters go in (digits and a leading minus
// for integer fields); Return, or a press anywhere else, ends the edit and raises onEndEdit.
#include <string>
#include <string_view>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class InputField : public Selectable, public IPointerClickHandler {
  public:
    enum class ContentType { Standard = 0, IntegerNumber = 1 };
    QF_COMPONENT_CLONE(InputField)

    ObjectRef<Text> textComponent;
    ObjectRef<Text> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

  protected:
    void OnDisable() override;

  private:
    // Digits and a leading minus in integer fields; never control characters.
    bool Accepts(const std::string& sofar, char c) const;
    // What of `typed` may follow `into`, up to the character limit.
    void AppendAccepted(std::string& into, std::string_view typed) const;
    void Show();

    std::string text_;
    bool focused_ = false;
    bool focusedThisFrame_ = false;
    float caretTime_ = 0;
};

}  // namespace platform::ui
