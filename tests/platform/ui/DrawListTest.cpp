// What the canvases put into the 2-D draw list: group alpha, clipping, order, fills and the 3-D
// models that sit in the UI.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiSystem.h"

namespace qf::test {
namespace {

using platform::ui::CanvasGroup;
using platform::ui::Image;

// Base for tests that arrange objects under the fixture's canvas, build the draw list and look at
// the vertices, indices and commands that come out. No pixels are drawn or compared.
class DrawListTest : public UiFixture {
  protected:
    platform::render::DrawList& Build() {
        // Cleared first, so a test can change something and build again, and still read the
        // geometry of the latest build alone.
        list.Clear();
        platform::ui::UiSystem::Instance().BuildDrawList(list);
        return list;
    }
    // Alpha of the first vertex drawn for an image (premultiplied, so its w).
    float AlphaOf(platform::GameObject* o) {
        Build();
        // The image is found by the screen position of its rectangle's corner, compared exactly.
        // If an image drawn earlier had its corner at the same point, that one's alpha would come
        // back, so images measured in one test need different corners.
        const platform::ui::Rect r = platform::ui::ScreenRect(platform::ui::RectOf(*o));
        for (const auto& v : list.Vertices()) {
            if (v.position == glm::vec2(r.x, r.y)) return v.color.w;
        }
        // Zero also means that no vertex was found, so this result cannot tell a clear image from
        // one that was not drawn.
        return 0.0f;
    }
    platform::render::DrawList list;
};

TEST_F(DrawListTest, GroupAlphasMultiplyDownTheTree) {
    platform::GameObject* outer = AddImage("Outer", nullptr, {0, 0}, {800, 800});
    // Offset by 10 units from its parent so that AlphaOf can tell the two corners apart.
    platform::GameObject* inner = AddImage("Inner", &outer->transform(), {10, 10}, {100, 100});
    inner->GetComponent<Image>()->SetColor({1, 1, 1, 0.8f});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(outer), 0.5f);
    // The image's own 0.8 times both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(AlphaOf(inner), 0.8f * 0.25f);
    innerGroup->SetIgnoreParentGroups(true);
    // Without the outer group just the inner one still counts: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(AlphaOf(inner), 0.8f * 0.5f);
    // A clear group hides its whole subtree.
    innerGroup->SetIgnoreParentGroups(false);
    outer->GetComponent<CanvasGroup>()->SetAlpha(0);
    // Clear images are left out of the list altogether instead of being added with zero alpha.
    EXPECT_TRUE(Build().Vertices().empty());
}

TEST_F(DrawListTest, AMaskClipsItsSubtreeToItsRectangle) {
    platform::GameObject* view = AddImage("View", nullptr, {100, 100}, {400, 300});
    view->AddComponent<platform::ui::RectMask2D>();
    // Larger than the 400 x 300 view on purpose, so that it sticks out and needs the clip.
    AddImage("Card", &view->transform(), {0, 0}, {600, 600});
    AddImage("Outside", nullptr, {700, 700}, {100, 100});
    Build();
    // The view and its card share one clipped batch (the view lies inside its own rectangle
    // anyway); what comes after the view is not clipped.
    ASSERT_EQ(list.Commands().size(), 2u);
    const platform::render::ClipRect clip = list.Commands()[0].clip;
    EXPECT_TRUE(clip.enabled);
    // The clip is in screen pixels, two canvas units to one: the view at (100, 100) sized 400 x
    // 300 becomes (50, 50) sized 200 x 150.
    EXPECT_EQ(glm::vec4(clip.x, clip.y, clip.width, clip.height), glm::vec4(50, 50, 200, 150));
    // Two images of two triangles each: 2 * 6 = 12 indices, so the view and its card are both in
    // this batch.
    EXPECT_EQ(list.Commands()[0].indexCount, 12u);
    EXPECT_FALSE(list.Commands()[1].clip.enabled);
}

TEST_F(DrawListTest, HigherSortOrderCanvasesDrawLater) {
    AddImage("Low", nullptr, {0, 0}, {100, 100})->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    platform::GameObject* popup = platform::ui::NewUiObject("Popup", nullptr);
    auto* popupCanvas = popup->AddComponent<platform::ui::Canvas>();
    AddImage("High", &popup->transform(), {0, 0}, {100, 100})
        ->GetComponent<Image>()
        ->SetColor({0, 0, 1, 1});
    // The list is in drawing order, so its first vertex belongs to the lowest canvas. At -1 the
    // popup goes below the fixture's canvas and blue comes first; at 1 it goes above and red does.
    popupCanvas->sortingOrder = -1;
    Build();
    EXPECT_EQ(list.Vertices().front().color, glm::vec4(0, 0, 1, 1));
    popupCanvas->sortingOrder = 1;
    Build();
    EXPECT_EQ(list.Vertices().front().color, glm::vec4(1, 0, 0, 1));
}

TEST_F(DrawListTest, ARadialFillDrawsItsShareOfTheRectangle) {
    platform::GameObject* o = AddImage("Dial", nullptr, {0, 0}, {400, 400});
    auto* image = o->GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    for (float amount : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        image->SetFillAmount(amount);
        Build();
        float area = 0;
        const auto& v = list.Vertices();
        const auto& idx = list.Indices();
        // Adds up the triangles, each being half the cross product of two of its edges. The
        // absolute value makes winding irrelevant, so overlapping triangles would show as too
        // large an area. A quarter fill should give 0.25 * 40000 = 10000 square pixels.
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const glm::vec2 a = v[idx[i + 1]].position - v[idx[i]].position;
            const glm::vec2 b = v[idx[i + 2]].position - v[idx[i]].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        // 400 canvas units are 200 screen pixels.
        EXPECT_NEAR(area, amount * 200 * 200, 1.0f) << amount;
    }
}

// Models under canvases, with a scene camera to see them through.
class UiModelTest : public DrawListTest {
  protected:
    void SetUp() override {
        DrawListTest::SetUp();
        mainCamera =
            platform::GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
    }
    // Gives the model both a mesh and a material, since a renderer lacking either is not drawn. A
    // null parent puts it outside the canvases, where it belongs to the scene.
    platform::render::MeshRenderer* AddModel(const std::string& name, platform::Transform* parent) {
        platform::GameObject* o = platform::GameObject::Create(name, parent);
        auto* renderer = o->AddComponent<platform::render::MeshRenderer>();
        renderer->mesh = platform::render::Mesh::Box();
        renderer->SetSharedMaterial(std::make_shared<platform::render::Material>());
        return renderer;
    }
    platform::GameObject* AddCanvas(const std::string& name, int order) {
        platform::GameObject* o = platform::ui::NewUiObject(name, nullptr);
        o->AddComponent<platform::ui::Canvas>()->sortingOrder = order;
        return o;
    }
    // The commands as they draw: "red", "blue" (2-D, by the colour of their first vertex) or
    // "model <object name>".
    std::vector<std::string> DrawOrder() {
        Build();
        std::vector<std::string> out;
        for (const platform::render::DrawCommand& c : list.Commands()) {
            // A model command has no 2-D geometry to look up, so it must be handled before the
            // index buffer is read below.
            if (c.mesh) {
                out.push_back("model " + c.mesh->gameObject().Name());
                continue;
            }
            // Goes from the command's first index to a vertex and takes its colour. A batch of
            // several images is therefore named after its first image alone.
            const glm::vec4 colour = list.Vertices()[list.Indices()[c.firstIndex]].color;
            out.push_back(colour == glm::vec4(1, 0, 0, 1)   ? "red"
                          : colour == glm::vec4(0, 0, 1, 1) ? "blue"
                                                            : "other");
        }
        return out;
    }
    platform::render::Camera* mainCamera = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(UiModelTest, AModelDrawsBetweenTheCanvasesBelowAndAboveIt) {
    AddImage("Panel", nullptr, {0, 0}, {400, 400})->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    platform::GameObject* models = AddCanvas("Models", 1);
    // Its canvas has order 1, between the fixture's canvas with the panel and the badges at 2.
    platform::render::MeshRenderer* crate = AddModel("Crate", &models->transform());
    platform::GameObject* badges = AddCanvas("Badges", 2);
    AddImage("Badge", &badges->transform(), {0, 0}, {100, 100})
        ->GetComponent<Image>()
        ->SetColor({0, 0, 1, 1});
    platform::render::MeshRenderer* backdrop = AddModel("Backdrop", nullptr);

    EXPECT_EQ(DrawOrder(), (Names{"red", "model Crate", "blue"}));
    EXPECT_EQ(list.Commands()[1].camera, mainCamera);
    EXPECT_TRUE(list.DrawsMesh(*crate));
    EXPECT_FALSE(list.DrawsMesh(*backdrop)) << "a model outside every canvas is the scene's";
    // Sorting the model's canvas to the top puts the model over the badge too; with nothing
    // between them, panel and badge batch into one draw.
    models->GetComponent<platform::ui::Canvas>()->sortingOrder = 3;
    EXPECT_EQ(DrawOrder(), (Names{"red", "model Crate"}));
    // The 12 indices show that the blue badge is still drawn; it is merged into the batch that
    // DrawOrder calls "red".
    EXPECT_EQ(list.Commands()[0].indexCount, 12u);
}

TEST_F(UiModelTest, InsideACanvasAModelTakesItsPlaceInTheTree) {
    platform::GameObject* panel = AddImage("Panel", nullptr, {0, 0}, {400, 400});
    panel->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    // Added before the caption under the same parent, and siblings draw in that order after the
    // panel itself: the model covers the panel and the caption covers the model.
    AddModel("Character", &panel->transform());
    AddImage("Caption", &panel->transform(), {0, 0}, {100, 40})
        ->GetComponent<Image>()
        ->SetColor({0, 0, 1, 1});
    EXPECT_EQ(DrawOrder(), (Names{"red", "model Character", "blue"}));
}

TEST_F(UiModelTest, AModelIsSeenThroughItsCanvasCamera) {
    platform::render::MeshRenderer* crate = AddModel("Crate", &canvasObject->transform());
    Build();
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].camera, mainCamera) << "no world camera: the main one";
    auto* own = platform::GameObject::Create("UI Camera")->AddComponent<platform::render::Camera>();
    // A camera set on the canvas takes precedence over the main one, which is still enabled.
    canvas->worldCamera = own;
    Build();
    EXPECT_EQ(list.Commands()[0].camera, own);
    EXPECT_EQ(list.Commands()[0].mesh, crate);
}

TEST_F(UiModelTest, AModelUnderAMaskIsClippedToIt) {
    platform::GameObject* view = AddImage("View", nullptr, {100, 100}, {400, 300});
    view->AddComponent<platform::ui::RectMask2D>();
    AddModel("Crate", &view->transform());
    Build();
    ASSERT_EQ(list.Commands().size(), 2u);
    // Command 0 is the view's own image and command 1 the model, which gets the same pixel
    // rectangle as a masked image would.
    const platform::render::ClipRect clip = list.Commands()[1].clip;
    EXPECT_TRUE(clip.enabled);
    EXPECT_EQ(glm::vec4(clip.x, clip.y, clip.width, clip.height), glm::vec4(50, 50, 200, 150));
}

using platform::render::Camera;
using platform::render::MeshRenderer;

// One way to make a model invisible. The function gets both the model and the main camera because
// either can be the cause; the lambdas capture nothing, so they convert to plain function
// pointers.
struct HiddenModel {
    const char* name;
    void (*hide)(MeshRenderer& model, Camera& mainCamera);
};

TEST_F(UiModelTest, AModelThatCannotShowIsLeftOut) {
    const HiddenModel cases[] = {
        {"inactive object", [](MeshRenderer& m, Camera&) { m.gameObject().SetActive(false); }},
        {"disabled renderer", [](MeshRenderer& m, Camera&) { m.SetEnabled(false); }},
        {"no mesh", [](MeshRenderer& m, Camera&) { m.mesh = nullptr; }},
        {"no material", [](MeshRenderer& m, Camera&) { m.SetSharedMaterial(nullptr); }},
        {"clear canvas group",
         [](MeshRenderer& m, Camera&) {
             // The group goes on the holder made for this case, so it cannot hide the models of
             // other cases.
             m.gameObject().Parent()->AddComponent<CanvasGroup>()->SetAlpha(0);
         }},
        {"no camera at all", [](MeshRenderer&, Camera& main) { main.SetEnabled(false); }},
    };
    for (const HiddenModel& c : cases) {
        // Each case has its own holder and model, so whatever it disables or removes does not
        // carry over.
        platform::GameObject* holder =
            platform::ui::NewUiObject(c.name, &canvasObject->transform());
        platform::render::MeshRenderer* model = AddModel("Model", &holder->transform());
        c.hide(*model, *mainCamera);
        Build();
        EXPECT_FALSE(list.DrawsMesh(*model)) << c.name;
        // The canvas holds nothing else that draws, so leaving the model out must leave the list
        // empty.
        EXPECT_TRUE(list.Commands().empty()) << c.name;
        // Undoes what the next case would notice: this model is taken out of the scene, and the
        // camera is switched on again after the case that disabled it.
        holder->SetActive(false);
        mainCamera->SetEnabled(true);
    }
}

}  // namespace
}  // namespace qf::test
