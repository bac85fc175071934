#pragma once
// Starts the cloud services: checks their dependencies, then fetches and activates the remote
// configuration once, logging each outcome. Nothing in the game depends on the outcome.
#include <memory>

#include "services/CloudServices.h"

namespace QuorvaneFighter::Scripts::API::CloudServices {

class CloudServicesController {
  public:
    static void Initialize();
    static CloudServicesController& Instance();
    // Drops the instance (tests).
    static void Reset() { instance_.reset(); }

    DependencyStatus Status() const { return dependencyStatus_; }
    bool Initialized() const { return initialized_; }

  private:
    CloudServicesController();
    void Fetch(const std::shared_ptr<ICloudServices>& services);
    // `services` is the package that was asked, or nullptr once it is gone.
    void OnFetched(ICloudServices* services, TaskState state);

    DependencyStatus dependencyStatus_ = DependencyStatus::UnavailableOther;
    bool initialized_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    static inline std::unique_ptr<CloudServicesController> instance_;
};

}  // namespace QuorvaneFighter::Scripts::API::CloudServices
