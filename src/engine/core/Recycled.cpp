/*
 * Keeps freed blocks in one list per size class and hands them out again, last freed first. Larger
 * sizes go straight to the heap. The lists have no lock, so one thread at a time may use them.
 */
#include "engine/core/Recycled.hpp"

#include <array>
#include <new>
#include <utility>

namespace brindle {
namespace {

constexpr std::size_t kSizeStep = 16;
// Reuse would hide a use after free from the sanitizer.
constexpr std::size_t kSizeClasses = __has_feature(address_sanitizer) ? 0 : 128;

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kSizeClasses + 1> freeBlocks{};

std::size_t SizeClass(std::size_t size) {
    // Rounds up: 24 bytes are class 2.
    return (size + kSizeStep - 1) / kSizeStep;
}

}  // namespace

void* Recycled::operator new(std::size_t size) {  // NOLINT(misc-new-delete-overloads)
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass > kSizeClasses) return ::operator new(size);
    FreeBlock*& head = freeBlocks[sizeClass];
    // A new block gets the full size of its class, so it can later serve any size in that class.
    return head ? std::exchange(head, head->next) : ::operator new(sizeClass * kSizeStep);
}

void Recycled::operator delete(void* block, std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass > kSizeClasses) {
        ::operator delete(block);
    } else {
        // The link lives in the freed block itself, so freeing allocates nothing.
        freeBlocks[sizeClass] = ::new (block) FreeBlock{freeBlocks[sizeClass]};
    }
}

}  // namespace brindle
