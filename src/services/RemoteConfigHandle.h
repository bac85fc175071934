#pragma once
// The tunable numbers of the game. They keep their built-in values for the whole run, whatever a
// remote configuration holds.
#include <map>
#include <memory>

#include "profile/definitions/LootBoxPrice.h"
#include "profile/definitions/EnemyProperties.h"

namespace QuorvaneFighter::Scripts::API::CloudServices {

class RemoteConfigHandle {
  public:
    static void Initialize();
    // Null until `Initialize()`.
    static RemoteConfigHandle* Instance() { return instance_.get(); }

    std::map<Definition::Enums::LootBoxType, Models::Data::LootBoxPrice> LootBoxPrices;
    Models::Data::EnemyProperties EnemyProperties;

  private:
    RemoteConfigHandle();
    static inline std::unique_ptr<RemoteConfigHandle> instance_;
};

}  // namespace QuorvaneFighter::Scripts::API::CloudServices
