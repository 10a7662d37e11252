#pragma once

#include <optional>

#include "engine/audio/AudioClip.hpp"
#include "game/foundation/camera/ISelectable.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"
#include "game/foundation/tutorial/TutorialGlobals.hpp"
#include "game/settlement/gate/FlickEffect.hpp"

namespace brindle {

class Collider;
class TutorialInfoSO;

/// The town's gate, at which newcomers knock. It opens at a tap and, once its tutorial is completed, also by
/// itself a while after a knock.
class GateController final : public Component, public ISelectable, public ITutorialElement {
public:
    void Describe(Fields& fields) override;
    void Construct(IFeedbackPlayer& audioManager) { _audioManager = &audioManager; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { FinishSignal(); }

    bool CanToggle() const override { return false; }
    void OnSelect() override;
    void OnDeselect() override {}

    ETutorialElementType ElementID() const override { return elementID; }
    void SetElementID(ETutorialElementType id) override { elementID = id; }
    void StartSignal() override;
    void FinishSignal() override { _flickEffect.reset(); }

    /// Until the leaves have shut again.
    bool IsGateOpen() const { return _isOpen; }
    /// A random spot to knock from.
    Vec3 GetGateDoorStopPoint() const;
    Vec3 GetGateDoorFirePoint() const;
    /// Taps reach the gate only while its collider is on.
    void ActiveCollider(bool active);

private:
    void Wait();
    void OpenDoor();
    Routine CloseDoorWait();
    void CloseDoor();

    std::vector<Ref<Object>> doors;
    Ref<Object> gateStopPoint;
    Ref<Object> gateFirePoint;
    /// How far an open leaf has moved along x.
    float gateOpenValueAmount = 1;
    float radiusStop = 1;
    AudioClip clip;
    TutorialInfoSO* gateIntroducedTutorial = nullptr;
    Ref<ModelRenderer> mRenderer;
    ETutorialElementType elementID = ETutorialElementType::Gate;

    Ref<IFeedbackPlayer> _audioManager;
    Tween _automaticOpening;
    std::optional<FlickEffect> _flickEffect;
    bool _isOpen = false;
};

}  // namespace brindle
