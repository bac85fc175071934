#pragma once
// The tutorial checkpoints the player has passed, in the order passed, stored as numbers.
#include <array>
#include <vector>

#include "platform/core/EnumTraits.h"

namespace QuorvaneFighter::Scripts::Tutorial {

class TutorialData {
  public:
    enum class TutorialCheckpoint : int {
        FIRST_PLAY = 0,
        DODGE = 1,
        DEFEND = 2,
        ATTACK = 3,
        UNLOCK_CRATE = 4,
        RECEIVE_CRATE = 5,
        OPEN_LOOT_BOX = 6,
    };

    // Reads "pref_tutorial", or starts empty and stores "[]".
    TutorialData();

    std::vector<TutorialCheckpoint> CheckpointCompleted;

    bool IsCompleted() const;
    bool IsPassGameplay() const;
    bool IsPass(TutorialCheckpoint checkpoint) const;
    bool IsPassGuideGameplay() const;
    // Appends a checkpoint not yet passed and saves the list at once.
    void Save(TutorialCheckpoint checkpoint);

  private:
    void Store();
};

}  // namespace QuorvaneFighter::Scripts::Tutorial

namespace platform {
template <>
struct EnumTraits<QuorvaneFighter::Scripts::Tutorial::TutorialData::TutorialCheckpoint> {
    using E = QuorvaneFighter::Scripts::Tutorial::TutorialData::TutorialCheckpoint;
    static constexpr std::array<EnumMember<E>, 7> members{{
        {E::FIRST_PLAY, "FIRST_PLAY"},
        {E::DODGE, "DODGE"},
        {E::DEFEND, "DEFEND"},
        {E::ATTACK, "ATTACK"},
        {E::UNLOCK_CRATE, "UNLOCK_CRATE"},
        {E::RECEIVE_CRATE, "RECEIVE_CRATE"},
        {E::OPEN_LOOT_BOX, "OPEN_LOOT_BOX"},
    }};
};
}  // namespace platform
