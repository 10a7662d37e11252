#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace brindle {

/// Something that can want the player's attention, and so light a red dot.
class INotificationSender {
public:
    Event<> OnSendNotification;

    bool HasNotification() const { return _hasNotification; }

    /// Sets the flag and tells the dots, also when it has not changed.
    void SendNotification(bool hasNotification) {
        _hasNotification = hasNotification;
        OnSendNotification.Raise();
    }

protected:
    virtual ~INotificationSender() = default;

private:
    bool _hasNotification = false;
};

/// A red dot, lit while any of its senders wants attention. It looks only when one of them sends.
class NotificationReceiver final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    void CheckRedDot();

private:
    Ref<Object> redDot;
    std::vector<Ref<Object>> notificationSenders;

    std::vector<Ref<INotificationSender>> _senders;
};

}  // namespace brindle
