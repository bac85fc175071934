#pragma once
// What the game needs of a cloud-services package: a dependency check and a remote-configuration
// fetch with its record of the last fetch. Answers come back on the main thread on a later
// frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/core/EngineWatch.h"
#include "platform/core/EnumTraits.h"

namespace QuorvaneFighter::Scripts::API::CloudServices {

enum class DependencyStatus : int {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdating = 5,
    UnavailableUpdaterequired = 6,
    UnavailableOther = 7,
};

enum class TaskState { Canceled, Faulted, Completed };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    platform::clock::DateTime FetchTime;
    platform::clock::DateTime ThrottledEndTime;
};

class ICloudServices {
  public:
    virtual ~ICloudServices() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual void ActivateAsync() = 0;

    // The package the controller uses; the local stand-in until one is installed.
    static std::shared_ptr<ICloudServices>& Current();
};

// The desktop stand-in: dependencies are always present; a fetch reads `remote_config.json`
// from the data folder when there is one (no file is a successful, empty fetch; a file that is
// not a JSON object fails the fetch).
class LocalCloudServices final : public ICloudServices {
  public:
    explicit LocalCloudServices(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
    ~LocalCloudServices() override;
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done) override;
    ConfigInfo Info() const override { return info_; }
    void ActivateAsync() override { activated_ = fetched_; }
    const std::string& ActiveConfig() const { return activated_; }

  private:
    // Runs `work` in the Callbacks phase of the next frame.
    void Later(std::function<void()> work);

    std::filesystem::path dataDir_;
    ConfigInfo info_;
    std::string fetched_;
    std::string activated_;
    struct Pending {
        std::int64_t frame;
        std::function<void()> work;
    };
    std::vector<Pending> queue_;
    platform::HookId hook_;
    platform::EngineWatch engine_;
};

}  // namespace QuorvaneFighter::Scripts::API::CloudServices

namespace platform {
template <>
struct EnumTraits<QuorvaneFighter::Scripts::API::CloudServices::DependencyStatus> {
    using E = QuorvaneFighter::Scripts::API::CloudServices::DependencyStatus;
    static constexpr std::array<EnumMember<E>, 8> members{{
        {E::Available, "Available"},
        {E::UnavailableDisabled, "UnavailableDisabled"},
        {E::UnavailableInvalid, "UnavailableInvalid"},
        {E::UnavailableMissing, "UnavailableMissing"},
        {E::UnavailablePermission, "UnavailablePermission"},
        {E::UnavailableUpdating, "UnavailableUpdating"},
        {E::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
        {E::UnavailableOther, "UnavailableOther"},
    }};
};
}  // namespace platform
