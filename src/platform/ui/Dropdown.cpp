/*
 * Keeps a clamped option index, mirrors it in a caption, and builds the option list afresh each
 * time it opens. Show creates two objects under the canvas, a blocker and the list, and holds them
 * in blocker_ and list_; Hide destroys both. Whether the dropdown is open is read from list_
 * alone, so those references are the only open or closed state.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"

namespace platform::ui {

void Dropdown::SetValueWithoutNotify(int v) {
    // With three options, 9 becomes 2 and -1 becomes 0; with no options the value is 0.
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    const int before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping, so asking for 9 when the last of three options is already chosen
    // notifies nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption) return;
    // The bound check covers an empty list, where value_ is 0 but there is no option 0, and
    // options shortened since the value was set.
    caption->SetText(value_ < static_cast<int>(options.size()) ? options[value_] : "");
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    Canvas* canvas = Canvas::Of(gameObject());
    const auto* own = dynamic_cast<const RectTransform*>(&transform());
    if (!canvas || !own || IsExpanded()) return;
    Transform* root = &canvas->gameObject().transform();
    const float scale = canvas->ScaleFactor();
    const Rect at = ScreenRect(*own);

    // A transparent blocker over the whole canvas closes the list on a press outside it.
    GameObject* blocker = NewUiObject("Blocker", root);
    Stretch(RectOf(*blocker));
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    auto* close = blocker->AddComponent<Button>();
    close->transition = Selectable::Transition::None;
    // The listeners capture this, so the list must not outlive the dropdown's active time;
    // OnDisable calls Hide for that reason.
    close->onClick.AddListener([this] { Hide(); });
    blocker_ = blocker;

    GameObject* list = NewUiObject("Dropdown List", root);
    const float height = itemHeight * static_cast<float>(options.size());
    // Screen pixels are divided by the scale to get layout units. The list's top left corner sits
    // at the dropdown's lower left corner, so it hangs below at the same width.
    Place(RectOf(*list), {0, 0}, {at.x / scale, at.y / scale}, {at.width / scale, height}, {0, 1});
    list->AddComponent<Image>()->SetColor(listColor);
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item =
            NewUiObject("Item " + std::to_string(i) + ": " + options[i], &list->transform());
        // Items are placed by their centres, measured down from the list's top: at the default
        // height of 90, item 0 is at -45 and item 1 at -135, each 82 tall, which leaves a gap of
        // 8.
        Place(RectOf(*item), {0.5f, 1}, {0, -itemHeight * (static_cast<float>(i) + 0.5f)},
              {at.width / scale - 12, itemHeight - 8});
        auto* bg = item->AddComponent<Image>();
        bg->SetColor(static_cast<int>(i) == value_ ? Color(0.3f, 0.5f, 0.9f, 1) : itemColor);
        auto* button = item->AddComponent<Button>();
        button->targetGraphic = bg;
        const int index = static_cast<int>(i);
        button->onClick.AddListener([this, index] {
            // The value is set first, so onValueChanged listeners run while the list is still
            // open.
            SetValue(index);
            Hide();
        });
        GameObject* label = NewUiObject("Text", &item->transform());
        Stretch(RectOf(*label), {20, 0, 20, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i]);
        text->SetFontSize(itemHeight * 0.45f);
        text->SetAlignment(TextAnchor::MiddleLeft);
        if (const Text* caption = captionText.Get()) text->SetColor(caption->color());
    }
    list_ = list;
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) GameObject::Destroy(list);
    if (GameObject* blocker = blocker_.Get()) GameObject::Destroy(blocker);
    // Clearing the references makes IsExpanded false at once, so Show can build a new list.
    list_ = nullptr;
    blocker_ = nullptr;
}

std::vector<GameObject*> Dropdown::OptionObjects() const {
    std::vector<GameObject*> out;
    if (GameObject* list = list_.Get()) {
        for (const auto& child : list->Children()) out.push_back(child.get());
    }
    return out;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    captionText = map.Map(captionText);
}

}  // namespace platform::ui
