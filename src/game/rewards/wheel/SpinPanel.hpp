#pragma once

#include <vector>

#include "engine/motion/Tween.hpp"
#include "game/foundation/views/Notification.hpp"
#include "game/foundation/views/UIPanelManager.hpp"

namespace brindle {

class Image;
class SpinDataSO;
class SpinRewarded;
class Text;

/// The wheel of prizes. Its sectors follow clockwise from the pointer, at which the first one begins. It
/// wants attention while a free spin is left.
class SpinPanel final : public PanelView, public INotificationSender {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override { FinishSpinEarly(); }
    void Show() override;

    void Turn();
    void SetView();
    /// Adds free spins.
    void SetWheelRight(int value);

private:
    int SectorDegrees() const;
    void GetRandom();
    void Spin();
    /// The spin is paid for, and the game may not come back to see it end.
    void FinishSpinEarly();
    void GivePrize();

    SpinDataSO* spinDataSo = nullptr;
    Ref<Object> wheel;
    Ref<Text> spinButtonTMP;
    Ref<Button> turnButton;
    /// The sectors' weights.
    std::vector<int> percents = std::vector<int>(8, 45);
    Ref<Text> freeCountTMP;
    Ref<Image> videoIconImage;
    std::vector<Ref<SpinRewarded>> spinRewardedData;
    /// A child of the wheel that lights the won sector once the wheel has stopped, until the next spin. At no
    /// rotation it covers the first sector: it fills clockwise from the pointer.
    Ref<Object> wonMark;
    /// What an advert gives when no spin is free; the button says so.
    int advertSpins = 0;

    /// Where the spin ends, in degrees, and in which sector.
    int _angle = 0;
    int _prizeIndex = 0;
    Tween _spin;
};

}  // namespace brindle
