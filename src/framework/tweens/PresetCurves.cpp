/*
 * Builds a fixed set of curves on first request and then hands out references to the same
 * pointers, so animations share key data instead of copying it. The getters go through All(),
 * whose local static is constructed once, while the curves themselves sit in a list inside Make.
 * The point helpers do not use this set: one blends a pair, the other repeats that blend until a
 * single point is left.
 */
#include "framework/tweens/PresetCurves.h"

#include <algorithm>
#include <memory>

namespace BaseFeatures {
namespace {

struct Presets {
    CurvePtr linear = Make(AnimationCurve::Linear(0, 0, 1, 1));
    CurvePtr inOutEase = Make(AnimationCurve::EaseInOut(0, 0, 1, 1));
    CurvePtr inEase = Make({{0, 0, 0, 0}, {1, 1, 2, 0}});
    CurvePtr inOutClimb = Make({{0, 0, 0, 2}, {1, 1, 2, 0}});
    CurvePtr inClimb = Make({{0, 0, 0, 3}, {1, 1, 0, 0}});
    // Leaves the 0..1 range on purpose: a float going from 100 to 200 passes 85 at time 0.2 and
    // 215 at 0.8 before settling on 200.
    CurvePtr inOutBounce =
        Make({{0, 0, 0, 0}, {0.2f, -0.15f, 0, 0}, {0.8f, 1.15f, 0, 0}, {1, 1, 0, 0}});
    CurvePtr inMiddleBounce = Make({{0, 0, 0, 0}, {0.5f, -0.15f, 0, 0}, {1, 1, 0, 0}});
    CurvePtr outMiddleBounce = Make({{0, 0, 0, 0}, {0.5f, 1.15f, 0, 0}, {1, 1, 0, 0}});
    CurvePtr inBounce = Make({{0, 0, 0, 0}, {0.15f, -0.15f, 0, 0}, {1, 1, 0, 0}});
    CurvePtr outBounce = Make({{0, 0, 0, 0}, {0.6f, 1.1f, 0, 0}, {1, 1, 2, 0}});
    CurvePtr pingPong = Make({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    CurvePtr bobble = Make({{0, 1, 0, 0},
                            {0.2f, 1.2f, 0, 0},
                            {0.4f, 0.9f, 0, 0},
                            {0.6f, 1.05f, 0, 0},
                            {0.8f, 0.98f, 0, 0},
                            {1, 1, 0, 0}});
    // Two hops, peaking at 0.15 and 0.45, then rest from 0.6 on: at speed 1 a 2 second cycle
    // stands still for its last 0.8 seconds.
    CurvePtr idleBounceDelay = Make({{0, 0, 0, 0},
                                     {0.15f, 1, 0, 0},
                                     {0.3f, 0, 0, 0},
                                     {0.45f, 1, 0, 0},
                                     {0.6f, 0, 0, 0},
                                     {1, 0, 0, 0}});

    // The presets live as long as the process, so their pointers own nothing: copying one (every
    // animation starts with a preset) then touches no shared count.
    static CurvePtr Make(AnimationCurve curve) {
        // Never deleted, so the curves outlast static destruction. Each has its own allocation, so
        // growth of the vector leaves handed-out addresses valid.
        static auto* kept = new std::vector<std::unique_ptr<const AnimationCurve>>;
        kept->push_back(std::make_unique<const AnimationCurve>(std::move(curve)));
        // Aliasing an empty pointer gives a non-null handle without a control block; its use_count
        // is 0 and must not be read as "expired".
        return CurvePtr(CurvePtr(), kept->back().get());
    }
    static CurvePtr Make(std::initializer_list<Keyframe> keys) {
        return Make(AnimationCurve(keys));
    }
};

const Presets& All() {
    static const Presets presets;
    return presets;
}

}  // namespace

const CurvePtr& PresetCurves::Linear() {
    return All().linear;
}
const CurvePtr& PresetCurves::InOutEase() {
    return All().inOutEase;
}
const CurvePtr& PresetCurves::InEase() {
    return All().inEase;
}
const CurvePtr& PresetCurves::InOutClimb() {
    return All().inOutClimb;
}
const CurvePtr& PresetCurves::InClimb() {
    return All().inClimb;
}
const CurvePtr& PresetCurves::InOutBounce() {
    return All().inOutBounce;
}
const CurvePtr& PresetCurves::InMiddleBounce() {
    return All().inMiddleBounce;
}
const CurvePtr& PresetCurves::OutMiddleBounce() {
    return All().outMiddleBounce;
}
const CurvePtr& PresetCurves::InBounce() {
    return All().inBounce;
}
const CurvePtr& PresetCurves::OutBounce() {
    return All().outBounce;
}
const CurvePtr& PresetCurves::PingPong() {
    return All().pingPong;
}
const CurvePtr& PresetCurves::Bobble() {
    return All().bobble;
}
const CurvePtr& PresetCurves::IdleBounceDelay() {
    return All().idleBounceDelay;
}

glm::vec2 PresetCurves::GetBrizerPos(float smoothTime, const glm::vec2& pos1,
                                     const glm::vec2& pos2) {
    const float t = std::clamp(smoothTime, 0.0f, 1.0f);
    return pos1 + (pos2 - pos1) * t;
}

glm::vec2 PresetCurves::GetBrizerRecusive(float smoothTime, std::vector<glm::vec2> positions) {
    if (positions.empty()) return glm::vec2(0.0f);
    while (positions.size() >= 2) {
        // Works in place from left to right: slot i is overwritten only after i - 1 has read it.
        // At 0.5 the points (0,0), (1,2), (2,0) become (0.5,1), (1.5,1), then (1,1).
        for (std::size_t i = 0; i + 1 < positions.size(); ++i)
            positions[i] = GetBrizerPos(smoothTime, positions[i], positions[i + 1]);
        // The last point has no right neighbour and is already blended into the one before it.
        positions.pop_back();
    }
    return positions.front();
}

}  // namespace BaseFeatures
