#pragma once
// Pixels on the CPU side, uploaded by the GPU renderer when their revision changes. The format is
// 32-bit premultiplied ARGB in native order, which is what Cairo draws into, so procedural art
// and text rasterize straight into a texture without conversion.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform::render {

class Texture : public assets::Asset {
  public:
    Texture(int width, int height);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t* Pixels() { return pixels_.data(); }
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    int StrideBytes() const { return width_ * 4; }
    // Call after writing pixels so the GPU copy follows.
    void MarkChanged() { ++revision_; }
    std::uint64_t Revision() const { return revision_; }
    // 0xAARRGGBB, premultiplied.
    std::uint32_t At(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }

    bool linearFilter = true;

    // GPU side, owned by the renderer that uploaded it (`gpuOwner`, its generation): another
    // renderer, in another context, uploads it afresh.
    unsigned gpuHandle = 0;
    std::uint64_t gpuRevision = 0;
    std::uint64_t gpuOwner = 0;
    // Set by the GPU renderer so dying textures free their GPU copy; it frees only its own.
    static std::function<void(unsigned handle, std::uint64_t owner)>& GpuDeleter();

  private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t revision_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform::render
