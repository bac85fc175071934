#pragma once
// Paints the game's art into the asset catalogue a slice at a time while the loading scene shows,
// so that building "Main" (most of whose time is painting) and opening its screens later find
// the pieces ready. The loading scene's frames have the time to spare. It ends with the scene;
// a piece it did not reach is painted when first asked for, as without it.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace QuorvaneFighter::Scenes {

class ArtWarmUp : public platform::Component {
  public:
    // Per frame: pieces are painted until this much time has gone, and at least one.
    static constexpr double kSliceMilliseconds = 5.0;

    std::size_t Remaining() const { return addresses_.size() - next_; }

  protected:
    // The list is taken on the first frame, after the one that built the scene and drew it.
    void Start() override;
    void Update() override;

  private:
    std::vector<std::string> addresses_;
    std::size_t next_ = 0;
};

}  // namespace QuorvaneFighter::Scenes
