/*
 * Fills a map from house type to template from the designer's fields and looks entries up without
 * inserting any, so a pointer it returns refers into the map itself.
 */
#include "game/settlement/houses/HouseDatabase.hpp"

#include "engine/core/EnumName.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void HouseDatabase::Describe(Fields& fields) {
    fields.Required("houseTypeDictionary", houseTypeDictionary);
}

const TemplateOf<House>* HouseDatabase::GetHouseType(HouseType houseType) const {
    const auto found = houseTypeDictionary.find(houseType);
    if (found != houseTypeDictionary.end()) return &found->second;
    Log::Warning("HouseType {} not found.", EnumName(houseType));
    return nullptr;
}

}  // namespace brindle
