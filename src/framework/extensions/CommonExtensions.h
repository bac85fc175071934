/*
 * Collects static helpers for components, values, lists, coroutines, counting texts and random
 * draws. Most are thin enough to live here because they are templates or one-liners, while pooling
 * and the basic draws are in the source file. Enum draws reduce to an integer draw of a position
 * in the platform's listing of the type, so they follow the same seed as the number draws. Object
 * helpers dereference their pointers directly and need a live component.
 */
#pragma once
// Small shared operations, and the one random generator behind every roll of the game. Integer
// ranges include both ends.
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/extensions/DebugExtensions.h"
#include "framework/extensions/Progression.h"
#include "framework/tweens/Scheduler.h"
#include "platform/core/EnumTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace BaseFeatures {

class CommonExtensions {
  public:
    // ---- objects ----
    static void SetActive(platform::Component* component, bool value) {
        component->gameObject().SetActive(value);
    }
    // Returns the same pointer with its type kept, so the call can be chained or used inside an
    // expression.
    template <typename T>
    static T* SetActiveResult(T* component, bool value) {
        component->gameObject().SetActive(value);
        return component;
    }
    static bool ActiveSelf(const platform::Component* component) {
        return component->gameObject().ActiveSelf();
    }
    static bool ActiveInHierarchy(const platform::Component* component) {
        return component->gameObject().ActiveInHierarchy();
    }
    static void DeSpawn(platform::GameObject* clone);
    static void DeSpawn(platform::Component* clone) { DeSpawn(&clone->gameObject()); }
    // Despawns after `time` seconds, scheduled under the clone's own key (cancel with
    // CancelSchedule on the same object).
    static std::shared_ptr<Scheduler> DeSpawn(platform::GameObject* clone, float time);

    // ---- values ----
    static bool IsNull(const std::string* value) { return value == nullptr || IsNull(*value); }
    static bool IsNull(const std::string& value);
    // The lower bound is tested first: Claim(12, 0, 10) gives 10 and Claim(-3, 0, 10) gives 0.
    // Pass minValue no greater than maxValue.
    static int Claim(int value, int minValue, int maxValue) {
        return value < minValue ? minValue : value > maxValue ? maxValue : value;
    }
    // A NaN fails both comparisons and comes back unchanged.
    static float Claim(float value, float minValue, float maxValue) {
        return value < minValue ? minValue : value > maxValue ? maxValue : value;
    }
    // Sets a floor: ClaimMin(3, 5) gives 5 and ClaimMin(8, 5) gives 8.
    static int ClaimMin(int value, int minValue) { return value > minValue ? value : minValue; }
    // Sets a ceiling: ClaimMax(8, 5) gives 5 and ClaimMax(3, 5) gives 3.
    static int ClaimMax(int value, int maxValue) { return value < maxValue ? value : maxValue; }
    static float Abs(int value) {
        // Widened before negation because the smallest int has no positive counterpart in int. The
        // float result is exact only up to 2^24, so 16777217 comes back as 16777216.
        return static_cast<float>(value < 0 ? -static_cast<std::int64_t>(value) : value);
    }
    static float Abs(float value) { return std::fabs(value); }

    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        // Copies the elements one by one; if they are pointers, both lists refer to the same
        // objects.
        return list;
    }
    // Linear search with ==, so it works on any sequence a range-for accepts; an empty one gives
    // false.
    template <typename Seq, typename V>
    static bool Contains(const Seq& array, const V& obj) {
        for (const auto& e : array) {
            if (e == obj) return true;
        }
        return false;
    }
    template <typename T>
    static std::vector<T> ToArray(const std::vector<T>& array) {
        return array;
    }
    template <typename K, typename V>
    static std::vector<K> ToArray(const std::map<K, V>& dictionary) {
        std::vector<K> keys;
        // Keys come out in ascending order, because std::map iterates sorted by key.
        for (const auto& [k, v] : dictionary) keys.push_back(k);
        return keys;
    }

    // Stops the routine when the handle holds one; false when it was empty.
    static bool TryStopRoutine(platform::Component* owner, platform::RoutineHandle& handle) {
        if (!handle) return false;
        owner->StopCoroutine(handle);
        // The handle is the caller's own variable. Emptying it makes a second call return false
        // instead of stopping the same routine again.
        handle = {};
        return true;
    }

    // ---- counting texts (framework/extensions/Progression.h) ----
    static AnimationPtr Progression(platform::ui::Text& textUGUI, int startValue, int targetValue,
                                    float seenTime, float duration) {
        // The namespace qualifier is required: an unqualified name would find this member first
        // and the call would recurse.
        return BaseFeatures::Progression(textUGUI, startValue, targetValue, seenTime, duration);
    }
    static void Progression(platform::ui::Text& textUGUI, int startValue, int targetValue,
                            const std::string& differenceColor, float seenTime, float duration) {
        BaseFeatures::Progression(textUGUI, startValue, targetValue, differenceColor, seenTime,
                                  duration);
    }
    static void Progression(platform::ui::Text& textUGUI, float startValue, float targetValue,
                            const std::string& differenceColor, float seenTime, float duration) {
        BaseFeatures::Progression(textUGUI, startValue, targetValue, differenceColor, seenTime,
                                  duration);
    }

    // ---- random ----
    static void SetSeed(std::uint64_t seed) { Generator().seed(seed); }
    // Hands out the engine itself, not a copy. Each draw advances it, so under a fixed seed an
    // added or removed draw changes the results of those that follow.
    static std::mt19937_64& Generator();

    // 0..maxValue, both included.
    static int Random(int maxValue) { return Random(std::pair<int, int>{0, maxValue}); }
    static int Random(std::pair<int, int> range);
    // Decimal draws on a grid of 1 / (10 × 10^digits); both ends included.
    static float Random(float maxValue, int digits);
    static float Random(std::pair<float, float> range, int digits);

    // Draws by position in the listing, not by numeric value, so gaps between enum values can
    // never be picked. For a listing of 1, 5, 9 and the range {1, 9} the positions are 0 to 2.
    // Reversed ends work because the integer draw swaps them.
    template <typename T>
    static T Random(std::pair<T, T> range) requires std::is_enum_v<T> {
        const std::vector<T> listing = platform::EnumListing<T>();
        const int first = IndexOf(listing, range.first);
        const int last = IndexOf(listing, range.second);
        return listing[static_cast<std::size_t>(Random(std::pair<int, int>{first, last}))];
    }

    // Any member but the last in the platform's listing (so a None = -1 is never drawn).
    template <typename T>
    static T Random() {
        // Decided at compile time, so for a type that is no enum the listing is never
        // instantiated. Such a call still compiles, logs the type's name in red and returns a
        // default value.
        if constexpr (!std::is_enum_v<T>) {
            // Appended, not "text" + string: GCC 12 warns falsely (-Wrestrict) on that when
            // optimising.
            std::string text = "\"";
            text += TypeName(typeid(T));
            text += "\" is not Enum";
            platform::Debug::Log(DebugExtensions::AddColor(text, "red"));
            return T{};
        } else {
            return PickButLast(platform::EnumListing<T>());
        }
    }

    // Filters out the ignored members first, then leaves out the last of those that remain. With
    // A, B, C, None and B ignored, the rest is A, C, None and the draw is between A and C.
    template <typename T>
    static T Random(const std::vector<T>& ignoreValues) {
        if constexpr (!std::is_enum_v<T>) {
            // Forwards to the form without arguments, which logs the message and returns the
            // default value.
            return Random<T>();
        } else {
            std::vector<T> remaining;
            for (T v : platform::EnumListing<T>()) {
                if (!Contains(ignoreValues, v)) remaining.push_back(v);
            }
            return PickButLast(remaining);
        }
    }

  private:
    static std::string TypeName(const std::type_info& type);

    // Gives the position of the first match, or 0 when the value is not listed, so an unlisted end
    // of a range counts as the first member.
    template <typename T>
    static int IndexOf(const std::vector<T>& listing, T value) {
        for (std::size_t i = 0; i < listing.size(); ++i) {
            if (listing[i] == value) return static_cast<int>(i);
        }
        return 0;
    }

    // Shared last step of the two whole-enum draws. An empty list, for instance when every member
    // was ignored, gives T{}, which for an enum is the value 0 whether or not a member has it.
    template <typename T>
    static T PickButLast(const std::vector<T>& members) {
        // With one member left there is nothing but the last; it is returned rather than failing.
        if (members.empty()) return T{};
        if (members.size() == 1) return members.front();
        // The integer draw includes its upper end, hence minus 2: four members draw 0 to 2,
        // leaving out index 3, and two members can only give index 0.
        return members[static_cast<std::size_t>(Random(static_cast<int>(members.size()) - 2))];
    }
};

}  // namespace BaseFeatures
