#pragma once

#include <map>
#include <memory>

#include "engine/scene/Component.hpp"
#include "game/foundation/stats/Stat.hpp"

namespace brindle {

/// Stats, looked up by the names of their definitions.
class IStatController {
public:
    /// Null for an unknown name.
    virtual Stat* GetStat(std::string_view id) = 0;
    virtual std::vector<Stat*> GetAllStats() = 0;

protected:
    ~IStatController() = default;
};

/// Owns one stat for each definition of its database, saved under its id.
class StatController final : public Component, public IStatController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { TryInitialize(); }

    /// Asking for a stat does this too, so it does not matter who is created first.
    void TryInitialize();
    bool IsInitialized() const { return _isInitialized; }
    const StatDatabase& Database() const { return *statDatabase; }

    Stat* GetStat(std::string_view name) override;
    /// In the database's order.
    std::vector<Stat*> GetAllStats() override;

    Event<> OnInitialized;

private:
    std::string id;
    StatDatabase* statDatabase = nullptr;

    std::map<std::string, Stat, std::less<>> _statMap;
    bool _isInitialized = false;
};

/// A designer's choice of stat, to be found on a controller.
class StatEntity {
public:
    void Describe(Fields& fields);
    void Initialize(IStatController* controller);

    Stat* CStat() const { return _stat.Get(); }
    float CurrentValue() const { return _stat->Value(); }

private:
    StatDefinition* definition = nullptr;
    Ref<Stat> _stat;
};

}  // namespace brindle
