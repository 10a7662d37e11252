#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/scene/Component.hpp"
#include "game/foundation/currencies/ResourceTransaction.hpp"

namespace brindle {

struct BoostProductContext {
    /// In seconds.
    int duration = 0;
    /// The boosted currency, and its multiplier.
    ResourceTransaction resourceTransaction;

    void Describe(Fields& fields);
};

/// One bought income boost. Its time passes only while the game is played.
class TemporaryBoost {
public:
    explicit TemporaryBoost(const BoostProductContext& context, float currentTime = 0)
        : _context(context), _currentTime(currentTime) {}

    /// Holds the multiplier until the time is up. `onFinished` may destroy the boost.
    Routine StartBoost(std::function<void()> onFinished);

    const BoostProductContext& Context() const { return _context; }
    float CurrentTime() const { return _currentTime; }

private:
    BoostProductContext _context;
    float _currentTime;
};

/// Owns the bought boosts, whichever product they came from, and carries them from one launch to the next.
class RunningBoosts final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override { Save(); }

    void Add(const TemporaryBoost& boost);

private:
    void Save() const;

    /// Those that a product can boost.
    std::vector<ResourceSO*> currencies;

    std::list<TemporaryBoost> _boosts;
    /// Until then, saving would wipe what is stored.
    bool _isRestored = false;
};

}  // namespace brindle
