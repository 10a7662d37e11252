#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/camera/ISelectable.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"

namespace brindle {

class IFeedbackPlayer;

/// A sign in the town that a tap takes away once the player has as much money as it shows. It takes none.
class UnlockAreaClick final : public Component, public ISelectable {
public:
    void Describe(Fields& fields) override;
    /// `OnSelect`, for its sign, which a squat screen draws larger than the ground it stands on.
    void Expose(Operations& operations) override;
    void Construct(ResourceSoHandler& resourceSoHandler, IFeedbackPlayer& feedbackPlayer) {
        _money = resourceSoHandler.moneyResourceSo;
        _feedbackPlayer = &feedbackPlayer;
    }
    void OnEnable() override;

    bool CanToggle() const override { return false; }
    void OnSelect() override;
    void OnDeselect() override {}

private:
    void SetColorIndicator();

    int cost = 0;
    Ref<Text> costText;
    Ref<Image> indicator;
    Color enoughColor;
    Color notEnoughColor;
    /// What shows and sounds where it stood once it has opened, so that the player sees what the tap did.
    Template openEffect;
    AudioClip openClip;

    ResourceSO* _money = nullptr;
    Ref<IFeedbackPlayer> _feedbackPlayer;
};

}  // namespace brindle
