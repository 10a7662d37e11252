#pragma once

#include "game/foundation/views/UIController.hpp"
#include "game/foundation/views/ViewCondition.hpp"

namespace brindle {

/// The town's progress bar, which as a view ignores `Show` and `Hide`.
class ILevelProgressBar {
public:
    virtual void Active() = 0;
    virtual void DeActive() = 0;

protected:
    virtual ~ILevelProgressBar() = default;
};

/// Lays out the top of the screen: villagers and the level's progress in town, stars and the road in the
/// hunt.
class ResourceManager final : public ModeSwitch {
public:
    void Describe(Fields& fields) override;

private:
    struct ViewByCondition {
        Ref<View> view;
        Ref<ViewCondition> condition;

        void Describe(Fields& fields);
        void ShowIfMet() const;
    };

    void ShowTown() override;
    void ShowHunt() override;

    ViewByCondition moneyResource;
    ViewByCondition gemResource;
    ViewByCondition humanResource;
    ViewByCondition starResource;
    Ref<ILevelProgressBar> levelProgress;
    Ref<View> zombieHuntProgress;
    std::vector<Ref<CanvasGroup>> canvasGroups;
};

}  // namespace brindle
