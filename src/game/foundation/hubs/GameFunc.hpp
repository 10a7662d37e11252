#pragma once

#include <functional>
#include <utility>

#include "engine/core/BigAmount.hpp"
#include "engine/core/Owner.hpp"

namespace brindle {

/// A question that one provider answers for as long as its owner lives. Without one, it has a fixed answer.
template <class Answer>
class Query {
public:
    explicit Query(Answer unanswered) : _unanswered(unanswered) {}

    /// Takes the place of any earlier provider. A component passes `WhileEnabled()`.
    void Provide(const Owner& owner, std::function<Answer()> provider) {
        _owner = owner.GetLife();
        _provider = std::move(provider);
    }

    bool HasProvider() const { return static_cast<bool>(_owner); }
    Answer operator()() const { return _owner ? _provider() : _unanswered; }

private:
    Answer _unanswered;
    Life _owner;
    std::function<Answer()> _provider;
};

/// What any component may ask about the current town.
struct GameFunc {
    /// The average income of the active production machines; 1 while they earn nothing.
    static inline Query<BigAmount> GetAllProductionIncome{1};
    /// Some active production machine earns, so that the income above is more than a stand-in.
    static inline Query<bool> IsEarning{false};
    /// The town's last machine is nearing its top level.
    static inline Query<bool> IsLastMachineUpgrade{false};
    /// Every machine of the town is at its top level.
    static inline Query<bool> IsMaxProductionMachine{false};
    static inline Query<bool> IsGateOpen{false};
};

}  // namespace brindle
