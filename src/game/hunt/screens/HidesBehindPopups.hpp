#pragma once

#include <vector>

#include "engine/ui/Rect.hpp"

namespace brindle {

class CanvasGroup;
class GroupView;

/// Hides a piece of the interface while one of its popups is up, so that nothing of it peeks out from under
/// a card that covers only part of it on a tall or a squat screen.
class HidesBehindPopups final : public Element {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    std::vector<Ref<GroupView>> popups;

    Ref<CanvasGroup> _group;
};

}  // namespace brindle
