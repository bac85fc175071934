/*
 * Answers the dependency check and the configuration fetch from local data, always through a
 * queue, so no callback runs inside the call that asked for it. A fetch only stores the text it
 * read; it becomes the active configuration when ActivateAsync copies it.
 */
#include "services/CloudServices.h"

#include <fstream>
#include <sstream>

#include "platform/json/JsonText.h"

namespace QuorvaneFighter::Scripts::API::CloudServices {

std::shared_ptr<ICloudServices>& ICloudServices::Current() {
    static std::shared_ptr<ICloudServices> services;
    return services;
}

LocalCloudServices::~LocalCloudServices() {
    if (platform::Engine* engine = engine_.Hooked()) engine->RemoveHook(hook_);
}

void LocalCloudServices::Later(std::function<void()> work) {
    // A newly seen engine needs its own hook. Work queued before that is dropped, since its frame
    // numbers were counted on another engine.
    if (platform::Engine* fresh = engine_.TakeNew()) {
        queue_.clear();
        hook_ = fresh->AddHook(platform::FramePhase::Callbacks, [this] {
            const std::int64_t frame = platform::Engine::Current().Time().frameCount;
            std::vector<Pending> due, later;
            // Work queued in frame 7 waits while the count is 7 and runs in frame 8.
            for (auto& p : queue_) (p.frame < frame ? due : later).push_back(std::move(p));
            // The queue is replaced before anything runs, so work that calls Later again adds to
            // the new queue and not to the list being walked.
            queue_ = std::move(later);
            for (auto& p : due) p.work();
        });
    }
    queue_.push_back(Pending{platform::Engine::Current().Time().frameCount, std::move(work)});
}

void LocalCloudServices::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    Later([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalCloudServices::FetchAsync(double, std::function<void(TaskState)> done) {
    Later([this, done = std::move(done)] {
        const std::filesystem::path file = dataDir_ / "remote_config.json";
        std::error_code ec;
        info_.FetchTime = platform::clock::DateTime::Now();
        if (!std::filesystem::exists(file, ec)) {
            fetched_.clear();
            info_.LastFetchStatus = FetchStatus::Success;
            done(TaskState::Completed);
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto parsed = platform::json::Parse(text.str(), error);
        // A file that won't open, bad JSON and JSON that is not an object all fail alike, and the
        // text of an earlier fetch is kept.
        if (!in || !parsed || !parsed->is_object()) {
            info_.LastFetchStatus = FetchStatus::Failure;
            info_.LastFetchFailureReason = FetchFailureReason::Error;
            done(TaskState::Faulted);
            return;
        }
        fetched_ = platform::json::Write(*parsed);
        info_.LastFetchStatus = FetchStatus::Success;
        done(TaskState::Completed);
    });
}

}  // namespace QuorvaneFighter::Scripts::API::CloudServices
