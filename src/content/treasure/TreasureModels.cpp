#include "content/treasure/TreasureModels.h"

#include <string>

#include "content/treasure/TreasureAnimation.h"
#include "content/treasure/TreasureLooks.h"
#include "content/treasure/TreasureMeshes.h"
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Content {

namespace {

using platform::GameObject;
using platform::Transform;
using platform::render::MeshPtr;
using platform::render::MeshRenderer;
using platform::render::SkinnedMeshRenderer;
using Scripts::Definition::Enums::CrateType;
using Scripts::Definition::Enums::LootBoxType;
using Scripts::Models::UI::TreasureUI;
using Scripts::UI::Switchable::TreasureSwitchable;

// The box stands on its pivot, whose origin is the floor half a unit under the model's centre,
// so squashes and hops keep its feet down.
constexpr float kFloor = -0.5f;

GameObject* Node(const char* name, Transform& parent, glm::vec3 position) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(position);
    return o;
}

MeshRenderer* BoxPart(const char* name, Transform& parent, Swatch swatch, glm::vec3 position,
                      glm::vec3 size) {
    GameObject* o = Node(name, parent, position);
    o->transform().SetLocalScale(size);
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->mesh = SwatchBox(swatch);
    return renderer;
}

// The root with its animator and switchable, and the pivot the parts stand on.
TreasureModel Root(const char* name, Transform& parent, std::vector<TreasureUI> looks) {
    TreasureModel model;
    model.root = GameObject::Create(name, &parent);
    model.switchable = model.root->AddComponent<TreasureSwitchable>();
    model.switchable->AllOptions = std::move(looks);
    Node("Pivot", model.root->transform(), {0, kFloor, 0});
    return model;
}

void AddGlow(TreasureModel& model, bool shown) {
    GameObject* o = Node("Glow", model.root->transform(), {0, kFloor + 0.01f, 0});
    o->transform().SetLocalScale({kGlowWidth, kGlowHeight, kGlowWidth});
    auto* glow = o->AddComponent<SkinnedMeshRenderer>();
    static const MeshPtr disc = platform::render::Mesh::Cylinder(24);
    glow->mesh = disc;
    glow->rootBone = &o->transform();
    if (shown) {
        model.glow = glow;
    } else {
        o->SetActive(false);
    }
}

// Added last, so its first bind finds every part.
void Animate(TreasureModel& model) {
    model.animator = model.root->AddComponent<platform::anim::Animator>();
    model.animator->SetController(TreasureController());
}

Transform& PivotOf(const TreasureModel& model) {
    return *model.root->transform().Find("Pivot");
}

}  // namespace

TreasureModel BuildCrateModel(Transform& parent, CrateType look, TreasureModelOptions options) {
    TreasureModel model = Root("Crate", parent, CrateLooks());
    Transform& pivot = PivotOf(model);
    auto& parts = model.renderers;
    // A wooden (or metal) cube 0.76 high under a lid 0.24 high: one unit in all.
    parts.push_back(BoxPart("Body", pivot, Swatch::Body, {0, 0.38f, 0}, {0.96f, 0.76f, 0.96f}));
    parts.push_back(BoxPart("BandLow", pivot, Swatch::Band, {0, 0.14f, 0}, {1.0f, 0.1f, 1.0f}));
    parts.push_back(BoxPart("BandHigh", pivot, Swatch::Band, {0, 0.6f, 0}, {1.0f, 0.1f, 1.0f}));
    // What shows inside when the lid is up: the jewel's light.
    parts.push_back(BoxPart("Inside", pivot, Swatch::Jewel, {0, 0.765f, 0}, {0.84f, 0.01f, 0.84f}));
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0) ? -0.47f : 0.47f, z = (i < 2) ? -0.47f : 0.47f;
        parts.push_back(BoxPart(("Post" + std::to_string(i)).c_str(), pivot, Swatch::Trim,
                                {x, 0.38f, z}, {0.1f, 0.77f, 0.1f}));
    }
    // The lid hinges on the body's back top edge (+Z is the back); its parts reach forward.
    Transform& lid = Node("Lid", pivot, {0, 0.76f, 0.5f})->transform();
    parts.push_back(BoxPart("LidPlank", lid, Swatch::Body, {0, 0.12f, -0.5f}, {1.0f, 0.24f, 1.0f}));
    parts.push_back(
        BoxPart("LidBand", lid, Swatch::Band, {0, 0.12f, -0.5f}, {0.18f, 0.26f, 1.04f}));
    parts.push_back(BoxPart("Lock", lid, Swatch::Jewel, {0, -0.02f, -1.03f}, {0.2f, 0.22f, 0.08f}));
    AddGlow(model, options.withGlow);
    Animate(model);
    ApplyLook(model, CrateLook(look));
    return model;
}

TreasureModel BuildLootBoxModel(Transform& parent, LootBoxType look, TreasureModelOptions options) {
    TreasureModel model = Root("LootBox", parent, LootBoxLooks());
    Transform& pivot = PivotOf(model);
    const platform::render::Mesh& cube = *SwatchBox(Swatch::Body);

    // A chest wider than deep: the body is one mesh, as the artists hand it over.
    MeshBuilder body;
    body.Add(cube, Placement({0, 0.3f, 0}, {1.2f, 0.56f, 0.8f}), Swatch::Body);
    body.Add(cube, Placement({0, 0.04f, 0}, {1.26f, 0.08f, 0.86f}), Swatch::Trim);
    body.Add(cube, Placement({0, 0.56f, 0}, {1.24f, 0.06f, 0.84f}), Swatch::Band);
    for (const float x : {-0.42f, 0.42f}) {
        body.Add(cube, Placement({x, 0.3f, 0}, {0.12f, 0.6f, 0.84f}), Swatch::Band);
    }
    body.Add(cube, Placement({0, 0.595f, 0}, {1.08f, 0.01f, 0.68f}), Swatch::Jewel);  // inside
    body.Add(cube, Placement({0, 0.46f, -0.41f}, {0.22f, 0.26f, 0.06f}), Swatch::Trim);
    body.Add(cube, Placement({0, 0.44f, -0.45f}, {0.1f, 0.12f, 0.04f}), Swatch::Jewel);
    GameObject* bodyObject = Node("Body", pivot, {0, 0, 0});
    model.body = bodyObject->AddComponent<SkinnedMeshRenderer>();
    model.body->mesh = body.Finish();
    model.body->rootBone = &bodyObject->transform();

    // The arched lid, hinged on the back top edge; its bands wrap the arch over the body's.
    const MeshPtr arch = Arch();
    MeshBuilder shell;
    shell.Add(*arch, Placement({0, 0, -0.4f}, {1.2f, 0.6f, 0.8f}), Swatch::Body);
    for (const float x : {-0.42f, 0.42f}) {
        shell.Add(*arch, Placement({x, 0, -0.4f}, {0.12f, 0.66f, 0.86f}), Swatch::Band);
    }
    shell.Add(*arch, Placement({0, 0, -0.4f}, {1.24f, 0.1f, 0.84f}), Swatch::Trim);
    shell.Add(cube, Placement({0, 0.08f, -0.83f}, {0.2f, 0.16f, 0.06f}), Swatch::Jewel);
    Transform& lid = Node("Lid", pivot, {0, 0.59f, 0.4f})->transform();
    auto* lidShell = Node("LidShell", lid, {0, 0, 0})->AddComponent<MeshRenderer>();
    lidShell->mesh = shell.Finish();
    model.renderers.push_back(lidShell);

    AddGlow(model, options.withGlow);
    Animate(model);
    ApplyLook(model, LootBoxLook(look));
    return model;
}

void ApplyLook(const TreasureModel& model, const TreasureUI& look) {
    for (MeshRenderer* renderer : model.renderers) renderer->SetSharedMaterial(look.BoxMaterial);
    if (model.body) model.body->SetSharedMaterials({look.BoxMaterial, look.GlowMaterial});
    if (model.glow) model.glow->SetSharedMaterial(look.GlowMaterial);
}

}  // namespace QuorvaneFighter::Content
