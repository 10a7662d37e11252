/*
 * Passes the pointer question straight on to the engine's interface.
 */
#include "game/foundation/views/UIExtensions.hpp"

#include "engine/ui/Interface.hpp"

namespace brindle {

bool UIExtensions::IsPointerOverUI() {
    return Interface::IsPointerOverUI();
}

}  // namespace brindle
