#pragma once

#include <vector>

#include "game/foundation/views/GivesWay.hpp"

namespace brindle {

class GroupView;

/// Hides a piece of the interface at once while one of its popups is up, so that nothing of it peeks out from
/// under a card that covers only part of it on a tall or a squat screen.
class HidesBehindPopups final : public GivesWay {
public:
    HidesBehindPopups() {
        faded = 0;
        seconds = 0;
    }
    void Describe(Fields& fields) override;

private:
    bool IsCovered() const override;

    std::vector<Ref<GroupView>> popups;
};

}  // namespace brindle
