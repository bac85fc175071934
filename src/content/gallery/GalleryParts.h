#pragma once
// The parts of the gallery scene.
namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace QuorvaneFighter::Content::Gallery {

// Reference units (1080 × 1920) measured from the parent's top-left corner.
struct Box {
    float x, top, width, height;
};

// A UI object placed by its top-left corner.
platform::GameObject* Element(const char* name, platform::Transform* parent, Box b);

// The camera, light, fog, primitives, particles and a sprite, with a post pass on the camera.
void BuildWorld();
// The canvas with every widget kind.
void BuildCanvas();
// A crate model on a UI anchor: over the crate panel of the canvas below, under a badge above.
void BuildModel();

}  // namespace QuorvaneFighter::Content::Gallery
