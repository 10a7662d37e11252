/*
 * Turns a balance into a notification: the start and each change of value while enabled run the
 * same check.
 */
#include "game/foundation/currencies/ResourceNotificationSender.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void ResourceNotificationSender::Describe(Fields& fields) {
    fields.Required("resource", resource);
    fields.Optional("minRequiredAmount", minRequiredAmount);
}

void ResourceNotificationSender::OnEnable() {
    ListenWhileEnabled(resource->OnValueChanged, &ResourceNotificationSender::Check);
}

void ResourceNotificationSender::Check() {
    // The minimum itself is enough: with 1, a balance of 1 sends true and 0 sends false.
    SendNotification(resource->CanAfford(minRequiredAmount));
    if (!HasNotification()) Log::Info("Sending disable notification..");
}

}  // namespace brindle
