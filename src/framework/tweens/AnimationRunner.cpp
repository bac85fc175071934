#include "framework/tweens/AnimationRunner.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace BaseFeatures {

AnimationRunner::~AnimationRunner() {
    Uninstall();
    Clear();
}

void AnimationRunner::Install(const platform::Object& host) {
    host_ = &host;
    installed_ = this;
}

void AnimationRunner::Uninstall() {
    if (installed_ == this) installed_ = nullptr;
}

// Leaving the runner only marks the animation's pool entry, which keeps it alive until the run is
// over, so nothing is destroyed while the registry is being changed.
void AnimationRunner::KillKey(int key) {
    keys_.TakeKey(key, [](BaseAnimation* a) { a->LeaveRunner(); });
}

void AnimationRunner::CleanUp(int key) {
    keys_.RemoveIf(
        key, [](const BaseAnimation& a) { return !a.IsPlaying(); },
        [](BaseAnimation* a) { a->LeaveRunner(); });
}

void AnimationRunner::KillAllButSurvivors() {
    keys_.TakeAllBut([this](int key) { return Survives(key); },
                     [](BaseAnimation* a) { a->LeaveRunner(); });
}

void AnimationRunner::KillEveryKey() {
    keys_.TakeAllBut([](int) { return false; }, [](BaseAnimation*) {});
}

void AnimationRunner::SetSurvives(int key) {
    if (!Survives(key)) survivors_.push_back(key);
}

bool AnimationRunner::Survives(int key) const {
    return std::find(survivors_.begin(), survivors_.end(), key) != survivors_.end();
}

std::uint64_t AnimationRunner::NextSerial() {
    static std::uint64_t next = 0;
    return ++next;
}

std::size_t AnimationRunner::NextKindId() {
    static std::size_t next = 0;
    return next++;
}

void AnimationRunner::Run() {
    if (running_) return;
    Collect();
    running_ = true;
    struct RunGuard {
        AnimationRunner& runner;
        ~RunGuard() {
            runner.running_ = false;
            runner.Collect();
        }
    } guard{*this};
    const FrameTime time{platform::Time::DeltaTime(), platform::Time::UnscaledDeltaTime()};
    // Pools made during the run (a kind's first Play) have no end fixed and wait for the next.
    const std::size_t poolCount = order_.size();
    ends_.resize(poolCount);
    for (std::size_t k = 0; k < poolCount; ++k) ends_[k] = pools_[order_[k]]->Size();
    for (std::size_t k = 0; k < poolCount; ++k) {
        if (ends_[k] != 0) pools_[order_[k]]->Step(ends_[k], time);
    }
}

void AnimationRunner::Clear() {
    for (const auto& pool : pools_) {
        if (pool) pool->MarkAllDead();
    }
    if (!running_) Collect();
}

std::size_t AnimationRunner::Count() const {
    std::size_t count = 0;
    for (const auto& pool : pools_) {
        if (pool) count += pool->LivePlays();
    }
    return count;
}

void AnimationRunner::Collect() {
    if (collecting_) return;  // a destructor below marked more; the next collection takes those
    collecting_ = true;
    for (const auto& pool : pools_) {
        if (pool) pool->Collect(graveyard_);
    }
    // Only a class whose key changed while it played can still stand under its old one.
    for (const AnimationPtr& animation : graveyard_) {
        if (animation && animation->keyPlays_ != 0) keys_.Forget(*animation);
    }
    graveyard_.clear();
    collecting_ = false;
}

}  // namespace BaseFeatures
