#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

/// Keeps its object level on the screen however its parents turn, so that a prize's amount on the wheel reads
/// the right way up wherever the wheel stops.
class Upright final : public Component {
public:
    void AfterFrame() override;
};

}  // namespace brindle
