#pragma once

#include "engine/ui/Image.hpp"
#include "game/foundation/movers/TimerSystem.hpp"
#include "game/foundation/pools/PoolManager.hpp"

namespace brindle {

/// A ring of a workshop's panel that empties as its timer runs, open or not.
class WorkshopTimer : public Component {
public:
    bool isPanelOpen = false;

    void Describe(Fields& fields) override;
    void Construct(PoolManager& poolManager) { _poolManager = &poolManager; }
    void OnCreate() override;

    TimerSystem& WorkTimer() { return _workTimer; }

protected:
    /// Only while the panel is open.
    void CreateWorkshopLevelUpgradePopup() const;

private:
    void SetRatio() const { questTimeImage->SetFillAmount(_workTimer.GetRatioReverse()); }

    Ref<Image> questTimeImage;

    Ref<PoolManager> _poolManager;
    TimerSystem _workTimer{0, *this};
};

/// The automatic work's cycle. The workshop earns its point when this timer finishes.
class WorkshopTimerAuto final : public WorkshopTimer {
public:
    void Init(float time);
};

/// Shows for as long as one villager works.
class WorkshopTimerVillager final : public WorkshopTimer {
public:
    bool IsAvailable() const { return !Self().IsActiveSelf(); }
    void Play(float time);
    void DisableQuestTime();
};

/// The pooled "+1" that pops up over a ring.
class WorkshopPanelExperienceFeedback final : public Component {
public:
    void Init(Vec2 pos) { StartRoutine(Play(pos)); }

private:
    Routine Play(Vec2 pos);
};

}  // namespace brindle
