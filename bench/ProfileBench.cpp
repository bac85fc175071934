// Costs of the profile's hot operations: saving the inventory, adding fragments, collecting a
// crate, the whole start-up load and a commit that meets a lock.
#include <benchmark/benchmark.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/RawProfile.h"
#include "profile/DataManager.h"
#include "profile/ProfileBoot.h"
#include "support/HeadlessWorld.h"

namespace {

using QuorvaneFighter::Scripts::DataManager;
using ItemIdentifier = QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;
using CrateType = QuorvaneFighter::Scripts::Definition::Enums::CrateType;

// A world with the real item table and a profile holding every item.
struct FullProfile {
    qf::test::HeadlessWorld world;
    FullProfile() {
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.Clear();
        catalogue.SetRoot(QF_SOURCE_ASSET_DIR);
        QuorvaneFighter::Scripts::RegisterItemAssets();
        platform::prefs::PreferenceStore::Current().Open(world.DataDir());
        DataManager::CreateSingleton();
        world.StepFrames(2);
        for (const auto& m : platform::EnumTraits<ItemIdentifier>::members)
            DataManager::Singleton()->UnlockItem(m.value);
    }
    ~FullProfile() {
        DataManager::DestroySingleton();
        platform::prefs::PreferenceStore::Current().Close();
        platform::assets::AssetCatalogue::Instance().Clear();
    }
};

void BM_SaveItemData25Records(benchmark::State& state) {
    FullProfile profile;
    DataManager& data = *DataManager::Singleton();
    auto item = data.Item(ItemIdentifier::Gun001);
    for (auto _ : state) {
        ++item.Ticket;
        data.SaveItemData(item);  // serialize, write, commit
    }
}
BENCHMARK(BM_SaveItemData25Records)->Unit(benchmark::kMicrosecond);

void BM_AddFragment(benchmark::State& state) {
    FullProfile profile;
    DataManager& data = *DataManager::Singleton();
    for (auto _ : state) benchmark::DoNotOptimize(data.AddFragment(ItemIdentifier::Sword002, 1));
}
BENCHMARK(BM_AddFragment)->Unit(benchmark::kMicrosecond);

void BM_TryCollectCrate(benchmark::State& state) {
    FullProfile profile;
    DataManager& data = *DataManager::Singleton();
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataManager::TryCollectCrate(index));
        data.DataCrates[static_cast<std::size_t>(index)].SetEmpty();
    }
}
BENCHMARK(BM_TryCollectCrate)->Unit(benchmark::kMicrosecond);

// A start-up: opening the store, building the profile from a full one and reading the 25 item
// files, which arrive on the next frame.
void BM_ProfileLoadAtStartUp(benchmark::State& state) {
    FullProfile profile;
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    DataManager::DestroySingleton();
    platform::prefs::PreferenceStore::Current().Close();
    for (auto _ : state) {
        state.PauseTiming();
        catalogue.Clear();  // no cached item files: each start reads them again
        QuorvaneFighter::Scripts::RegisterItemAssets();
        state.ResumeTiming();
        platform::prefs::PreferenceStore::Current().Open(profile.world.DataDir());
        DataManager::CreateSingleton();
        profile.world.StepFrames(2);
        if (DataManager::Singleton()->DataWeapons.size() != 25)
            state.SkipWithError("item table incomplete");
        state.PauseTiming();
        DataManager::DestroySingleton();
        platform::prefs::PreferenceStore::Current().Close();
        state.ResumeTiming();
    }
    platform::prefs::PreferenceStore::Current().Open(profile.world.DataDir());
}
BENCHMARK(BM_ProfileLoadAtStartUp)->Unit(benchmark::kMillisecond);

// A frame's commit while another process holds the write lock: it must give up at once (the
// changes wait for a later frame) instead of stalling the frame.
void BM_FrameCommitWhileAnotherProcessWrites(benchmark::State& state) {
    qf::test::HeadlessWorld world;
    platform::prefs::PreferenceStore store;
    store.Open(world.DataDir());
    store.SetInt("pref_gold", 0);
    store.Save();
    qf::test::RawProfile other(world.DataDir() / platform::prefs::kProfileFileName);
    other.HoldWriteLock();
    int gold = 0;
    for (auto _ : state) {
        store.SetInt("pref_gold", ++gold);
        if (store.Save()) state.SkipWithError("the commit got a lock that is held");
    }
    other.Release();
}
BENCHMARK(BM_FrameCommitWhileAnotherProcessWrites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
