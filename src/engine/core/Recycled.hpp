#pragma once

#include <cstddef>

namespace brindle {

/// Base of small things that come and go every frame (routines, tweens, life tokens). Their memory is
/// kept on free lists, so a steady frame asks nothing of the heap.
struct Recycled {
    static void* operator new(std::size_t size);  // NOLINT(misc-new-delete-overloads): the sized form pairs
    static void operator delete(void* block, std::size_t size);
};

}  // namespace brindle
