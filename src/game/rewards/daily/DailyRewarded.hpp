#pragma once

#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceType.hpp"
#include "game/foundation/views/Notification.hpp"
#include "game/foundation/views/UIPanelManager.hpp"
#include "game/rewards/daily/DailyLoginData.hpp"

namespace brindle {

class Image;
class Text;

/// The tile of one day: free on that day, for an advert after it. "Today" is the day of the launch.
class DailyTile : public Component, public INotificationSender {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override { Initialize(); }

    void Initialize();
    void OnClaimRewarded();

protected:
    void RaiseCollectEffect(ResourceType type) const;

    Ref<Text> rewardedInformationTMP;

private:
    virtual DailyRewardedDataContainer& Data() const = 0;
    virtual void SetRewardInformationText() {}
    virtual void GetRewarded() = 0;

    DateTime Day() const { return DailyLoginHandler::GetFirstDay().AddDays(Data().index); }
    void Claim();
    void ShowState();

    Ref<Image> rewardedInformationImage;
    Ref<Text> dayTMP;
    Ref<Button> getRewardedButton;
    Ref<Object> claimedPanel;
    Ref<Image> bG;
    Ref<Object> claimObj;
    Ref<Object> adObj;

    DateTime _today = DateTime::Today();
};

/// A tile whose day is an asset of the kind `T`.
template <class T>
class DailyRewarded : public DailyTile {
public:
    void Describe(Fields& fields) override {
        DailyTile::Describe(fields);
        fields.Required("dailyRewardedData", dailyRewardedData);
    }

protected:
    T* dailyRewardedData = nullptr;

private:
    DailyRewardedDataContainer& Data() const override { return *dailyRewardedData; }
};

/// The calendar, which counts from the day of its first start and never starts over.
class DailyLoginPanel final : public PanelView {
public:
    void Start() override { DailyLoginHandler::SetFirstDay(); }
};

}  // namespace brindle
