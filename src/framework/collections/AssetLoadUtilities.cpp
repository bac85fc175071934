/*
 * Passes instantiate requests to the asset catalogue and offers a routine that waits for an
 * operation to finish.
 */
#include "framework/collections/AssetLoadUtilities.h"

#include "platform/core/GameObject.h"

namespace BaseFeatures {

std::shared_ptr<platform::assets::InstantiateOperation> AssetLoadUtilities::InstantiateAsync(
    const std::string& key, std::function<void(platform::GameObject*)> onCompleted) {
    // The nullptr is the parent: this overload asks for a copy without one.
    return platform::assets::AssetCatalogue::Instance().InstantiateAsync(key, nullptr,
                                                                         std::move(onCompleted));
}

std::shared_ptr<platform::assets::InstantiateOperation> AssetLoadUtilities::InstantiateAsync(
    const std::string& key, platform::Transform* parent,
    std::function<void(platform::GameObject*)> onCompleted) {
    return platform::assets::AssetCatalogue::Instance().InstantiateAsync(key, parent,
                                                                         std::move(onCompleted));
}

// Both parameters are taken by value because the routine outlives the call that starts it;
// references could dangle across a co_await. A null operation counts as done, so cb runs without
// waiting a frame.
platform::Routine AssetLoadUtilities::Wait(platform::AsyncOperationPtr asyn,
                                           std::function<void()> cb) {
    while (asyn && !asyn->IsDone()) co_await platform::NextFrame{};
    if (cb) cb();
}

}  // namespace BaseFeatures
