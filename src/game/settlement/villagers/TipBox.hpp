#pragma once

#include <array>
#include <span>

#include "engine/core/BigAmount.hpp"
#include "engine/motion/Tween.hpp"
#include "game/foundation/camera/ISelectable.hpp"

namespace brindle {

class PoolManager;
class QuestCounterSo;
class ResourceSO;

/// A pooled tip that hops onto the counter and waits to be tapped. Tips pile up on their landing point; one
/// that finds the pile full goes into a box that is already there, so that a town left alone does not fill
/// with them.
class TipBox final : public Component, public ISelectable {
public:
    static constexpr std::size_t kFullPile = 5;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(BigAmount amount, const Object& target, PoolManager& poolManager);
    void Collect();
    void CloseObj() { SetActive(false); }

    bool CanToggle() const override { return false; }
    /// Collects the whole pile.
    void OnSelect() override;
    void OnDeselect() override {}

private:
    std::vector<TipBox*> OthersInPile() const;
    void Land();

    QuestCounterSo* questCounter = nullptr;
    ResourceSO* moneyResource = nullptr;
    LayerMask layerMask;

    BigAmount _amount;
    /// How many tips it holds.
    int _count = 0;
    Tween _jump;
    Tween _pulse;
    Ref<PoolManager> _poolManager;
};

}  // namespace brindle
