#pragma once

#include "engine/core/Event.hpp"
#include "engine/scene/Asset.hpp"

namespace brindle {

/// Stands for one kind of game action, such as a sale: whoever performs it raises it, and quest steps count.
class QuestCounterSo final : public Asset {
public:
    void Raise() const { _onValueChanged.Raise(); }

    template <class Target, class Method>
    void Register(Target* target, Method handler) {
        _onValueChanged.Add(target, handler);
    }

    template <class Target, class Method>
    void Unregister(Target* target, Method handler) {
        _onValueChanged.Remove(target, handler);
    }

private:
    Event<> _onValueChanged;
};

}  // namespace brindle
