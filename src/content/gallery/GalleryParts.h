#pragma once
// The two halves of the gallery scene.
namespace QuorvaneFighter::Content::Gallery {

// The camera, light, fog, primitives, particles and a sprite, with a post pass on the camera.
void BuildWorld();
// The canvas with every widget kind.
void BuildCanvas();

}  // namespace QuorvaneFighter::Content::Gallery
