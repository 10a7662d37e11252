#pragma once

#include <cstdint>

namespace brindle {

/// How often this thread has called `operator new` so far.
std::int64_t AllocationCount();

}  // namespace brindle
