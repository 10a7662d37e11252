#pragma once

#include <string>

#include "engine/core/BigAmount.hpp"
#include "engine/core/DateTime.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

class Text;

/// The popup that pays for the time away, once a launch. The absence is measured when the panel is created;
/// the reward waits until the town's machines and villagers have reported.
class OfflinePanel final : public GroupView {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(ResourceSoHandler& resourceSoHandler);
    void OnCreate() override;
    void OnEnable() override;
    void Start() override { StartRoutine(OfferReward()); }
    void OnPause(bool paused) override;
    void OnQuit() override { SaveLastLoginTime(); }

    int TotalHuman() const { return _activeTotalHuman; }
    /// Adds to the count of villagers.
    void SetTotalHuman(int value) { _activeTotalHuman += value; }
    BigAmount AllProductionIncome() const { return _allActiveProductionIncome; }
    void AddProductionIncome(BigAmount income) { _allActiveProductionIncome += income; }

    TimeSpan GetTimeSpan() const { return _timeSpan; }
    /// The save's key of the leaving time.
    const std::string& LastLoginId() const { return lastLoginId; }
    /// Negative when the device's clock was set back.
    int TotalSecondsOffline() const;

    void GivePrize();
    void MultiplyMoney();

    /// The next absence counts from now: the moment to store whatever it is taken off.
    Event<> OnLastLoginTimeSaved;

private:
    Routine OfferReward();
    void SaveLastLoginTime() const;
    void ResetData() { _activeTotalHuman = 0; }

    int minRequiredSeconds = 10;
    std::string lastLoginId;
    Ref<Text> moneyText;
    Ref<Text> coinText;
    /// Hidden when the villagers earned no coin.
    Ref<Object> coinTile;
    /// Says how long the player was away, through `awayNote`, or `fullNote` once the money reached its most.
    Ref<Text> noteText;
    std::string awayNote;
    std::string fullNote;
    /// Away, the machines pay their income once in this long, up to the most money.
    int secondsPerSale = 0;
    int mostMoney = 0;
    /// Each villager earns a coin in this long, up to the most seconds, of which the player gets a share.
    float secondsPerCoin = 0;
    int mostCoinSeconds = 0;
    float coinShare = 0;
    /// What the advert multiplies both prizes by.
    int advertMultiplier = 0;

    ResourceSO* _money = nullptr;
    ResourceSO* _coin = nullptr;
    TimeSpan _timeSpan;
    int _activeTotalHuman = 0;
    BigAmount _allActiveProductionIncome;
    BigAmount _calculatedReward;
    float _coinReward = 0;
    int _multiplier = 1;
    /// Until it is, the stored leaving time is still owed to the player.
    bool _isAbsenceSettled = true;
};

}  // namespace brindle
