// The fight's content on its own: an arena, the crowd, the player's hands and the enemies under
// the animation preview, with the game's command line and the preview's own flags.
#include <cstdio>
#include <string>
#include <vector>

#include "content/preview/FightersPreview.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"

int main(int argc, char** argv) {
    using namespace QuorvaneFighter::Content::Preview;
    std::vector<std::string> args(argv + 1, argv + argc);
    PreviewOptions preview;
    if (const std::string error = TakePreviewFlags(args, preview); !error.empty()) {
        std::fprintf(stderr, "quorvane-fighters: %s\n\n%s", error.c_str(), PreviewUsage().c_str());
        return 2;
    }
    const platform::app::ParseResult parsed = platform::app::ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quorvane-fighters: %s\n\n%s%s", parsed.error.c_str(),
                     platform::app::Usage().c_str(), PreviewUsage().c_str());
        return 2;
    }
    const platform::app::LaunchOptions& options = parsed.options;
    if (options.help) {
        std::fputs(platform::app::Usage().c_str(), stdout);
        std::fputs(PreviewUsage().c_str(), stdout);
        return 0;
    }
    platform::Engine engine;
    RegisterFightersScene(preview);
    const auto boot = [&engine] { engine.LoadSceneAsync(kFightersScene); };
    return options.headless ? platform::app::RunHeadless(options, boot)
                            : platform::app::RunWindowed(options, boot);
}
