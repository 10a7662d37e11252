/*
 * Lights a red dot from the senders found on a list of objects. `OnCreate` gathers the senders,
 * `OnEnable` subscribes to them, and each signal makes `CheckRedDot` ask all of them again.
 */
#include "game/foundation/views/Notification.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void NotificationReceiver::Describe(Fields& fields) {
    fields.Required("redDot", redDot);
    fields.Optional("notificationSenders", notificationSenders);
}

void NotificationReceiver::OnCreate() {
    for (const Ref<Object>& object : notificationSenders) {
        for (const auto& component : object->Components()) {
            // The cast picks out components that also implement the sender interface; one object
            // may contribute several.
            if (auto* sender = dynamic_cast<INotificationSender*>(component.get()))
                _senders.emplace_back(sender);
        }
    }
}

void NotificationReceiver::OnEnable() {
    for (const Ref<INotificationSender>& sender : _senders) {
        if (sender) ListenWhileEnabled(sender->OnSendNotification, &NotificationReceiver::CheckRedDot);
    }
}

void NotificationReceiver::CheckRedDot() {
    // One sender's false does not put the dot out while another still wants attention.
    redDot->SetActive(std::any_of(_senders.begin(), _senders.end(),
                                  [](const auto& sender) { return sender && sender->HasNotification(); }));
}

}  // namespace brindle
