#pragma once

#include <map>

#include "engine/scene/Asset.hpp"
#include "game/settlement/houses/House.hpp"

namespace brindle {

enum class HouseType { Tent, Shelter };

/// The template of each kind of house.
class HouseDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Null, with a warning, when there is none.
    const TemplateOf<House>* GetHouseType(HouseType houseType) const;

private:
    std::map<HouseType, TemplateOf<House>> houseTypeDictionary;
};

}  // namespace brindle
