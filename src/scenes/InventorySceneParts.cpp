/*
 * Builds pieces of a UI tree for scene code. One group of functions creates a child object and
 * sets its rectangle; the Add functions put an image, text, button or slider on an object, some
 * making child objects on the way. Larger pieces are composed from smaller ones: a button gets its
 * face through AddSliced, AddImage and Art, and its caption through AddLabel and AddText. Art may
 * give null, and the image helpers accept that, so a tree can be built without its pictures.
 */
#include "scenes/InventorySceneParts.h"

#include "platform/assets/AssetCatalogue.h"
#include "platform/ui/UiFactory.h"

namespace QuorvaneFighter::Scenes::Parts {

using namespace platform;
using namespace platform::ui;

render::SpritePtr Art(const std::string& address) {
    auto& catalogue = assets::AssetCatalogue::Instance();
    if (!catalogue.Has(address)) return nullptr;
    return std::dynamic_pointer_cast<render::Sprite>(catalogue.LoadNow(address));
}

// Splits 0xRRGGBB into channels: 0xff4d5e gives 255, 77 and 94, so about 1.0, 0.30 and 0.37. Bits
// above the low 24 are masked off, so opacity comes from `alpha` alone.
Color Hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

GameObject* Element(const std::string& name, Transform* parent, Box b) {
    GameObject* o = NewUiObject(name, parent);
    // `top` grows downwards but anchored y grows upwards, hence the minus: a top of 120 lands at y
    // -120.
    Place(RectOf(*o), {0, 1}, {b.x, -b.top}, {b.width, b.height}, {0, 1});
    return o;
}

GameObject* Centred(const std::string& name, Transform* parent, glm::vec2 centre, glm::vec2 size) {
    GameObject* o = NewUiObject(name, parent);
    Place(RectOf(*o), {0.5f, 1}, centre, size);
    return o;
}

GameObject* FullScreen(const std::string& name, Transform* parent) {
    GameObject* o = NewUiObject(name, parent);
    Stretch(RectOf(*o));
    return o;
}

Image* AddImage(GameObject* o, const render::SpritePtr& sprite, Color colour) {
    auto* image = o->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(colour);
    // With no sprite there are no proportions to keep, and the image is a plain coloured
    // rectangle.
    image->SetPreserveAspect(sprite != nullptr);
    return image;
}

Image* AddSliced(GameObject* o, const std::string& address, Color colour) {
    Image* image = AddImage(o, Art(address), colour);
    // Undoes what AddImage set for a found sprite; a sliced piece has to stretch to its rectangle.
    image->SetPreserveAspect(false);
    image->SetType(Image::Type::Sliced);
    return image;
}

Text* AddText(GameObject* o, std::string text, float size, TextAnchor align, unsigned rgb,
              bool bold) {
    auto* label = o->AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetAlignment(align);
    label->SetColor(Hex(rgb));
    label->SetBold(bold);
    label->SetRaycastTarget(false);
    return label;
}

Text* AddLabel(GameObject* parent, const std::string& name, std::string text, float size,
               TextAnchor align, unsigned rgb) {
    GameObject* o = NewUiObject(name, &parent->transform());
    Stretch(RectOf(*o));
    return AddText(o, std::move(text), size, align, rgb);
}

Button* AddButton(GameObject* o, const std::string& spriteAddress, std::string caption,
                  float size) {
    Image* image = AddSliced(o, spriteAddress);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = image;
    Text* label = AddLabel(o, "Text", std::move(caption), size);
    // The caption sits above the button's bottom lip.
    Stretch(RectOf(label->gameObject()), {16, 10, 16, 0});
    return button;
}

Slider* AddBar(GameObject* o, unsigned fillRgb) {
    AddSliced(o, "UI/PanelDark");
    GameObject* area = NewUiObject("Fill Area", &o->transform());
    Stretch(RectOf(*area), {8, 8, 8, 8});
    GameObject* fill = NewUiObject("Fill", &area->transform());
    Stretch(RectOf(*fill));
    // A plain fill: the sliced pieces are dark or shaded and would dull the colour.
    AddImage(fill, nullptr, Hex(fillRgb))->SetRaycastTarget(false);
    auto* slider = o->AddComponent<Slider>();
    slider->fillRect = &RectOf(*fill);
    slider->SetInteractable(false);
    slider->transition = Selectable::Transition::None;
    return slider;
}

Button* AddCloseButton(GameObject* parent, float inset) {
    GameObject* o = NewUiObject("btnClose", &parent->transform());
    Place(RectOf(*o), {1, 1}, {-inset, -inset}, {112, 112}, {1, 1});
    Image* image = AddImage(o, Art("UI/ButtonClose"), Hex(0xff4d5e));
    // The red tint stays only when the art is missing; white lets a found sprite show its own
    // colours.
    if (image->sprite()) image->SetColor(Color::White());
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

}  // namespace QuorvaneFighter::Scenes::Parts
