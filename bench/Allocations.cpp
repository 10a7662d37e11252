/*
 * Replaces the global `operator new` and `delete` with `malloc` and `free`, counting allocations
 * on the thread that makes them; frees leave the count as it is.
 */
#include "bench/Allocations.hpp"

#include <cstdlib>
#include <new>

namespace brindle {
namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t AllocationCount() {
    return allocationCount;
}

}  // namespace brindle

void* operator new(std::size_t size) {
    ++brindle::allocationCount;
    // `malloc(0)` may return null, which would throw here as if memory had run out.
    if (void* block = std::malloc(size > 0 ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
