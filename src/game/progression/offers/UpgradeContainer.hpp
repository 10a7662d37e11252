#pragma once

#include <functional>

#include "engine/audio/AudioClip.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/controls/ButtonClickEffect.hpp"
#include "game/foundation/views/View.hpp"
#include "game/progression/offers/UpgradePanelData.hpp"

namespace brindle {

class IFeedbackPlayer;
class LevelProgress;

/// The picture and the words of an offer, on a row or in the advert box.
struct OfferDisplay {
    Ref<Image> upgradeIcon;
    Ref<Text> titleText;
    Ref<Text> descriptionText;

    void Describe(Fields& fields);
    void Show(const UpgradePanelData& offer) const;
};

/// The box that offers one row for an advert.
class UpgradeAdContainer final : public GroupView {
public:
    void Describe(Fields& fields) override;

    /// Shows the offer; its button runs the action, unless the owner is gone, and hides the box.
    void Init(const UpgradePanelData& data, const Owner& owner, std::function<void()> action);
    bool IsOffering(const UpgradePanelData& data) const { return _data == &data; }

private:
    OfferDisplay display;
    Ref<Button> upgradeButton;

    const UpgradePanelData* _data = nullptr;
};

/// One row of the upgrade panel. It goes away when its offer is bought.
class UpgradeContainer final : public Component {
public:
    Event<UpgradeContainer&> OnUpgrade;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Initialize(UpgradePanelData& data, LevelProgress& levelProgress, IFeedbackPlayer& audioManager,
                    UpgradeAdContainer& upgradeAdContainer);

    UpgradePanelData& GetData() const { return *_data; }
    Button& GetButton() const { return buttonClickEffect->GetButton(); }
    Rect& GetButtonTransform() const { return GetButton().GetRect(); }
    /// It was bought with an advert rather than with money.
    bool ClaimReward() const { return _claimReward; }

    void Upgrade();
    void ShowAds();

private:
    void SetButtonActivity() const;
    void Rewarded();
    void DoUpgrade();

    OfferDisplay display;
    Ref<Text> costText;
    Ref<ButtonClickEffect> buttonClickEffect;
    ResourceSO* resourceSo = nullptr;
    AudioClip clip;

    UpgradePanelData* _data = nullptr;
    Ref<LevelProgress> _levelProgress;
    Ref<UpgradeAdContainer> _upgradeAdContainer;
    IFeedbackPlayer* _audioManager = nullptr;
    bool _claimReward = false;
};

}  // namespace brindle
