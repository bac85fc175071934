/*
 * Checks material settings, how renderers share a material until one asks for its own, and which
 * camera counts as the main one. The first test needs a bare Material; the others create game
 * objects in a headless world, where the screen size is set by hand to drive the camera's aspect.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::render::Material;
using platform::render::MeshRenderer;

TEST(Material, SettingsByPropertyName) {
    Material m;
    EXPECT_EQ(m.color(), platform::Color::White());
    EXPECT_FALSE(m.HasProperty("_Amount"));
    // An unset float reads as zero, so HasProperty is what tells unset from set to zero.
    EXPECT_EQ(m.GetFloat("_Amount"), 0.0f);
    m.SetFloat("_Amount", 0.5f);
    m.SetVector("_Pixel", {1, 2, 3, 4});
    m.EnableKeyword("PIXEL");
    EXPECT_TRUE(m.HasProperty("_Amount"));
    EXPECT_EQ(m.GetFloat("_Amount"), 0.5f);
    EXPECT_EQ(m.GetVector("_Pixel"), glm::vec4(1, 2, 3, 4));
    EXPECT_TRUE(m.IsKeywordEnabled("PIXEL"));
    m.DisableKeyword("PIXEL");
    EXPECT_FALSE(m.IsKeywordEnabled("PIXEL"));
    auto texture = std::make_shared<platform::render::Texture>(2, 2);
    m.SetMainTexture(texture);
    // The main texture is kept under the property name "_MainTex", and the same object comes back,
    // not a copy of it.
    EXPECT_EQ(m.GetTexture("_MainTex"), texture);
}

TEST(Material, RenderersShareUntilOneAsksForItsOwn) {
    HeadlessWorld world;
    auto shared = std::make_shared<Material>();
    auto* a = platform::GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = platform::GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // material() gives the renderer a copy of its own on the first call, while sharedMaterial()
    // does not copy. Changing the colour through `own` therefore must not reach `shared` or
    // renderer b.
    const platform::render::MaterialPtr own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "the copy is made once";
    own->SetColor({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), platform::Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(b->sharedMaterial()->color(), platform::Color::White());
    // Giving it a shared material again drops its copy.
    a->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    // With the old copy dropped, material() must copy again instead of handing out the shared one,
    // or changes made through it would show on b.
    EXPECT_NE(a->material(), shared);
}

TEST(Camera, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
    HeadlessWorld world;
    auto* first = platform::GameObject::Create("First")->AddComponent<platform::render::Camera>();
    // No camera carries the tag yet, so the untagged one is taken.
    EXPECT_EQ(platform::render::Camera::Main(), first);
    platform::GameObject* tagged = platform::GameObject::Create("Main");
    tagged->SetTag("MainCamera");
    auto* main = tagged->AddComponent<platform::render::Camera>();
    EXPECT_EQ(platform::render::Camera::Main(), main);
    // An inactive object takes its camera out of the choice, tag or not, and the untagged one is
    // main again.
    tagged->SetActive(false);
    EXPECT_EQ(platform::render::Camera::Main(), first);
}

TEST(Camera, TheAspectIsThatOfTheGameViewport) {
    HeadlessWorld world;
    auto* camera = platform::GameObject::Create("Cam")->AddComponent<platform::render::Camera>();
    platform::render::Screen::SetSize(540, 960);
    // 540 / 960 is 9/16, which a float holds exactly, so the truncating cast below gives 1920 and
    // not 1919.
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    // The resolution the bootstrap asks for follows from it: 1080 wide, 1920 high.
    EXPECT_EQ(static_cast<int>(1080 / camera->aspect()), 1920);
    platform::render::Screen::SetSize(540, 1200);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.45f);
}

}  // namespace
}  // namespace qf::test
