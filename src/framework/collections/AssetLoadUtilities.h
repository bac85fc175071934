#pragma once
// Asynchronous asset loading over the catalogue; every callback runs on the main thread on a later
// frame.
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace BaseFeatures {

class AssetLoadUtilities {
  public:
    static std::shared_ptr<platform::assets::InstantiateOperation> InstantiateAsync(
        const std::string& key, std::function<void(platform::GameObject*)> onCompleted);
    static std::shared_ptr<platform::assets::InstantiateOperation> InstantiateAsync(
        const std::string& key, platform::Transform* parent,
        std::function<void(platform::GameObject*)> onCompleted);

    template <typename T>
    static platform::assets::LoadOperationPtr<T> LoadAssetAsync(
        const std::string& key, std::function<void(std::shared_ptr<T>)> onCompleted) {
        return platform::assets::AssetCatalogue::Instance().LoadAssetAsync<T>(
            key, std::move(onCompleted));
    }

    // onCompleted runs once per asset as it arrives; onLoaded, when given, once after all.
    template <typename T>
    static platform::AsyncOperationPtr LoadAssetsAsync(
        const std::string& lable, std::function<void(std::shared_ptr<T>)> onCompleted,
        std::function<void()> onLoaded = nullptr) {
        return platform::assets::AssetCatalogue::Instance().LoadAssetsAsync<T>(
            lable, std::move(onCompleted), std::move(onLoaded));
    }

    // A routine that waits a frame at a time until the operation is done, then calls cb.
    static platform::Routine Wait(platform::AsyncOperationPtr asyn, std::function<void()> cb);
};

}  // namespace BaseFeatures
