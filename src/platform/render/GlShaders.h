#pragma once
// The renderer's GLSL sources: version 330 core, written inside what GLSL ES 3.0 accepts so the
// phone build can use them with only the version line changed.
#include <string>

namespace platform::render::shaders {

// A source with a variant's defines ("#define X\n" lines) just after its version line.
std::string WithDefines(const char* source, const std::string& defines);

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kPostVertex;
extern const char* const kPostFragment;

}  // namespace platform::render::shaders
