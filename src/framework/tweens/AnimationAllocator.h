#pragma once
// Animations are made by the thousand and live a second or two, so the factories take their
// blocks (the animation with its shared count) from free lists kept per block size, refilled 64
// blocks at a time and never given back: once warm, making an animation allocates nothing.
// Handles are ordinary shared pointers. Main thread only, like the rest of the tween engine.
//
// Under AddressSanitizer a block on a free list is poisoned whole, so a use after free of a
// recycled animation is still reported.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QF_TWEENS_ASAN 1
#endif
#endif
#if !defined(QF_TWEENS_ASAN) && defined(__SANITIZE_ADDRESS__)
#define QF_TWEENS_ASAN 1
#endif
#ifdef QF_TWEENS_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace BaseFeatures {
namespace detail {

#ifdef QF_TWEENS_ASAN
inline void PoisonBlock(void* block, std::size_t size) {
    __asan_poison_memory_region(block, size);
}
inline void UnpoisonBlock(void* block, std::size_t size) {
    __asan_unpoison_memory_region(block, size);
}
#else
inline void PoisonBlock(void*, std::size_t) {}
inline void UnpoisonBlock(void*, std::size_t) {}
#endif

template <std::size_t Size, std::size_t Align>
class BlockFreeList {
  public:
    static void* Take() {
        if (!head_) Refill();
        Node* node = head_;
        UnpoisonBlock(node, sizeof(Node));
        head_ = node->next;
        UnpoisonBlock(node, kBlock);
        PrefetchForWrite(head_);
        return node;
    }
    static void Give(void* block) {
        UnpoisonBlock(block, sizeof(Node));
        Node* node = static_cast<Node*>(block);
        node->next = head_;
        head_ = node;
        // The link is poisoned too: only Take reads it, and unpoisons it first.
        PoisonBlock(block, kBlock);
    }

  private:
    struct Node {
        Node* next;
    };

    // The block handed out next was freed long ago and has left the caches; its lines are
    // fetched now, while the one just taken is built, so that building the next one neither
    // waits for them nor holds up what comes after its stores. Only a hint: nothing is read.
    static void PrefetchForWrite(const Node* block) {
        const auto* bytes = reinterpret_cast<const char*>(block);
        if (!bytes) return;
        for (std::size_t offset = 0; offset < kBlock; offset += 64)
            __builtin_prefetch(bytes + offset, 1);
    }
    static constexpr std::size_t kAlign = Align > alignof(Node) ? Align : alignof(Node);
    static constexpr std::size_t kBlock =
        ((Size > sizeof(Node) ? Size : sizeof(Node)) + kAlign - 1) / kAlign * kAlign;
    static constexpr std::size_t kBlocksPerChunk = 64;
    // Chunks start on a cache line, so a block whose size is a multiple of one spans no more
    // lines than it must.
    static constexpr std::size_t kChunkAlign = kAlign > 64 ? kAlign : 64;

    static void Refill() {
        auto* chunk = static_cast<std::byte*>(
            ::operator new (kBlock* kBlocksPerChunk, std::align_val_t{kChunkAlign}));
        // Kept where a leak checker sees them: the chunks live as long as the process.
        static auto* chunks = new std::vector<void*>;
        chunks->push_back(chunk);
        for (std::size_t i = kBlocksPerChunk; i-- > 0;) Give(chunk + i * kBlock);
    }

    inline static Node* head_ = nullptr;
};

}  // namespace detail

template <typename T>
struct AnimationAllocator {
    using value_type = T;

    AnimationAllocator() = default;
    template <typename U>
    AnimationAllocator(const AnimationAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n != 1) return std::allocator<T>{}.allocate(n);
        return static_cast<T*>(detail::BlockFreeList<sizeof(T), alignof(T)>::Take());
    }
    void deallocate(T* p, std::size_t n) {
        if (n != 1) {
            std::allocator<T>{}.deallocate(p, n);
            return;
        }
        detail::BlockFreeList<sizeof(T), alignof(T)>::Give(p);
    }

    template <typename U>
    friend bool operator==(const AnimationAllocator&, const AnimationAllocator<U>&) {
        return true;
    }
};

// Flattened: the handle's set-up (its count and the animation's weak self) is short and runs
// for every tween made.
template <typename T, typename... Args>
[[gnu::flatten]] std::shared_ptr<T> MakeAnimation(Args&&... args) {
    return std::allocate_shared<T>(AnimationAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace BaseFeatures
