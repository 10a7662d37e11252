#pragma once

#include <string>

#include "game/foundation/views/View.hpp"

namespace brindle {

class Image;
class OfflinePanel;
class ResourceSO;
class Text;

/// The timed boost that doubles money and coins: free the first time, then for an advert. It runs down while
/// the game is closed, so its time is stored whenever the leaving time is, and only then.
class AdsBoost final : public ObjectView {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Start() override;
    void Update() override;

    void BoostIncome();
    /// Adds the default time and that many seconds more.
    void GivePrize(int extraSeconds);
    void Interstitial();

    float TimeRemaining() const { return _timeRemaining; }

private:
    void Restore();
    void Save() const;
    void SetTimeRemaining(float seconds);
    void SetBoostActive(bool active);

    ResourceSO* resourceMoney = nullptr;
    ResourceSO* resourceCoin = nullptr;
    /// Seconds that each start adds.
    int defaultTime = 0;
    /// What a running boost multiplies money and coins by.
    int boostMultiplier = 0;
    Ref<Text> timeText;
    Ref<Object> adsSliderParent;
    Ref<Image> adsSlider;
    std::string id;
    Ref<OfflinePanel> offlinePanel;
    Ref<Object> freeBoost;

    float _timeRemaining = 0;
    bool _isBoostActive = false;
};

}  // namespace brindle
