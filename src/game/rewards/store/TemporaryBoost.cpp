/*
 * Runs the bought income boosts and stores them between launches. Each boost is a routine that
 * puts its multiplier on a currency, counts the frames' time and takes the multiplier off again,
 * after which it is erased from the list that owns it. Stored boosts come back through the same
 * Add as new purchases, and Save writes the whole list.
 */
#include "game/rewards/store/TemporaryBoost.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {
namespace {

constexpr char kRunningBoostsKey[] = "RunningTemporaryBoosts";
/// After a currency's name: the elapsed time of its oldest boost. Only the list says which boosts run.
constexpr char kElapsedKey[] = "_temporaryBoost";

// A boost in its stored form. The currency goes in by name, since a pointer would mean nothing in
// the next launch.
struct SavedBoost {
    std::string currency;
    int multiplier = 0;
    int duration = 0;
    float elapsed = 0;

    void ListSaved(SavedMembers& members) {
        members.Add("currency", currency);
        members.Add("multiplier", multiplier);
        members.Add("duration", duration);
        members.Add("elapsed", elapsed);
    }
};

}  // namespace

void BoostProductContext::Describe(Fields& fields) {
    fields.Required("duration", duration);
    fields.Required("resourceTransaction", resourceTransaction);
}

Routine TemporaryBoost::StartBoost(std::function<void()> onFinished) {
    const ResourceTransaction& transaction = _context.resourceTransaction;
    transaction.resource->AddMultiplier(transaction.amount);
    Log::Info("Current Time: {} Duration: {}", _currentTime, _context.duration);
    // A restored boost starts from its stored time: with a duration of 10 and 4 seconds elapsed,
    // it runs for about 6 more.
    while (_currentTime < static_cast<float>(_context.duration)) {
        co_await NextFrame();
        _currentTime += Clock::Delta();
    }
    transaction.resource->RemoveMultiplier(transaction.amount);
    // Must stay the last step, because the callback may destroy the boost whose members this
    // routine uses.
    if (onFinished) onFinished();
}

void RunningBoosts::Describe(Fields& fields) {
    fields.Required("currencies", currencies);
}

void RunningBoosts::Start() {
    for (const SavedBoost& saved : BrindleSave::Load(kRunningBoostsKey, std::vector<SavedBoost>())) {
        const auto currency = std::find_if(currencies.begin(), currencies.end(), [&](const ResourceSO* each) {
            return each->Name() == saved.currency;
        });
        // A boost is dropped if its currency is not in the list, or if its multiplier is below 1,
        // as the default 0 is.
        if (currency == currencies.end() || saved.multiplier < 1) continue;
        // Add also calls Save, which does nothing until the flag below is set. Otherwise the first
        // boost restored would overwrite the stored list with itself alone.
        Add(TemporaryBoost({saved.duration, {*currency, saved.multiplier}}, saved.elapsed));
    }
    _isRestored = true;
}

void RunningBoosts::OnPause(bool paused) {
    if (paused) Save();
}

void RunningBoosts::Add(const TemporaryBoost& boost) {
    // A std::list keeps its elements in place while others come and go, so the running routine's
    // boost and the iterator captured for its erasure stay valid.
    const auto added = _boosts.insert(_boosts.end(), boost);
    StartTask(added->StartBoost([this, added] { _boosts.erase(added); }));
    // The price may reach the device before the next pause.
    Save();
}

void RunningBoosts::Save() const {
    if (!_isRestored) return;
    std::vector<SavedBoost> running;
    for (const TemporaryBoost& boost : _boosts) {
        const auto& [duration, transaction] = boost.Context();
        running.push_back({transaction.resource->Name(), transaction.amount, duration, boost.CurrentTime()});
    }
    BrindleSave::Save(running, kRunningBoostsKey);

    for (const ResourceSO* currency : currencies) {
        // New boosts go to the end and stored ones return in their stored order, so the first
        // match is the oldest. A currency with no boost gets 0.
        const auto oldest = std::find_if(running.begin(), running.end(), [&](const SavedBoost& each) {
            return each.currency == currency->Name();
        });
        BrindleSave::Save(oldest == running.end() ? 0 : oldest->elapsed, currency->Name() + kElapsedKey);
    }
}

}  // namespace brindle
