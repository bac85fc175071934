// The rewarded-video placeholder on its own: a busy game screen underneath, and the card shown
// as soon as a video has loaded (again a second after each close). Takes the game's command
// line, so `--ads` chooses the fill and `--screenshot F --at S` photographs it.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/RewardedVideoFactory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

using namespace platform;
using namespace platform::ui;

// Shows a video whenever one is ready and none has closed in the last second; the spinner turns
// on game time, so it stops while the card holds time.
class Demo : public Component {
  public:
    std::shared_ptr<sdk::IRewardedVideo> ads;
    ObjectRef<Image> spinner;
    ObjectRef<Text> clock;
    // Far enough back that the first video needn't wait: at time 0.5 the gap is already 10.5
    // seconds, over the limit of 1.
    double closedAt = -10.0;
    bool showing = false;

    void Update() override {
        if (Image* s = spinner.Get()) {
            // One turn takes two seconds of game time: at 3.5 the remainder is 1.5, which gives a
            // fill of 0.75.
            s->SetFillAmount(static_cast<float>(std::fmod(Time::GameTimeAsDouble(), 2.0) / 2.0));
        }
        if (Text* t = clock.Get()) {
            t->SetText("Game time " + std::to_string(static_cast<int>(Time::GameTime())) + " s");
        }
        // Real time, because the card sets the time scale to 0 and a pause measured in game time
        // would stretch with it.
        const double now = Time::UnscaledTime();
        if (!showing && ads->IsRewardedVideoAvailable() && now - closedAt > 1.0) {
            // Set before the call, because a package may raise showFailed inside it; set
            // afterwards, it would overwrite the handler's false and block further shows.
            showing = true;
            ads->ShowRewardedVideo();
        }
    }
};

void BuildScene(const std::shared_ptr<sdk::IRewardedVideo>& ads) {
    GameObject* root = NewUiObject("Game Canvas", nullptr);
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    GameObject* bg = NewUiObject("ImgBackground", &root->transform());
    Stretch(RectOf(*bg));
    bg->AddComponent<Image>()->SetColor({0.16f, 0.42f, 0.30f, 1});
    for (int i = 0; i < 8; ++i) {
        GameObject* stripe = NewUiObject("ImgStripe", &root->transform());
        // Centres run from 67.5 to 1012.5 in steps of 135, so eight columns span 1080 units, and a
        // width of 70 leaves gaps of 65.
        Place(RectOf(*stripe), {0, 1}, {135.0f * i + 67.5f, -960}, {70, 1920});
        stripe->AddComponent<Image>()->SetColor({0.9f, 0.35f + 0.07f * i, 0.2f, 1});
    }
    GameObject* spin = NewUiObject("ImgSpinner", &root->transform());
    Place(RectOf(*spin), {0.5f, 0}, {0, 200}, {200, 200});
    auto* spinner = spin->AddComponent<Image>();
    spinner->SetType(Image::Type::Filled);
    GameObject* label = NewUiObject("TxtClock", &root->transform());
    Place(RectOf(*label), {0.5f, 1}, {0, -90}, {1000, 100});
    auto* clock = label->AddComponent<Text>();
    clock->SetFontSize(64);
    clock->SetBold(true);

    auto* demo = root->AddComponent<Demo>();
    demo->ads = ads;
    demo->spinner = spinner;
    demo->clock = clock;
    // The video is also owned outside the scene, so its handlers may run after this component is
    // gone. They hold a checked reference instead of the raw pointer.
    ObjectRef<Demo> ref(demo);
    ads->closed.Subscribe([ref] {
        if (Demo* d = ref.Get()) {
            d->showing = false;
            // Starts the one-second pause that Update measures, on the same real-time clock.
            d->closedAt = Time::UnscaledTime();
        }
    });
    ads->showFailed.Subscribe([ref](const sdk::AdError&) {
        if (Demo* d = ref.Get()) d->showing = false;
    });
    ads->rewarded.Subscribe([] { Debug::Log("Rewarded video: reward earned"); });
    ads->loadFailed.Subscribe([ads](const sdk::AdError& e) {
        Debug::Log("Rewarded video: load failed (" + e.description + ")");
        // The placeholder clears its loading flag before raising this event, so the new request is
        // accepted, and its answer is queued for a later frame, so this doesn't recurse. With the
        // fail mode the first attempt fails and the second brings a video; with nofill the retries
        // go on for the whole run.
        ads->LoadRewardedVideo();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quorvane-ad-card: %s\n\n%s", parsed.error.c_str(),
                     app::Usage().c_str());
        // A bad command line exits with 2 and writes to stderr; asking for help exits with 0 and
        // writes to stdout.
        return 2;
    }
    const app::LaunchOptions& options = parsed.options;
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    // Must come before the video is made: without a current engine the placeholder raises
    // initializationCompleted inside its constructor, before the subscription below exists, and
    // the first load would never be requested.
    Engine engine;
    const std::shared_ptr<sdk::IRewardedVideo> ads = sdk::MakeRewardedVideo(options.ads);
    engine.RegisterScene("AdCard", [ads] { BuildScene(ads); });
    // Still in time, since the event is queued at construction and delivered only once frames run.
    ads->initializationCompleted.Subscribe([ads] { ads->LoadRewardedVideo(); });
    // Holds the engine by reference, which is fine because the engine lives until main returns.
    const auto boot = [&engine] { engine.LoadSceneAsync("AdCard"); };
    return options.headless ? app::RunHeadless(options, boot) : app::RunWindowed(options, boot);
}
