#pragma once

#include "engine/motion/Tween.hpp"

namespace brindle {

/// Makes a machine or a workshop pulse for as long as anyone works there.
class WorkEffect final : public Component {
public:
    /// One more worker. The pulse is the first one's: it stays on that model until the last has left.
    void PlayEffect(Object& model, float scale);
    void StopEffect();

private:
    Ref<Object> _model;
    Tween _pulse;
    int _workPeopleCount = 0;
};

}  // namespace brindle
