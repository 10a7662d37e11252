#pragma once

#include "engine/scene/Template.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/views/UIPanelManager.hpp"

namespace brindle {

/// One workshop's row of the government panel. Its priority is how many villagers that workshop gets in each
/// round; it lives and dies with the row.
class GovernmentInfoContainer final : public Component {
public:
    static constexpr int kTopPriority = 3;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void Init(std::string_view id);
    int Priority() const { return priority; }
    /// One higher, and from the highest back to 1.
    void Change();
    void SetText(int value);

private:
    void SetPriorityImage();

    int priority = 1;
    Ref<Text> villagerCountText;
    Ref<Text> nameText;
    std::vector<Sprite> prioritySprites;
    Ref<Image> priorityImage;
    std::vector<Ref<Object>> buttonSpriteSwaps;
};

/// Where the player decides which workshops get more villagers. The town's `VillagerArea` makes the rows.
class GovernmentPanel final : public PanelView {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void SpawnGovernmentContainer(std::string_view name);
    void ClearContainers();
    /// Whether the notice should say that the workshops bought have learnt all they can, rather than
    /// invite the player to buy one.
    void SetAllFinished(bool allFinished) const;
    const std::vector<Ref<GovernmentInfoContainer>>& GetInfoContainer() const { return _infoContainers; }

private:
    Ref<Object> governmentInfoParent;
    TemplateOf<GovernmentInfoContainer> governmentInfoContainer;
    /// Shown while there are no rows.
    Ref<Object> emptyNotice;
    // Its two wordings.
    Ref<Object> buyHint;
    Ref<Object> finishedHint;

    std::vector<Ref<GovernmentInfoContainer>> _infoContainers;
};

}  // namespace brindle
