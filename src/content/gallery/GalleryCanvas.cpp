/*
 * Lays out the gallery's widgets on one canvas. BuildCanvas makes the canvas and the shared
 * sprites, then calls one function for each group of widgets, which places its boxes at fixed
 * coordinates measured from the top left. The radial fill is handed back from Fills so that
 * GalleryMotion can turn it in each frame. Callbacks reach their labels through ObjectRef and test
 * it before use.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/art/CurrencyIcons.h"
#include "content/art/ItemIcons.h"
#include "content/art/Painter.h"
#include "content/gallery/Gallery.h"
#include "content/gallery/GalleryParts.h"
#include "content/gallery/GallerySprites.h"
#include "framework/collections/SimplePool.h"
#include "platform/core/EnumTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace QuorvaneFighter::Content::Gallery {

using namespace platform;
using namespace platform::ui;

// Anchor and pivot are both the parent's top left corner, and y is negated because UI space runs
// upwards while a Box counts down from the top. A box at x 40, top 340 is thus placed at (40,
// -340).
GameObject* Element(const char* name, Transform* parent, Box b) {
    GameObject* o = NewUiObject(name, parent);
    Place(RectOf(*o), {0, 1}, {b.x, -b.top}, {b.width, b.height}, {0, 1});
    return o;
}

namespace {

Image* AddImage(GameObject* o, unsigned rgb, float alpha = 1.0f) {
    auto* image = o->AddComponent<Image>();
    image->SetColor(Hex(rgb, alpha));
    return image;
}

// A rounded frame sprite sliced to the object's size, in one colour.
Image* AddFramedImage(GameObject* o, unsigned rgb, const render::SpritePtr& frame) {
    Image* image = AddImage(o, rgb);
    image->SetSprite(frame);
    // Slicing keeps the corners unstretched, so the same frame serves the wide button, the tall
    // panel and the list's cells.
    image->SetType(Image::Type::Sliced);
    image->SetPixelsPerUnitMultiplier(0.5f);
    return image;
}

Text* AddLabel(GameObject* parent, const char* name, std::string text, float size,
               TextAnchor align = TextAnchor::MiddleCenter, unsigned rgb = 0xffffff) {
    // The text gets a child object of its own, stretched over the parent with 16 units free at
    // left and right, so the parent can carry an image. Callers that need other margins stretch it
    // again.
    GameObject* o = NewUiObject(name, &parent->transform());
    Stretch(RectOf(*o), {16, 0, 16, 0});
    auto* label = o->AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetAlignment(align);
    label->SetColor(Hex(rgb));
    return label;
}

// Per-frame motion: the radial fill turns, and the frame-rate label is drawn.
class GalleryMotion : public Component {
  public:
    QF_COMPONENT_CLONE(GalleryMotion)
    ObjectRef<Image> radial;
    void Update() override {
        // Game time is kept in double until after the division, so the motion stays smooth after a
        // long run.
        const double t = Time::GameTimeAsDouble();
        if (Image* r = radial.Get()) {
            // The remainder keeps the fill from 0 up to but not including 1, then it jumps back to
            // empty. With a period of 4 seconds, t = 5 gives 0.25.
            r->SetFillAmount(static_cast<float>(std::fmod(t, kRadialPeriod) / kRadialPeriod));
        }
        // Unscaled time, so slowing or pausing the game doesn't change the rate shown. A zero
        // step, which would divide by zero, shows dashes.
        const float dt = Time::UnscaledDeltaTime();
        const std::string fps = dt > 0 ? fmt::format("{:.0f} FPS", 1.0f / dt) : "-- FPS";
        const float w = static_cast<float>(render::Screen::Width());
        // The label is 100 wide and starts 110 from the right edge, leaving a margin of 10. Drawn
        // anew in each frame with the current width, it follows a resized window.
        Gui::Label({w - 110, 8, 100, 24}, fps, GuiStyle{16, Color::White(), true});
    }
    // A copied canvas must turn its own fill; without the remapping the copy would go on driving
    // the original's image.
    void RemapReferences(const CloneMap& map) override { radial = map.Map(radial); }
};

void TitleAndRichText(Transform* root, const SpriteSetPtr& icons) {
    GameObject* bar = Element("TitleBar", root, {0, 0, 1080, 150});
    AddImage(bar, kTitleBarColor);
    Text* title = AddLabel(bar, "Title", "界面画廊 · 工具箱演示", 60);
    title->SetBold(true);

    GameObject* rich = Element("RichText", root, {40, 170, 1000, 150});
    // Puts named and hex colours, inline sprites, a bold tag and a line break into one text. The
    // sprite numbers index the set made in BuildCanvas, so the order there decides which icon
    // follows which word.
    Text* text = AddLabel(rich, "Text",
                          "<color=red>红色</color> 与 <color=#8982AD>紫色</color> 金币 <sprite=0> "
                          "宝石 <sprite=1> <b>不认识的标签</b>\n第二行：中文自动换行与对齐",
                          42, TextAnchor::UpperLeft);
    text->SetSpriteAsset(icons);
}

void PressButton(Transform* root, const render::SpritePtr& frame) {
    GameObject* o = Element("BtnPress", root, {40, 340, 420, 150});
    AddFramedImage(o, kPressColor, frame);
    auto* button = o->AddComponent<Button>();
    AddLabel(o, "Label", "点我", 56);

    GameObject* counter = Element("LblClicks", root, {500, 340, 540, 150});
    Text* label = AddLabel(counter, "Text", "点击次数：0", 48, TextAnchor::MiddleLeft);
    // The count has to outlive this function, so the listener shares ownership of it, and copies
    // of the listener go on with the same number.
    auto clicks = std::make_shared<int>(0);
    ObjectRef<Text> target(label);
    button->onClick.AddListener([clicks, target] {
        // The count goes up inside the test, so clicks after the label is gone are neither shown
        // nor counted.
        if (Text* t = target.Get()) t->SetText(fmt::format("点击次数：{}", ++*clicks));
    });
}

Image* Fills(Transform* root) {
    const render::SpritePtr disc = Disc(Color::White());
    GameObject* back = Element("RadialBack", root, {40, 520, 200, 200});
    AddImage(back, kTrackColor)->SetSprite(disc);
    // Same box as the disc behind it and created later, so it draws on top and the track colour
    // shows where the fill has not yet come.
    GameObject* radialObject = Element("RadialFill", root, {40, 520, 200, 200});
    Image* radial = AddImage(radialObject, kRadialColor);
    radial->SetSprite(disc);
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillOrigin(2);
    radial->SetFillAmount(0);
    // Pure decoration, so it is kept out of pointer hits.
    radial->SetRaycastTarget(false);

    GameObject* track = Element("BarBack", root, {280, 560, 760, 60});
    AddImage(track, kTrackColor);
    GameObject* fill = NewUiObject("BarFill", &track->transform());
    Stretch(RectOf(*fill));
    Image* bar = AddImage(fill, kBarColor);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // Fixed at 0.65 of the track, about 494 of its 760 units.
    bar->SetFillAmount(0.65f);
    return radial;
}

void SliderRow(Transform* root) {
    GameObject* o = Element("Slider", root, {280, 650, 760, 60});
    AddImage(o, kTrackColor);
    GameObject* fill = NewUiObject("Fill", &o->transform());
    Stretch(RectOf(*fill));
    // Fill and handle both ignore the pointer, so a press on either lands on the track's image, on
    // the object that carries the Slider.
    AddImage(fill, kSliderFillColor)->SetRaycastTarget(false);
    GameObject* handle = NewUiObject("Handle", &o->transform());
    // At 96 high the handle stands out 18 units above and below the 60 unit track.
    Place(RectOf(*handle), {0, 0.5f}, {0, 0}, {44, 96});
    AddImage(handle, 0xffffff)->SetRaycastTarget(false);
    auto* slider = o->AddComponent<Slider>();
    slider->fillRect = &RectOf(*fill);
    slider->handleRect = &RectOf(*handle);
    slider->SetValue(0.4f);
}

void EditRow(Transform* root) {
    GameObject* o = Element("InputField", root, {40, 760, 460, 120});
    AddImage(o, 0xf4f5fb);
    auto* field = o->AddComponent<InputField>();
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 6;
    // Typed text and placeholder lie in the same box with the same alignment, so the number
    // appears where the hint stood.
    field->textComponent = AddLabel(o, "Text", "", 48, TextAnchor::MiddleLeft, 0x1b1f3b);
    field->placeholder =
        AddLabel(o, "Placeholder", "输入数字", 44, TextAnchor::MiddleLeft, 0x8a8fae);

    GameObject* echo = Element("LblEdit", root, {520, 760, 520, 120});
    ObjectRef<Text> shown(AddLabel(echo, "Text", "结束编辑：—", 44, TextAnchor::MiddleLeft));
    field->onEndEdit.AddListener([shown](const std::string& value) {
        // An empty entry is shown as a dash, the same as before the first edit.
        if (Text* t = shown.Get()) t->SetText("结束编辑：" + (value.empty() ? "—" : value));
    });

    GameObject* drop = Element("Dropdown", root, {40, 900, 1000, 110});
    AddImage(drop, kDropdownColor);
    auto* dropdown = drop->AddComponent<Dropdown>();
    dropdown->options = {"选项一 · One", "选项二 · Two", "选项三 · Three"};
    dropdown->captionText = AddLabel(drop, "Label", "", 46, TextAnchor::MiddleLeft);
    // The caption starts out empty, so options and caption are set before the first option is
    // chosen. No change event is sent for this initial choice.
    dropdown->SetValueWithoutNotify(0);
}

void ScrollList(Transform* root, const render::SpritePtr& frame) {
    // Two thirds of the width: the crate panel stands beside it.
    GameObject* view = Element("ScrollView", root, {40, 1030, 660, 400});
    AddImage(view, kScrollColor);
    view->AddComponent<RectMask2D>();
    GameObject* content = NewUiObject("Content", &view->transform());
    RectTransform& rt = RectOf(*content);
    // Anchored along the view's top edge with the pivot at the top: the content takes the view's
    // width and grows downwards, so the list starts at its first row.
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 0});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {300, 140};
    grid->spacing = {20, 20};
    grid->padding = {10, 10, 20, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Two cells and a gap take 620 of the view's 660 units. The 30 cells make 15 rows, 15 * 140 +
    // 14 * 20 = 2380 high before padding, far more than the 400 on show, so there is plenty to
    // scroll.
    grid->constraintCount = 2;
    content->AddComponent<ContentSizeFitter>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = &rt;

    // Cells come from a pool of copies of one hidden template, as the game's card lists do.
    GameObject* cell = NewUiObject("Cell", &view->transform());
    AddFramedImage(cell, 0xffffff, frame);
    GameObject* icon = NewUiObject("Icon", &cell->transform());
    Place(RectOf(*icon), {0, 0.5f}, {16, 0}, {112, 112}, {0, 0.5f});
    icon->AddComponent<Image>()->SetPreserveAspect(true);
    Text* caption = AddLabel(cell, "Text", "", 40, TextAnchor::MiddleCenter, 0x10142c);
    // The icon covers x = 16 to 128, so the caption's left margin is widened from 16 to 130 to
    // keep the words off it.
    Stretch(RectOf(caption->gameObject()), {130, 0, 12, 0});
    cell->SetActive(false);
    // The game's item icons, drawn once and shared round the cards.
    const auto& items = platform::EnumTraits<ItemIdentifier>::members;
    std::vector<render::SpritePtr> icons;
    // Starts at 1 and so leaves out the first member of the enum. At least one more must exist,
    // since the cells below take a remainder by the number of icons.
    for (std::size_t i = 1; i < items.size(); ++i) icons.push_back(DrawItemIcon(items[i].value));
    for (int i = 0; i < kScrollCells; ++i) {
        GameObject* copy =
            BaseFeatures::SimplePool::Spawn(cell, glm::vec3(0), glm::quat(1, 0, 0, 0), &rt, true);
        copy->SetName(fmt::format("Cell {}", i + 1));
        const float hue = static_cast<float>(i) / kScrollCells;
        // Three sine waves about a third of a turn apart give a different tint to each cell. Red
        // stays within 0.15 to 0.95, green 0.25 to 0.95 and blue 0.35 to 0.95, so no channel needs
        // clamping. The first cell comes out near (0.55, 0.91, 0.40).
        copy->GetComponent<Image>()->SetColor({0.55f + 0.4f * std::sin(6.283f * hue),
                                               0.6f + 0.35f * std::sin(6.283f * (hue + 0.33f)),
                                               0.65f + 0.3f * std::sin(6.283f * (hue + 0.66f)), 1});
        // The children are found by the names given to the template above, and the result is used
        // unchecked: rename one there and it must be renamed here.
        copy->transform().Find("Text")->gameObject().GetComponent<Text>()->SetText(
            fmt::format("卡片 {}", i + 1));
        // The icons repeat in order when there are fewer of them than cells.
        copy->transform().Find("Icon")->gameObject().GetComponent<Image>()->SetSprite(
            icons[static_cast<std::size_t>(i) % icons.size()]);
    }
}

// The panel the crate model of the canvas above stands on.
void CratePanel(Transform* root, const render::SpritePtr& frame) {
    GameObject* panel = Element("CratePanel", root, {720, 1030, 320, 400});
    AddFramedImage(panel, kCratePanelColor, frame);
    // This box counts from the panel's corner, not the canvas's: it ends at 390 of the panel's
    // 400, which leaves the space above for the crate.
    GameObject* caption = Element("Caption", &panel->transform(), {0, 330, 320, 60});
    AddLabel(caption, "Text", "稀有宝箱", 40);
}

void HoleAndGroups(Transform* root) {
    GameObject* target = Element("BtnHole", root, {110, 1485, 340, 130});
    AddImage(target, kHoleTargetColor);
    target->AddComponent<Button>();
    AddLabel(target, "Label", "洞里", 48, TextAnchor::MiddleCenter, 0x1b1f3b);

    // Made after the button, so it draws over it. The button sits in the middle, with 70 units of
    // overlay to its left and right and 35 above and below.
    GameObject* overlayObject = Element("Overlay", root, {40, 1450, 480, 200});
    auto* overlay = overlayObject->AddComponent<HoleOverlay>();
    overlay->SetColor({0, 0, 0, kOverlayAlpha});
    GameObject* hole = NewUiObject("Unmask", &overlayObject->transform());
    hole->AddComponent<Image>();
    auto* mask = hole->AddComponent<HoleMask>();
    mask->SetShape(RoundedFrame());
    // The hole takes its place from the button's rectangle, so the button can move without new
    // numbers here.
    mask->fitTarget = &RectOf(*target);
    // The tutorial lets touches through once it points at the button.
    mask->HoleImage()->SetRaycastTarget(false);

    GameObject* faded = Element("GroupFaded", root, {560, 1450, 480, 100});
    // The group's alpha fades image and label together, while their own colours stay opaque.
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    AddImage(faded, 0xffffff);
    AddLabel(faded, "Label", "半透明组", 44, TextAnchor::MiddleCenter, 0x1b1f3b);
}

}  // namespace

void BuildCanvas() {
    GameObject* canvasObject = NewUiObject("Gallery Canvas", nullptr);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* root = &canvasObject->transform();

    const render::SpritePtr frame = RoundedFrame();
    auto icons = std::make_shared<SpriteSet>();
    // The order matters: the rich text asks for the gold coin as sprite 0 and the gem as sprite 1.
    icons->sprites = {DrawGold(), DrawGem()};

    TitleAndRichText(root, icons);
    PressButton(root, frame);
    Image* radial = Fills(root);
    SliderRow(root);
    EditRow(root);
    ScrollList(root, frame);
    CratePanel(root, frame);
    HoleAndGroups(root);
    // Added last because it needs the image that Fills returned.
    canvasObject->AddComponent<GalleryMotion>()->radial = radial;
}

}  // namespace QuorvaneFighter::Content::Gallery
