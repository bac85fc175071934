// The toolkit's demo on its own: the gallery scene in a window (or headless), with the game's
// command line. The render tests photograph it through this program.
#include <cstdio>
#include <string>
#include <vector>

#include "content/gallery/Gallery.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/core/Engine.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const platform::app::AppInfo app{"Quorvane Fighter: widget gallery", "quorvane-gallery",
                                     "quorvane-fighter", "The UI toolkit's widget gallery."};
    const platform::app::ParseResult parsed = platform::app::ParseCommandLine(args, app);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quorvane-gallery: %s\n\n%s", parsed.error.c_str(),
                     platform::app::Usage(app).c_str());
        return 2;
    }
    const platform::app::LaunchOptions& options = parsed.options;
    if (options.help) {
        std::fputs(platform::app::Usage(app).c_str(), stdout);
        return 0;
    }
    platform::Engine engine;
    QuorvaneFighter::Content::RegisterGallery(engine);
    const auto boot = [&engine] { engine.LoadSceneAsync(QuorvaneFighter::Content::kGalleryScene); };
    return options.headless ? platform::app::RunHeadless(options, boot)
                            : platform::app::RunWindowed(options, boot);
}
