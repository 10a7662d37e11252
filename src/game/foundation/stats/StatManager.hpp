#pragma once

#include "game/foundation/helpers/SingleInstance.hpp"
#include "game/foundation/stats/StatController.hpp"

namespace brindle {

/// Lists the stat controllers that the player's equipment strengthens.
class StatManager final : public SingleInstance<StatManager> {
public:
    void Describe(Fields& fields) override;

    /// None while no loaded scene has a stat manager.
    static std::vector<Ref<StatController>> GetAllStatControllers();

private:
    std::vector<Ref<StatController>> statControllers;
};

}  // namespace brindle
