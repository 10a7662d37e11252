#pragma once

#include <vector>

#include "engine/scene/Template.hpp"
#include "engine/ui/Image.hpp"

namespace brindle {

/// The strip of pictures that slides by while the player travels to the next town.
class NextLevelSplash final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void ContentMove() const;

private:
    Ref<Object> content;
    TemplateOf<Image> bg;
    std::vector<Sprite> pages;
};

}  // namespace brindle
