/*
 * Checks a dictionary that keeps duplicate keys: lookups answer with the earliest pair, and
 * removal drops every pair of the key.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/collections/PseudoDictionary.h"
#include "support/HeadlessWorld.h"

namespace {

TEST(PseudoDictionary, FirstPairAnswersAndRemoveTakesEveryPair) {
    BaseFeatures::PseudoDictionary<std::string, int> d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("a", 3);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d["a"], 1);
    int v = 0;
    EXPECT_TRUE(d.TryGetValue("a", v));
    EXPECT_EQ(v, 1);
    d.Remove("a");
    EXPECT_EQ(d.Count(), 1);
    // A failed lookup overwrites the output with the default, so the 1 from the earlier success
    // does not survive.
    EXPECT_FALSE(d.TryGetValue("a", v));
    EXPECT_EQ(v, 0);
}

TEST(PseudoDictionary, MissingKeyLogsAndGivesTheDefault) {
    qf::test::HeadlessWorld world;
    BaseFeatures::PseudoDictionary<int, std::string> d{{1, "one"}};
    EXPECT_EQ(d[2], "");
    EXPECT_TRUE(world.Logged("key not found"));
}

}  // namespace
