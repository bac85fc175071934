/*
 * Shows a full-screen ad card that pays a reward once its countdown ends. Show builds the card,
 * stops game time and starts the countdown; Update then counts down in unscaled time and reports
 * the reward. Close may come at any moment: it restores the time scale, destroys the card and
 * reports the closing, and closing early means the reward callback is not called. Refresh copies
 * the countdown's state into the widgets that Build kept. The time scale is held from Show until
 * Close or OnDestroy, whichever comes first.
 */
#include "platform/sdk/AdPlaceholderCard.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/sdk/AdCardArt.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiFactory.h"

namespace platform::sdk {
namespace {

using namespace platform::ui;

// Panel layout in reference units (1080 × 1920), from the panel's top edge.
constexpr glm::vec2 kPanelSize{940, 1380};
constexpr float kRingSize = 360;

Text* Label(Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
            glm::vec2 size, float fontSize, const Color& color, bool bold) {
    GameObject* o = NewUiObject(name, &parent);
    Place(RectOf(*o), anchor, position, size);
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetBold(bold);
    return text;
}

Image* Picture(Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, render::SpritePtr sprite, const Color& color = Color::White()) {
    GameObject* o = NewUiObject(name, &parent);
    Place(RectOf(*o), anchor, position, size);
    auto* image = o->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    return image;
}

}  // namespace

AdPlaceholderCard* AdPlaceholderCard::Show(float seconds, Callbacks callbacks) {
    GameObject* root = NewUiObject("Rewarded Video", nullptr);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    root->AddComponent<GraphicRaycaster>();
    // Keeps the card, with its callbacks and the held time scale, through a scene change.
    GameObject::DontDestroyOnLoad(root);

    auto* card = root->AddComponent<AdPlaceholderCard>();
    // Zero or negative seconds give a card that earns its reward on the first Update.
    card->duration_ = seconds > 0 ? seconds : 0;
    card->remaining_ = card->duration_;
    card->callbacks_ = std::move(callbacks);
    card->Build();
    // Read before the scale is set to 0, or closing would restore a stopped game.
    card->savedTimeScale_ = Time::TimeScale();
    card->holdingTime_ = true;
    Time::SetTimeScale(0.0f);
    card->Refresh();
    return card;
}

void AdPlaceholderCard::Build() {
    Transform& root = transform();
    // The backdrop takes every touch, so nothing under the card can be pressed.
    GameObject* backdrop = NewUiObject("ImgBackdrop", &root);
    Stretch(RectOf(*backdrop));
    backdrop->AddComponent<Image>()->SetColor(
        {adcard::kBase.r, adcard::kBase.g, adcard::kBase.b, 0.94f});

    GameObject* panel = NewUiObject("ImgPanel", &root);
    Place(RectOf(*panel), {0.5f, 0.5f}, {0, 0}, kPanelSize);
    auto* face = panel->AddComponent<Image>();
    face->SetSprite(adcard::PanelSprite());
    // Sliced drawing keeps the sprite's 48-pixel corners in shape on a 940 × 1380 panel.
    face->SetType(Image::Type::Sliced);
    Transform& p = panel->transform();

    Label(p, "TxtSponsored", {0.5f, 1}, {0, -80}, {700, 60}, 34, adcard::kTextSoft, true)
        ->SetText("ADVERTISEMENT");
    Label(p, "TxtTitle", {0.5f, 1}, {0, -160}, {860, 100}, 72, adcard::kGold, true)
        ->SetText("QUORVANE FIGHTER");

    Image* promo =
        Picture(p, "BtnAdvertisement", {0.5f, 1}, {0, -460}, {760, 480}, adcard::PromoSprite());
    auto* promoButton = promo->gameObject().AddComponent<Button>();
    promoButton->onClick.AddListener([this] { Click(); });
    promoButton_ = promoButton;
    // A dark strip keeps the caption readable over the lit skyline.
    GameObject* strip = NewUiObject("ImgCaption", &promo->transform());
    Place(RectOf(*strip), {0.5f, 0}, {0, 46}, {560, 68});
    auto* stripImage = strip->AddComponent<Image>();
    stripImage->SetColor({adcard::kOutline.r, adcard::kOutline.g, adcard::kOutline.b, 0.8f});
    // Touches on the strip are left for the promo button it covers.
    stripImage->SetRaycastTarget(false);
    Label(strip->transform(), "TxtLearnMore", {0.5f, 0.5f}, {0, 0}, {560, 68}, 36, adcard::kText,
          true)
        ->SetText("Tap to learn more");

    Image* track = Picture(p, "ImgRingTrack", {0.5f, 0}, {0, 450}, {kRingSize, kRingSize},
                           adcard::RingSprite(), adcard::kOutline);
    track->SetRaycastTarget(false);
    Image* ring = Picture(p, "ImgRing", {0.5f, 0}, {0, 450}, {kRingSize, kRingSize},
                          adcard::RingSprite(), adcard::kGold);
    // The gold ring has the dark track's place and size, so the track shows where the fill has run
    // out.
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(2);  // top
    ring->SetFillClockwise(true);
    ring->SetRaycastTarget(false);
    ring_ = ring;
    number_ = Label(p, "TxtCountdown", {0.5f, 0}, {0, 450}, {kRingSize, kRingSize}, 190,
                    adcard::kGold, true);
    status_ = Label(p, "TxtStatus", {0.5f, 0}, {0, 150}, {860, 130}, 44, adcard::kTextSoft, true);

    // Top-right corner of the panel, half over its edge, as players expect it.
    Image* close = Picture(p, "BtnClose", {1, 1}, {-40, -40}, {136, 136}, adcard::CloseSprite());
    auto* closeButton = close->gameObject().AddComponent<Button>();
    // No transition, since Refresh colours this image itself to show whether closing pays.
    closeButton->transition = Selectable::Transition::None;
    closeButton->onClick.AddListener([this] { Close(); });
    closeImage_ = close;
    closeButton_ = closeButton;
    Label(p, "TxtClose", {1, 1}, {-40, -132}, {220, 50}, 30, adcard::kTextSoft, true)
        ->SetText("CLOSE");
}

void AdPlaceholderCard::Update() {
    if (closed_ || earned_) return;
    // Scaled time stands still while the card holds the scale at 0.
    remaining_ -= Time::UnscaledDeltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        // Set before the callback and checked at the top of Update, so the reward is reported only
        // once.
        earned_ = true;
        if (callbacks_.onRewarded) callbacks_.onRewarded();
    }
    Refresh();
}

void AdPlaceholderCard::Refresh() {
    // Rounds up, so 14.2 s left reads 15, and 0 appears only when the time is up.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    // The ring runs down with the countdown and closes again, full, once the reward is earned.
    if (Image* ring = ring_.Get()) {
        // With 14.2 of 15 s left the fill is 0.95. The test for a zero duration also avoids
        // dividing by it.
        ring->SetFillAmount(earned_ || duration_ <= 0 ? 1.0f : remaining_ / duration_);
    }
    // The texts change once a second, not every frame. The earned state passes even if the number
    // is the same, so the final look still gets set.
    if (seconds == shownSeconds_ && !earned_) return;
    shownSeconds_ = seconds;
    if (Text* number = number_.Get()) number->SetText(earned_ ? "✔" : std::to_string(seconds));
    if (Text* status = status_.Get()) {
        status->SetColor(earned_ ? adcard::kSuccess : adcard::kTextSoft);
        status->SetText(earned_ ? "REWARD EARNED!\nClose the video to collect it."
                                : "Reward in " + std::to_string(seconds) +
                                      " s\nClosing now gives no reward.");
    }
    // The close button lights up gold once closing pays.
    if (Image* close = closeImage_.Get()) close->SetColor(earned_ ? adcard::kGold : adcard::kMuted);
}

void AdPlaceholderCard::Close() {
    if (closed_) return;
    // Set first, so a second tap, or a call made from the callback, does nothing.
    closed_ = true;
    // Restored before onClosed runs, so the callback finds the game's own time scale.
    ReleaseTime();
    // The callback may destroy the provider; take it first.
    std::function<void()> onClosed = std::move(callbacks_.onClosed);
    callbacks_ = {};
    GameObject::Destroy(&gameObject());
    if (onClosed) onClosed();
}

// Only reports the tap: the countdown goes on and the card stays open.
void AdPlaceholderCard::Click() {
    if (!closed_ && callbacks_.onClicked) callbacks_.onClicked();
}

// The flag lets the scale be restored only once: an OnDestroy that follows Close must not
// overwrite a scale the game has set since.
void AdPlaceholderCard::ReleaseTime() {
    if (!holdingTime_) return;
    holdingTime_ = false;
    Time::SetTimeScale(savedTimeScale_);
}

// Covers a card destroyed without Close, which would otherwise leave the game stopped.
void AdPlaceholderCard::OnDestroy() {
    ReleaseTime();
}

}  // namespace platform::sdk
