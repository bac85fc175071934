#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "framework/tweens/AnimationKeyIndex.h"
#include "framework/tweens/TweenWorld.h"

namespace {

using BaseFeatures::AnimationKeyIndex;
using BaseFeatures::BaseAnimation;
using qf::test::MakeRecording;
// Per key, each animation standing there with the number of Plays it stands for.
using Model = std::map<int, std::map<BaseAnimation*, std::size_t>>;
using Set = std::set<BaseAnimation*>;

Set KeysOf(const std::map<BaseAnimation*, std::size_t>& entries) {
    Set out;
    for (const auto& [animation, plays] : entries) out.insert(animation);
    return out;
}

std::size_t PlaysOf(const Model& model, int key) {
    auto it = model.find(key);
    if (it == model.end()) return 0;
    std::size_t plays = 0;
    for (const auto& entry : it->second) plays += entry.second;
    return plays;
}

// Keys in runs of neighbours (as instance ids come) and far apart, animations played again under
// their key and under another, against a plain map: every probe chain must survive deletion,
// growth, bulk removal with survivors and the rebuild after it.
TEST(AnimationKeyIndex, AgreesWithAPlainMapThroughRandomChanges) {
    qf::test::TweenWorld world;
    std::mt19937 random(20261224);
    AnimationKeyIndex index;
    Model model;
    std::map<BaseAnimation*, int> keyOf;  // where each registered animation stands
    std::vector<std::shared_ptr<BaseAnimation>> made;
    auto pickKey = [&] {
        const int run = (static_cast<int>(random() % 40) - 20) * 1000;  // far apart, both signs
        return run + static_cast<int>(random() % 24);                   // neighbours
    };
    auto forget = [&](BaseAnimation* a) {
        auto it = keyOf.find(a);
        if (it == keyOf.end()) return;
        auto& entries = model[it->second];
        entries.erase(a);
        if (entries.empty()) model.erase(it->second);
        keyOf.erase(it);
    };
    for (int step = 0; step < 30000; ++step) {
        const int key = pickKey();
        switch (random() % 10) {
            case 0:
            case 1:
            case 2:
            case 3: {
                auto a = MakeRecording(key, 1.0f);
                made.push_back(a);
                index.Add(key, *a);
                model[key][a.get()] = 1;
                keyOf[a.get()] = key;
                break;
            }
            case 4: {
                // Played again: under its own key it counts once more, under another it moves.
                if (made.empty()) break;
                BaseAnimation* a = made[random() % made.size()].get();
                auto it = keyOf.find(a);
                const int under = it != keyOf.end() && random() % 2 ? it->second : key;
                if (it != keyOf.end() && it->second != under) forget(a);
                index.Add(under, *a);
                ++model[under][a];
                keyOf[a] = under;
                break;
            }
            case 5: {
                Set taken;
                index.TakeKey(key, [&](BaseAnimation* a) { taken.insert(a); });
                auto it = model.find(key);
                ASSERT_EQ(taken, it == model.end() ? Set{} : KeysOf(it->second)) << "step " << step;
                for (BaseAnimation* a : taken) forget(a);
                break;
            }
            case 6: {
                auto odd = [](const BaseAnimation& a) {
                    return (reinterpret_cast<std::uintptr_t>(&a) >> 4) % 2 == 1;
                };
                Set dropped, want;
                index.RemoveIf(key, odd, [&](BaseAnimation* a) { dropped.insert(a); });
                if (auto it = model.find(key); it != model.end()) {
                    for (const auto& entry : it->second) {
                        if (odd(*entry.first)) want.insert(entry.first);
                    }
                }
                ASSERT_EQ(dropped, want) << "step " << step;
                for (BaseAnimation* a : dropped) forget(a);
                break;
            }
            case 7: {
                if (made.empty()) break;
                BaseAnimation* a = made[random() % made.size()].get();
                index.Forget(*a);
                forget(a);
                break;
            }
            case 8: {
                if (random() % 50 != 0) break;  // now and then: the keys of a scene unload
                auto keep = [](int k) { return k % 3 == 0; };
                Set taken, want;
                index.TakeAllBut(keep, [&](BaseAnimation* a) { taken.insert(a); });
                for (const auto& [k, entries] : model) {
                    if (keep(k)) continue;
                    const Set of = KeysOf(entries);
                    want.insert(of.begin(), of.end());
                }
                ASSERT_EQ(taken, want) << "step " << step;
                for (BaseAnimation* a : taken) forget(a);
                break;
            }
            default:
                break;
        }
        ASSERT_EQ(index.Count(key), PlaysOf(model, key)) << "step " << step << " key " << key;
        ASSERT_EQ(index.Contains(key), model.count(key) == 1) << "step " << step;
        ASSERT_EQ(index.KeyCount(), model.size()) << "step " << step;
    }
}

// The animations of a removed key may be registered again from the callback that receives
// them (a kill that replays): they stand under the key afresh, and nothing is lost.
TEST(AnimationKeyIndex, AnAnimationReleasedFromAKeyMayRegisterAgainInTheCallback) {
    qf::test::TweenWorld world;
    AnimationKeyIndex index;
    auto a = MakeRecording(5, 1.0f);
    auto b = MakeRecording(5, 1.0f);
    index.Add(5, *a);
    index.Add(5, *b);
    index.Add(5, *b);
    EXPECT_EQ(index.Count(5), 3u);
    index.TakeKey(5, [&](BaseAnimation* released) { index.Add(5, *released); });
    EXPECT_EQ(index.Count(5), 2u) << "each once, as played anew";
    Set taken;
    index.TakeAllBut([](int) { return false; }, [&](BaseAnimation* x) { taken.insert(x); });
    EXPECT_EQ(taken, (Set{a.get(), b.get()}));
    EXPECT_EQ(index.KeyCount(), 0u);
}

}  // namespace
