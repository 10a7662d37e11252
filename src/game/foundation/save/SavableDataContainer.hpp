#pragma once

#include <string>

#include "engine/scene/Asset.hpp"

namespace brindle {

/// An asset that holds progress. The data manager loads it at launch and saves it at every flush, provided
/// that content/boot/DataManager.json lists it. A kind with fields of its own calls this `Describe` first.
class SavableDataContainer : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual void Save() = 0;
    virtual void Load() = 0;

    /// The save key. It never changes; `./dev content id` makes a new one.
    std::string id;
};

/// Saved progress that can return to that of a new game, as some does at a move to another town.
class ResettableData : public SavableDataContainer {
public:
    virtual void ResetData() = 0;
};

}  // namespace brindle
