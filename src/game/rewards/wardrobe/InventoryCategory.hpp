/*
 * Ties a wardrobe tab to whatever shows the items, which it knows only as a filterer. Clicks go
 * out through that interface, while the tab's look is set from outside. The two Initialize methods
 * return the tab, so that they can be chained.
 */
#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"
#include "game/rewards/inventory/InventoryItemDefinitionSO.hpp"

namespace brindle {

class IInventoryFilterer {
public:
    /// Unless forced, it does nothing for the type that is already shown.
    virtual void FilterItemsByType(EInventoryItemType type, bool forceFilter, bool animate) = 0;

protected:
    // Protected and not virtual: a filterer cannot be deleted through this interface, so a tab can
    // never own one.
    ~IInventoryFilterer() = default;
};

// The button's pictures for a selected and an unselected tab.
struct CategoryButtonProperties {
    void Describe(Fields& fields);

    Sprite ActiveIcon;
    Sprite PassiveIcon;
};

/// The tab of one type of item. Its filterer and feedback player outlive it.
class InventoryCategory final : public Component {
public:
    void Describe(Fields& fields) override;

    InventoryCategory& InitializeCategory(EInventoryItemType type, IInventoryFilterer& filterer,
                                          Sprite sprite);
    InventoryCategory& InitializeFeedbackPlayer(IFeedbackPlayer& player);
    EInventoryItemType CategoryType() const { return _type; }

    void Select(bool active) const;
    void SetSprite(Sprite sprite) const { iconImage->SetSprite(sprite); }
    void SetRedDot(bool on) const { redDot->SetActive(on); }

private:
    void OnClickedCategory() const;

    Ref<Image> iconImage;
    Ref<Button> button;
    CategoryButtonProperties buttonProperties;
    Ref<Object> redDot;
    AudioClip clickClip;

    // Holds Hat only until InitializeCategory sets the tab's own type.
    EInventoryItemType _type = EInventoryItemType::Hat;
    // Null until the Initialize methods have run, as is the feedback player; a click uses both.
    IInventoryFilterer* _filterer = nullptr;
    IFeedbackPlayer* _feedbackPlayer = nullptr;
    Vec2 _initialAnchorPosition{0};
};

}  // namespace brindle
