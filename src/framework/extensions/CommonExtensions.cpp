/*
 * Implements the non-template part of the shared helpers: returning objects to the pool, now or
 * later, and drawing random numbers. Integer and decimal draws both take from the engine in
 * Generator. Decimal draws scale their range to whole grid steps, pick one step and divide back.
 */
#include "framework/extensions/CommonExtensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "framework/collections/SimplePool.h"
#include "framework/tweens/AnimationExtensions.h"

namespace BaseFeatures {

std::mt19937_64& CommonExtensions::Generator() {
    // Built on first use and seeded from the system's random device; SetSeed replaces that seed to
    // get a repeatable sequence.
    static std::mt19937_64 sysRandom{std::random_device{}()};
    return sysRandom;
}

void CommonExtensions::DeSpawn(platform::GameObject* clone) {
    SimplePool::Despawn(clone);
}

std::shared_ptr<Scheduler> CommonExtensions::DeSpawn(platform::GameObject* clone, float time) {
    platform::ObjectRef<platform::GameObject> target(clone);
    return AnimationExtensions::DOSchedule(
        *clone,
        [target] {
            // The clone may be destroyed during the wait, so the task holds a checked reference
            // and does nothing if the object is gone.
            if (target) SimplePool::Despawn(target.Get());
        },
        time);
}

bool CommonExtensions::IsNull(const std::string& value) {
    return IsNullOrWhiteSpace(value);
}

int CommonExtensions::Random(std::pair<int, int> range) {
    // Reversed ends are accepted: {5, 1} draws from 1 to 5. The distribution itself requires its
    // lower bound first.
    if (range.second < range.first) std::swap(range.first, range.second);
    std::uniform_int_distribution<std::int64_t> dist(range.first, range.second);
    return static_cast<int>(dist(Generator()));
}

namespace {
// Two digits give 10 × 100 = 1000 steps per unit; zero or fewer give 10.
double Scale(int digits) {
    return digits <= 0 ? 10.0 : 10.0 * std::pow(10.0, digits);
}
// Halves go to the even neighbour, as the default rounding mode does.
std::int64_t RoundEven(double v) {
    return static_cast<std::int64_t>(std::nearbyint(v));
}
}  // namespace

float CommonExtensions::Random(float maxValue, int digits) {
    return Random(std::pair<float, float>{0.0f, maxValue}, digits);
}

float CommonExtensions::Random(std::pair<float, float> range, int digits) {
    const double s = Scale(digits);
    // For {0, 1} with two digits the bounds become 0 and 1000, and a draw of 537 returns 0.537.
    // Ends that lie off the grid are first rounded to the nearest step.
    std::int64_t lo = RoundEven(static_cast<double>(range.first) * s);
    std::int64_t hi = RoundEven(static_cast<double>(range.second) * s);
    if (hi < lo) std::swap(lo, hi);
    std::uniform_int_distribution<std::int64_t> dist(lo, hi);
    return static_cast<float>(static_cast<double>(dist(Generator())) / s);
}

std::string CommonExtensions::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must be released with free.
    // If demangling fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace BaseFeatures
