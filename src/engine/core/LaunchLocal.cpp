/*
 * Links the values made so far into a list through the states themselves, newest first.
 */
#include "engine/core/LaunchLocal.hpp"

#include <utility>

namespace brindle {

// Each state is unlinked before its `Reset`, so a value first made during a reset is also
// discarded.
void LaunchState::ResetAll() {
    while (_newest) std::exchange(_newest, _newest->_previous)->Reset();
}

void LaunchState::ResetAtQuit() {
    _previous = std::exchange(_newest, this);
}

}  // namespace brindle
