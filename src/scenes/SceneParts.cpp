/*
 * Shared building blocks for interface trees made in code. Widget and Fill create a placed or a
 * stretched object under a parent; the Add and Make helpers then put a component on an object and
 * return it for further setup. Art looks sprites up in the asset catalogue, and its null result
 * can go straight into AddImage.
 */
#include "scenes/SceneParts.h"

#include <utility>

#include "content/art/Painter.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/ui/UiFactory.h"

namespace QuorvaneFighter::Scenes {

using namespace platform;
using namespace platform::ui;

// With the pivot equal to the anchor, offsets count from the matching edge or corner: {1, 0} with
// {-60, 90} puts the lower right corner 60 in and 90 up.
GameObject* Widget(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size) {
    return Widget(name, parent, anchor, position, size, anchor);
}

GameObject* Widget(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, glm::vec2 pivot) {
    GameObject* o = NewUiObject(name, &parent);
    Place(RectOf(*o), anchor, position, size, pivot);
    return o;
}

GameObject* Fill(const char* name, Transform& parent) {
    GameObject* o = NewUiObject(name, &parent);
    Stretch(RectOf(*o));
    return o;
}

Image* AddImage(GameObject& o, render::SpritePtr sprite, bool sliced) {
    auto* image = o.AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    // A sliced sprite stretches to the widget's size; otherwise the aspect is kept, so the picture
    // may not fill its widget.
    if (sliced) {
        image->SetType(Image::Type::Sliced);
    } else {
        image->SetPreserveAspect(true);
    }
    return image;
}

Image* AddColour(GameObject& o, unsigned rgb, float alpha) {
    auto* image = o.AddComponent<Image>();
    image->SetColor(Content::Hex(rgb, alpha));
    return image;
}

// Puts the text on a new child that spans the parent, leaving the parent free to hold an image of
// its own.
Text* AddText(GameObject& parent, const char* name, std::string text, float size, unsigned rgb,
              TextAnchor align) {
    return MakeText(*Fill(name, parent.transform()), std::move(text), size, rgb, align);
}

Text* MakeText(GameObject& o, std::string text, float size, unsigned rgb, TextAnchor align) {
    auto* label = o.AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetBold(true);
    label->SetAlignment(align);
    label->SetColor(Content::Hex(rgb));
    return label;
}

Button* AddButton(GameObject& o, std::function<void()> onClick) {
    auto* button = o.AddComponent<Button>();
    // An empty function is not registered, so the button exists without a listener.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

render::SpritePtr Art(const std::string& address) {
    auto& catalogue = assets::AssetCatalogue::Instance();
    if (!catalogue.Has(address)) return nullptr;
    // An asset of another type also ends up as null here, because the cast fails.
    return std::dynamic_pointer_cast<render::Sprite>(catalogue.LoadNow(address));
}

}  // namespace QuorvaneFighter::Scenes
