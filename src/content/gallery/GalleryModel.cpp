#include <cmath>
#include <memory>

#include "content/art/Painter.h"
#include "content/gallery/Gallery.h"
#include "content/gallery/GalleryParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectWorld.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace QuorvaneFighter::Content::Gallery {
namespace {

using namespace platform;
using namespace platform::render;
using namespace platform::ui;

// Keeps its model standing on a UI anchor, sized to it, turning slowly from the game clock (so
// screenshots repeat), as the game's crate slots place their crates every frame.
class StandOnAnchor : public Component {
  public:
    QF_COMPONENT_CLONE(StandOnAnchor)
    ObjectRef<RectTransform> anchor;
    float degreesPerSecond = 30.0f;

    void Update() override {
        const RectTransform* rect = anchor.Get();
        const Canvas* canvas = rect ? Canvas::RootOf(rect->gameObject()) : nullptr;
        const Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
        if (!camera) return;
        const float d = canvas->planeDistance;
        const float height = glm::distance(RectPointToWorld(*rect, {0.5f, 0}, *camera, d),
                                           RectPointToWorld(*rect, {0.5f, 1}, *camera, d));
        transform().SetPosition(WorldPosition(*rect));
        transform().SetLocalScale(glm::vec3(height * kCrateSizeOfAnchor));
        const float angle =
            std::fmod(static_cast<float>(Time::GameTimeAsDouble()) * degreesPerSecond, 360.0f);
        transform().SetRotation(camera->transform().Rotation() *
                                QuaternionFromEuler({-20, 35 + angle, 0}));
    }
    void RemapReferences(const CloneMap& map) override { anchor = map.Map(anchor); }
};

MaterialPtr Lit(unsigned rgb) {
    auto m = std::make_shared<Material>(ShaderKind::Lit);
    m->SetColor(Hex(rgb));
    return m;
}

void Part(const char* name, Transform* parent, const MeshPtr& mesh, glm::vec3 position,
          glm::vec3 scale, const MaterialPtr& material) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetSharedMaterial(material);
}

// A wooden crate of unit size with iron bands that stand a little proud of its faces: the
// bands show only where depth puts them in front of the wood.
GameObject* Crate(Transform* parent) {
    GameObject* crate = GameObject::Create("Crate", parent);
    const MeshPtr box = Mesh::Box();
    const MaterialPtr wood = Lit(0xb8773a), iron = Lit(0x4a3524);
    Transform* t = &crate->transform();
    Part("Body", t, box, {0, 0, 0}, glm::vec3(1), wood);
    Part("BandTop", t, box, {0, 0.3f, 0}, {1.06f, 0.16f, 1.06f}, iron);
    Part("BandBottom", t, box, {0, -0.3f, 0}, {1.06f, 0.16f, 1.06f}, iron);
    Part("BandUpright", t, box, {0, 0, 0}, {0.16f, 1.06f, 1.06f}, iron);
    return crate;
}

}  // namespace

void BuildModel() {
    // The crate's own canvas, over the gallery's: a camera canvas, so its anchor has a world
    // position the crate can stand on.
    GameObject* modelCanvas = NewUiObject("Model Canvas", nullptr);
    auto* canvas = modelCanvas->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = kModelPlaneDistance;
    canvas->sortingOrder = 1;
    // The anchor's pivot is where the crate stands: its centre.
    GameObject* location = NewUiObject("CrateLocation", &modelCanvas->transform());
    Place(RectOf(*location), {0, 1}, {880, -1210}, {240, 240});
    GameObject* crate = Crate(&modelCanvas->transform());
    crate->AddComponent<StandOnAnchor>()->anchor = &RectOf(*location);

    // A badge on a canvas above covers a corner of the crate.
    GameObject* badgeCanvas = NewUiObject("Badge Canvas", nullptr);
    badgeCanvas->AddComponent<Canvas>()->sortingOrder = 2;
    GameObject* badge = Element("CrateBadge", &badgeCanvas->transform(), {900, 1100, 130, 64});
    badge->AddComponent<Image>()->SetColor(Hex(kBadgeColor));
    GameObject* label = NewUiObject("Text", &badge->transform());
    Stretch(RectOf(*label));
    auto* text = label->AddComponent<Text>();
    text->SetText("新");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
}

}  // namespace QuorvaneFighter::Content::Gallery
