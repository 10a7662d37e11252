#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class Image;
class Server;
class TimerSystem;

/// A ring over a figure's head that fills as its timer runs.
class TimerRing : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// The ring shows while more than `hiddenUpTo` of the time has passed. The timer must outlive this.
    void Follow(TimerSystem& timer, float hiddenUpTo);

private:
    Ref<Image> questTimeImage;
    Ref<Object> questTimeParent;
};

/// The ring of a server who takes an order or makes goods.
class ServerUIHandler final : public TimerRing {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<Server> server;
};

}  // namespace brindle
