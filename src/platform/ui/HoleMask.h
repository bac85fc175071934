#pragma once
// A hole cut into a dark overlay. The hole takes the shape of a sprite and can fit itself onto a
// target rectangle each late update. Its own image is not drawn; while that image catches
// touches, a touch on the hole stops there; when it lets them through, the touch reaches
// whatever the hole exposes. The overlay around the holes always blocks.
#include <map>
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class HoleMask : public Component {
  public:
    QF_COMPONENT_CLONE(HoleMask)

    ObjectRef<RectTransform> fitTarget;
    bool fitOnLateUpdate = true;

    // The hole's shape (nullptr: a plain rectangle).
    void SetShape(render::SpritePtr sprite);
    render::SpritePtr Shape() const;
    Image* HoleImage() const { return GetComponent<Image>(); }
    // Whether touches on the hole pass through to what it exposes.
    bool PassesTouches() const;
    void Fit();

    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override { fitTarget = map.Map(fitTarget); }

  protected:
    void Awake() override;
};

// The dark overlay: an image drawn everywhere except in the holes under it.
class HoleOverlay : public Image {
  public:
    QF_COMPONENT_CLONE(HoleOverlay)
    HoleOverlay() = default;
    HoleOverlay(const HoleOverlay& other) : Image(other) {}

    void Populate(UiDrawContext& ctx) override;
    bool HitTest(glm::vec2 screen) const override;

  private:
    std::vector<HoleMask*> ActiveHoles() const;
    const render::Texture* Inverse(const render::Sprite& shape);

    // The hole shapes as "overlay where the sprite is clear" textures, made once per sprite.
    std::map<const render::Sprite*, std::pair<std::weak_ptr<render::Texture>, render::TexturePtr>>
        inverses_;
};

}  // namespace platform::ui
