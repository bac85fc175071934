/*
 * Runs a chain of callbacks started by the constructor: the dependency check, then the fetch, then
 * activation. Each callback holds only weak references, so it can find the controller or the
 * package gone and stop. The step that activates goes by the package's own fetch record and not by
 * the state passed to the callback, which is only logged.
 */
#include "services/CloudServicesController.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace QuorvaneFighter::Scripts::API::CloudServices {

void CloudServicesController::Initialize() {
    instance_.reset(new CloudServicesController());
}

CloudServicesController& CloudServicesController::Instance() {
    // The first use also starts the whole chain, unless Initialize was called earlier.
    if (!instance_) Initialize();
    return *instance_;
}

CloudServicesController::CloudServicesController() {
    std::shared_ptr<ICloudServices> services = ICloudServices::Current();
    // Without a package the status stays UnavailableOther and no fetch is ever started by this
    // instance.
    if (!services) {
        platform::Debug::LogError("Could not resolve all cloud service dependencies: " +
                                  platform::EnumToString(dependencyStatus_));
        return;
    }
    // The answer may come after the controller is gone (tests); it then does nothing. It goes on
    // with the package that gave it, whichever is current by then; the package is held weakly,
    // since it keeps the callback until it answers.
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<ICloudServices> asked = services;
    services->CheckAndFixDependenciesAsync([this, alive, asked](DependencyStatus status) {
        // This test must come before any member is touched, because the captured this pointer
        // dangles once the controller is destroyed. Its alive_ member dies with it and so expires
        // the weak pointer.
        if (alive.expired()) return;
        dependencyStatus_ = status;
        if (status != DependencyStatus::Available) {
            platform::Debug::LogError("Could not resolve all cloud service dependencies: " +
                                      platform::EnumToString(status));
            return;
        }
        if (std::shared_ptr<ICloudServices> package = asked.lock()) {
            Fetch(package);
        } else {
            platform::Debug::LogError(
                "The cloud services were shut down before the remote config could be fetched");
        }
    });
}

void CloudServicesController::Fetch(const std::shared_ptr<ICloudServices>& services) {
    platform::Debug::Log("Fetching data...");
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<ICloudServices> asked = services;
    services->FetchAsync(0.0, [this, alive, asked](TaskState state) {
        // The temporary from lock() lives until the call returns, so the package can't be
        // destroyed while OnFetched uses the raw pointer. A package already gone arrives as null.
        if (!alive.expired()) OnFetched(asked.lock().get(), state);
    });
}

void CloudServicesController::OnFetched(ICloudServices* services, TaskState state) {
    switch (state) {
        case TaskState::Canceled:
            platform::Debug::Log("Fetch canceled.");
            break;
        case TaskState::Faulted:
            platform::Debug::Log("Fetch encountered an error.");
            break;
        case TaskState::Completed:
            platform::Debug::Log("Fetch completed successfully!");
            break;
    }
    if (!services) {
        platform::Debug::LogError(
            "The cloud services were shut down before the fetch answered; nothing is activated");
        return;
    }
    const ConfigInfo info = services->Info();
    switch (info.LastFetchStatus) {
        case FetchStatus::Success:
            // Activation happens in this case only; a failed or pending record leaves the active
            // configuration as it was.
            services->ActivateAsync();
            platform::Debug::Log(fmt::format("Remote data loaded and ready (last fetch time {0}).",
                                             info.FetchTime.ToString()));
            break;
        case FetchStatus::Failure:
            // ThrottledEndTime is read only for this reason; other failures share one general
            // message.
            if (info.LastFetchFailureReason == FetchFailureReason::Throttled) {
                platform::Debug::Log("Fetch throttled until " + info.ThrottledEndTime.ToString());
            } else {
                platform::Debug::Log("Fetch failed for unknown reason");
            }
            break;
        case FetchStatus::Pending:
            platform::Debug::Log("Latest Fetch call still pending.");
            break;
    }
    // Set after any answer from a package that still exists, even a failed fetch, so it doesn't
    // tell that a configuration was activated. A failed dependency check or a vanished package
    // leaves it false.
    initialized_ = true;
}

}  // namespace QuorvaneFighter::Scripts::API::CloudServices
