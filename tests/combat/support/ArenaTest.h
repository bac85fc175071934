#pragma once
// A gtest fixture over the test arena, with the generator seeded for every test.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "combat/support/TestArena.h"

namespace QuorvaneFighter::Scripts::Definition::Enums {
inline void PrintTo(StatePlayer s, std::ostream* os) {
    *os << platform::EnumToString(s);
}
inline void PrintTo(StateEnemy s, std::ostream* os) {
    *os << platform::EnumToString(s);
}
inline void PrintTo(HandSide s, std::ostream* os) {
    *os << platform::EnumToString(s);
}
}  // namespace QuorvaneFighter::Scripts::Definition::Enums

namespace qf::test {

class ArenaTest : public ::testing::Test {
  protected:
    using StatePlayer = QuorvaneFighter::Scripts::Definition::Enums::StatePlayer;
    using StateEnemy = QuorvaneFighter::Scripts::Definition::Enums::StateEnemy;
    using HandSide = QuorvaneFighter::Scripts::Definition::Enums::HandSide;
    using ItemIdentifier = QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;

    void SetUp() override {
        BaseFeatures::CommonExtensions::SetSeed(7);
        arena = std::make_unique<TestArena>(world, Numbers());
    }
    void TearDown() override { arena.reset(); }
    virtual arena::ItemNumbers Numbers() const { return {}; }

    // The current animation state of a machine, for checks of what was triggered.
    static std::string StateOf(platform::Component* withAnimator) {
        auto* a = withAnimator->GetComponent<platform::anim::Animator>();
        return a ? a->CurrentStateName(0) : "";
    }

    HeadlessWorld world;
    std::unique_ptr<TestArena> arena;
};

}  // namespace qf::test
