/*
 * Keeps the passed tutorial checkpoints in memory and mirrors them to one preference key as a list
 * of numbers. The constructor loads and filters that list, the queries search it, and Save appends
 * to it and writes the whole list back.
 */
#include "profile/TutorialData.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/ProfileJson.h"
#include "profile/StoredText.h"
#include "profile/definitions/PreferenceKeys.h"

namespace QuorvaneFighter::Scripts::Tutorial {

using Definition::PreferenceKeys;
using platform::prefs::Prefs;

TutorialData::TutorialData() {
    if (Prefs::HasKey(PreferenceKeys::TUTORIAL)) {
        const std::string text = Prefs::GetString(PreferenceKeys::TUTORIAL);
        std::vector<int> numbers;
        std::string error;
        if (ProfileJson::ReadNumbers(text, numbers, error)) {
            // The list is a set in passing order: unknown numbers and repeats would make the
            // completion count lie.
            for (int n : numbers) {
                // A stored [0, 1, 1, 9] yields FIRST_PLAY and DODGE; the second 1 and the 9 are
                // logged and dropped. The stored text keeps them until the next Store.
                const auto c = static_cast<TutorialCheckpoint>(n);
                if (platform::EnumIsDefined(c) && !IsPass(c)) {
                    CheckpointCompleted.push_back(c);
                } else {
                    platform::Debug::LogWarning("Stored tutorial checkpoint " + std::to_string(n) +
                                                " is unknown or repeated; it is not counted");
                }
            }
        } else {
            // Must come before Store, which overwrites the same key with the still empty list.
            KeepUnreadable(PreferenceKeys::TUTORIAL, text, error);
            Store();
        }
    } else {
        Store();
    }
}

bool TutorialData::IsCompleted() const {
    // Comparing sizes is enough because loading and Save both refuse repeats; code that appends to
    // the public list directly must keep that rule.
    return CheckpointCompleted.size() == platform::EnumTraits<TutorialCheckpoint>::members.size();
}

bool TutorialData::IsPass(TutorialCheckpoint checkpoint) const {
    return std::find(CheckpointCompleted.begin(), CheckpointCompleted.end(), checkpoint) !=
           CheckpointCompleted.end();
}

bool TutorialData::IsPassGameplay() const {
    return IsPass(TutorialCheckpoint::FIRST_PLAY) && IsPassGuideGameplay();
}

bool TutorialData::IsPassGuideGameplay() const {
    return IsPass(TutorialCheckpoint::DODGE) && IsPass(TutorialCheckpoint::DEFEND) &&
           IsPass(TutorialCheckpoint::ATTACK);
}

void TutorialData::Save(TutorialCheckpoint checkpoint) {
    // A repeated checkpoint returns early, which keeps the list free of duplicates and skips a
    // needless write.
    if (IsPass(checkpoint)) return;
    CheckpointCompleted.push_back(checkpoint);
    Store();
}

void TutorialData::Store() {
    std::vector<int> numbers;
    for (TutorialCheckpoint c : CheckpointCompleted) numbers.push_back(static_cast<int>(c));
    Prefs::SetString(PreferenceKeys::TUTORIAL, ProfileJson::WriteNumbers(numbers));
    Prefs::Save();
}

}  // namespace QuorvaneFighter::Scripts::Tutorial
