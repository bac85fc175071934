/*
 * Shows one enemy of a list at a time and forwards triggers, states and speed to its animator.
 * Start shows the drop-down's enemy, and OnEnemyChanged hides the previewed one before showing
 * another; both go through Show, which sets the EnemyAnimator that the other operations look up
 * again when they run. Clip events come back through an EventEcho on the enemy's object and
 * collect in events_. Update hands over the panel's drawing, and the widgets call the same methods
 * that code can call without a panel.
 */
#include "debug/DebugAnimation.h"

#include <cstdio>

#include <imgui.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ImmediateGui.h"

namespace QuorvaneFighter::DebugTools {
namespace {

using platform::anim::Animator;

constexpr std::size_t kEventLines = 8;

// Tells the preview what the previewed clips raise. It leaves the event unhandled, so the
// enemy's own components still get it and the animator's log stays honest.
class EventEcho : public platform::Component {
  public:
    platform::ObjectRef<DebugAnimation> preview;
    bool ReceiveMessage(std::string_view method, float argument) override {
        if (DebugAnimation* p = preview.Get()) p->RecordEvent(method, argument);
        return false;
    }
};

}  // namespace

void DebugAnimation::Start() {
    if (EnemiesAnimators.empty()) {
        platform::Debug::LogWarning("The animation preview has no enemies to show");
        return;
    }
    // The drop-down starts on the first enemy unless the scene chose another.
    Show(enemiesDropdown, true);
}

// An index outside the list, or an entry whose animator is gone, changes nothing, so the previous
// EnemyAnimator stays. The brain is disabled on hiding as well as on showing, and Show does not
// enable it again.
void DebugAnimation::Show(int index, bool visible) {
    if (index < 0 || index >= static_cast<int>(EnemiesAnimators.size())) return;
    Animator* animator = EnemiesAnimators[static_cast<std::size_t>(index)].Get();
    if (!animator) return;
    // EnemiesBrains may be shorter than EnemiesAnimators; an index past its end counts as an enemy
    // without a brain.
    if (index < static_cast<int>(EnemiesBrains.size())) {
        if (platform::Component* brain = EnemiesBrains[static_cast<std::size_t>(index)].Get()) {
            brain->SetEnabled(false);
        }
    }
    platform::GameObject& enemy = animator->gameObject();
    platform::GameObject* holder = enemy.Parent() ? enemy.Parent() : &enemy;
    holder->SetActive(visible);
    // Hiding stops here, so EnemyAnimator keeps naming the hidden enemy until another is shown.
    if (!visible) return;
    EnemyAnimator = animator;
    // The speed belongs to the preview, not to the enemy: 0.5 set on one enemy carries over to the
    // next one shown.
    animator->SetSpeed(speed_);
    // An enemy picked a second time keeps its first echo; a second one would record its events
    // twice.
    if (!enemy.GetComponent<EventEcho>()) enemy.AddComponent<EventEcho>()->preview = this;
}

void DebugAnimation::OnEnemyChanged(int index) {
    if (index < 0 || index >= static_cast<int>(EnemiesAnimators.size())) {
        platform::Debug::LogWarning("The animation preview has no enemy " + std::to_string(index));
        return;
    }
    // Entries are matched by animator, not by enemiesDropdown, because the panel's selection is
    // public and may have been changed since the last Show. Picking the enemy already shown
    // switches its holder off and on again.
    for (int i = 0; i < static_cast<int>(EnemiesAnimators.size()); ++i) {
        if (EnemiesAnimators[static_cast<std::size_t>(i)] == EnemyAnimator.Get()) Show(i, false);
    }
    enemiesDropdown = index;
    events_.clear();
    Show(index, true);
}

void DebugAnimation::SetTrigger(const char* name) {
    if (Animator* a = EnemyAnimator.Get()) a->SetTrigger(name);
}

void DebugAnimation::AtkL() {
    SetTrigger("AttackLeft");
}
void DebugAnimation::AtkR() {
    SetTrigger("AttackRight");
}
void DebugAnimation::DodgeL() {
    SetTrigger("DodgeLeft");
}
void DebugAnimation::DodgeR() {
    SetTrigger("DodgeRight");
}
void DebugAnimation::HitL() {
    SetTrigger("Hit_Left");
}
void DebugAnimation::HitR() {
    SetTrigger("Hit_Right");
}
void DebugAnimation::Defend() {
    SetTrigger("Defense");
}
void DebugAnimation::Skill() {
    SetTrigger("Skill");
}
void DebugAnimation::Die() {
    SetTrigger("Die");
}

// Looks for the state on layer 0 before playing, so an unknown name returns false and leaves the
// running state alone.
bool DebugAnimation::PlayState(std::string_view name) {
    Animator* a = EnemyAnimator.Get();
    if (!a || !a->Controller() || a->Controller()->Layers().empty()) return false;
    if (a->Controller()->FindState(0, Animator::StringToHash(name)) < 0) return false;
    a->Play(name, 0, 0.0f);
    return true;
}

void DebugAnimation::SetSpeed(float speed) {
    // A negative speed becomes 0. The value is stored even with no enemy previewed, and Show
    // applies it later.
    speed_ = speed < 0 ? 0 : speed;
    if (Animator* a = EnemyAnimator.Get()) a->SetSpeed(speed_);
}

std::vector<std::string> DebugAnimation::StateNames() const {
    std::vector<std::string> names;
    const Animator* a = EnemyAnimator.Get();
    if (!a || !a->Controller()) return names;
    for (const auto& layer : a->Controller()->Layers()) {
        for (const auto& state : layer.states) names.push_back(state.name);
    }
    return names;
}

// Keeps the newest kEventLines lines: with 8 held, a ninth drops the oldest.
void DebugAnimation::RecordEvent(std::string_view method, float argument) {
    char line[96];
    // The explicit length is needed because a string_view need not end in a null. The text is cut
    // to 95 characters, and the argument shows two significant digits, so 0.333 reads 0.33.
    std::snprintf(line, sizeof line, "%.*s(%.2g)", static_cast<int>(method.size()), method.data(),
                  static_cast<double>(argument));
    events_.emplace_back(line);
    while (events_.size() > kEventLines) events_.pop_front();
}

void DebugAnimation::Update() {
    if (!showPanel) return;
    // The callback holds a reference instead of `this`, so it draws nothing if the component is
    // gone by the time it runs.
    platform::ObjectRef<DebugAnimation> self(this);
    platform::ui::Gui::Panel([self] {
        if (DebugAnimation* p = self.Get()) p->DrawPanel();
    });
}

void DebugAnimation::DrawPanel() {
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(250, 0), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Animation preview")) {
        // ImGui wants End after Begin even when Begin returns false, as it does for a collapsed
        // window.
        ImGui::End();
        return;
    }
    std::vector<std::string> enemies;
    for (const auto& ref : EnemiesAnimators) {
        enemies.push_back(ref.Get() ? ref->gameObject().Name() : std::string("(gone)"));
    }
    // Points into `enemies`, which must outlive the combo. An empty list fails the test (0 < 0)
    // and shows a blank.
    const char* current = enemiesDropdown < static_cast<int>(enemies.size())
                              ? enemies[static_cast<std::size_t>(enemiesDropdown)].c_str()
                              : "";
    if (ImGui::BeginCombo("Enemy", current)) {
        for (int i = 0; i < static_cast<int>(enemies.size()); ++i) {
            if (ImGui::Selectable(enemies[static_cast<std::size_t>(i)].c_str(),
                                  i == enemiesDropdown))
                OnEnemyChanged(i);
        }
        ImGui::EndCombo();
    }
    // The slider has already written speed_; SetSpeed passes it to the animator and raises a
    // negative value typed in by hand to 0.
    if (ImGui::SliderFloat("Speed", &speed_, 0.0f, 2.0f, "%.2f")) SetSpeed(speed_);
    // Read after the combo, which may have just switched the enemy.
    const Animator* a = EnemyAnimator.Get();
    if (a) {
        const auto info = a->GetCurrentAnimatorStateInfo(0);
        ImGui::Text("%s  %.2f", a->CurrentStateName(0).c_str(),
                    static_cast<double>(info.normalizedTime));
    }
    ImGui::Separator();
    ImGui::TextUnformatted("States");
    int column = 0;
    for (const std::string& state : StateNames()) {
        if (ImGui::Button(state.c_str(), ImVec2(108, 0))) PlayState(state);
        // Two buttons to a row: after the first the count is 1 and the next stays beside it, after
        // the second the row ends.
        if (++column % 2 != 0) ImGui::SameLine();
    }
    // An odd number of states leaves the last row open, so it is closed here.
    if (column % 2 != 0) ImGui::NewLine();
    ImGui::Separator();
    ImGui::TextUnformatted("Triggers");
    struct Entry {
        const char* label;
        void (DebugAnimation::*call)();
    };
    static constexpr Entry kTriggers[] = {
        {"AtkL", &DebugAnimation::AtkL},     {"AtkR", &DebugAnimation::AtkR},
        {"DodgeL", &DebugAnimation::DodgeL}, {"DodgeR", &DebugAnimation::DodgeR},
        {"HitL", &DebugAnimation::HitL},     {"HitR", &DebugAnimation::HitR},
        {"Defend", &DebugAnimation::Defend}, {"Skill", &DebugAnimation::Skill},
        {"Die", &DebugAnimation::Die},
    };
    int n = 0;
    for (const Entry& e : kTriggers) {
        if (ImGui::Button(e.label, ImVec2(70, 0))) (this->*e.call)();
        // Three buttons to a row. The nine triggers fill three rows exactly, so no row is left
        // open; a tenth would need a NewLine as above.
        if (++n % 3 != 0) ImGui::SameLine();
    }
    ImGui::Separator();
    ImGui::TextUnformatted("Events");
    for (const std::string& line : events_) ImGui::TextUnformatted(line.c_str());
    ImGui::End();
}

}  // namespace QuorvaneFighter::DebugTools
