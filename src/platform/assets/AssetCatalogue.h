#pragma once
// Addresses and labels mapped to files under the asset folder or to assets the game generates,
// with loads that complete on a later frame, on the main thread. An address that does not exist
// is logged by name and gives an empty result.
//
// File assets are decoded by a loader registered for their type name; the manifest
// `catalogue.json` in the asset folder lists files, and whole folders can be added by extension.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/EngineWatch.h"
#include "platform/core/Log.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace platform::assets {

using FileLoader = std::function<AssetPtr(const std::filesystem::path& file)>;
using Generator = std::function<AssetPtr()>;
using PrefabBuilder = std::function<GameObject*(Transform* parent)>;

template <typename T>
struct LoadOperation : AsyncOperation {
    std::shared_ptr<T> result;
};
template <typename T>
using LoadOperationPtr = std::shared_ptr<LoadOperation<T>>;

struct InstantiateOperation : AsyncOperation {
    GameObject* result = nullptr;
};

class AssetCatalogue {
  public:
    static AssetCatalogue& Instance();

    // Folder that relative file paths are resolved against.
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& Root() const { return root_; }
    // The asset folder next to the program, else the one of the build.
    static std::filesystem::path DefaultRoot();

    void RegisterLoader(const std::string& type, FileLoader loader);
    void AddFile(const std::string& address, const std::string& type,
                 const std::string& relativePath, std::vector<std::string> labels = {});
    void AddGenerated(const std::string& address, Generator generator,
                      std::vector<std::string> labels = {});
    void AddPrefab(const std::string& address, PrefabBuilder builder,
                   std::vector<std::string> labels = {});
    // Every file with the extension in a folder, addressed by its file name without extension.
    int AddFolder(const std::string& type, const std::string& relativeDir,
                  const std::string& extension, std::vector<std::string> labels = {});
    // Reads `catalogue.json` from the root: {"assets":[{"address","type","file","labels"}]}.
    bool LoadManifest();

    bool Has(const std::string& address) const { return entries_.count(address) != 0; }
    std::vector<std::string> AddressesWithLabel(const std::string& label) const;
    // Drops every registration and cached asset (tests).
    void Clear();

    // Asynchronous forms; callbacks run on a later frame.
    template <typename T>
    LoadOperationPtr<T> LoadAssetAsync(
        const std::string& address, std::function<void(std::shared_ptr<T>)> onCompleted = nullptr) {
        auto op = std::make_shared<LoadOperation<T>>();
        Defer([this, op, address, onCompleted] {
            op->result = Cast<T>(LoadNow(address), address);
            if (onCompleted) onCompleted(op->result);
            op->Complete();
        });
        return op;
    }

    template <typename T>
    AsyncOperationPtr LoadAssetsAsync(const std::string& label,
                                      std::function<void(std::shared_ptr<T>)> onEach,
                                      std::function<void()> onLoaded = nullptr) {
        auto op = std::make_shared<AsyncOperation>();
        Defer([this, op, label, onEach, onLoaded] {
            const std::vector<std::string> addresses = AddressesWithLabel(label);
            if (addresses.empty()) Debug::LogError("No asset carries the label '" + label + "'");
            for (const std::string& address : addresses) {
                std::shared_ptr<T> asset = Cast<T>(LoadNow(address), address);
                if (asset && onEach) onEach(asset);
            }
            op->Complete();
            if (onLoaded) onLoaded();
        });
        return op;
    }

    std::shared_ptr<InstantiateOperation> InstantiateAsync(
        const std::string& address, Transform* parent,
        std::function<void(GameObject*)> onCompleted);

    // Synchronous load through the cache; logs and returns nullptr when the address is unknown or
    // the file cannot be read.
    AssetPtr LoadNow(const std::string& address);
    std::size_t PendingCount() const { return pending_.size(); }

  private:
    struct Entry {
        std::string type;
        std::filesystem::path file;
        Generator generator;
        PrefabBuilder prefab;
        std::vector<std::string> labels;
        std::size_t order = 0;
    };

    template <typename T>
    static std::shared_ptr<T> Cast(const AssetPtr& asset, const std::string& address) {
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) Debug::LogError("Asset '" + address + "' is not of the requested type");
        return typed;
    }

    void Defer(std::function<void()> completion);
    void RunDue();
    void Add(const std::string& address, Entry entry);

    std::filesystem::path root_ = DefaultRoot();
    std::unordered_map<std::string, FileLoader> loaders_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, AssetPtr> cache_;
    std::size_t nextOrder_ = 0;

    struct Pending {
        std::int64_t frame;
        std::function<void()> completion;
    };
    std::vector<Pending> pending_;
    EngineWatch engine_;
    HookId hook_;
};

}  // namespace platform::assets
