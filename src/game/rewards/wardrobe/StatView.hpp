#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

/// One row of a list of stats or bonuses.
class InventoryItemStatContainer final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetStatContainer(std::string_view title, std::string_view value, Sprite icon) const;

private:
    Ref<Text> titleText;
    Ref<Text> valueText;
    Ref<Image> iconImage;
};

/// The part of the inventory that lists the hero's stats.
class StatView final : public GroupView {
public:
    void Describe(Fields& fields) override;
    Object& StatContainerParent() const { return *statContainerParent; }

private:
    Ref<Object> statContainerParent;
};

}  // namespace brindle
