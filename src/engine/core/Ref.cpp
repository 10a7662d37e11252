/*
 * Throws for `Ref` when it is dereferenced without a living target.
 */
#include "engine/core/Ref.hpp"

#include <stdexcept>

namespace brindle {

void ThrowEmptyRef() {
    throw std::logic_error("used a reference that is empty or whose target is gone");
}

}  // namespace brindle
