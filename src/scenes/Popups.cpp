/*
 * Builds the daily reward, rating and shop screens under the home canvas, each as a full-size root
 * that starts inactive. BuildHomePopups draws the shared sprites once and passes them to each
 * builder, which puts its tree together from the small helpers for placing, pictures, labels and
 * buttons. Positions are mostly offsets from the parent's centre with y upwards, and siblings
 * added later are drawn on top, so the order of creation matters. At the end the shortage popup,
 * which must already be on the canvas, is linked to the shop and given the currency icons.
 */
#include "scenes/Popups.h"

#include <string>

#include <fmt/format.h>

#include "content/art/CurrencyIcons.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/UiSprites.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/InventoryScene.h"
#include "screens/PanelShop.h"
#include "screens/PopupDailyReward.h"
#include "screens/PopupNotEnough.h"
#include "screens/PopupRateUs.h"

namespace QuorvaneFighter::Scenes {

using namespace platform;
using namespace platform::ui;
using Content::Hex;
namespace Palette = Content::Palette;
namespace UI = Scripts::UI;

namespace {

// The pieces every popup shares, drawn once per build.
struct Art {
    render::SpritePtr panel = Content::DrawPanel();
    render::SpritePtr dark = Content::DrawPanelDark();
    render::SpritePtr card = Content::DrawCard();
    // The names here rely on the order of ButtonStyles: entries 0, 1 and 2 are used as green, blue
    // and cyan. Reordering that table would swap the buttons' looks in the popups.
    render::SpritePtr green = Content::DrawButton(Content::ButtonStyles()[0]);
    render::SpritePtr blue = Content::DrawButton(Content::ButtonStyles()[1]);
    render::SpritePtr cyan = Content::DrawButton(Content::ButtonStyles()[2]);
    render::SpritePtr close = Content::DrawClose();
    render::SpritePtr star = Content::DrawStar(true);
    render::SpritePtr starEmpty = Content::DrawStar(false);
    render::SpritePtr check = Content::DrawCheck();
    render::SpritePtr gold = Content::DrawGold();
    render::SpritePtr gem = Content::DrawGem();
    render::SpritePtr fragment = Content::DrawFragment();
};

// Centred on a point of the parent (offsets from its centre), in reference units.
GameObject* At(const std::string& name, Transform& parent, glm::vec2 centre, glm::vec2 size) {
    GameObject* o = NewUiObject(name, &parent);
    Place(RectOf(*o), {0.5f, 0.5f}, centre, size);
    return o;
}

GameObject* Filling(const std::string& name, Transform& parent) {
    GameObject* o = NewUiObject(name, &parent);
    Stretch(RectOf(*o));
    return o;
}

// A sliced picture stretches to its rectangle, while a plain one keeps its proportions inside it.
// The sprite may be null, as for the reward icons that DailyReward leaves to be filled later.
Image* Picture(GameObject* o, const render::SpritePtr& sprite, bool sliced = false) {
    auto* image = o->AddComponent<Image>();
    image->SetSprite(sprite);
    if (sliced) {
        image->SetType(Image::Type::Sliced);
    } else {
        image->SetPreserveAspect(true);
    }
    return image;
}

// Alignment is not set here, so these labels keep the default of Text.
Text* Label(const std::string& name, Transform& parent, glm::vec2 centre, glm::vec2 size,
            std::string text, float fontSize, unsigned rgb = Palette::kText, bool bold = true) {
    GameObject* o = At(name, parent, centre, size);
    auto* label = o->AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(Hex(rgb));
    label->SetBold(bold);
    return label;
}

Button* PushButton(const std::string& name, Transform& parent, glm::vec2 centre, glm::vec2 size,
                   const render::SpritePtr& sprite, std::string caption, float fontSize = 60,
                   float captionShift = 0) {
    GameObject* o = At(name, parent, centre, size);
    Picture(o, sprite, true);
    auto* button = o->AddComponent<Button>();
    // The caption gets the button's full size and is raised by 8 units, which centres it on the
    // face above the lower lip.
    Label("txtLabel", o->transform(), {captionShift, 8}, size, std::move(caption), fontSize);
    return button;
}

// The popup's root: a full-screen dim backdrop that swallows touches meant for the home screen.
GameObject* PopupRoot(const char* name, Transform& canvas) {
    GameObject* root = Filling(name, canvas);
    // Off before the caller adds the popup's component, so that it cannot wake in a half-built
    // tree; PopupRate adds its component before the stars exist.
    root->SetActive(false);
    root->AddComponent<Image>()->SetColor(Hex(Palette::kOutline, 0.72f));
    return root;
}

GameObject* Body(Transform& root, glm::vec2 size, const Art& art, const std::string& title) {
    GameObject* container = At("Container", root, {0, 0}, size);
    Picture(container, art.panel, true);
    // The ribbon's centre lies 20 below the panel's top edge, so it overlaps that edge. For the
    // 1560-high daily panel the edge is at 780 and the ribbon spans 685 to 835, standing out by
    // 55.
    GameObject* ribbon = At("imgTitle", container->transform(), {0, size.y / 2 - 20}, {620, 150});
    Picture(ribbon, art.blue, true);
    Label("txtTitle", ribbon->transform(), {0, 8}, {600, 130}, title, 70);
    return container;
}

// One day of the calendar: the card, the claim-today glow behind it, and the claimed cover.
GameObject* DayCard(Transform& container, int day, glm::vec2 centre, glm::vec2 size,
                    const Art& art) {
    GameObject* o = At(fmt::format("Day_{0}", day), container, centre, size);
    // Made before the card so that it is drawn behind it. Being 36 larger each way, it shows as an
    // 18-unit rim on every side.
    GameObject* glow = At("AvailableNow", o->transform(), {0, 0}, size + glm::vec2(36, 36));
    Picture(glow, art.card, true)->SetColor(Hex(Palette::kGold));
    Picture(At("imgCard", o->transform(), {0, 0}, size), art.card, true);
    Label("txtDay", o->transform(), {0, size.y / 2 - 48}, {size.x - 20, 70}, "", 46,
          Palette::kOutline);
    return o;
}

// Call this after the day's other children are made: the cover is drawn over its earlier siblings,
// and anything added later would lie on top of it.
void ClaimedCover(GameObject* day, glm::vec2 size, const Art& art) {
    GameObject* cover = At("Collected", day->transform(), {0, 0}, size);
    cover->AddComponent<Image>()->SetColor(Hex(Palette::kOutline, 0.62f));
    Picture(At("imgCheck", cover->transform(), {0, 0}, {150, 150}), art.check);
    cover->SetActive(false);
}

void DailyReward(Transform& canvas, const Art& art) {
    GameObject* root = PopupRoot(kDailyRewardName, canvas);
    const glm::vec2 bodySize{1000, 1560};
    Transform& container = Body(root->transform(), bodySize, art, "每日奖励")->transform();
    Label("txtHint", container, {0, 610}, {900, 70}, "每天登录领取奖励，连续七天", 40,
          Palette::kTextSoft, false);

    const glm::vec2 small{280, 340};
    for (int i = 1; i <= 6; ++i) {
        // Days 1 to 3 fill the upper row and 4 to 6 the lower. Day 5 gives column 1 and row 1, so
        // its centre is (0, -40). With 280 by 340 cards the steps leave gaps of 30 across and 50
        // down.
        const int column = (i - 1) % 3, row = (i - 1) / 3;
        const glm::vec2 centre{-310.0f + 310.0f * column, 350.0f - 390.0f * row};
        // Packages count from 0 and days from 1.
        const auto& package = UI::PopupDailyReward::Packages()[i - 1];
        GameObject* day = DayCard(container, i, centre, small, art);
        // Gold wins over gems if a package has both. The nullptr branch makes the whole expression
        // a temporary, which the const reference keeps alive until the end of this loop pass.
        const render::SpritePtr& icon = package.Gold > 0  ? art.gold
                                        : package.Gem > 0 ? art.gem
                                                          : nullptr;  // the item's, at creation
        Picture(At("Icon", day->transform(), {0, 10}, {150, 150}), icon);
        if (package.Fragment > 0) {
            Picture(At("imgFragmentMark", day->transform(), {62, -40}, {70, 70}), art.fragment);
        }
        // Tests in the same order as the icon above; change both together, or the amount's colour
        // will not match its picture.
        const unsigned colour = package.Gold > 0  ? Palette::kGold
                                : package.Gem > 0 ? Palette::kGem
                                                  : Palette::kFragment;
        GameObject* well = At("imgAmount", day->transform(), {0, -124}, {230, 64});
        Picture(well, art.dark, true);
        Label("txtAmount", well->transform(), {0, 0}, {220, 64}, "", 46, colour);
        ClaimedCover(day, small, art);
    }

    const glm::vec2 wide{900, 300};
    // Day 7 takes the full width under the grid: its upper edge is at -270, 60 below the second
    // row's lower edge at -210.
    GameObject* last = DayCard(container, 7, {0, -420}, wide, art);
    Picture(At("Fragment", last->transform(), {-300, -24}, {190, 190}), nullptr);
    Picture(At("imgFragmentMark", last->transform(), {-225, -90}, {80, 80}), art.fragment);
    // `sprite` points into the shared set, which outlives the table, so no sprite handle is copied
    // here.
    struct Line {
        const char* icon;
        const char* text;
        const render::SpritePtr* sprite;
        unsigned colour;
    };
    const Line lines[] = {{"imgGold", "txtGold", &art.gold, Palette::kGold},
                          {"imgGem", "txtGem", &art.gem, Palette::kGem},
                          {"imgFragment", "txtFragment", &art.fragment, Palette::kFragment}};
    for (int k = 0; k < 3; ++k) {
        // Gives 60 left of centre, then 140 and 340 to the right. The last 190-wide label ends at
        // 435, inside the card's half width of 450.
        const float x = -60.0f + 200.0f * k;
        Picture(At(lines[k].icon, last->transform(), {x, -10}, {100, 100}), *lines[k].sprite);
        Label(lines[k].text, last->transform(), {x, -95}, {190, 64}, "", 48, lines[k].colour);
    }
    ClaimedCover(last, wide, art);

    PushButton("btnClaim", container, {0, -680}, {480, 150}, art.green, "领取", 66);
    root->AddComponent<UI::PopupDailyReward>();
}

void PopupRate(Transform& canvas, const Art& art) {
    GameObject* root = PopupRoot(kPopupRateName, canvas);
    Transform& container = Body(root->transform(), {920, 860}, art, "给我们评分")->transform();
    Label("txtQuestion", container, {0, 190}, {820, 150}, "喜欢这款游戏吗？\n给我们五星好评吧！",
          48, Palette::kText, false)
        ->SetLineSpacing(1.2f);
    GameObject* row = At("ContainStars", container, {0, -20}, {850, 170});
    // Added before the stars because each star's click handler needs a reference to it.
    auto* popup = root->AddComponent<UI::PopupRateUs>();
    for (int k = 0; k < UI::PopupRateUs::kStars; ++k) {
        // Steps of 170 leave 10 units between stars 160 wide. The start at -340 centres a row of
        // five, from -340 to 340; another count needs another start.
        GameObject* star = At(fmt::format("Star_{0}", k + 1), row->transform(),
                              {-340.0f + 170.0f * k, 0}, {160, 160});
        Picture(star, art.starEmpty);
        // The filled star lies over the empty one and ignores touches, so they reach the star
        // object that carries the button.
        Picture(At("StarActive", star->transform(), {0, 0}, {160, 160}), art.star)
            ->SetRaycastTarget(false);
        ObjectRef<UI::PopupRateUs> target(popup);
        // The handler passes the index from 0, though the names count from 1: Star_1 reports 0. A
        // popup that no longer exists is skipped.
        star->AddComponent<Button>()->onClick.AddPersistentListener([target, k] {
            if (auto* p = target.Get()) p->StartOnClick(k);
        });
    }
    PushButton("btnSubmit", container, {0, -260}, {460, 150}, art.green, "提交", 66);
}

// Unlike the other two, the shop has an opaque background and covers the home screen completely.
// Its root is returned so that the shortage popup can be pointed at it.
GameObject* Shop(Transform& canvas, const Art& art) {
    GameObject* root = NewUiObject(kPanelShopName, &canvas);
    Stretch(RectOf(*root));
    root->SetActive(false);
    root->AddComponent<Image>()->SetColor(Hex(Palette::kBase));

    // Centred at 860 and 200 high, the bar spans 760 to 960, the top of a 1920-high canvas. The
    // scroll view's top inset of 200 matches it; change the two together.
    GameObject* bar = At("imgTopBar", root->transform(), {0, 860}, {1080, 200});
    bar->AddComponent<Image>()->SetColor(Hex(Palette::kPanel));
    Label("txtShop", bar->transform(), {0, 0}, {600, 160}, "商店", 84);

    GameObject* view = NewUiObject("Scroll View", &root->transform());
    Stretch(RectOf(*view), {0, 0, 0, 200});
    view->AddComponent<RectMask2D>();
    // Fully transparent, but still a graphic that touches can hit, so a drag that begins between
    // the cards can scroll the view.
    view->AddComponent<Image>()->SetColor(Hex(Palette::kBase, 0.0f));
    GameObject* content = NewUiObject("Content", &view->transform());
    // Hung from the view's top edge. On a 1920-high canvas the view is 1720 high, so the 1900 of
    // content leaves 180 to scroll. The cards inside are placed from the content's centre: the
    // logo's upper edge is 710 + 210 = 920, 30 below the top at 950.
    Place(RectOf(*content), {0.5f, 1}, {0, 0}, {1080, 1900}, {0.5f, 1});

    GameObject* logo = At("Logo", content->transform(), {0, 710}, {960, 420});
    Picture(logo, art.card, true);
    Picture(At("imgGoldPile", logo->transform(), {-300, 0}, {240, 240}), art.gold);
    Picture(At("imgGemPile", logo->transform(), {300, 0}, {200, 200}), art.gem);
    Label("txtLogo", logo->transform(), {0, 40}, {420, 120}, "金币商店", 76, Palette::kOutline);
    Label("txtSlogan", logo->transform(), {0, -100}, {440, 80}, "看视频，领金币", 44,
          Palette::kGold, false);

    GameObject* offer = At("PanelSpecialOffer", content->transform(), {0, 130}, {960, 640});
    Picture(offer, art.panel, true);
    Label("txtOffer", offer->transform(), {0, 250}, {800, 90}, "特别优惠", 60, Palette::kGold);
    GameObject* item = At("ShopItem_FreeGold", offer->transform(), {0, -40}, {520, 460});
    Picture(item, art.card, true);
    Picture(At("Icon", item->transform(), {0, 110}, {170, 170}), art.gold);
    Label("TxtQuantity", item->transform(), {0, 0}, {400, 72}, "", 64, Palette::kOutline);
    Button* buy = PushButton("BtnBuy", item->transform(), {0, -160}, {400, 130}, art.green,
                             "免费 · 看视频", 48);

    Label("txtComingSoon", content->transform(), {0, -350}, {900, 70}, "更多商品，敬请期待", 42,
          Palette::kTextSoft, false);

    // Made after the bar and the scroll view, so it is drawn above both and gets the touch first.
    GameObject* closeObject = At("btnClose", root->transform(), {460, 860}, {112, 112});
    Picture(closeObject, art.close);
    auto* close = closeObject->AddComponent<Button>();

    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = &RectOf(*content);
    // Leaves only vertical scrolling, as the content is as wide as the reference canvas.
    scroll->horizontal = false;

    auto* shop = root->AddComponent<UI::PanelShop>();
    // The quantity label is found again by name and used without a null check, so this name must
    // match the one given to Label above.
    shop->SpecialOffer.push_back(
        {ObjectRef<Text>(item->transform().Find("TxtQuantity")->gameObject().GetComponent<Text>()),
         ObjectRef<Button>(buy)});
    ObjectRef<UI::PanelShop> target(shop);
    // Closing goes through the shop's own OnDeActive with a duration of 0.3, and is skipped if the
    // shop has been destroyed.
    close->onClick.AddPersistentListener([target] {
        if (auto* s = target.Get()) s->OnDeActive(0.3f);
    });
    return root;
}

}  // namespace

void BuildHomePopups(Transform& homeCanvas) {
    const Art art;
    DailyReward(homeCanvas, art);
    PopupRate(homeCanvas, art);
    GameObject* shop = Shop(homeCanvas, art);
    // Links the shop, now that it exists, to a popup built elsewhere. If that popup or its
    // component is absent the step is skipped, and the three screens above still work.
    if (Transform* shortage = homeCanvas.Find(kShortagePopupName)) {
        if (auto* popup = shortage->gameObject().GetComponent<UI::PopupNotEnough>()) {
            popup->Shop = ObjectRef<Transform>(&shop->transform());
            popup->IconGold = art.gold;
            popup->IconGem = art.gem;
        }
    }
}

}  // namespace QuorvaneFighter::Scenes
