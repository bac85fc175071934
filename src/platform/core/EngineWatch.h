#pragma once
// For the process-wide services that hook the frame loop (input, UI, assets, sound, cloud): tells
// them when the running engine is one they have not hooked yet, since tests make engine after
// engine in one process.
#include <cstdint>

#include "platform/core/Engine.h"

namespace platform {

class EngineWatch {
  public:
    // The running engine the first time it is asked for under it (from then on it counts as
    // hooked); null when it was handed out before or no engine runs.
    Engine* TakeNew() {
        if (!Engine::HasCurrent()) return nullptr;
        Engine& engine = Engine::Current();
        if (serial_ == engine.Serial()) return nullptr;
        serial_ = engine.Serial();
        return &engine;
    }
    // The running engine when it is the one last handed out (to take a hook back), else null.
    Engine* Hooked() const {
        if (serial_ == 0 || !Engine::HasCurrent()) return nullptr;
        Engine& engine = Engine::Current();
        return engine.Serial() == serial_ ? &engine : nullptr;
    }

  private:
    std::uint64_t serial_ = 0;
};

}  // namespace platform
