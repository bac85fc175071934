#pragma once
// Named events for the attribution service.
#include <memory>
#include <string>

#include "services/AttributionSink.h"

namespace BaseFeatures::API {

class AttributionTracking {
  public:
    static void RewardedAdsShow() { NoParameterEvent("af_rewarded_show"); }
    static void RewardedAdsDisplayed() { NoParameterEvent("af_rewarded_displayed"); }
    static void RewardedAdsCompleted() { NoParameterEvent("af_rewarded_completed"); }

    // Events before a sink is installed are only logged.
    static void SetSink(std::shared_ptr<IAttributionSink> sink) { sink_ = std::move(sink); }
    static void NoParameterEvent(const std::string& name);

  private:
    static inline std::shared_ptr<IAttributionSink> sink_;
};

}  // namespace BaseFeatures::API
