#pragma once

#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/views/Notification.hpp"

namespace brindle {

/// Wants attention while a currency holds at least a minimum.
class ResourceNotificationSender final : public Component, public INotificationSender {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override { Check(); }

private:
    void Check();

    ResourceSO* resource = nullptr;
    int minRequiredAmount = 1;
};

}  // namespace brindle
