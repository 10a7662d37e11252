#pragma once

#include <vector>

#include "engine/motion/Tween.hpp"
#include "game/foundation/currencies/ResourceType.hpp"
#include "game/foundation/views/UIPanelManager.hpp"

namespace brindle {

class ResourceUIContainer;
class ScrollView;

/// The store's screen. It knows where each currency's counter is, so that rewards can fly there.
class StorePanel final : public PanelView {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Show() override;

    /// Null, with an error, for a currency without a counter.
    Object* GetResourceContainer(ResourceType type) const;

private:
    Ref<ScrollView> rect;
    bool isLocked = false;
    std::string lockedText;
    std::vector<Ref<ResourceUIContainer>> container;
};

/// A button that scrolls the store to its category.
class StoreCategoryTab final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void SetScroll() const { ScrollToRect(*targetTransform); }
    void ScrollToRect(const Object& target) const;

private:
    Ref<ScrollView> scrollRect;
    Ref<Object> targetTransform;
    float yOffset = 0;
};

class StoreUI final : public GroupView {};

}  // namespace brindle
