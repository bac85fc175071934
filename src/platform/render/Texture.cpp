/*
 * Allocates a texture's zeroed pixels and has its GPU copy freed on destruction.
 */
#include "platform/render/Texture.h"

#include <cassert>

namespace platform::render {

Texture::Texture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, 0u) {
    assert(width > 0 && height > 0);
}

Texture::~Texture() {
    // Handle 0 means there is no GPU copy; an unset deleter is skipped.
    if (gpuHandle != 0 && GpuDeleter()) GpuDeleter()(gpuHandle, gpuOwner);
}

std::function<void(unsigned, std::uint64_t)>& Texture::GpuDeleter() {
    static std::function<void(unsigned, std::uint64_t)> deleter;
    return deleter;
}

}  // namespace platform::render
