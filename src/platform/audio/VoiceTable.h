#pragma once
// The voices of a device by id. Index + 1 is the id, so 0 stays "no voice"; a freed id is
// reused first, so a game that plays the same few sounds keeps the same few slots.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform::audio {

template <typename Voice>
class VoiceTable {
  public:
    VoiceId Add(Voice voice) {
        VoiceId id;
        if (!free_.empty()) {
            id = free_.back();
            free_.pop_back();
        } else {
            slots_.emplace_back();
            id = static_cast<VoiceId>(slots_.size());
        }
        slots_[id - 1] = Slot{true, std::move(voice)};
        return id;
    }

    // nullptr for 0, an unknown id or a removed one.
    Voice* Find(VoiceId id) {
        if (id == 0 || id > slots_.size() || !slots_[id - 1].used) return nullptr;
        return &slots_[id - 1].voice;
    }
    const Voice* Find(VoiceId id) const { return const_cast<VoiceTable*>(this)->Find(id); }

    void Remove(VoiceId id) {
        if (!Find(id)) return;
        slots_[id - 1] = Slot{};
        free_.push_back(id);
    }

    template <typename Each>
    void ForEach(Each&& each) {
        for (Slot& s : slots_) {
            if (s.used) each(s.voice);
        }
    }

    std::size_t Count() const { return slots_.size() - free_.size(); }

  private:
    struct Slot {
        bool used = false;
        Voice voice{};
    };
    std::vector<Slot> slots_;
    std::vector<VoiceId> free_;
};

}  // namespace platform::audio
