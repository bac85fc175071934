#include "platform/render/GlShaders.h"

namespace platform::render::shaders {

std::string WithDefines(const char* source, const std::string& defines) {
    std::string text = source;
    text.insert(text.find('\n') + 1, defines);
    return text;
}

// Textures hold Cairo's premultiplied ARGB words, which read as BGRA bytes: the shaders swizzle.
// The lit program comes in variants, chosen per draw by defines after the version line:
// TEXTURED (else the material's colour alone), LIT (else unlit), FOG and COLOURED (a colour per
// vertex). The software rasterizer runs every instruction of a fragment shader, taken branch or
// not, so what a variant does not need is compiled out, and what is linear across a triangle (the
// sun's diffuse term on our flat faces, the fog's depth) is worked out per vertex. It also sets up
// and interpolates every varying of every triangle, so they are few and packed.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef COLOURED
layout(location = 3) in vec4 aColor;
out vec4 vColor;
#endif
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
// The fog's amount as a plane in the world: 0 at the start depth, 1 at the end.
uniform vec4 uFogPlane;
// uv, the eye's offset along the face's normal, the fog
out vec4 vUvFacingFog;
out vec3 vToCamera;
out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // Texture rows are stored top first, while a mesh's v runs up from its bottom edge.
    vUvFacingFog = vec4(aUv.x, 1.0 - aUv.y, 0.0, 0.0);
    vToCamera = vec3(0.0);
    vLight = vec3(0.0);
#ifdef COLOURED
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
#endif
#ifdef LIT
    vec3 n = normalize(uNormalMatrix * aNormal);
    vToCamera = uCamera - world.xyz;
    // Linear across a flat face, so every fragment gets it exact.
    vUvFacingFog.z = dot(n, vToCamera);
    vLight = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
#endif
#ifdef FOG
    vUvFacingFog.w = dot(uFogPlane.xyz, world.xyz) + uFogPlane.w;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 330 core
precision mediump float;
in vec4 vUvFacingFog;
in vec3 vToCamera;
in vec3 vLight;
#ifdef COLOURED
in vec4 vColor;
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = texture(uTexture, vUvFacingFog.xy).bgra * uColor;
#else
    vec4 base = uColor;
#endif
#ifdef COLOURED
    base *= vColor;
#endif
    vec3 rgb = base.rgb;
#ifdef LIT
    // The rim follows the eye across a face, so it stays per fragment: the cosine between the
    // face and the eye is the eye's offset along the normal over its distance.
    float facing = vUvFacingFog.z * inversesqrt(dot(vToCamera, vToCamera));
    float edge = 1.0 - max(facing, 0.0);
    rgb = rgb * vLight + vec3(edge * edge * edge * 0.25 * base.a);
#endif
#ifdef FOG
    rgb = mix(rgb, uFogColor * base.a, clamp(vUvFacingFog.w, 0.0, 1.0));
#endif
    fragColor = vec4(rgb, base.a);
}
)";

const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef UNTEXTURED
    fragColor = vColor;
#else
    fragColor = texture(uTexture, vUv).bgra * vColor;
#endif
}
)";

const char* const kPostVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The full-screen pass: a glitch of three kinds, chromatic split by "_Amount", a rolling, tearing
// frame by "_Frame" under the keyword FRAME and shifted blocks by "_Pixel" under PIXEL, then a
// colour grade by "_Tint" (rgb, strength in a). With none of them set it is a plain copy.
const char* const kPostFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform float uAmount;
uniform float uFrame;
uniform vec4 uPixel;
uniform int uFrameOn;
uniform int uPixelOn;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    vec2 uv = vUv;
    if (uFrameOn == 1) {
        // The picture rolls and a band of rows tears sideways.
        uv.y = fract(uv.y + uFrame);
        uv.x += uFrame * 0.5 * step(0.7, fract(uv.y * 7.0 + uFrame * 13.0));
    }
    if (uPixelOn == 1) {
        float band = floor(uv.y * 24.0);
        if (mod(band, 3.0) < 1.0) uv.x += uPixel.x;
        uv.y += uPixel.y * step(0.5, fract(band * 0.37));
    }
    vec4 c = texture(uSource, uv);
    if (uAmount > 0.0) {
        vec2 split = vec2(uAmount * 0.12, 0.0);
        c.r = texture(uSource, uv + split).r;
        c.b = texture(uSource, uv - split).b;
    }
    c.rgb = mix(c.rgb, c.rgb * uTint.rgb, uTint.a);
    fragColor = c;
}
)";

}  // namespace platform::render::shaders
