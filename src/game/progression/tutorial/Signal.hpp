#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Routine.hpp"

namespace brindle {

/// Notices an event from the moment it is made; a routine can await it.
class Signal final : public Owner, public Wait {
public:
    template <class... Args>
    explicit Signal(Event<Args...>& event) {
        event.Add(*this, [this](Args...) { _wasRaised = true; });
    }

    bool WasRaised() const { return _wasRaised; }
    bool IsOver() override { return _wasRaised; }

private:
    bool _wasRaised = false;
};

}  // namespace brindle
