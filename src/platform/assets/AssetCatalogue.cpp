/*
 * Keeps one entry per address, whose source is a file with a type name, a generator or a prefab
 * builder. Registering only records the source; LoadNow produces the asset on first request and
 * caches it. The asynchronous forms wrap their work in a closure for Defer, which stamps it with
 * the current frame, and an engine hook calls RunDue to run it on a later one. Addresses, loaders
 * and files are therefore looked up when the work runs, not when it is requested.
 */
#include "platform/assets/AssetCatalogue.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform::assets {

AssetCatalogue& AssetCatalogue::Instance() {
    static AssetCatalogue catalogue;
    return catalogue;
}

std::filesystem::path AssetCatalogue::DefaultRoot() {
    std::error_code ec;
    // The link leads to the executable itself, so the folder is found whatever the working
    // directory is. The error_code overloads turn a failure into the fallback below instead of an
    // exception.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
#ifdef QF_ASSET_DIR
    return QF_ASSET_DIR;
#else
    return "assets";
#endif
}

void AssetCatalogue::RegisterLoader(const std::string& type, FileLoader loader) {
    loaders_[type] = std::move(loader);
}

void AssetCatalogue::Add(const std::string& address, Entry entry) {
    auto it = entries_.find(address);
    // A repeated address keeps its first position: after A, B and A again, A is still 0 and B is
    // 1. New addresses take the next number.
    entry.order = it == entries_.end() ? nextOrder_++ : it->second.order;
    entries_[address] = std::move(entry);
    // Without this, LoadNow would go on returning the asset made from the replaced entry. Pointers
    // already handed out keep the old asset alive.
    cache_.erase(address);
}

void AssetCatalogue::AddFile(const std::string& address, const std::string& type,
                             const std::string& relativePath, std::vector<std::string> labels) {
    Entry e;
    e.type = type;
    e.file = relativePath;
    e.labels = std::move(labels);
    Add(address, std::move(e));
}

void AssetCatalogue::AddGenerated(const std::string& address, Generator generator,
                                  std::vector<std::string> labels) {
    Entry e;
    e.generator = std::move(generator);
    e.labels = std::move(labels);
    Add(address, std::move(e));
}

void AssetCatalogue::AddPrefab(const std::string& address, PrefabBuilder builder,
                               std::vector<std::string> labels) {
    Entry e;
    e.prefab = std::move(builder);
    e.labels = std::move(labels);
    Add(address, std::move(e));
}

int AssetCatalogue::AddFolder(const std::string& type, const std::string& relativeDir,
                              const std::string& extension, std::vector<std::string> labels) {
    std::error_code ec;
    const std::filesystem::path dir = root_ / relativeDir;
    if (!std::filesystem::is_directory(dir, ec)) {
        Debug::LogError("Asset folder '" + dir.string() + "' does not exist");
        return 0;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& f : std::filesystem::directory_iterator(dir, ec)) {
        // The extension is compared with its leading dot, so ".png" matches and "png" does not.
        // Subfolders are not entered.
        if (f.is_regular_file() && f.path().extension() == extension) files.push_back(f.path());
    }
    // Directory iteration has no defined order; sorting makes the registration order, and so the
    // order of label loads, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        // "icons/star.png" gets the address "star", so a file of the same stem from another folder
        // replaces this entry.
        AddFile(f.stem().string(), type,
                (std::filesystem::path(relativeDir) / f.filename()).string(), labels);
    }
    return static_cast<int>(files.size());
}

bool AssetCatalogue::LoadManifest() {
    const std::filesystem::path path = root_ / "catalogue.json";
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("Asset manifest '" + path.string() + "' cannot be read");
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.contains("assets") || !manifest["assets"].is_array()) {
        Debug::LogError("Asset manifest '" + path.string() + "' is not a valid manifest");
        return false;
    }
    for (const auto& item : manifest["assets"]) {
        // A missing key yields null, which is not a string, so absent and wrongly typed fields are
        // rejected alike. A bad entry costs only itself: the others are still registered and the
        // result stays true.
        if (!item.is_object() || !item.value("address", nlohmann::json()).is_string() ||
            !item.value("type", nlohmann::json()).is_string() ||
            !item.value("file", nlohmann::json()).is_string()) {
            Debug::LogError("Asset manifest entry skipped: " + item.dump());
            continue;
        }
        std::vector<std::string> labels;
        if (item.contains("labels") && item["labels"].is_array()) {
            for (const auto& l : item["labels"]) {
                if (l.is_string()) labels.push_back(l.get<std::string>());
            }
        }
        AddFile(item["address"].get<std::string>(), item["type"].get<std::string>(),
                item["file"].get<std::string>(), std::move(labels));
    }
    return true;
}

std::vector<std::string> AssetCatalogue::AddressesWithLabel(const std::string& label) const {
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const auto& [address, entry] : entries_) {
        if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) {
            found.emplace_back(entry.order, address);
        }
    }
    // The map has no useful order, so matches are sorted by registration number. The numbers are
    // unique, so the address never decides.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

// Registered loaders and the root stay in place. Queued work is dropped without running, so its
// callbacks are not called.
void AssetCatalogue::Clear() {
    entries_.clear();
    cache_.clear();
    pending_.clear();
    nextOrder_ = 0;
}

// Failures are not cached, so a later call tries again, for example once the missing loader has
// been registered.
AssetPtr AssetCatalogue::LoadNow(const std::string& address) {
    if (auto it = cache_.find(address); it != cache_.end()) return it->second;
    auto it = entries_.find(address);
    if (it == entries_.end()) {
        Debug::LogError("Asset address '" + address + "' does not exist");
        return nullptr;
    }
    const Entry& entry = it->second;
    // A prefab builds a new object for each instance, so there is no shared asset to cache here.
    if (entry.prefab) {
        Debug::LogError("Asset '" + address + "' is a prefab; instantiate it instead");
        return nullptr;
    }
    AssetPtr asset;
    if (entry.generator) {
        asset = entry.generator();
    } else {
        auto loader = loaders_.find(entry.type);
        if (loader == loaders_.end()) {
            Debug::LogError("No loader for asset type '" + entry.type + "' of '" + address + "'");
            return nullptr;
        }
        const std::filesystem::path file = root_ / entry.file;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            Debug::LogError("Asset file '" + file.string() + "' of '" + address + "' is missing");
            return nullptr;
        }
        asset = loader->second(file);
    }
    if (!asset) {
        Debug::LogError("Asset '" + address + "' could not be loaded");
        return nullptr;
    }
    // Set before the asset is shared, replacing any address the loader or generator gave it.
    asset->SetAddress(address);
    cache_[address] = asset;
    return asset;
}

std::shared_ptr<InstantiateOperation> AssetCatalogue::InstantiateAsync(
    const std::string& address, Transform* parent, std::function<void(GameObject*)> onCompleted) {
    auto op = std::make_shared<InstantiateOperation>();
    ObjectRef<Transform> parentRef(parent);
    // Remembered separately because an empty reference alone could mean either that no parent was
    // asked for or that it was destroyed while the request waited.
    const bool wantedParent = parent != nullptr;
    Defer([this, op, address, parentRef, wantedParent, onCompleted] {
        auto it = entries_.find(address);
        if (it == entries_.end() || !it->second.prefab) {
            Debug::LogError("Prefab address '" + address + "' does not exist");
        } else if (wantedParent && !parentRef) {
            Debug::LogError("Parent of the instance of '" + address + "' was destroyed");
        } else {
            op->result = it->second.prefab(parentRef.Get());
        }
        // Runs after a failure too, with a null result, and before the operation is marked
        // complete.
        if (onCompleted) onCompleted(op->result);
        op->Complete();
    });
    return op;
}

void AssetCatalogue::Defer(std::function<void()> completion) {
    // The hook is added with the first request made under an engine rather than at construction,
    // so the catalogue can exist before any engine does.
    if (Engine* fresh = engine_.TakeNew()) {
        // A new world (tests): what the old one asked for is dropped with it.
        pending_.clear();
        hook_ = fresh->AddHook(FramePhase::Callbacks, [this] { RunDue(); });
    }
    Engine& engine = Engine::Current();
    pending_.push_back(Pending{engine.Time().frameCount, std::move(completion)});
}

void AssetCatalogue::RunDue() {
    if (pending_.empty()) return;
    const std::int64_t frame = Engine::Current().Time().frameCount;
    std::vector<Pending> due;
    std::vector<Pending> later;
    // Work stamped with frame 7 is held back during frame 7 and runs from frame 8 on. Both lists
    // keep the order of the requests.
    for (auto& p : pending_) (p.frame < frame ? due : later).push_back(std::move(p));
    // The queue is settled before any completion runs, because a completion may call Defer and
    // append to it. Such a request carries the current frame and so waits for a later one.
    pending_ = std::move(later);
    for (auto& p : due) p.completion();
}

}  // namespace platform::assets
