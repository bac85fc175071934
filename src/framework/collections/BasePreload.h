#pragma once
// An enum-keyed table of assets that fills in the background: one load per member with a
// non-negative value, addressed by the member's name.
#include <map>
#include <memory>
#include <string>

#include "framework/collections/AssetLoadUtilities.h"
#include "platform/core/EnumTraits.h"
#include "platform/core/Log.h"

namespace BaseFeatures {

template <typename TKey, typename TValue>
class BasePreload {
  public:
    BasePreload() : _assetCollection(std::make_shared<std::map<TKey, std::shared_ptr<TValue>>>()) {
        // The loads outlive nothing: a table dropped before they arrive is simply not filled.
        std::weak_ptr<std::map<TKey, std::shared_ptr<TValue>>> table = _assetCollection;
        for (TKey member : platform::EnumListing<TKey>()) {
            if (platform::EnumUnderlying(member) < 0) continue;
            AssetLoadUtilities::LoadAssetAsync<TValue>(
                std::string(platform::EnumName(member)),
                [table, member](std::shared_ptr<TValue> asset) {
                    if (auto t = table.lock()) (*t)[member] = std::move(asset);
                });
        }
    }

    // A member whose asset has not arrived, or does not exist, is logged and gives nullptr.
    std::shared_ptr<TValue> Get(TKey key) const {
        auto it = _assetCollection->find(key);
        if (it == _assetCollection->end()) {
            platform::Debug::LogError("KeyNotFoundException: no preloaded asset for '" +
                                      platform::EnumToString(key) + "'");
            return nullptr;
        }
        return it->second;
    }

    bool Has(TKey key) const { return _assetCollection->count(key) != 0; }
    std::size_t Count() const { return _assetCollection->size(); }

  private:
    std::shared_ptr<std::map<TKey, std::shared_ptr<TValue>>> _assetCollection;
};

}  // namespace BaseFeatures
