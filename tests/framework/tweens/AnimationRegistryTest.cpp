/*
 * Compares the registry with a plain map of vectors that receives the same changes, then tests
 * adding entries while a key is being released. The random test mirrors every operation in the
 * model and compares the released animations, and after each step the number of keys, so a broken
 * lookup shows near the change that caused it. The registry keeps animations in the order they
 * were added under a key, and the comparisons depend on that order.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "framework/tweens/AnimationRegistry.h"
#include "framework/tweens/TweenWorld.h"

namespace {

using BaseFeatures::AnimationRegistry;
using BaseFeatures::BaseAnimation;
using qf::test::MakeRecording;
using Model = std::map<int, std::vector<BaseAnimation*>>;

// Empties the key and returns its animations in release order, so comparing the result with a
// model list checks order as well as content. The raw pointers stay usable only while the caller
// holds the animations elsewhere.
std::vector<BaseAnimation*> Taken(AnimationRegistry& registry, int key) {
    std::vector<BaseAnimation*> out;
    registry.TakeKey(key, [&](const std::shared_ptr<BaseAnimation>& a) { out.push_back(a.get()); });
    return out;
}

// Random adds, kills and clean-ups over keys that collide in the table, against a plain map:
// the probe chains must survive every deletion, growth and bulk removal.
TEST(AnimationRegistry, AgreesWithAPlainMapThroughRandomChanges) {
    qf::test::TweenWorld world;  // animations need no driver here, but keep the usual setting
    // The fixed seed repeats the same sequence of operations, so a reported step number can be
    // reached again.
    std::mt19937 random(20261223);
    AnimationRegistry registry;
    Model model;
    // Keeps every animation alive for the whole test. Otherwise a released one could be freed and
    // its address reused, and the raw pointers in the model would match the wrong object.
    std::vector<std::shared_ptr<BaseAnimation>> made;
    for (int step = 0; step < 20000; ++step) {
        const int key = static_cast<int>(random() % 400);  // enough keys to collide and grow
        // Half of the draws add an animation, so the table keeps growing between removals.
        switch (random() % 8) {
            case 0:
            case 1:
            case 2:
            case 3: {
                auto a = MakeRecording(key, 1.0f);
                made.push_back(a);
                registry.Add(key, a);
                model[key].push_back(a.get());
                break;
            }
            case 4: {
                auto it = model.find(key);
                // Copied before the model entry is erased; an unknown key must release nothing,
                // hence the empty list.
                const std::vector<BaseAnimation*> want =
                    it == model.end() ? std::vector<BaseAnimation*>{} : it->second;
                if (it != model.end()) model.erase(it);
                ASSERT_EQ(Taken(registry, key), want) << "step " << step;
                break;
            }
            case 5: {
                // Drop every other animation of the key (by address parity, arbitrary but fixed).
                auto odd = [](const BaseAnimation& a) {
                    // Objects are usually aligned to 16 bytes, which leaves the low four address
                    // bits equal; the shift reaches a bit that varies.
                    return (reinterpret_cast<std::uintptr_t>(&a) >> 4) % 2 == 1;
                };
                std::vector<BaseAnimation*> dropped;
                registry.RemoveIf(key, odd, [&](const std::shared_ptr<BaseAnimation>& a) {
                    dropped.push_back(a.get());
                });
                std::vector<BaseAnimation*> want;
                if (auto it = model.find(key); it != model.end()) {
                    std::erase_if(it->second, [&](BaseAnimation* a) {
                        if (!odd(*a)) return false;
                        want.push_back(a);
                        return true;
                    });
                    // An emptied key must disappear from the model too, because the registry
                    // counts only keys that still hold animations.
                    if (it->second.empty()) model.erase(it);
                }
                ASSERT_EQ(dropped, want) << "step " << step;
                break;
            }
            case 6:
                // Together with the draw of one in eight this happens about once in 104 steps,
                // roughly 190 times in the run, leaving time to refill the table.
                if (step % 13 == 0) {
                    // Keep a scattered four fifths of the keys, as marked keys are.
                    const auto kept = [step](int k) { return (k * 7 + step) % 5 != 0; };
                    std::size_t released = 0;
                    registry.TakeAllBut(kept,
                                        [&](const std::shared_ptr<BaseAnimation>&) { ++released; });
                    std::size_t want = 0;
                    for (auto it = model.begin(); it != model.end();) {
                        if (kept(it->first)) {
                            ++it;
                            continue;
                        }
                        want += it->second.size();
                        it = model.erase(it);
                    }
                    ASSERT_EQ(released, want) << "step " << step;
                }
                break;
            default:
                // The count is tested first because model[key] would insert an empty entry for a
                // missing key and upset the key count compared below.
                ASSERT_EQ(registry.Count(key), model.count(key) ? model[key].size() : 0u)
                    << "step " << step;
                break;
        }
        ASSERT_EQ(registry.KeyCount(), model.size()) << "step " << step;
    }
    for (const auto& [key, list] : model) EXPECT_EQ(Taken(registry, key), list);
    EXPECT_EQ(registry.KeyCount(), 0u);
}

TEST(AnimationRegistry, ACallbackMayRegisterWhileAKeyIsBeingReleased) {
    qf::test::TweenWorld world;
    AnimationRegistry registry;
    // No other reference is kept here, so the registry's own has to keep each animation alive
    // until its callback has run.
    for (int i = 0; i < 3; ++i) registry.Add(7, MakeRecording(7, 1.0f));
    std::vector<std::shared_ptr<BaseAnimation>> later;
    int released = 0;
    registry.TakeKey(7, [&](const std::shared_ptr<BaseAnimation>&) {
        ++released;
        // Enough new registrations to grow the node pool and the table under the walk.
        for (int i = 0; i < 100; ++i) {
            later.push_back(MakeRecording(7 + i, 1.0f));
            // The first pass adds under key 7 itself, the key being released. Each callback covers
            // keys 7 to 106, so three of them leave 100 keys with three animations each.
            registry.Add(7 + i, later.back());
        }
    });
    // Had the walk picked up the entries added under key 7, every release would have caused
    // another and the count would pass three.
    EXPECT_EQ(released, 3);
    EXPECT_EQ(registry.Count(7), 3u) << "the ones added during the release";
    EXPECT_EQ(registry.KeyCount(), 100u);
}

}  // namespace
