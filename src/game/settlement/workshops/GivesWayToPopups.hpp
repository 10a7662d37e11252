#pragma once

#include "game/foundation/views/GivesWay.hpp"

namespace brindle {

/// Fades a piece of the interface while a town popup rises behind it, so that the popup can be read through
/// it.
class GivesWayToPopups final : public GivesWay {
private:
    bool IsCovered() const override;
};

}  // namespace brindle
