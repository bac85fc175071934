#pragma once
// The developer's animation preview: pick an enemy, see its state machine's states and play any
// of them, set its speed, fire its triggers, and watch the events its clips raise. The panel is
// drawn with Dear ImGui in a window; headless runs keep the same operations without the panel.
//
// While an enemy is previewed its holder (the animator object's parent) is active and its
// fighting brain, when one is listed for it, is disabled, so its AI does not run.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::anim {
class Animator;
}

namespace QuorvaneFighter::DebugTools {

class DebugAnimation : public platform::Component {
  public:
    // On while the preview owns the enemies: the battle leaves the real enemy asleep and the
    // player takes no damage.
    static inline bool IsDebug = false;

    platform::ObjectRef<platform::anim::Animator> EnemyAnimator;
    std::vector<platform::ObjectRef<platform::anim::Animator>> EnemiesAnimators;
    // Per entry of EnemiesAnimators: the component to disable while that enemy is previewed
    // (the fight's enemy controller); empty where there is none.
    std::vector<platform::ObjectRef<platform::Component>> EnemiesBrains;
    // The drop-down's selection.
    int enemiesDropdown = 0;
    bool showPanel = true;

    void OnEnemyChanged(int index);

    // One trigger each on the previewed state machine.
    void AtkL();
    void AtkR();
    void DodgeL();
    void DodgeR();
    void HitL();
    void HitR();
    void Defend();
    void Skill();
    void Die();

    // Plays a state of the previewed machine from its start; false when it has no such state.
    bool PlayState(std::string_view name);
    void SetSpeed(float speed);
    float PreviewSpeed() const { return speed_; }
    std::vector<std::string> StateNames() const;
    // The newest events the previewed enemy's clips raised, newest last.
    const std::deque<std::string>& RecentEvents() const { return events_; }
    void RecordEvent(std::string_view method, float argument);

    void Update() override;

  protected:
    void Start() override;

  private:
    void Show(int index, bool visible);
    void SetTrigger(const char* name);
    void DrawPanel();

    float speed_ = 1.0f;
    std::deque<std::string> events_;
};

}  // namespace QuorvaneFighter::DebugTools
